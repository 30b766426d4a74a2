#include "common/NumericText.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <utility>

TEST(ColourText, DigitsOfColours)
{
    const std::pair<const char *, const char *> cases[] = {
        {"16777215", "255255255"},   {"&H0000FF", "255000000"}, {"255", "255000000"},
        {"0", "000000000"},          {"&HFF", "255000000"},     {"xyz", ""},
        {"abc", "188010000"},        {"-5", "255000000"},       {"65280", "000255000"},
        {"&h00FF0000", "000000255"},
    };
    for (const auto &[input, expected] : cases) {
        QString text = QString::fromLatin1(input);
        EXPECT_EQ(ColourToRgbDigits(text), QString::fromLatin1(expected)) << input;
    }
    QString text = QStringLiteral("16777215");
    ColourToRgbDigits(text);
    EXPECT_EQ(text, QStringLiteral("FFFFFF"));

    const std::pair<double, const char *> hex[] = {{0, "0"},  {255, "FF"}, {4096, "1000"}, {16777215, "FFFFFF"},
                                                   {10, "A"}, {-1, ""}};
    for (const auto &[value, expected] : hex)
        EXPECT_EQ(HexDigits(value), QString::fromLatin1(expected)) << value;
    EXPECT_EQ(HexDigits(QStringLiteral("255")), QStringLiteral("FF"));
    EXPECT_EQ(HexDigits(QStringLiteral("abc")), QString());
}

TEST(GroupedNumbers, GroupsOfThreeWithTheLocalesSeparator)
{
    const QString sep = QLocale().groupSeparator();
    const std::pair<qint64, QString> cases[] = {
        {0, QStringLiteral("0")},
        {7, QStringLiteral("7")},
        {999, QStringLiteral("999")},
        {1000, QStringLiteral("1") + sep + QStringLiteral("000")},
        {1234567, QStringLiteral("1") + sep + QStringLiteral("234") + sep + QStringLiteral("567")},
        {-1234, QStringLiteral("-1") + sep + QStringLiteral("234")},
    };
    for (const auto &[number, text] : cases)
        EXPECT_EQ(GroupedDigits(number), text) << number;
}
