#include "platform/files/Wildcard.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char *pattern;
    const char *name;
    bool match;
};
} // namespace

TEST(Wildcard, MatchesAsTheFileSearchDoes)
{
    const Case cases[] = {
        // case is ignored
        {"*.jpg", "holiday.jpg", true},
        {"*.jpg", "HOLIDAY.JPG", true},
        {"*.JPG", "holiday.jPg", true},
        {"*.jpg", "holiday.jpeg", false},
        {"*.jpg", "holiday.jpg.txt", false},
        {"*.jpg", ".jpg", true},
        {"*.jpg", "jpg", false},
        // a star takes any run, also none
        {"beach*.png", "beach.png", true},
        {"beach*.png", "beach 2019.png", true},
        {"beach*.png", "Beach-x.PNG", true},
        {"beach*.png", "the beach.png", false},
        {"*a*b*", "xxaYYbzz", true},
        {"*a*b*", "xxbYYazz", false},
        {"*", "anything", true},
        // a question mark takes exactly one character
        {"img?.gif", "img1.gif", true},
        {"img?.gif", "img.gif", false},
        {"img?.gif", "img12.gif", false},
        {"???", "abc", true},
        {"???", "ab", false},
        // brackets are ordinary characters
        {"[a].jpg", "[a].jpg", true},
        {"[a].jpg", "a.jpg", false},
        {"*[1]*", "photo[1].bmp", true},
        {"*[1]*", "photo1.bmp", false},
        // ".*" at the end also matches no extension at all; "*.*" matches every name
        {"*.*", "README", true},
        {"*.*", "a.b", true},
        {"*.*", ".hidden", true},
        {"notes.*", "notes", true},
        {"notes.*", "notes.txt", true},
        {"notes.*", "notesx", false},
        // other characters are literal
        {"a+b (1).mp3", "A+B (1).MP3", true},
        {"a.b", "aXb", false},
        // names beyond ASCII fold as whole characters
        {"*.jpg", "\u00c9t\u00e9.JPG", true},
        {"\u00e9t\u00e9*", "\u00c9T\u00c9 2020.png", true},
        {"?.png", "\u00e9.png", true},
        {"?.png", "\U0001F600.png", true},
        {"??.png", "\U0001F600.png", false},
        {"stra\u00dfe.*", "STRASSE.txt", false}, // one character does not become two
    };
    for (const Case &c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        const QString name = QString::fromUtf8(c.name);
        const WildcardPattern compiled(pattern);
        EXPECT_EQ(compiled.matches(name), c.match) << c.pattern << " ~ " << c.name;
        EXPECT_EQ(compiled.matches(name.toUtf8()), c.match) << c.pattern << " ~ " << c.name << " (bytes)";
        EXPECT_EQ(WildcardMatch(name, pattern), c.match) << c.pattern << " ~ " << c.name;
    }
}

TEST(Wildcard, ManyStarsStayFast)
{
    // A backtracking matcher without care takes exponential time here.
    const WildcardPattern pattern(QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    const QString name(200, QLatin1Char('a'));
    EXPECT_FALSE(pattern.matches(name));
    EXPECT_TRUE(pattern.matches(name + QLatin1Char('b')));
}

TEST(Wildcard, ASetTellsWhichOfItsPatternsMatch)
{
    QStringList patterns;
    for (int i = 0; i < 70; ++i)
        patterns << QStringLiteral("*.x%1").arg(i);
    patterns << QStringLiteral("IMG_*") << QStringLiteral("*.\u00e9") << QStringLiteral("*.*");
    const WildcardSet set(patterns);
    ASSERT_EQ(set.words(), 2);
    const auto bits = [&](const QString &name) {
        const QByteArray utf8 = name.toUtf8();
        std::uint64_t mask[2] = {~0ull, ~0ull};
        set.match(utf8.constData(), utf8.size(), mask);
        std::vector<int> out;
        for (int i = 0; i < int(set.size()); ++i) {
            if (mask[i / 64] & (1ull << (i % 64)))
                out.push_back(i);
        }
        return out;
    };
    EXPECT_EQ(bits(QStringLiteral("a.X3")), (std::vector<int>{3, 72}));
    EXPECT_EQ(bits(QStringLiteral("img_1.x66")), (std::vector<int>{66, 70, 72}));
    EXPECT_EQ(bits(QStringLiteral("caf\u00e9.\u00c9")), (std::vector<int>{71, 72}));
    EXPECT_EQ(bits(QStringLiteral("plain")), (std::vector<int>{72}));
}
