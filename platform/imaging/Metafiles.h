#pragma once
// Windows metafiles (WMF and EMF) drawn as pictures: each library turns the
// records into SVG, which QtSvg draws on white.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

namespace imaging::detail {

enum class MetafileKind { None, Wmf, Emf };

// Tells a metafile by its first bytes (at least 44 of them for an EMF).
MetafileKind SniffMetafile(const QByteArray &head);

struct RenderedMetafile {
    QImage image;
    QSize naturalSize; // at 96 dots an inch
    bool ok = false;
};

// Draws the metafile at its natural size, or inside `fit` keeping its aspect
// when it is larger. Refuses a picture whose natural size `allowed` refuses
// before drawing it.
RenderedMetafile RenderMetafile(MetafileKind kind, const QByteArray &bytes, QSize fit,
                                const std::function<bool(QSize)> &allowed);

} // namespace imaging::detail
