// The icons of Windows programs and libraries (PE32 and PE32+) and of icon
// files, over files the tests build: the count, the image chosen from each
// group, and files that lie about themselves.
#include "platform/imaging/ExtractIcon.h"
#include "platform/imaging/IconResources.h"
#include "tests/support/Files.h"
#include "tests/support/IconModules.h"
#include "tests/support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace imaging;
using support::IconPicture;
using support::IconResource;
using support::PeKind;

namespace {

QImage solid(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A solid picture whose top-left pixel is see-through.
QImage withClearCorner(int side, QColor colour)
{
    QImage image = solid(side, colour);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return image;
}

QRgb centre(const QImage &image)
{
    return image.pixel(16, 16);
}

class ExtractIconTest : public ::testing::Test {
protected:
    support::ScratchFolder files;

    QString module(const QString &name, int groups, PeKind kind, const QStringList &names = {})
    {
        QList<IconResource> icons;
        for (int i = 0; i < groups; ++i)
            icons.push_back({i < names.size() ? names[i] : QString::number(i + 1),
                             support::SolidIconFile(support::IconGroupColour(i))});
        return support::MakeIconModule(files.root(), name, icons, kind);
    }
    static QByteArray bytesOf(const QString &path) { return support::ContentsOf(path); }
    static int countOf(const QByteArray &bytes)
    {
        return int(
            ReadIconGroups({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())})
                .size());
    }
};

} // namespace

TEST_F(ExtractIconTest, ProgramsLibrariesAndIconFilesCountTheirIconsAndShowEachOne)
{
    const struct {
        const char *name;
        int groups;
        PeKind kind;
    } cases[] = {
        {"one32.dll", 1, PeKind::Pe32},       {"one64.dll", 1, PeKind::Pe32Plus},
        {"twelve32.dll", 12, PeKind::Pe32},   {"twelve64.dll", 12, PeKind::Pe32Plus},
        {"program.exe", 3, PeKind::Pe32Plus}, {"program32.exe", 2, PeKind::Pe32},
    };
    for (const auto &c : cases) {
        const QString path = module(QString::fromLatin1(c.name), c.groups, c.kind);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        EXPECT_EQ(ExtractIconCount(path), c.groups) << c.name;
        for (int i = 0; i < c.groups; ++i) {
            const QImage icon = ExtractIcon(path, i);
            ASSERT_EQ(icon.size(), QSize(32, 32)) << c.name << " " << i;
            EXPECT_TRUE(support::ColourNear(centre(icon), support::IconGroupColour(i))) << c.name << " icon " << i;
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the icon keeps its transparency";
        }
        EXPECT_TRUE(ExtractIcon(path, c.groups).isNull());
        EXPECT_TRUE(ExtractIcon(path, -1).isNull());
    }

    // Named groups come first, then the numbered ones.
    QList<IconResource> icons = {{QStringLiteral("7"), support::SolidIconFile(Qt::red)},
                                 {QStringLiteral("ZEBRA"), support::SolidIconFile(Qt::green)},
                                 {QStringLiteral("2"), support::SolidIconFile(Qt::blue)},
                                 {QStringLiteral("APPICON"), support::SolidIconFile(Qt::yellow)}};
    const QString named = support::MakeIconModule(files.root(), QStringLiteral("named.dll"), icons, PeKind::Pe32Plus);
    ASSERT_EQ(ExtractIconCount(named), 4);
    const QColor order[] = {Qt::yellow, Qt::green, Qt::blue, Qt::red};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(support::ColourNear(centre(ExtractIcon(named, i)), order[i])) << i;

    // An icon file is one icon.
    const QString ico = files.write(QStringLiteral("x.ico"), support::SolidIconFile(Qt::cyan));
    EXPECT_EQ(ExtractIconCount(ico), 1);
    EXPECT_TRUE(support::ColourNear(centre(ExtractIcon(ico, 0)), Qt::cyan));
}

TEST_F(ExtractIconTest, TheThirtyTwoPixelImageWithTheMostBitsIsShownElseTheNearestScaled)
{
    const struct {
        const char *what;
        QList<IconPicture> pictures;
        QColor shown;
    } cases[] = {
        {"16, 32 and 48 pixels",
         {{solid(16, Qt::red), 4},
          {solid(32, Qt::green), 8},
          {withClearCorner(32, Qt::blue), 32},
          {solid(48, Qt::yellow), 32}},
         Qt::blue},
        {"a 4-bit image alone", {{withClearCorner(32, Qt::red), 4}}, Qt::red},
        {"an 8-bit image alone", {{withClearCorner(32, Qt::darkGreen), 8}}, Qt::darkGreen},
        {"a PNG image", {{withClearCorner(32, Qt::magenta), 32, true}}, Qt::magenta},
        {"16 and 48: the larger scaled down", {{solid(16, Qt::red), 32}, {solid(48, Qt::darkBlue), 32}}, Qt::darkBlue},
        {"256 pixels (width 0)", {{solid(256, Qt::darkCyan), 32, true}}, Qt::darkCyan},
    };
    for (const auto &c : cases) {
        const QString dll =
            support::MakeIconModule(files.root(), QStringLiteral("sizes.dll"),
                                    {{QStringLiteral("1"), support::MakeIcoFile(c.pictures)}}, PeKind::Pe32Plus);
        const QString ico = files.write(QStringLiteral("sizes.ico"), support::MakeIcoFile(c.pictures));
        for (const QString &path : {dll, ico}) {
            ASSERT_EQ(ExtractIconCount(path), 1) << c.what;
            const QImage icon = ExtractIcon(path, 0);
            ASSERT_EQ(icon.size(), QSize(32, 32)) << c.what;
            EXPECT_TRUE(support::ColourNear(centre(icon), c.shown)) << c.what << " in " << qPrintable(path);
        }
    }
    // The mask of a 4-bit image lets the corner through.
    const QString four =
        files.write(QStringLiteral("four.ico"), support::MakeIcoFile({{withClearCorner(32, Qt::red), 4}}));
    EXPECT_EQ(qAlpha(ExtractIcon(four, 0).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(ExtractIcon(four, 0).pixel(1, 0)), 255);
}

TEST_F(ExtractIconTest, WhatIsNoProgramLibraryOrIconFileHasNoIcons)
{
    const QString fifo = files.path(QStringLiteral("pipe.dll"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(files.root()).mkdir(QStringLiteral("folder.dll")));
    const QString unreadable =
        files.write(QStringLiteral("locked.dll"), bytesOf(module(QStringLiteral("l.dll"), 1, PeKind::Pe32)));
    ::chmod(QFile::encodeName(unreadable).constData(), 0);
    QByteArray ne(512, '\0');
    ne[0] = 'M';
    ne[1] = 'Z';
    ne[0x3C] = char(0x80);
    ne[0x80] = 'N';
    ne[0x81] = 'E';
    const QStringList paths = {
        fifo,
        files.path(QStringLiteral("folder.dll")),
        files.path(QStringLiteral("missing.dll")),
        QStringLiteral("/proc/self/exe"),
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
        files.write(QStringLiteral("empty.dll"), QByteArray()),
        files.write(QStringLiteral("ne.exe"), ne),
        files.write(QStringLiteral("picture.png"), support::EncodePicture(solid(8, Qt::red), "png")),
    };
    for (const QString &path : paths) {
        EXPECT_EQ(ExtractIconCount(path), 0) << qPrintable(path);
        EXPECT_TRUE(ExtractIcon(path, 0).isNull()) << qPrintable(path);
    }
    if (::geteuid() != 0)
        EXPECT_EQ(ExtractIconCount(unreadable), 0);
}

namespace {

// The parts of a built library a test changes: where its headers and its
// resource tree lie in the file.
struct Layout {
    std::size_t lfanew = 0, coff = 0, optional = 0, optionalSize = 0, table = 0, sections = 0;
    std::size_t resourceDirectory = 0; // where the resource entry of the data directories lies
    std::size_t resourceRoot = 0;      // the file offset of the tree's root
};

std::uint32_t get32(const QByteArray &b, std::size_t at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
std::uint16_t get16(const QByteArray &b, std::size_t at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
void set32(QByteArray &b, std::size_t at, std::uint32_t v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}
void set16(QByteArray &b, std::size_t at, std::uint16_t v)
{
    qToLittleEndian<quint16>(v, b.data() + at);
}

Layout layoutOf(const QByteArray &b)
{
    Layout l;
    l.lfanew = get32(b, 0x3C);
    l.coff = l.lfanew + 4;
    l.sections = get16(b, l.coff + 2);
    l.optionalSize = get16(b, l.coff + 16);
    l.optional = l.coff + 20;
    const bool plus = get16(b, l.optional) == 0x20B;
    l.resourceDirectory = l.optional + (plus ? 112 : 96) + 16;
    l.table = l.optional + l.optionalSize;
    const std::uint32_t rva = get32(b, l.resourceDirectory);
    for (std::size_t i = 0; i < l.sections; ++i) {
        const std::size_t s = l.table + 40 * i;
        const std::uint32_t va = get32(b, s + 12), raw = get32(b, s + 16), at = get32(b, s + 20);
        if (rva >= va && rva < va + raw)
            l.resourceRoot = at + (rva - va);
    }
    return l;
}

} // namespace

TEST_F(ExtractIconTest, LyingHeadersAndTreesGiveTheReadableIconsOrNoneAndNeverACrash)
{
    for (PeKind kind : {PeKind::Pe32, PeKind::Pe32Plus}) {
        const QByteArray good = bytesOf(module(QStringLiteral("good.dll"), 3, kind));
        ASSERT_EQ(countOf(good), 3);
        const Layout l = layoutOf(good);
        ASSERT_NE(l.resourceRoot, 0u);
        const std::size_t rootEntries = l.resourceRoot + 16;
        const struct {
            const char *what;
            std::function<void(QByteArray &)> change;
            int most; // the count may be at most this
        } cases[] = {
            {"not MZ", [](QByteArray &b) { b[0] = 'X'; }, 0},
            {"e_lfanew negative", [](QByteArray &b) { set32(b, 0x3C, 0x80000000u); }, 0},
            {"e_lfanew past the end", [&](QByteArray &b) { set32(b, 0x3C, std::uint32_t(b.size() - 2)); }, 0},
            {"no PE signature", [&](QByteArray &b) { b[int(l.lfanew + 1)] = 'X'; }, 0},
            {"no sections", [&](QByteArray &b) { set16(b, l.coff + 2, 0); }, 0},
            {"65,535 sections", [&](QByteArray &b) { set16(b, l.coff + 2, 0xFFFF); }, 0},
            {"optional header too short for its directories", [&](QByteArray &b) { set16(b, l.coff + 16, 100); }, 0},
            {"optional header past the end", [&](QByteArray &b) { set16(b, l.coff + 16, 0xFFFF); }, 0},
            {"unknown optional header", [&](QByteArray &b) { set16(b, l.optional, 0x107); }, 0},
            {"resources in no section", [&](QByteArray &b) { set32(b, l.resourceDirectory, 0x7FFF0000u); }, 0},
            {"resource size past its section", [&](QByteArray &b) { set32(b, l.resourceDirectory + 4, 0xFFFFFFF0u); },
             3},
            {"the root's first type points at the root", [&](QByteArray &b) { set32(b, rootEntries + 4, 0x80000000u); },
             3},
            {"every type points at the root",
             [&](QByteArray &b) {
                 const int n = get16(b, l.resourceRoot + 12) + get16(b, l.resourceRoot + 14);
                 for (int i = 0; i < n; ++i)
                     set32(b, rootEntries + 8 * i + 4, 0x80000000u);
             },
             0},
            {"65,535 + 65,535 entries",
             [&](QByteArray &b) {
                 set16(b, l.resourceRoot + 12, 0xFFFF);
                 set16(b, l.resourceRoot + 14, 0xFFFF);
             },
             3},
            {"a type pointing past the tree", [&](QByteArray &b) { set32(b, rootEntries + 4, 0xFFFFFFF0u); }, 3},
        };
        for (const auto &c : cases) {
            QByteArray bad = good;
            c.change(bad);
            const int count = countOf(bad);
            EXPECT_LE(count, c.most) << c.what;
            const QString path = files.write(QStringLiteral("bad.dll"), bad);
            for (int i = 0; i < count; ++i)
                ExtractIcon(path, i); // a group without a readable image gives an empty picture
        }
        // Cut anywhere: the readable groups, never more than there were.
        for (qsizetype cut = 0; cut < good.size(); cut += 7)
            EXPECT_LE(countOf(good.left(cut)), 3) << cut;
    }

    // A group naming an icon that is not there, and images past the end of an icon file.
    QByteArray ico = support::MakeIcoFile({{solid(32, Qt::red), 32}, {solid(16, Qt::green), 32}});
    QByteArray past = ico;
    set32(past, 6 + 8, 0x7FFFFFFF);
    EXPECT_EQ(countOf(past), 1);
    const QString pastPath = files.write(QStringLiteral("past.ico"), past);
    EXPECT_TRUE(support::ColourNear(centre(ExtractIcon(pastPath, 0)), Qt::green)) << "the readable image";
    QByteArray zeroWidth = ico;
    zeroWidth[6] = 0;
    EXPECT_FALSE(ExtractIcon(files.write(QStringLiteral("zero.ico"), zeroWidth), 0).isNull());
    QByteArray garbage = ico;
    for (qsizetype i = 22; i < garbage.size(); ++i)
        garbage[i] = char(0xA5);
    EXPECT_TRUE(ExtractIcon(files.write(QStringLiteral("garbage.ico"), garbage), 0).isNull());
}
