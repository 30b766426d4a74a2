#include "common/SettingsCipher.h"
#include "platform/settings/Settings.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
QString encode(QString text, QString key = QStringLiteral("tilvardo318"))
{
    return EncodeSetting(text, key);
}
QString decode(QString text, QString key = QStringLiteral("tilvardo318"))
{
    return DecodeSetting(text, key);
}
} // namespace

TEST(SettingsCipher, MatchesFixedVectors)
{
    // Key digits of "tilvardo318": 11610510811897114100111514956 (29 digits).
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"A", "70"},
        {"AB", "7073"},
        {"abc", "505355"},
        {"0", "01"}, // 48 XOR 49 = 1, written with its leading 0
        {"secret password 1234567890", "42545543554111405942424F56455511050303040407060D0804"},
    };
    for (const auto &[plain, cipher] : cases) {
        EXPECT_EQ(encode(QString::fromLatin1(plain)), QString::fromLatin1(cipher)) << plain;
        EXPECT_EQ(decode(QString::fromLatin1(cipher)), QString::fromLatin1(plain)) << cipher;
    }
}

TEST(SettingsCipher, ReusesTheKeyDigitsCyclically)
{
    // 29 key digits: character 30 is mixed with the first digit again.
    const QString text(30, QLatin1Char('A'));
    const QString cipher = encode(text);
    ASSERT_EQ(cipher.size(), 60);
    EXPECT_EQ(cipher.mid(58, 2), cipher.mid(0, 2));
    EXPECT_EQ(decode(cipher), text);
    const QString longText =
        QStringLiteral("a much longer password than the key digits, with ~!@#$%^&*() and \u00e9\u00ff");
    EXPECT_EQ(decode(encode(longText)), longText);
}

TEST(SettingsCipher, AnEmptyKeyBecomesTheTextReversed)
{
    QString text = QStringLiteral("abc");
    QString key;
    const QString cipher = EncodeSetting(text, key);
    EXPECT_EQ(key, QStringLiteral("cba"));
    QString sameKey = QStringLiteral("cba");
    QString c = cipher;
    EXPECT_EQ(DecodeSetting(c, sameKey), QStringLiteral("abc"));
}

TEST(SettingsCipher, TextThatIsNotHexDecodesToEmpty)
{
    for (const char *bad : {"ZZ", "7G", "70 7", "0x70", "-1", "+7", "70\n"})
        EXPECT_EQ(decode(QString::fromLatin1(bad)), QString()) << bad;
    // Lower-case digits and an odd last digit are read as numbers.
    EXPECT_EQ(decode(QStringLiteral("7073")), decode(QStringLiteral("7073").toLower()));
    EXPECT_EQ(decode(QStringLiteral("707")).size(), 2);
}

TEST(SettingsCipher, KeyIsASettingWithTheOldDefault)
{
    support::ScopedConfigHome home;
    EXPECT_EQ(CddbPasswordKey(), QStringLiteral("tilvardo318"));
    SaveSetting(QStringLiteral("CddbPasswordKey"), QStringLiteral("other"));
    EXPECT_EQ(CddbPasswordKey(), QStringLiteral("other"));
}
