#include "korbelle/core/GifEncoder.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <gif_lib.h>

namespace korbelle {

namespace {

// Colours are counted in a histogram of 5 bits a channel.
constexpr int Bits = 5;
constexpr int Levels = 1 << Bits;
constexpr int Cells = Levels * Levels * Levels;

int cellOf(int r, int g, int b)
{
    return ((r >> (8 - Bits)) << (2 * Bits)) | ((g >> (8 - Bits)) << Bits) | (b >> (8 - Bits));
}

// The picture's colours when there are at most 256 of them.
bool exactPalette(const QImage &picture, IndexedPicture *indexed)
{
    QHash<QRgb, std::uint8_t> index;
    indexed->pixels.resize(std::size_t(picture.width()) * std::size_t(picture.height()));
    std::size_t at = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto found = index.constFind(c);
            if (found == index.constEnd()) {
                if (index.size() == 256)
                    return false;
                found = index.insert(c, std::uint8_t(indexed->palette.size()));
                indexed->palette.append(c);
            }
            indexed->pixels[at++] = found.value();
        }
    }
    return true;
}

struct Cell {
    std::uint32_t count = 0;
    std::uint64_t r = 0, g = 0, b = 0; // sums of the full 8-bit values
};

// A box of histogram cells, split along its longest side at the median.
struct Box {
    std::array<int, 3> low{}, high{}; // inclusive cell coordinates per channel
    std::uint64_t count = 0;
};

std::uint64_t countIn(const std::vector<Cell> &cells, const Box &box)
{
    std::uint64_t n = 0;
    for (int r = box.low[0]; r <= box.high[0]; ++r)
        for (int g = box.low[1]; g <= box.high[1]; ++g)
            for (int b = box.low[2]; b <= box.high[2]; ++b)
                n += cells[std::size_t((r << (2 * Bits)) | (g << Bits) | b)].count;
    return n;
}

// Shrinks the box to the cells that hold colours.
void shrink(const std::vector<Cell> &cells, Box &box)
{
    std::array<int, 3> low{Levels, Levels, Levels}, high{-1, -1, -1};
    for (int r = box.low[0]; r <= box.high[0]; ++r)
        for (int g = box.low[1]; g <= box.high[1]; ++g)
            for (int b = box.low[2]; b <= box.high[2]; ++b)
                if (cells[std::size_t((r << (2 * Bits)) | (g << Bits) | b)].count) {
                    const std::array<int, 3> c{r, g, b};
                    for (int k = 0; k < 3; ++k) {
                        low[k] = std::min(low[k], c[k]);
                        high[k] = std::max(high[k], c[k]);
                    }
                }
    if (high[0] >= 0) {
        box.low = low;
        box.high = high;
    }
}

QVector<QRgb> medianCut(const std::vector<Cell> &cells, std::uint64_t total)
{
    std::vector<Box> boxes(1);
    boxes[0].high = {Levels - 1, Levels - 1, Levels - 1};
    boxes[0].count = total;
    shrink(cells, boxes[0]);
    while (boxes.size() < 256) {
        // The box with the most pixels among those that can still be split.
        int pick = -1;
        for (int i = 0; i < int(boxes.size()); ++i) {
            const Box &b = boxes[std::size_t(i)];
            const bool splittable = b.low != b.high;
            if (splittable && (pick < 0 || b.count > boxes[std::size_t(pick)].count))
                pick = i;
        }
        if (pick < 0)
            break;
        Box box = boxes[std::size_t(pick)];
        int side = 0;
        for (int k = 1; k < 3; ++k)
            if (box.high[k] - box.low[k] > box.high[side] - box.low[side])
                side = k;
        // The median along that side by pixel count.
        std::uint64_t running = 0;
        int cut = box.low[side];
        for (int v = box.low[side]; v < box.high[side]; ++v) {
            Box slice = box;
            slice.low[side] = slice.high[side] = v;
            running += countIn(cells, slice);
            cut = v;
            if (running * 2 >= box.count)
                break;
        }
        Box first = box, second = box;
        first.high[side] = cut;
        second.low[side] = cut + 1;
        first.count = countIn(cells, first);
        second.count = box.count - first.count;
        shrink(cells, first);
        shrink(cells, second);
        boxes[std::size_t(pick)] = first;
        boxes.push_back(second);
    }
    QVector<QRgb> palette;
    for (const Box &box : boxes) {
        std::uint64_t n = 0, r = 0, g = 0, b = 0;
        for (int cr = box.low[0]; cr <= box.high[0]; ++cr)
            for (int cg = box.low[1]; cg <= box.high[1]; ++cg)
                for (int cb = box.low[2]; cb <= box.high[2]; ++cb) {
                    const Cell &c = cells[std::size_t((cr << (2 * Bits)) | (cg << Bits) | cb)];
                    n += c.count;
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
        if (n)
            palette.append(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    return palette;
}

// Nearest palette entry of each histogram cell's colour, found when first asked.
class NearestColour {
public:
    explicit NearestColour(const QVector<QRgb> &palette) : m_palette(palette), m_nearest(Cells, -1) {}
    int operator()(int r, int g, int b)
    {
        int &n = m_nearest[std::size_t(cellOf(r, g, b))];
        if (n < 0) {
            long best = -1;
            for (int i = 0; i < m_palette.size(); ++i) {
                const long dr = qRed(m_palette[i]) - r, dg = qGreen(m_palette[i]) - g, db = qBlue(m_palette[i]) - b;
                const long d = dr * dr + dg * dg + db * db;
                if (best < 0 || d < best) {
                    best = d;
                    n = i;
                }
            }
        }
        return n;
    }

private:
    const QVector<QRgb> &m_palette;
    std::vector<int> m_nearest;
};

int putBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *out = static_cast<QIODevice *>(gif->UserData);
    return out->write(reinterpret_cast<const char *>(bytes), length) == length ? length : 0;
}

} // namespace

IndexedPicture ToIndexed(const QImage &source)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture indexed;
    if (exactPalette(picture, &indexed)) {
        while (indexed.palette.size() < 2)
            indexed.palette.append(qRgb(0, 0, 0));
        return indexed;
    }
    std::vector<Cell> cells(Cells);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x];
            Cell &cell = cells[std::size_t(cellOf(qRed(c), qGreen(c), qBlue(c)))];
            ++cell.count;
            cell.r += unsigned(qRed(c));
            cell.g += unsigned(qGreen(c));
            cell.b += unsigned(qBlue(c));
        }
    }
    indexed.palette = medianCut(cells, std::uint64_t(picture.width()) * std::uint64_t(picture.height()));
    while (indexed.palette.size() < 2)
        indexed.palette.append(qRgb(0, 0, 0));

    // Floyd-Steinberg: 7/16 right, 3/16 below left, 5/16 below, 1/16 below right.
    NearestColour nearest(indexed.palette);
    const int w = picture.width();
    std::vector<std::array<int, 3>> current(std::size_t(w) + 2), next(std::size_t(w) + 2);
    indexed.pixels.resize(std::size_t(w) * std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        std::fill(next.begin(), next.end(), std::array<int, 3>{});
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            const std::array<int, 3> &e = current[std::size_t(x) + 1];
            const int r = qBound(0, qRed(c) + e[0] / 16, 255), g = qBound(0, qGreen(c) + e[1] / 16, 255),
                      b = qBound(0, qBlue(c) + e[2] / 16, 255);
            const int i = nearest(r, g, b);
            indexed.pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(i);
            const std::array<int, 3> error{r - qRed(indexed.palette[i]), g - qGreen(indexed.palette[i]),
                                           b - qBlue(indexed.palette[i])};
            for (int k = 0; k < 3; ++k) {
                current[std::size_t(x) + 2][std::size_t(k)] += error[std::size_t(k)] * 7;
                next[std::size_t(x)][std::size_t(k)] += error[std::size_t(k)] * 3;
                next[std::size_t(x) + 1][std::size_t(k)] += error[std::size_t(k)] * 5;
                next[std::size_t(x) + 2][std::size_t(k)] += error[std::size_t(k)];
            }
        }
        std::swap(current, next);
    }
    return indexed;
}

bool WriteGif(const QImage &picture, QIODevice *out, QString *error)
{
    if (picture.isNull() || picture.width() > 65535 || picture.height() > 65535) {
        *error = QStringLiteral("A GIF picture holds at most 65,535 pixels a side.");
        return false;
    }
    const IndexedPicture indexed = ToIndexed(picture);
    int colours = 2;
    while (colours < indexed.palette.size())
        colours *= 2;
    std::vector<GifColorType> table(std::size_t(colours), GifColorType{0, 0, 0});
    for (int i = 0; i < indexed.palette.size(); ++i)
        table[std::size_t(i)] = {GifByteType(qRed(indexed.palette[i])), GifByteType(qGreen(indexed.palette[i])),
                                 GifByteType(qBlue(indexed.palette[i]))};
    ColorMapObject *map = GifMakeMapObject(colours, table.data());
    int status = 0;
    GifFileType *gif = map ? EGifOpen(out, putBytes, &status) : nullptr;
    bool ok = gif != nullptr;
    if (ok) {
        EGifSetGifVersion(gif, true);
        ok = EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, map) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < picture.height(); ++y)
            ok = EGifPutLine(gif,
                             const_cast<GifPixelType *>(indexed.pixels.data())
                                 + std::size_t(y) * std::size_t(picture.width()),
                             picture.width())
                 == GIF_OK;
        if (!ok)
            status = gif->Error;
        int closeStatus = 0;
        if (EGifCloseFile(gif, &closeStatus) != GIF_OK && ok) {
            ok = false;
            status = closeStatus;
        }
    }
    GifFreeMapObject(map);
    if (!ok) {
        const char *text = GifErrorString(status);
        *error = QStringLiteral("The GIF encoder failed: %1").arg(QString::fromLatin1(text ? text : "no memory"));
    }
    return ok;
}

} // namespace korbelle
