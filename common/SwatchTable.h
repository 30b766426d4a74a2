#pragma once
// The paint program's colour swatches: the table ColorSwatches, one row per
// swatch in swatch order. Each row's text is the colour as a decimal number,
// one blank, then the swatch's name.
#include "common/DataFile.h"
#include "platform/core/Colours.h"

#include <QList>
#include <QString>

struct Swatch {
    Colour colour = 0;
    QString name;
};

// The swatches in the order they were saved; rows whose colour is not a
// number are passed over.
QList<Swatch> readSwatches(Database &db = DataConnection);
// Replaces every swatch, whole or not at all.
bool saveSwatches(const QList<Swatch> &swatches, Database &db = DataConnection);
