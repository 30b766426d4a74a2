#include "tessivo/CDTitle.h"

#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/Grid2.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/CdTitleLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace tessivo {

CDTitle::CDTitle(CdTitleEdit edit) : m_input(std::move(edit))
{
    setObjectName(QStringLiteral("CDTitle"));
    setCaption(QStringLiteral(" CD Song Titles"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);
    setAutoRedraw(true);
    setFont(WindowFont());
    setSurfaceFont(WindowFont());
    Move(0, 0, WindowWidth, 5310 + CdTitleLayout::BelowButtons);
    m_sysInfo = std::make_unique<WorkAreaInfo>(this);

    const Colour black = RGB(0, 0, 0);
    Label1 = MakeWindowLabel(this, QStringLiteral("CD Title:"), 120, 135, 630, 255, black);
    Label2 = MakeWindowLabel(this, QStringLiteral("Artist:"), 120, 435, 615, 255, black);
    Label3 = MakeWindowLabel(this, QStringLiteral("Year:"), 120, 795, 480, 255, black);
    Label4 = MakeWindowLabel(this, QStringLiteral("Style:"), 120, 1140, 615, 255, black);

    CDName = new QLineEdit(this);
    CDName->setObjectName(QStringLiteral("CDName"));
    CDName->setMaxLength(TitleLength);
    PlaceControl(CDName, 840, 120, 4200, 285);
    CDArtist = new QLineEdit(this);
    CDArtist->setObjectName(QStringLiteral("CDArtist"));
    PlaceControl(CDArtist, 840, 450, 4200, 285);
    for (QLineEdit *box : {CDName, CDArtist})
        box->setFont(WindowFont());

    CDInputYear = new Ciferra(this);
    CDInputYear->setObjectName(QStringLiteral("CDInputYear"));
    CDInputYear->initNew();
    CDInputYear->setFormat(QStringLiteral("####"));
    CDInputYear->setPositiveOnly(true);
    CDInputYear->moveUnits(840, 780, 480, 285);

    CategoryLabel = new QComboBox(this);
    CategoryLabel->setObjectName(QStringLiteral("CategoryLabel"));
    CategoryLabel->setFont(WindowFont());
    CategoryLabel->setMaxVisibleItems(20);
    PlaceControl(CategoryLabel, 840, 1110, 1695, 315);

    Grid1 = new Grid2(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->load(PropertyBag());
    Grid1->moveUnits(120, CdTitleLayout::GridTop, 4935, 3705);

    okButton = MakeWindowButton(this, "okButton", QStringLiteral("&OK"), 840, 5310, 855, 315);
    okButton->setDefault(true);
    CancelButton = MakeWindowButton(this, "CancelButton", QStringLiteral("Cancel"), 3480, 5310, 855, 315);

    QWidget *order[] = {CDName, CDArtist, CDInputYear, CategoryLabel, Grid1, okButton, CancelButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(okButton, &QPushButton::clicked, this, [this] { okButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    // The boxes select their whole text as they get the focus (after the
    // click that gave it has placed the cursor).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == CDName || now == CDArtist) {
            QPointer<QLineEdit> box = static_cast<QLineEdit *>(now);
            QTimer::singleShot(0, this, [box] { SelectAllText(box.data()); });
        }
    });
}

CDTitle::~CDTitle() = default;

void CDTitle::Form_Load()
{
    LayOut();
    PaintGradient(this, 255, 255, 255, 1);
    for (QPushButton *button : {okButton, CancelButton})
        SetControlBackColour(button, LightGrey);
    FillStyles();

    Grid1->setCols(2);
    Grid1->setColWidth(0, 690);
    Grid1->setColAlignment(0, 1);
    Grid1->setColAllowEdit(0, false);
    Grid1->setCellData(0, 0, QStringLiteral("Track#"));
    Grid1->setColWidth(1, 3960);
    Grid1->setColAlignment(1, 0);
    Grid1->setColAllowEdit(1, true);
    Grid1->setCellData(1, 0, QStringLiteral("Song Title"));

    CDName->setText(m_input.titles.title);
    CDArtist->setText(m_input.titles.artist);
    CDInputYear->setValue(m_input.titles.year);
    FillGrid();
    Grid1->setRow(1);
    Grid1->setCol(1);
    SetFormOnTop(this, true);
}

void CDTitle::LayOut()
{
    const CdTitleLayout layout = CdTitleLayout::For(m_input.trackCount(), m_sysInfo->WorkAreaHeight());
    Grid1->moveUnits(120, CdTitleLayout::GridTop, 4935, layout.gridHeight);
    // The grid snaps the height to its rows (setting its columns settles it
    // also while the window is hidden).
    Grid1->setCols(2);
    const int settled = twips::roundHalfEven(Grid1->heightUnits());
    const int buttonsTop = layout.buttonsTop(settled);
    okButton->move(okButton->x(), twips::toPixelsY(buttonsTop));
    CancelButton->move(CancelButton->x(), twips::toPixelsY(buttonsTop));
    Move(Left(), Top(), WindowWidth, layout.windowHeight(settled));
    centreOnScreen();
}

void CDTitle::FillStyles()
{
    if (GenreNames[0].isEmpty())
        LoadGenreList();
    CategoryLabel->clear();
    for (const QString &name : GenreNames)
        CategoryLabel->addItem(name);
    int chosen = -1;
    const QString &style = m_input.titles.style;
    for (int i = 0; i < GenreCount && !style.isEmpty() && chosen < 0; ++i)
        if (GenreNames[size_t(i)].compare(style, Qt::CaseInsensitive) == 0)
            chosen = i;
    CategoryLabel->setCurrentIndex(chosen);
}

void CDTitle::FillGrid()
{
    const int count = m_input.trackCount();
    Grid1->setRows(count);
    m_shownTitles.clear();
    for (int n = 1; n <= count; ++n) {
        Grid1->setCellData(0, n, QString::number(n) + QStringLiteral("     "));
        Grid1->setCellData(1, n, m_input.titles.trackTitles[n - 1]);
        m_shownTitles << Grid1->CellData(1, n).toString();
    }
}

CdTitleEdit CDTitle::edited() const
{
    CdTitleEdit out = m_input;
    out.titles.title = CDName->text();
    out.titles.artist = CDArtist->text();
    out.titles.year = std::clamp(int(CDInputYear->value()), 0, 32767);
    out.titles.style = CategoryLabel->currentIndex() >= 0 ? CategoryLabel->currentText() : QString();
    for (int n = 1; n <= out.trackCount(); ++n) {
        // The grid keeps a blank before its texts and gives back one less: a
        // title left alone is taken exactly as it came, leading blanks too.
        const QString cell = Grid1->CellData(1, n).toString();
        if (cell != m_shownTitles.value(n - 1))
            out.titles.trackTitles[n - 1] = cell;
    }
    return out;
}

void CDTitle::Form_Activate()
{
    SetFormOnTop(this, true);
}

void CDTitle::okButton_Click()
{
    CdTitleEdit out = edited();
    const std::optional<int> key = saveEditedCdTitles(out.key, out.identity, out.titles);
    if (!key) {
        ShowFormMessage(this, QStringLiteral("The CD titles could not be saved."), 48,
                        QStringLiteral("CD Song Titles"));
        return;
    }
    out.key = *key;
    // The program-wide disc is this one only while no other load has moved it.
    if (CurrentCdId == *key
        || (CurrentCdId == 0 && !out.identity.isEmpty()
            && CurrentCdNumber.compare(out.identity, Qt::CaseInsensitive) == 0)) {
        CurrentCdTitle = out.titles.title;
        CurrentCdArtist = out.titles.artist;
        CurrentCdYear = out.titles.year;
        CurrentCdStyle = out.titles.style;
    }
    Windows().PlayCD().TitlesEdited(out);
    Unload();
}

void CDTitle::CancelButton_Click()
{
    Unload();
}

void CDTitle::Form_KeyDown(int &KeyCode, int &Shift)
{
    if (KeyCode == vk::Return && Shift == 0) {
        // Enter (also in the grid's edit box) presses the button with the
        // focus, else OK, the default button.
        KeyCode = 0;
        if (focusWidget() == CancelButton)
            CancelButton_Click();
        else
            okButton_Click();
        return;
    }
    const int key = KeyCode;
    if (key == vk::Escape && Shift == 0)
        KeyCode = 0;
    HandleFormKeyDown(this, key, Shift, false, false);
}

// ---- The face.

void CDTitleWindow::Edit(const CdTitleEdit &edit)
{
    if (CDTitle *open = m_window.loaded(); open && !open->input().sameDisc(edit))
        open->Unload();
    CDTitle *editor = m_window.make([&edit] { return std::make_unique<CDTitle>(edit); });
    if (!editor)
        return;
    editor->Show();
    editor->raise();
    editor->activateWindow();
}

} // namespace tessivo
