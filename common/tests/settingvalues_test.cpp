#include "common/SettingValues.h"

#include "platform/settings/Settings.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

constexpr SettingKey NumberKey{"TestNumber", "1440"};
constexpr SettingKey FlagKey{"TestFlag", "1"};
constexpr SettingKey OffFlagKey{"TestOffFlag", "False"};

TEST(SettingValues, ReadsNumbersAsThePrograms)
{
    const struct {
        const char *text;
        std::optional<double> number;
        std::optional<int> whole;
    } cases[] = {
        {"1", 1, 1},
        {"1.0", 1, 1},
        {" 2 ", 2, 2},
        {"-500", -500, -500},
        {"2.5", 2.5, 2},
        {"3.5", 3.5, 4},
        {"1e3", 1000, 1000},
        {"abc", {}, {}},
        {"", {}, {}},
        {"12abc", {}, {}},
        {"nan", {}, {}},
        {"inf", {}, {}},
        {"0x10", {}, {}},
        {"99999999999", 99999999999.0, {}},
        {"2147483647", 2147483647.0, 2147483647},
        {"-2147483649", -2147483649.0, {}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(NumberOf(text), c.number) << c.text;
        EXPECT_EQ(WholeNumberOf(text), c.whole) << c.text;
    }
}

TEST(SettingValues, ReadsBooleansAsThePrograms)
{
    const struct {
        const char *text;
        std::optional<bool> value;
    } cases[] = {{"True", true}, {"true", true}, {"FALSE", false}, {"1", true},   {"-1", true}, {"0", false},
                 {"0.0", false}, {"2", true},    {"yes", {}},      {"maybe", {}}, {"", {}},     {" True ", true}};
    for (const auto &c : cases)
        EXPECT_EQ(BooleanOf(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(SettingValues, MissingOrUnreadableValuesGiveTheKeysDefault)
{
    support::ScopedConfigHome home;
    EXPECT_EQ(SettingNumber(NumberKey), 1440);
    EXPECT_TRUE(SettingBoolean(FlagKey));
    EXPECT_FALSE(SettingBoolean(OffFlagKey));
    EXPECT_EQ(SettingWholeNumber(NumberKey, 7), 1440);

    SaveSetting(NumberKey, QStringLiteral("2160"));
    SaveSetting(FlagKey, QStringLiteral("0"));
    SaveSetting(OffFlagKey, QStringLiteral("true"));
    EXPECT_EQ(SettingNumber(NumberKey), 2160);
    EXPECT_FALSE(SettingBoolean(FlagKey));
    EXPECT_TRUE(SettingBoolean(OffFlagKey));

    SaveSetting(NumberKey, QStringLiteral("abc"));
    SaveSetting(FlagKey, QStringLiteral("maybe"));
    EXPECT_EQ(SettingNumber(NumberKey), 1440);
    EXPECT_EQ(SettingWholeNumber(NumberKey, 7), 7);
    EXPECT_TRUE(SettingBoolean(FlagKey));

    SaveSetting(NumberKey, QStringLiteral("99999999999"));
    EXPECT_EQ(SettingWholeNumber(NumberKey, 7), 7);
}

} // namespace
