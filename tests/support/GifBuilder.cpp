#include "tests/support/GifBuilder.h"

#include <QFile>
#include <gif_lib.h>
#include <utility>

namespace support {
namespace {

int appendBytes(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

ColorMapObject *makeMap(const std::vector<QColor> &palette)
{
    std::vector<GifColorType> colours;
    for (const QColor &c : palette)
        colours.push_back({static_cast<GifByteType>(c.red()), static_cast<GifByteType>(c.green()),
                           static_cast<GifByteType>(c.blue())});
    return GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
}

} // namespace

QByteArray MakeGif(const GifRecipe &recipe)
{
    QByteArray out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, appendBytes, &error);
    if (!gif)
        return {};
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = makeMap(recipe.palette);
    EGifPutScreenDesc(gif, recipe.width, recipe.height, 8, 0, map);
    if (recipe.loop) {
        const unsigned char loops[3] = {1, 0, 0};
        EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
        EGifPutExtensionBlock(gif, 3, loops);
        EGifPutExtensionTrailer(gif);
    }
    if (recipe.comment)
        EGifPutComment(gif, "made for a test");
    for (const GifFrameRecipe &f : recipe.frames) {
        if (f.control) {
            const unsigned char gce[4] = {static_cast<unsigned char>(((f.disposal & 7) << 2)
                                                                     | (f.transparent >= 0 ? 1 : 0)),
                                          static_cast<unsigned char>(f.delay & 0xFF),
                                          static_cast<unsigned char>((f.delay >> 8) & 0xFF),
                                          static_cast<unsigned char>(f.transparent >= 0 ? f.transparent : 0)};
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce);
        }
        ColorMapObject *local = f.palette.empty() ? nullptr : makeMap(f.palette);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, local);
        GifFreeMapObject(local);
        std::vector<GifPixelType> pixels = f.pixels;
        if (pixels.empty())
            pixels.assign(static_cast<std::size_t>(f.width) * f.height, static_cast<GifPixelType>(f.fill));
        // An interlaced image stores rows 0, 8, 16 ..., then 4, 12 ..., then 2, 6 ..., then 1, 3 ...
        std::vector<int> rows;
        if (f.interlaced) {
            for (const auto &[first, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
                for (int y = first; y < f.height; y += step)
                    rows.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y)
                rows.push_back(y);
        }
        for (int y : rows)
            EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * f.width, f.width);
        if (!f.commentAfter.isEmpty())
            EGifPutExtension(gif, COMMENT_EXT_FUNC_CODE, static_cast<int>(f.commentAfter.size()),
                             f.commentAfter.constData());
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace support
