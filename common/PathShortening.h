#pragma once
// Paths shortened to fit a label or a picture box, measured in a font.
#include <QFont>
#include <QString>

class QWidget;

// The path shortened with "/ .../" markers, keeping the first `keep`
// characters, to fit `width` twips in the window's font; as a last step
// characters are dropped from the end.
QString ShortenPathForForm(const QWidget *window, const QString &path, int width, int keep);
QString ShortenPathForForm(const QFont &font, const QString &path, int width, int keep);
// The same without the last step: the result may still be too wide.
QString ShortenPathForPicture(const QWidget *window, const QString &path, int width, int keep);
QString ShortenPathForPicture(const QFont &font, const QString &path, int width, int keep);
