#include "controls/Ciferra.h"

#include "controls/NumberFormatting.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyRelay.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
const QString defaultFormat = QStringLiteral("###,##0.00;(##,###.00)");
const QString defaultBackColor = QStringLiteral("&H00FFFFFF&");
const QString defaultForeColor = QStringLiteral("&H00000000&");
const QString initialText = QStringLiteral("txtNumber");
constexpr double defaultMaxValue = 999999.99;
constexpr int leastHeight = 285; // twips

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
} // namespace

Colour ColourFromText(const QString &text)
{
    QString t = text;
    if (t.endsWith(u'&'))
        t.chop(1);
    const QString s = t.trimmed();
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        quint64 v = 0;
        for (qsizetype i = 2; i < s.size() && isHexDigit(s[i]); ++i)
            v = (v << 4) | static_cast<quint64>(QString(s[i]).toUInt(nullptr, 16));
        return static_cast<Colour>(v & 0xFFFFFFFFu);
    }
    const double v = NumericPrefixValue(t);
    if (!(v >= -2147483648.0 && v <= 4294967295.0))
        return 0;
    return static_cast<Colour>(static_cast<qint64>(v));
}

Ciferra::Ciferra(QWidget *parent)
    : ui::UserControl(parent), m_txtNumber(new QLineEdit(this)), m_storedValue(QString()), m_maxValue(defaultMaxValue),
      m_minValue(0), m_format(defaultFormat), m_backColorText(defaultBackColor), m_foreColorText(defaultForeColor)
{
    m_txtNumber->setObjectName(initialText);
    m_txtNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtNumber->setText(initialText);
    m_txtNumber->setMouseTracking(true);
    m_txtNumber->setGeometry(contentRect());
    setFocusProxy(m_txtNumber);
    connect(m_txtNumber, &QLineEdit::textChanged, this, [this](const QString &t) { textChanged(t); });
    m_txtNumber->installEventFilter(this);

    new ui::KeyRelay(m_txtNumber, this);
}

// ---- The number and its bounds

double Ciferra::value() const
{
    bool positive = true;
    return NumericPrefixValue(::UnformatNumeric(m_txtNumber->text(), m_positiveOnly, positive));
}

void Ciferra::setValue(const QVariant &iValue)
{
    m_workText = NumberTextOf(iValue);
    UnformatNumeric();
    ApplyFormatMask();
    m_lastText = m_workText;
    m_txtNumber->setText(m_workText);
    Change();
    m_storedValue = iValue;
    PropertyChanged(QStringLiteral("Value"));
}

double Ciferra::MaxValue() const
{
    return NumericPrefixValue(NumberTextOf(m_maxValue));
}

void Ciferra::setMaxValue(const QVariant &iValue)
{
    m_workText = NumberTextOf(iValue);
    UnformatNumeric();
    m_maxValue = m_workText;
    if (MinValue() > MaxValue())
        m_maxValue = defaultMaxValue;
    if (m_useMaxMinValues)
        CheckRange();
    PropertyChanged(QStringLiteral("MaxValue"));
}

double Ciferra::MinValue() const
{
    return NumericPrefixValue(NumberTextOf(m_minValue));
}

void Ciferra::setMinValue(const QVariant &iValue)
{
    m_workText = NumberTextOf(iValue);
    UnformatNumeric();
    m_minValue = m_workText;
    if (MaxValue() < MinValue())
        m_minValue = m_maxValue;
    if (m_useMaxMinValues)
        CheckRange();
    PropertyChanged(QStringLiteral("MinValue"));
}

void Ciferra::setUseMaxMinValues(bool iUseMaxMinValues)
{
    m_useMaxMinValues = iUseMaxMinValues;
    if (m_useMaxMinValues)
        CheckRange();
    PropertyChanged(QStringLiteral("UseMaxMinValues"));
}

void Ciferra::CheckRange()
{
    if (NumberTextOf(m_storedValue).isEmpty())
        m_storedValue = 0;
    if (MinValue() > NumericPrefixValue(NumberTextOf(m_storedValue)))
        setValue(MinValue());
    if (MaxValue() < NumericPrefixValue(NumberTextOf(m_storedValue)))
        setValue(MaxValue());
}

// ---- Other properties

void Ciferra::setFormat(const QString &iFormat)
{
    m_format = iFormat;
    ComputeMaxTextLength();
    PropertyChanged(QStringLiteral("Format"));
}

void Ciferra::setEnabled(bool iEnabled)
{
    m_enabled = iEnabled;
    m_txtNumber->setEnabled(m_enabled);
    PropertyChanged(QStringLiteral("Enabled"));
}

void Ciferra::setPositiveOnly(bool iPositiveOnly)
{
    m_positiveOnly = iPositiveOnly;
    PropertyChanged(QStringLiteral("PositiveOnly"));
}

void Ciferra::setBackColor(const QString &New_BackColor)
{
    m_backColorText = New_BackColor;
    applyBackColor();
    PropertyChanged(QStringLiteral("BackColor"));
}

void Ciferra::setForeColor(const QString &New_ForeColor)
{
    m_foreColorText = New_ForeColor;
    applyForeColor();
    PropertyChanged(QStringLiteral("ForeColor"));
}

void Ciferra::setLocked(bool iLocked)
{
    m_locked = iLocked;
    m_txtNumber->setReadOnly(m_locked);
    PropertyChanged(QStringLiteral("Locked"));
}

void Ciferra::applyBackColor()
{
    QPalette p = m_txtNumber->palette();
    p.setColor(QPalette::Base, ToQColor(ColourFromText(m_backColorText)));
    m_txtNumber->setPalette(p);
}

void Ciferra::applyForeColor()
{
    QPalette p = m_txtNumber->palette();
    p.setColor(QPalette::Text, ToQColor(ColourFromText(m_foreColorText)));
    m_txtNumber->setPalette(p);
}

// ---- Formatting

void Ciferra::UnformatNumeric()
{
    m_workText = ::UnformatNumeric(m_workText, m_positiveOnly, m_isPositive);
}

void Ciferra::ApplyFormatMask()
{
    m_workText = ::ApplyFormatMask(m_workText, m_format, m_isPositive, m_positiveOnly, &m_activeMask);
}

void Ciferra::ComputeMaxTextLength()
{
    m_maxTextLength = ::ComputeMaxTextLength(m_format);
}

void Ciferra::FormatNumeric()
{
    UnformatNumeric();
    ApplyFormatMask();
    m_txtNumber->setText(m_workText);
}

void Ciferra::Refresh()
{
    m_txtNumber->repaint();
}

void Ciferra::Highlight()
{
    m_workText = m_txtNumber->text();
    UnformatNumeric();
    m_txtNumber->setText(m_workText);
    m_txtNumber->setSelection(0, static_cast<int>(m_txtNumber->text().size()));
    Change();
}

void Ciferra::textChanged(const QString &text)
{
    if (text == initialText)
        return;
    m_workText = text;
    UnformatNumeric();
    const QString last = NumberTextOf(m_lastText);
    if (m_workText != last) {
        m_lastText = m_workText;
        if (NumericPrefixValue(last) != NumericPrefixValue(m_workText))
            Change();
    }
}

// ---- Keys

int Ciferra::onKeyDown(int keyCode, int shift)
{
    // Tab moves the focus, as everywhere in the window.
    if (keyCode == vk::Tab)
        return keyCode;
    if (shift == vk::CtrlMask) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (keyCode == 'C') {
            clipboard->setText(m_txtNumber->text());
        } else if (keyCode == 'X') {
            clipboard->setText(m_txtNumber->text());
            // A locked box keeps its text: cutting only copies.
            if (!m_locked)
                m_txtNumber->setText(QString());
        } else if (keyCode == 'A') {
            // Select all, as in every text box: what is typed next replaces it.
            m_txtNumber->selectAll();
        } else if (keyCode == 'V' && !m_locked) {
            m_txtNumber->setText(clipboard->text());
            ApplyFormatMask();
            m_txtNumber->setText(m_workText);
            m_txtNumber->setSelection(0, static_cast<int>(m_txtNumber->text().size()));
        }
    }
    return ui::UserControl::onKeyDown(keyCode, shift);
}

bool Ciferra::characterAllowed(int keyAscii) const
{
    if (m_locked)
        return false;
    const QString text = m_txtNumber->text();
    const qsizetype selected = m_txtNumber->selectionLength();
    const bool partSelected = selected < text.size();
    const bool full = m_maxTextLength != 0 && partSelected && text.size() >= m_maxTextLength;
    if (keyAscii >= '0' && keyAscii <= '9')
        return !full;
    if (keyAscii == 8)
        return true;
    if (keyAscii == '.' || keyAscii == 14)
        return !full && m_format.contains(u'.') && !(partSelected && text.contains(u'.'));
    if (keyAscii == '-') {
        const int start =
            m_txtNumber->hasSelectedText() ? m_txtNumber->selectionStart() : m_txtNumber->cursorPosition();
        return !full && !m_positiveOnly && start == 0;
    }
    return false;
}

int Ciferra::onKeyPress(int keyAscii)
{
    if (keyAscii == 9)
        return keyAscii;
    if (!characterAllowed(keyAscii))
        return 0;
    return ui::UserControl::onKeyPress(keyAscii);
}

// ---- Focus, mouse and size

bool Ciferra::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_txtNumber)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Coming back to the window is no new entry.
        if (!m_hasFocus)
            enterFocus();
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The host hears of the leaving once the number is held.
        if (m_hasFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            leaveFocus();
            onLostFocus();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF at = m_txtNumber->mapTo(this, mouse->position().toPoint()) - contentRect().topLeft();
        int shift = ShiftState(mouse->modifiers());
        double x = surface().fromPixelX(at.x()), y = surface().fromPixelY(at.y());
        if (event->type() == QEvent::MouseButtonPress) {
            int button = ui::MouseButtonCode(mouse->button());
            MouseDown(button, shift, x, y);
        } else {
            int buttons = ui::MouseButtonsCode(mouse->buttons());
            MouseMove(buttons, shift, x, y);
        }
        break;
    }
    default: break;
    }
    return false;
}

void Ciferra::enterFocus()
{
    m_hasFocus = true;
    if (m_locked) {
        m_txtNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    m_txtNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_workText = m_txtNumber->text();
    UnformatNumeric();
    m_lastText = m_workText;
    m_txtNumber->setText(m_workText);
    m_txtNumber->setSelection(0, static_cast<int>(m_txtNumber->text().size()));
    showAtOnce();
}

void Ciferra::leaveFocus()
{
    m_hasFocus = false;
    if (m_locked)
        return;
    m_workText = m_txtNumber->text();
    if (m_useMaxMinValues) {
        // The bounds are compared with the number itself: a pasted text is
        // shown formatted, and "1,234.50" must not count as 1.
        UnformatNumeric();
        if (m_workText.isEmpty())
            m_workText = QStringLiteral("0");
        if (NumericPrefixValue(m_workText) < MinValue())
            m_workText = NumberTextOf(m_minValue);
        if (NumericPrefixValue(m_workText) > MaxValue())
            m_workText = NumberTextOf(m_maxValue);
    }
    FormatNumeric();
    showAtOnce();
    m_txtNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The box shows its new text at once. Only drawing and timers run here, no
// input: the focus moves inside the delivery of a mouse press, and the
// release that follows it must not reach its widget before the press does.
void Ciferra::showAtOnce()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Ciferra::onResize()
{
    const int least = twips::toPixelsY(leastHeight);
    if (height() < least)
        resize(width(), least);
    m_txtNumber->setGeometry(contentRect());
}

// ---- Stored properties

void Ciferra::InitProperties()
{
    m_storedValue = QString();
    m_maxValue = defaultMaxValue;
    m_minValue = 0;
    m_useMaxMinValues = false;
    m_format = defaultFormat;
    m_maxTextLength = 10;
    m_enabled = true;
    m_positiveOnly = false;
    m_backColorText = defaultBackColor;
    m_foreColorText = defaultForeColor;
    m_locked = false;
}

void Ciferra::ReadProperties(const PropertyBag &bag)
{
    m_format = bag.ReadProperty(QStringLiteral("Format"), defaultFormat).toString();
    ComputeMaxTextLength();
    m_enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    m_txtNumber->setEnabled(m_enabled);
    m_positiveOnly = bag.ReadProperty(QStringLiteral("PositiveOnly"), false).toBool();
    m_backColorText = bag.ReadProperty(QStringLiteral("BackColor"), defaultBackColor).toString();
    applyBackColor();
    m_foreColorText = bag.ReadProperty(QStringLiteral("ForeColor"), defaultForeColor).toString();
    applyForeColor();
    m_storedValue = bag.ReadProperty(QStringLiteral("Value"), QString());
    m_maxValue = bag.ReadProperty(QStringLiteral("MaxValue"), defaultMaxValue);
    m_minValue = bag.ReadProperty(QStringLiteral("MinValue"), 0);
    m_useMaxMinValues = bag.ReadProperty(QStringLiteral("UseMaxMinValues"), false).toBool();
    m_locked = bag.ReadProperty(QStringLiteral("Locked"), false).toBool();
    m_txtNumber->setReadOnly(m_locked);
    m_workText = NumberTextOf(m_storedValue);
    FormatNumeric();
}

void Ciferra::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("Value"), m_storedValue, QString());
    bag.WriteProperty(QStringLiteral("MaxValue"), m_maxValue, defaultMaxValue);
    bag.WriteProperty(QStringLiteral("MinValue"), m_minValue, 0);
    bag.WriteProperty(QStringLiteral("UseMaxMinValues"), m_useMaxMinValues, false);
    bag.WriteProperty(QStringLiteral("Format"), m_format, defaultFormat);
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("PositiveOnly"), m_positiveOnly, false);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColorText, defaultBackColor);
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColorText, defaultForeColor);
    bag.WriteProperty(QStringLiteral("Locked"), m_locked, false);
}
