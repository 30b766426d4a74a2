#include "common/BusyNotice.h"

#include "common/FormUtilities.h"
#include "common/ProgramServices.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"

BusyNotice::BusyNotice(const Design &design) : m_design(design)
{
    setBorderStyle(ui::border::None);
    Move(0, 0, design.innerWidth, InnerHeight);
    Label1 = std::make_unique<ui::LabelControl>(this);
    Label1->setBackOpaque(false);
    Label1->setForeColor(RGB(255, 0, 0));
    Label1->setAlignment(ui::LabelControl::Center);
    Label1->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 18));
    Label1->move(design.labelLeft, 150, design.labelWidth, 495);
    Label1->setCaption(QString::fromLatin1(design.text));
}

BusyNotice::~BusyNotice() = default;

void BusyNotice::Form_Load()
{
    setAutoRedraw(true);
    PaintGradient(this, 255, 255, 255, 1);
    if (m_given) {
        // Centred over the window whose work it announces, where it stands.
        Move(m_given->Left() + (m_given->Width() - Width()) / 2,
             m_given->Top() + (m_given->Height() - Height()) / 2 - m_design.raise);
        return;
    }
    const QSize reference =
        m_design.reference == Reference::Thumbnails ? Services().ThumbnailsSize() : Services().MainFormSize();
    if (reference.isEmpty()) {
        // No such window to place it against: the middle of the screen.
        centreOnScreen();
        return;
    }
    const int top = twips::roundHalfEven((reference.height() - Height()) / 2.0) - m_design.raise;
    const int left = twips::roundHalfEven((reference.width() - Width()) / 2.0);
    Move(left, top);
}
