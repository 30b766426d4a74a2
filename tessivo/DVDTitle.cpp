#include "tessivo/DVDTitle.h"

#include "common/FormUtilities.h"
#include "platform/core/Colours.h"
#include "platform/core/FontMap.h"
#include "tessivo/DVDModule.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

DVDTitle::DVDTitle(QWidget *owner, QLabel *titlePanel) : m_titlePanel(titlePanel)
{
    Q_UNUSED(owner);
    setObjectName(QStringLiteral("DVDTitle"));
    setCaption(QStringLiteral(" DVD Movie Title"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);
    setAutoRedraw(true);
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(font);
    Move(0, 0, InnerWidth, InnerHeight);
    MovieName = new QLineEdit(this);
    MovieName->setObjectName(QStringLiteral("MovieName"));
    MovieName->setMaxLength(50);
    PlaceControl(MovieName, 120, 120, 3960, 285);
    MovieName->installEventFilter(this);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    PlaceControl(okButton, 720, 495, 855, 315);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    PlaceControl(CancelButton, 2640, 495, 855, 315);
    connect(okButton, &QPushButton::clicked, this, [this] { okButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Unload(); });
}

DVDTitle::~DVDTitle() = default;

void DVDTitle::Form_Load()
{
    PaintGradient(this, 255, 255, 255, 1);
    for (QPushButton *button : {okButton, CancelButton})
        SetControlBackColour(button, LightGrey);
    MovieName->setText(GetDVDTitle());
    centreOnScreen();
}

bool DVDTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MovieName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, MovieName, [this] { SelectAllText(MovieName); });
    return ui::Form::eventFilter(watched, event);
}

void DVDTitle::okButton_Click()
{
    if (!MovieName->text().isEmpty() && SaveDVDTitle(MovieName->text()) && DVDWindowShown && m_titlePanel)
        m_titlePanel->setText(DVDDiscTitle);
    Unload();
}

void DVDTitle::Form_KeyDown(int &KeyCode, int &Shift)
{
    HandleFormKeyDown(this, KeyCode, Shift, false, false);
}

} // namespace tessivo
