#pragma once
// The paint program's colour swatches: the table ColorSwatches, one row per
// swatch in swatch order. Each row's text is the colour as a decimal number,
// one blank, then the swatch's name.
#include "common/DataFile.h"
#include "platform/core/Colours.h"

#include <QList>
#include <QString>
#include <optional>

struct Swatch {
    Colour colour = 0;
    QString name;
};

// The swatches in the order they were saved; rows whose colour is not a
// number from 0 to 16777215 (empty and NULL rows too) are passed over. A
// name is the text after the first blank without the blanks around it.
QList<Swatch> readSwatches(Database &db = DataConnection);
// The row's swatch, as readSwatches takes it; nothing for a row that is none.
std::optional<Swatch> parseSwatchRow(const QString &text);
// Replaces every swatch, whole or not at all.
bool saveSwatches(const QList<Swatch> &swatches, Database &db = DataConnection);
// Adds one swatch after the others, leaving every other row as it is.
bool appendSwatch(const Swatch &swatch, Database &db = DataConnection);
