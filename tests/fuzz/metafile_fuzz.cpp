// Feeds arbitrary bytes as a Windows metafile, WMF and EMF alike, through
// the checks of its records and the library that turns them into SVG, to the
// drawing: nothing may crash or allocate without bound, a refused size is
// never drawn, and a drawing fits where it was asked to.
#include "platform/imaging/Metafiles.h"
#include "tests/fuzz/Require.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

using imaging::detail::MetafileKind;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    imaging::detail::SniffMetafile(bytes.left(128));
    // Both libraries see every input: the record checks stand before each.
    for (const MetafileKind kind : {MetafileKind::Wmf, MetafileKind::Emf}) {
        const QSize fit(50, 40);
        QSize asked;
        const auto allowed = [&asked](QSize natural) {
            asked = natural;
            return qint64(natural.width()) * natural.height() <= 4000LL * 4000;
        };
        const imaging::detail::RenderedMetafile drawn = imaging::detail::RenderMetafile(kind, bytes, fit, allowed);
        require(drawn.ok == !drawn.image.isNull());
        if (!drawn.ok)
            continue;
        require(!drawn.naturalSize.isEmpty() && drawn.naturalSize == asked);
        require(qint64(asked.width()) * asked.height() <= 4000LL * 4000);
        require(drawn.image.width() <= fit.width() && drawn.image.height() <= fit.height());
    }
    return 0;
}
