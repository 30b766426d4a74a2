#pragma once
// The number box: a text box that shows its number laid into a display mask
// and, while the user edits it, the bare number. It filters the characters
// that may be typed, copies, cuts and pastes its whole text with Ctrl+C, X
// and V, selects it with Ctrl+A, can hold the number between bounds when the focus leaves, and tells
// the host of changes, keys and mouse actions.
#include "platform/ui/UserControl.h"

#include <QVariant>

class QLineEdit;

class Ciferra : public ui::UserControl {
    Q_OBJECT
public:
    explicit Ciferra(QWidget *parent = nullptr);

    // The number: setting shows it formatted (no bounds applied) and raises
    // Change; reading takes the shown text, also while it is being edited.
    double value() const;
    void setValue(const QVariant &iValue);

    double MaxValue() const;
    void setMaxValue(const QVariant &iValue);
    double MinValue() const;
    void setMinValue(const QVariant &iValue);
    bool UseMaxMinValues() const { return m_useMaxMinValues; }
    void setUseMaxMinValues(bool iUseMaxMinValues);

    // The display mask; the shown text follows it at the next formatting.
    QString Format() const { return m_format; }
    void setFormat(const QString &iFormat);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool iEnabled);
    bool PositiveOnly() const { return m_positiveOnly; }
    void setPositiveOnly(bool iPositiveOnly);

    // Colours as text, such as "&H00FFFFFF&"; the text is kept as given.
    QString BackColor() const { return m_backColorText; }
    void setBackColor(const QString &New_BackColor);
    QString ForeColor() const { return m_foreColorText; }
    void setForeColor(const QString &New_ForeColor);

    bool Locked() const { return m_locked; }
    void setLocked(bool iLocked);

    // Whether the box holds the focus.
    bool GotFocus() const { return m_hasFocus; }

    // The box has no window of its own here; the control's id stands for it.
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }

    // The working text's bare number (see NumberFormatting.h).
    void UnformatNumeric();
    // The shown text, laid into the mask again.
    void FormatNumeric();
    void Refresh();
    // Shows the bare number with the whole text selected.
    void Highlight();

    // The text box inside and the working state, for hosts and tests that look closer.
    QLineEdit *textBox() const { return m_txtNumber; }
    QString WorkText() const { return m_workText; }
    QString ActiveMask() const { return m_activeMask; }
    int MaxTextLength() const { return m_maxTextLength; }

    ui::Event<> Change;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    // The box's keys: the control acts on them, then the host hears them.
    int onKeyDown(int keyCode, int shift) override;
    int onKeyPress(int keyAscii) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyFormatMask();
    void ComputeMaxTextLength();
    void CheckRange();
    void textChanged(const QString &text);
    bool characterAllowed(int keyAscii) const;
    void enterFocus();
    void leaveFocus();
    void showAtOnce();
    void applyBackColor();
    void applyForeColor();

    QLineEdit *m_txtNumber;
    QVariant m_lastText;
    QVariant m_storedValue;
    QVariant m_maxValue;
    QVariant m_minValue;
    QString m_workText;
    QString m_activeMask;
    bool m_isPositive = true;
    bool m_useMaxMinValues = false;
    QString m_format;
    int m_maxTextLength = 10;
    bool m_enabled = true;
    bool m_positiveOnly = false;
    QString m_backColorText;
    QString m_foreColorText;
    bool m_hasFocus = false;
    bool m_locked = false;
};

// The colour a colour text names ("&H00FFFFFF&", "&HFF", "255"): one
// trailing "&" is dropped, "&H" introduces hexadecimal digits.
Colour ColourFromText(const QString &text);
