#include "controls/NumberFormatting.h"

#include <gtest/gtest.h>

namespace {
const QString defaultMask = QStringLiteral("###,##0.00;(##,###.00)");

struct Shown {
    QString format;
    bool positiveOnly;
    QString edited;
    QString shown;
};

// What the number box shows for an edited text: unformatted, then laid into the mask.
QString show(const QString &format, bool positiveOnly, const QString &edited)
{
    bool positive = true;
    const QString bare = UnformatNumeric(edited, positiveOnly, positive);
    return ApplyFormatMask(bare, format, positive, positiveOnly);
}
} // namespace

TEST(NumberFormatting, ShowsEditedTextsLaidIntoTheirMasks)
{
    const Shown cases[] = {
        {defaultMask, false, QStringLiteral("1234.5"), QStringLiteral("1,234.50")},
        {defaultMask, false, QStringLiteral("-1234.5"), QStringLiteral("(1,234.50)")},
        {defaultMask, false, QStringLiteral("-12"), QStringLiteral("(12.00)")},
        {defaultMask, false, QStringLiteral("0"), QStringLiteral("0.00")},
        {defaultMask, false, QStringLiteral("-0"), QStringLiteral("0.00")},
        {defaultMask, false, QString(), QStringLiteral("0.00")},
        {defaultMask, false, QStringLiteral("."), QStringLiteral("0.00")},
        {defaultMask, false, QStringLiteral("abc"), QStringLiteral("0.00")},
        {defaultMask, false, QStringLiteral(".5"), QStringLiteral("0.50")},
        {defaultMask, false, QStringLiteral("-.5"), QStringLiteral("(.50)")},
        {defaultMask, false, QStringLiteral("12.345"), QStringLiteral("12.34")},
        {defaultMask, false, QStringLiteral("12."), QStringLiteral("12.00")},
        {defaultMask, false, QStringLiteral("0012"), QStringLiteral("12.00")},
        {defaultMask, false, QStringLiteral("1,234.5"), QStringLiteral("1,234.50")},
        {defaultMask, false, QStringLiteral("(1,234.50)"), QStringLiteral("(1,234.50)")},
        // Integer parts longer than the mask widen it: the host reads back what it set.
        {defaultMask, false, QStringLiteral("1234567"), QStringLiteral("1,234,567.00")},
        {defaultMask, false, QStringLiteral("1000000"), QStringLiteral("1,000,000.00")},
        {defaultMask, false, QStringLiteral("-123456"), QStringLiteral("(123,456.00)")},
        {defaultMask, false, QStringLiteral("123456789012"), QStringLiteral("123,456,789,012.00")},
        {defaultMask, false, QStringLiteral("0001234567"), QStringLiteral("1,234,567.00")},
        {QStringLiteral("####"), false, QStringLiteral("12345"), QStringLiteral("12345")},
        {QStringLiteral("##0 %"), false, QStringLiteral("1000"), QStringLiteral("1000 %")},
        // The fraction fills only the places after the point: the closing bracket stays.
        {defaultMask, false, QStringLiteral("-12.345"), QStringLiteral("(12.34)")},
        // The masks the windows use.
        {QStringLiteral("0.000"), false, QStringLiteral("1"), QStringLiteral("1.000")},
        {QStringLiteral("0.000"), false, QStringLiteral(".5"), QStringLiteral("0.500")},
        {QStringLiteral("##,###"), false, QStringLiteral("12345"), QStringLiteral("12,345")},
        {QStringLiteral("##,###"), false, QStringLiteral("1234"), QStringLiteral("1,234")},
        {QStringLiteral("##0 pixel(s)"), true, QStringLiteral("5"), QStringLiteral("5 pixel(s)")},
        {QStringLiteral("##0 pixel(s)"), true, QString(), QStringLiteral("0 pixel(s)")},
        {QStringLiteral("##0 %"), true, QStringLiteral("100"), QStringLiteral("100 %")},
        {QStringLiteral("####0"), true, QStringLiteral("65536"), QStringLiteral("65536")},
        {QStringLiteral("#####"), true, QStringLiteral("0"), QString()},
        {QStringLiteral("#,##0"), false, QStringLiteral("-5"), QStringLiteral("-5")},
        {QStringLiteral("#,##0"), false, QStringLiteral("-1234"), QStringLiteral("-1,234")},
        {QStringLiteral("#,##0"), false, QStringLiteral("-1234567"), QStringLiteral("-1,234,567")},
        {defaultMask, true, QStringLiteral("-7"), QStringLiteral("7.00")},
        // A mask that ends with its point shows neither point nor fraction.
        {QStringLiteral("##0."), false, QStringLiteral("12.5"), QStringLiteral("12")},
    };
    for (const Shown &c : cases)
        EXPECT_EQ(show(c.format, c.positiveOnly, c.edited), c.shown)
            << c.format.toStdString() << " / " << c.edited.toStdString();
}

TEST(NumberFormatting, ActiveMaskIsTheSectionUsed)
{
    QString mask;
    ApplyFormatMask(QStringLiteral("-5"), defaultMask, false, false, &mask);
    EXPECT_EQ(mask, QStringLiteral("(##,###.00)"));
    ApplyFormatMask(QStringLiteral("-5"), QStringLiteral("#,##0"), false, false, &mask);
    EXPECT_EQ(mask, QStringLiteral("-#,##0"));
    ApplyFormatMask(QStringLiteral("1234567"), defaultMask, true, false, &mask);
    EXPECT_EQ(mask, QStringLiteral("#,###,##0.00"));
}

TEST(NumberFormatting, UnformatKeepsDigitsTheFirstPointAndALeadingSign)
{
    struct Case {
        QString text;
        bool positiveOnly;
        QString bare;
        bool positive;
    };
    const Case cases[] = {
        {QStringLiteral("1.2.3"), false, QStringLiteral("1.23"), true},
        {QStringLiteral("1-2"), false, QStringLiteral("12"), true},
        {QStringLiteral("(5)"), false, QStringLiteral("-5"), false},
        {QStringLiteral("(1,234.50)"), false, QStringLiteral("-1234.50"), false},
        {QStringLiteral("  -12  "), false, QStringLiteral("-12"), false},
        {QStringLiteral("5 pixel(s)"), false, QStringLiteral("5"), true},
        {QStringLiteral("-7"), true, QStringLiteral("7"), true},
        {QStringLiteral("-0"), false, QStringLiteral("-0"), true},
        {QStringLiteral("x-3"), false, QStringLiteral("3"), true},
        {QStringLiteral("abc"), false, QString(), true},
    };
    for (const Case &c : cases) {
        bool positive = !c.positive;
        EXPECT_EQ(UnformatNumeric(c.text, c.positiveOnly, positive), c.bare) << c.text.toStdString();
        EXPECT_EQ(positive, c.positive) << c.text.toStdString();
    }
}

TEST(NumberFormatting, NumericPrefixValueReadsTheLeadingNumber)
{
    const std::pair<QString, double> cases[] = {
        {QStringLiteral("1,234.50"), 1},
        {QStringLiteral("(12.00)"), 0},
        {QStringLiteral("5 pixel(s)"), 5},
        {QStringLiteral(" - 1 2.5x"), -12.5},
        {QString(), 0},
        {QStringLiteral("-"), 0},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("1.2.3"), 1.2},
        {QStringLiteral("+3"), 3},
        {QStringLiteral("999999.99"), 999999.99},
    };
    for (const auto &[text, number] : cases)
        EXPECT_DOUBLE_EQ(NumericPrefixValue(text), number) << text.toStdString();
}

TEST(NumberFormatting, TextFormsOfValues)
{
    EXPECT_EQ(NumberTextOf(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(NumberTextOf(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(NumberTextOf(1e20), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(NumberTextOf(-5.0), QStringLiteral("-5"));
    EXPECT_EQ(NumberTextOf(65536), QStringLiteral("65536"));
    EXPECT_EQ(NumberTextOf(QStringLiteral("12 %")), QStringLiteral("12 %"));
    EXPECT_EQ(NumberTextOf(QVariant()), QString());
}

TEST(NumberFormatting, MaxTextLengthFollowsTheLongerSection)
{
    const std::pair<QString, int> cases[] = {
        {defaultMask, 10},
        {QStringLiteral("##0 pixel(s)"), 12},
        {QStringLiteral("0.000"), 5},
        {QStringLiteral("#;(##)"), 3},
        {QStringLiteral("####;(#)"), 4},
        {QStringLiteral("#;-##"), 3},
        {QString(), 0},
    };
    for (const auto &[format, length] : cases)
        EXPECT_EQ(ComputeMaxTextLength(format), length) << format.toStdString();
}
