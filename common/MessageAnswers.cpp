#include "common/MessageAnswers.h"

ButtonsCode DecodeButtons(int Buttons)
{
    ButtonsCode code;
    code.defaultButton = Buttons / 256; // C++ truncates toward zero
    if (code.defaultButton < 0)
        code.defaultButton = 0;
    const int rest = Buttons - 256 * code.defaultButton;
    code.iconGroup = rest / 16;
    code.buttonSet = rest - 16 * code.iconGroup;
    if (code.buttonSet < 0)
        code.buttonSet = 0;
    switch (code.buttonSet) {
    case 1: code.captions = {QStringLiteral("&OK"), QStringLiteral("Cancel")}; break;
    case 2: code.captions = {QStringLiteral("&Abort"), QStringLiteral("&Retry"), QStringLiteral("&Ignore")}; break;
    case 3: code.captions = {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}; break;
    case 4: code.captions = {QStringLiteral("&Yes"), QStringLiteral("&No")}; break;
    case 5: code.captions = {QStringLiteral("&Retry"), QStringLiteral("Cancel")}; break;
    default: code.captions = {QStringLiteral("&OK")}; break;
    }
    if (code.defaultButton + 1 <= code.captions.size())
        code.defaultIndex = code.defaultButton;
    return code;
}

int AnswerOfCaption(const QString &caption)
{
    static const QStringList captions = {QStringLiteral("&OK"),    QStringLiteral("Cancel"),  QStringLiteral("&Abort"),
                                         QStringLiteral("&Retry"), QStringLiteral("&Ignore"), QStringLiteral("&Yes"),
                                         QStringLiteral("&No")};
    const qsizetype i = captions.indexOf(caption);
    return i < 0 ? -1 : static_cast<int>(i) + 1;
}
