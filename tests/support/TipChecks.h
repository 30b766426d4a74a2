#pragma once
// Checks of a window's balloon tips (controls/BalloonTips.h).
#include "controls/BalloonTips.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace support {

// The tip a control should have: its title and its text, lines joined by "\n".
struct ExpectedTip {
    const QWidget *control;
    const char *title, *text;
};

// Whether each control has its tip, as given.
inline ::testing::AssertionResult HasTips(const BalloonTips &tips, std::initializer_list<ExpectedTip> expected)
{
    for (const ExpectedTip &want : expected) {
        const std::optional<BalloonTips::TipInfo> tip = tips.Tip(want.control);
        if (!tip)
            return ::testing::AssertionFailure() << "no tip where \"" << want.title << "\" belongs";
        if (tip->title != QString::fromLatin1(want.title) || tip->text != QString::fromLatin1(want.text))
            return ::testing::AssertionFailure()
                   << "the tip where \"" << want.title << "\" belongs reads \"" << tip->title.toStdString() << "\": \""
                   << tip->text.toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

} // namespace support
