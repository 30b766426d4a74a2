#pragma once
// The guided tour's text: the table HelpFile, delivered filled, read only.
#include "common/DataFile.h"

#include <QList>
#include <QString>

struct HelpLineRow {
    int HelpLine = 0;
    QString HelpText;
};

// The lines of the tour "Main", in HelpLine order.
QList<HelpLineRow> helpLines(Database &db = DataConnection);
