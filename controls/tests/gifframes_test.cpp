#include "controls/GifFrames.h"
#include "tests/support/GifBuilder.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::span<const std::uint8_t> span(const QByteArray &bytes)
{
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Ten frames with distinct delays, disposal values and offsets.
support::GifRecipe tenFrames(bool loop)
{
    support::GifRecipe recipe;
    recipe.width = 40;
    recipe.height = 30;
    recipe.palette = {Qt::black, Qt::white, Qt::red, Qt::blue};
    recipe.loop = loop;
    for (int i = 0; i < 10; ++i) {
        support::GifFrameRecipe f;
        f.left = i;
        f.top = 2 * i;
        f.width = 10 + i;
        f.height = 5;
        f.delay = 3 + i;
        f.disposal = i % 4;
        f.fill = i % 4;
        recipe.frames.push_back(f);
    }
    return recipe;
}

QImage decoded(const QByteArray &file, const GifSplit &split, const GifFrameInfo &frame)
{
    const std::vector<std::uint8_t> one = GifFrameFile(span(file), split, frame);
    return QImage::fromData(one.data(), static_cast<int>(one.size()), "GIF");
}

TEST(SplitFrames, TenFramesLedByAnApplicationExtensionKeepTheirOwnValues)
{
    const QByteArray file = support::MakeGif(tenFrames(true));
    const GifSplit split = SplitFrames(span(file));
    ASSERT_EQ(split.status, GifSplitStatus::Gif);
    EXPECT_EQ(split.screenWidth, 40);
    EXPECT_EQ(split.screenHeight, 30);
    ASSERT_EQ(split.frames.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const GifFrameInfo &f = split.frames[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(f.leading);
        EXPECT_EQ(f.delay, (3 + i) * 10);
        EXPECT_EQ(f.disposal, i % 4);
        EXPECT_EQ(f.left, i);
        EXPECT_EQ(f.top, 2 * i);
        EXPECT_EQ(f.width, 10 + i);
        EXPECT_EQ(f.height, 5);
        // Each frame starts at its own extension and the next one follows on.
        EXPECT_EQ(static_cast<std::uint8_t>(file[f.begin]), 0x21);
        EXPECT_EQ(static_cast<std::uint8_t>(file[f.begin + 1]), 0xF9);
        if (i < 9) {
            EXPECT_EQ(f.end, split.frames[i + 1].begin);
        }
    }
    // The last frame stops before the file's trailer.
    EXPECT_EQ(split.frames.back().end, static_cast<std::size_t>(file.size() - 1));
}

TEST(SplitFrames, WithoutAnApplicationExtensionTheFirstFrameIsTheLeadingPart)
{
    const QByteArray file = support::MakeGif(tenFrames(false));
    const GifSplit split = SplitFrames(span(file));
    ASSERT_EQ(split.frames.size(), 10u);
    const GifFrameInfo &first = split.frames.front();
    EXPECT_TRUE(first.leading);
    EXPECT_EQ(first.begin, split.headerLength);
    // Its extension leads the file: its own values hold.
    EXPECT_EQ(first.delay, 30);
    EXPECT_EQ(first.disposal, 0);
    EXPECT_EQ(first.width, 10);
    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(split.frames[i].leading);
        EXPECT_EQ(split.frames[i].delay, (3 + i) * 10);
        EXPECT_EQ(split.frames[i].disposal, i % 4);
        EXPECT_EQ(split.frames[i].left, i);
    }
}

TEST(SplitFrames, DelayAndDisposalFieldsAreBounded)
{
    struct Case {
        int delay, disposal;
        int wantDelay, wantDisposal;
    };
    const Case cases[] = {
        {0, 0, 1, 0},                                                   // no delay still waits 1 ms
        {1, 1, 10, 1},       {6553, 2, 65530, 2},  {6554, 3, 65535, 3}, // above 65535 ms is held at 65535
        {7000, 6, 65535, 6}, {65535, 7, 65535, 0},                      // the reserved disposal 7 reads as 0
    };
    for (const Case &c : cases) {
        support::GifRecipe recipe;
        recipe.width = recipe.height = 4;
        for (int i = 0; i < 2; ++i) {
            support::GifFrameRecipe f;
            f.width = f.height = 4;
            f.delay = c.delay;
            f.disposal = c.disposal;
            recipe.frames.push_back(f);
        }
        const QByteArray file = support::MakeGif(recipe);
        const GifSplit split = SplitFrames(span(file));
        SCOPED_TRACE(c.delay);
        ASSERT_EQ(split.frames.size(), 2u);
        EXPECT_EQ(split.frames[1].delay, c.wantDelay);
        EXPECT_EQ(split.frames[1].disposal, c.wantDisposal);
    }
}

TEST(SplitFrames, FewFramesAndTheFrameBoundaryRules)
{
    struct Case {
        const char *name;
        bool loop;
        bool comment;
        int frames;
        bool control;
        std::size_t want;
        bool firstLeading;
    };
    const Case cases[] = {
        {"one frame right after the colour table", false, false, 1, true, 1, false},
        {"one frame after an application extension", true, false, 1, true, 1, false},
        {"one frame after a comment", false, true, 1, true, 1, false},
        {"two frames without an application extension", false, false, 2, true, 2, true},
        {"two frames after an application extension", true, false, 2, true, 2, false},
        {"three images without any extension", false, false, 3, false, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::GifRecipe recipe;
        recipe.width = recipe.height = 8;
        recipe.loop = c.loop;
        recipe.comment = c.comment;
        for (int i = 0; i < c.frames; ++i) {
            support::GifFrameRecipe f;
            f.width = f.height = 8;
            f.control = c.control;
            f.delay = 25;
            f.disposal = 2;
            recipe.frames.push_back(f);
        }
        const QByteArray file = support::MakeGif(recipe);
        const GifSplit split = SplitFrames(span(file));
        ASSERT_EQ(split.frames.size(), c.want);
        EXPECT_EQ(split.frames.front().leading, c.firstLeading);
        const GifFrameInfo &last = split.frames.back();
        if (c.control) {
            EXPECT_EQ(last.delay, 250);
            EXPECT_EQ(last.disposal, 2);
        }
        EXPECT_FALSE(decoded(file, split, last).isNull());
    }
}

TEST(SplitFrames, MarkerBytesInsideABlockDoNotCutAFrame)
{
    support::GifRecipe recipe = tenFrames(true);
    recipe.frames[3].commentAfter = QByteArray("\x00\x21\xF9\x04\x00\x00\x00\x00\x00", 9);
    const QByteArray file = support::MakeGif(recipe);
    ASSERT_TRUE(file.contains(QByteArray("\x00\x21\xF9\x04\x00\x00\x00\x00\x00", 9)));
    const GifSplit split = SplitFrames(span(file));
    ASSERT_EQ(split.frames.size(), 10u);
    EXPECT_EQ(split.frames[4].delay, 70);
    EXPECT_FALSE(decoded(file, split, split.frames[3]).isNull());
}

TEST(SplitFrames, OtherBytesAreNoGif)
{
    const QByteArray good = support::MakeGif(tenFrames(true));
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("GIF"),
        QByteArray("GIF89a\x01\x00"),
        QByteArray("\x89PNG\r\n\x1a\n0000000000000000"),
        QByteArray("gif89a") + good.mid(6),
        good.left(13 + 6), // the colour table cut short
    };
    for (const QByteArray &bytes : cases) {
        const GifSplit split = SplitFrames(span(bytes));
        EXPECT_EQ(split.status, GifSplitStatus::NotGif) << bytes.left(8).toHex().constData();
        EXPECT_TRUE(split.frames.empty());
    }
}

TEST(SplitFrames, ScreensAndFramesBeyondTheLimitsAreRefused)
{
    struct Case {
        int width, height;
        bool screen; // the logical screen, else the second frame's image
        GifSplitStatus want;
    };
    const Case cases[] = {
        {16384, 4096, true, GifSplitStatus::Gif}, // exactly 64 megapixels
        {16385, 1, true, GifSplitStatus::TooLarge},   {1, 16385, true, GifSplitStatus::TooLarge},
        {8193, 8193, true, GifSplitStatus::TooLarge}, {16384, 4096, false, GifSplitStatus::Gif},
        {65535, 2, false, GifSplitStatus::TooLarge},  {8200, 8200, false, GifSplitStatus::TooLarge},
    };
    for (const Case &c : cases) {
        QByteArray file = support::MakeGif(tenFrames(true));
        const GifSplit plain = SplitFrames(span(file));
        const std::size_t at = c.screen ? 6 : plain.frames[1].imageAt + 5;
        file[at] = static_cast<char>(c.width & 0xFF);
        file[at + 1] = static_cast<char>(c.width >> 8);
        file[at + 2] = static_cast<char>(c.height & 0xFF);
        file[at + 3] = static_cast<char>(c.height >> 8);
        const GifSplit split = SplitFrames(span(file));
        EXPECT_EQ(split.status, c.want) << c.width << " x " << c.height << (c.screen ? " screen" : " frame");
        if (c.want == GifSplitStatus::TooLarge) {
            EXPECT_TRUE(split.frames.empty());
        }
    }
}

TEST(SplitFrames, EveryCutOfAFileStaysWithinItsBytes)
{
    const QByteArray good = support::MakeGif(tenFrames(false));
    std::size_t lastCount = 0;
    for (qsizetype length = 0; length <= good.size(); ++length) {
        // A copy of exactly `length` bytes, so that a read past its end is caught by the sanitizers.
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + length);
        const GifSplit split = SplitFrames(cut);
        for (const GifFrameInfo &f : split.frames) {
            ASSERT_LE(f.begin, f.end);
            ASSERT_LE(f.end, cut.size());
            const std::vector<std::uint8_t> one = GifFrameFile(cut, split, f);
            ASSERT_EQ(one.size(), split.headerLength + (f.end - f.begin) + 1);
        }
        EXPECT_LE(split.frames.size(), 10u);
        EXPECT_GE(split.frames.size() + 1, lastCount) << length; // frames appear as the bytes grow
        lastCount = split.frames.size();
    }
    EXPECT_EQ(lastCount, 10u);
}

// A walker reading `bytes` through its callback; `furthest` is the end of
// the furthest read.
std::unique_ptr<GifFrameWalker> walkerOver(const std::vector<std::uint8_t> &bytes, std::size_t &furthest)
{
    return std::make_unique<GifFrameWalker>(
        bytes.size(), [&bytes, &furthest](std::size_t pos, std::uint8_t *out, std::size_t count) -> std::size_t {
            if (pos >= bytes.size())
                return 0;
            count = std::min(count, bytes.size() - pos);
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(pos), count, out);
            furthest = std::max(furthest, pos + count);
            return count;
        });
}

void expectSameSplit(const GifSplit &a, const GifSplit &b)
{
    ASSERT_EQ(a.status, b.status);
    EXPECT_EQ(a.screenWidth, b.screenWidth);
    EXPECT_EQ(a.screenHeight, b.screenHeight);
    EXPECT_EQ(a.headerLength, b.headerLength);
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        const GifFrameInfo &x = a.frames[i], &y = b.frames[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(x.begin, y.begin);
        EXPECT_EQ(x.end, y.end);
        EXPECT_EQ(x.leading, y.leading);
        EXPECT_EQ(x.delay, y.delay);
        EXPECT_EQ(x.disposal, y.disposal);
        EXPECT_EQ(x.transparentIndex, y.transparentIndex);
        EXPECT_EQ(x.hasImage, y.hasImage);
        EXPECT_EQ(x.imageAt, y.imageAt);
        EXPECT_EQ(QRect(x.left, x.top, x.width, x.height), QRect(y.left, y.top, y.width, y.height));
    }
}

TEST(GifFrameWalker, ReadingAWindowAtATimeItCutsLikeSplitFramesAndOnlyAsFarAsAsked)
{
    // Every cut of a small file, with and without the leading extension.
    for (bool loop : {true, false}) {
        const QByteArray good = support::MakeGif(tenFrames(loop));
        for (qsizetype length = 0; length <= good.size(); length += 3) {
            const std::vector<std::uint8_t> cut(good.begin(), good.begin() + length);
            std::size_t furthest = 0;
            const auto walker = walkerOver(cut, furthest);
            walker->walkAll();
            ASSERT_TRUE(walker->done());
            SCOPED_TRACE(length);
            expectSameSplit(walker->split(), SplitFrames(cut));
        }
    }

    // A file of many windows: frame 1 is known after a small part of it.
    support::GifRecipe recipe;
    recipe.width = recipe.height = 400;
    recipe.palette = {Qt::black, Qt::white, Qt::red, Qt::blue};
    for (int i = 0; i < 400; ++i) {
        support::GifFrameRecipe f;
        f.width = f.height = 400;
        f.fill = i % 4;
        recipe.frames.push_back(f);
    }
    const QByteArray bytes = support::MakeGif(recipe);
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    ASSERT_GT(file.size(), 3u * 64 * 1024);
    std::size_t furthest = 0;
    const auto walker = walkerOver(file, furthest);
    walker->walkTo(1);
    ASSERT_GE(walker->split().frames.size(), 1u);
    EXPECT_FALSE(walker->done());
    EXPECT_LT(furthest, file.size() / 2);
    walker->walkTo(5);
    EXPECT_EQ(walker->split().frames.size(), 5u);
    walker->walkAll();
    EXPECT_EQ(furthest, file.size());
    expectSameSplit(walker->split(), SplitFrames(file));
}

TEST(GifFrameFile, DecodesToTheFramesOwnRectangle)
{
    support::GifRecipe recipe;
    recipe.width = 20;
    recipe.height = 10;
    recipe.palette = {Qt::black, Qt::white, Qt::red, Qt::blue};
    support::GifFrameRecipe full;
    full.width = 20;
    full.height = 10;
    full.fill = 1;
    support::GifFrameRecipe part;
    part.left = 12;
    part.top = 3;
    part.width = 5;
    part.height = 4;
    part.transparent = 0;
    part.pixels.assign(20, 2);
    part.pixels[0] = 0; // the top left pixel is transparent
    part.pixels[19] = 3;
    recipe.frames = {full, part};
    const QByteArray file = support::MakeGif(recipe);
    const GifSplit split = SplitFrames(span(file));
    ASSERT_EQ(split.frames.size(), 2u);
    const QImage picture = decoded(file, split, split.frames[1]);
    ASSERT_EQ(picture.size(), QSize(5, 4));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(picture.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(4, 3), qRgb(0, 0, 255));
    EXPECT_EQ(split.frames[1].left, 12);
    EXPECT_EQ(split.frames[1].top, 3);
    EXPECT_EQ(split.frames[1].transparentIndex, 0);
    // The input bytes keep the frame's own position.
    EXPECT_EQ(static_cast<std::uint8_t>(file[split.frames[1].imageAt + 1]), 12);
}

// What the player drew a frame as before it decoded plain frames itself:
// Qt's reader on the frame's own file, premultiplied when not opaque.
QImage qtPicture(const QByteArray &file, const GifSplit &split, const GifFrameInfo &frame)
{
    QImage picture = decoded(file, split, frame);
    if (!picture.isNull() && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// GifDecodeFrame's picture of a frame, reading the first `size` bytes of the
// file; null when it leaves the frame to a full decoder.
QImage plainPicture(const QByteArray &file, const GifSplit &split, const GifFrameInfo &frame, qsizetype size = -1)
{
    const std::vector<std::uint8_t> bytes(file.begin(), size < 0 ? file.end() : file.begin() + size);
    const GifReadAt readAt = [&bytes](std::size_t pos, std::uint8_t *out, std::size_t count) -> std::size_t {
        if (pos >= bytes.size())
            return 0;
        count = std::min(count, bytes.size() - pos);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(pos), count, out);
        return count;
    };
    QImage picture(frame.width, frame.height,
                   frame.transparentIndex >= 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::span<const std::uint8_t> header(bytes.data(), std::min(split.headerLength, bytes.size()));
    if (!GifDecodeFrame(bytes.size(), readAt, header, frame, reinterpret_cast<std::uint32_t *>(picture.bits())))
        return QImage();
    return picture;
}

std::vector<std::uint8_t> noise(int count, int colours, unsigned seed)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(count));
    for (std::uint8_t &p : pixels) {
        seed = seed * 1103515245u + 12345u;
        p = static_cast<std::uint8_t>((seed >> 16) % static_cast<unsigned>(colours));
    }
    return pixels;
}

std::vector<QColor> greys(int count)
{
    std::vector<QColor> palette;
    for (int i = 0; i < count; ++i)
        palette.push_back(QColor(i * 255 / (count - 1), (i * 7) % 256, 255 - i * 255 / (count - 1)));
    return palette;
}

TEST(GifDecodeFrame, PlainFramesComeOutAsQtsReaderGivesThem)
{
    struct Case {
        const char *name;
        support::GifRecipe recipe;
        int background = 0; // the screen's background index
    };
    std::vector<Case> cases;
    auto screen = [](int w, int h, int colours) {
        support::GifRecipe r;
        r.width = w;
        r.height = h;
        r.palette = greys(colours);
        return r;
    };
    auto frame = [](int left, int top, int w, int h, std::vector<std::uint8_t> pixels, int transparent = -1) {
        support::GifFrameRecipe f;
        f.left = left;
        f.top = top;
        f.width = w;
        f.height = h;
        f.pixels = std::move(pixels);
        f.transparent = transparent;
        return f;
    };
    {
        // Noise fills the code table again and again.
        support::GifRecipe r = screen(300, 200, 256);
        r.frames = {frame(0, 0, 300, 200, noise(300 * 200, 256, 1)), frame(0, 0, 300, 200, noise(300 * 200, 256, 2))};
        cases.push_back({"noise of 256 colours", r});
    }
    for (int colours : {2, 4, 16}) {
        support::GifRecipe r = screen(64, 48, colours);
        r.frames = {frame(0, 0, 64, 48, noise(64 * 48, colours, 3))};
        cases.push_back({colours == 2 ? "two colours" : colours == 4 ? "four colours" : "sixteen colours", r});
    }
    {
        // One colour all over: strings grow as long as the table lets them.
        support::GifRecipe r = screen(500, 400, 4);
        r.frames = {frame(0, 0, 500, 400, std::vector<std::uint8_t>(500 * 400, 2))};
        cases.push_back({"one colour", r});
    }
    {
        support::GifRecipe r = screen(40, 30, 16);
        r.frames = {frame(0, 0, 40, 30, noise(1200, 16, 4)), frame(7, 5, 13, 11, noise(143, 16, 5)),
                    frame(39, 29, 1, 1, {3})};
        cases.push_back({"frames at offsets, down to a pixel", r});
    }
    {
        support::GifRecipe r = screen(30, 20, 16);
        r.frames = {frame(0, 0, 30, 20, noise(600, 16, 6), 5), frame(2, 2, 10, 10, noise(100, 4, 7), 9),
                    frame(0, 0, 30, 20, noise(600, 8, 8), 200)};
        cases.push_back({"a transparent colour used, unused and beyond the table", r});
        cases.push_back({"... with a background colour", r, 5});
    }
    {
        support::GifRecipe r = screen(30, 20, 4);
        r.loop = false;
        r.frames = {frame(0, 0, 30, 20, noise(600, 4, 9)), frame(0, 0, 30, 20, noise(600, 4, 10))};
        r.frames[0].control = false;
        cases.push_back({"a first frame without a control extension", r});
    }
    {
        support::GifRecipe r = screen(30, 20, 4);
        r.frames = {frame(0, 0, 30, 20, noise(600, 32, 11)), frame(0, 0, 30, 20, noise(600, 2, 12), 1)};
        r.frames[0].palette = greys(32);
        r.frames[1].palette = {Qt::red, Qt::green};
        cases.push_back({"colour tables of the frames' own", r});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file = support::MakeGif(c.recipe);
        file[11] = static_cast<char>(c.background);
        const GifSplit split = SplitFrames(span(file));
        ASSERT_EQ(split.frames.size(), c.recipe.frames.size());
        for (std::size_t i = 0; i < split.frames.size(); ++i) {
            SCOPED_TRACE(i);
            const QImage want = qtPicture(file, split, split.frames[i]);
            ASSERT_FALSE(want.isNull());
            const QImage got = plainPicture(file, split, split.frames[i]);
            ASSERT_FALSE(got.isNull());
            EXPECT_EQ(got.format(), want.format());
            EXPECT_TRUE(got == want);
        }
    }
}

// An LZW code stream written code by code, each as wide as a decoder reads
// it, in data sub-blocks after its minimum code size.
class CodeWriter {
public:
    explicit CodeWriter(int minimumCodeSize)
        : m_minimum(minimumCodeSize), m_clear(1 << minimumCodeSize), m_width(minimumCodeSize + 1), m_next(m_clear + 2)
    {
    }
    CodeWriter &code(int c)
    {
        m_bits |= static_cast<std::uint64_t>(c) << m_held;
        m_held += m_width;
        while (m_held >= 8) {
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_held -= 8;
        }
        if (c == m_clear) {
            m_width = m_minimum + 1;
            m_next = m_clear + 2;
            m_first = true;
            return *this;
        }
        if (!m_first && m_next < 4096)
            ++m_next;
        m_first = false;
        if (m_next == (1 << m_width) && m_width < 12)
            ++m_width;
        return *this;
    }
    CodeWriter &codes(std::initializer_list<int> list)
    {
        for (int c : list)
            code(c);
        return *this;
    }
    // The data: its minimum code size, the sub-blocks and, unless left out, their terminator.
    QByteArray data(bool terminated = true) const
    {
        QByteArray bytes = m_bytes;
        if (m_held > 0)
            bytes.append(static_cast<char>(m_bits & 0xFF));
        QByteArray out(1, static_cast<char>(m_minimum));
        for (qsizetype at = 0; at < bytes.size(); at += 255) {
            const QByteArray block = bytes.mid(at, 255);
            out.append(static_cast<char>(block.size()));
            out.append(block);
        }
        if (terminated)
            out.append('\0');
        return out;
    }

private:
    int m_minimum, m_clear, m_width, m_next;
    bool m_first = true;
    std::uint64_t m_bits = 0;
    int m_held = 0;
    QByteArray m_bytes;
};

// A GIF of one image written byte by byte: the screen of the image's size, a
// global table of `colours` colours (none for 0), the blocks before the image,
// the image descriptor with `packed` and the image data.
QByteArray rawGif(int width, int height, int colours, const QByteArray &before, int packed, const QByteArray &data)
{
    auto word = [](int v) {
        return QByteArray(1, static_cast<char>(v & 0xFF)) + QByteArray(1, static_cast<char>(v >> 8));
    };
    int bits = 0;
    while ((2 << bits) < colours)
        ++bits;
    QByteArray file("GIF89a");
    file += word(width) + word(height);
    file += static_cast<char>(colours > 0 ? 0x80 | bits : 0);
    file += QByteArray(2, '\0');
    for (int i = 0; colours > 0 && i < (2 << bits); ++i)
        file += QByteArray(3, static_cast<char>(i * 40));
    file += before;
    file += '\x2C' + word(0) + word(0) + word(width) + word(height) + static_cast<char>(packed);
    file += data;
    file += '\x3B';
    return file;
}

TEST(GifDecodeFrame, OtherFramesAreLeftToAFullDecoder)
{
    const QByteArray control("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
    struct Case {
        const char *name;
        QByteArray file;
        bool plain;
    };
    // 4 colours: codes 0 to 3, the clear code 4, the end code 5, new entries from 6.
    auto codes = [](std::initializer_list<int> list, bool terminated = true) {
        return CodeWriter(2).codes(list).data(terminated);
    };
    std::vector<Case> cases = {
        {"four pixels (the plain case, written by hand)", rawGif(4, 1, 4, control, 0, codes({4, 0, 1, 6, 5})), true},
        {"a colour index beyond the table", rawGif(2, 1, 2, control, 0, codes({4, 0, 3, 5})), false},
        {"a code beyond the table", rawGif(4, 1, 4, control, 0, codes({4, 0, 7, 5})), false},
        {"a string code right after a clear", rawGif(4, 1, 4, control, 0, codes({4, 0, 4, 6, 5})), false},
        {"no end code", rawGif(4, 1, 4, control, 0, codes({4, 0, 1, 2, 3})), false},
        {"the end code before the last pixel", rawGif(4, 1, 4, control, 0, codes({4, 0, 1, 5})), false},
        {"more pixels than the image holds", rawGif(4, 1, 4, control, 0, codes({4, 0, 1, 2, 3, 0, 5})), false},
        {"the data cut short", rawGif(4, 1, 4, control, 0, codes({4, 0, 1, 6}, false).left(3)), false},
        {"no colour table", rawGif(4, 1, 0, control, 0, codes({4, 0, 1, 6, 5})), false},
        {"a control extension of another length",
         rawGif(4, 1, 4, QByteArray("\x21\xF9\x05\x00\x0A\x00\x00\x00\x00", 9), 0, codes({4, 0, 1, 6, 5})), false},
        {"interlaced", rawGif(4, 1, 4, control, 0x40, codes({4, 0, 1, 6, 5})), false},
        {"a minimum code size of 1", rawGif(4, 1, 2, control, 0, CodeWriter(1).codes({2, 0, 1, 4, 3}).data()), false},
        {"a minimum code size of 9", rawGif(4, 1, 4, control, 0, CodeWriter(9).codes({512, 0, 1, 514, 513}).data()),
         false},
    };
    {
        // Every code a colour of its own, on after the table is full without a clear code.
        CodeWriter writer(2);
        writer.code(4);
        const int pixels = 4096 - 6 + 2;
        for (int i = 0; i < pixels; ++i)
            writer.code(i % 4);
        writer.code(5);
        cases.push_back({"a full table not cleared", rawGif(pixels, 1, 4, control, 0, writer.data()), false});
        CodeWriter cleared(2);
        cleared.code(4);
        for (int i = 0; i < pixels; ++i) {
            if (i == pixels - 2)
                cleared.code(4);
            cleared.code(i % 4);
        }
        cleared.code(5);
        cases.push_back({"... and cleared in time", rawGif(pixels, 1, 4, control, 0, cleared.data()), true});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GifSplit split = SplitFrames(span(c.file));
        ASSERT_EQ(split.frames.size(), 1u);
        const QImage got = plainPicture(c.file, split, split.frames[0]);
        EXPECT_EQ(!got.isNull(), c.plain);
        if (c.plain) {
            EXPECT_TRUE(got == qtPicture(c.file, split, split.frames[0]));
        }
    }

    // Every cut of a file of plain frames: a frame whose bytes are not all there is left to the full decoder.
    support::GifRecipe recipe;
    recipe.width = 24;
    recipe.height = 16;
    recipe.palette = greys(16);
    for (int i = 0; i < 3; ++i) {
        support::GifFrameRecipe f;
        f.width = 24;
        f.height = 16;
        f.pixels = noise(24 * 16, 16, 20 + i);
        recipe.frames.push_back(f);
    }
    const QByteArray file = support::MakeGif(recipe);
    const GifSplit whole = SplitFrames(span(file));
    for (qsizetype length = whole.headerLength; length < file.size() - 1; ++length) {
        for (const GifFrameInfo &f : whole.frames) {
            if (f.end > static_cast<std::size_t>(length))
                EXPECT_TRUE(plainPicture(file, whole, f, length).isNull()) << length;
        }
    }
}

} // namespace
