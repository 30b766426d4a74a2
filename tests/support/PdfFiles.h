#pragma once
// PDF files a test printed, read back with poppler's pdfinfo.
#include <QSizeF>
#include <QString>

namespace support {

struct PdfFacts {
    int pages = 0;
    QSizeF pageSize; // points
};

// The page count and the first page's size; nothing (0 pages) when the
// file cannot be read.
PdfFacts ReadPdf(const QString &path);

} // namespace support
