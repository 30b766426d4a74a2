#include "tessivo/PlayList1.h"

#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/DarkGrid.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

PlayList1::PlayList1() : BalloonOCX(this), m_shuffle(RandomRowOrder)
{
    SetUpPlayerWindow(this, "PlayList1", QStringLiteral(" Video Playlist"), ui::border::FixedSingle);
    Move(0, 0, DesignWidth, DesignHeight);

    const Colour orange = RGB(255, 128, 0);
    Label1 = MakeWindowLabel(this, QStringLiteral("Playlist:"), 60, 60, 795, 255, orange);
    QFont bold = OriginalFont(QStringLiteral("MS Sans Serif"), 9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    PlaylistName = MakeWindowLabel(this, QStringLiteral("(Default)"), 900, 60, 2250, 255, orange);
    PlaylistName->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 9.75));
    switchButton = MakeWindowButton(this, "switchButton", QStringLiteral("&Switch"), 3165, 75, 660, 270);

    Frame1 = new QGroupBox(QStringLiteral("Play Sequence Options"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(WindowFont());
    PlaceControl(Frame1, 0, 360, 3840, 1215);
    const char *const captions[4] = {"Sequential order, single play", "Sequential order, continuous play",
                                     "Random order, continuous play", "Selected items, continuous play"};
    for (int i = 0; i < 4; ++i) {
        pOption[i] = new QRadioButton(QString::fromLatin1(captions[i]), Frame1);
        pOption[i]->setObjectName(QStringLiteral("pOption%1").arg(i));
        pOption[i]->setFont(WindowFont());
        PlaceControl(pOption[i], 120, 210 + 225 * i, 3600, 225);
    }
    pOption[3]->setEnabled(false);

    PlayList = new DarkGrid(this);
    PlayList->setObjectName(QStringLiteral("PlayList"));
    PlayList->initNew();
    PlayList->moveUnits(0, 1575, 3855, 2940);
    selectButton = MakeWindowButton(this, "selectButton", QStringLiteral("Select &All"), 0, 4530, 1275, 330);
    deselectButton = MakeWindowButton(this, "deselectButton", QStringLiteral("&Deselect All"), 1275, 4530, 1290, 330);
    modifyButton = MakeWindowButton(this, "modifyButton", QStringLiteral("&Change List"), 2565, 4530, 1290, 330);
    selectButton->setEnabled(false);
    deselectButton->setEnabled(false);

    connect(switchButton, &QPushButton::clicked, this, [this] { switchButton_Click(); });
    connect(modifyButton, &QPushButton::clicked, this, [this] { modifyButton_Click(); });
    connect(selectButton, &QPushButton::clicked, this, [this] { selectButton_Click(); });
    connect(deselectButton, &QPushButton::clicked, this, [this] { deselectButton_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(pOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                pOption_Click(i);
        });
    PlayList->RowColChange.connect([this] {
        if (!InGetNextItem)
            PlayCurrentRow();
    });
    PlayList->RowSelected.connect([this](int &) { ShowRowTicked(tickButtons()); });
    PlayList->RowDeselected.connect([this](int &) { ShowRowUnticked(tickButtons()); });
    PlayList->RowsDeselected.connect([this] { ShowNoneTicked(tickButtons()); });
    PlayList->SelectionChanged.connect([this](int &row) {
        if (!LoadingList)
            StorePlaylistTick(WindowPlaylistID, m_entries, PlayList, row);
    });
}

PlayList1::~PlayList1() = default;

QPointF PlayList1::HomePosition() const
{
    const WorkAreaInfo area(const_cast<PlayList1 *>(this));
    return QPointF(area.WorkAreaLeft() + area.WorkAreaWidth() - Width(), area.WorkAreaTop());
}

void PlayList1::Form_Load()
{
    const ui::WaitPointer hourglass;
    // The client area as designed, inside whatever frame the window gets.
    Move(0, 0, DesignWidth + 2 * MeasureBorderWidth(this),
         DesignHeight + MeasureTitleHeight(this) + MeasureBorderWidth(this));
    const QPointF place = StoredPlace(this, keys::PlaylistTop, keys::PlaylistLeft, HomePosition());
    Move(place.x(), place.y());
    setBackColor(MediumGrey);
    SetControlBackColour(Frame1, MediumGrey);
    for (QRadioButton *option : pOption)
        SetControlBackColour(option, MediumGrey);
    for (QPushButton *button : {switchButton, selectButton, deselectButton, modifyButton})
        SetControlBackColour(button, LightGrey);
    VideoPlaylistOpen = true;
    Menu::enableItem(&Menu::mnuVideo, false);
    FirstItemPending = true;
    EditorPending = true;
    SetUpPlaylistGrid(PlayList, 3390);
    WindowPlaylistID = CurrentPlaylistID;
    SequenceOption = 0;
    if (const std::optional<PlaylistHeaderRow> header = readPlaylistHeader(WindowPlaylistID)) {
        PlaylistName->setCaption(header->PlaylistName);
        SequenceOption = header->PlaylistSequence >= 0 && header->PlaylistSequence <= 3 ? header->PlaylistSequence : 0;
    }
    PlayList->setRows(0);
    m_entries.clear();
    LoadingList = true;
    if (WindowPlaylistID > 0) {
        const PlaylistGridFill fill = FillPlaylistGrid(PlayList, *this, playlistEntries(WindowPlaylistID));
        m_entries = fill.entries;
        ShowFilledTicks(tickButtons(), fill);
    }
    LoadingList = false;
    if (m_entries.isEmpty()) {
        ClearOptions(pOption);
    } else {
        selectOption(SequenceOption);
    }
    // A stored option 3 with nothing ticked: option 0, stored.
    if (pOption[3]->isChecked() && !pOption[3]->isEnabled())
        selectOption(0);
    QCoreApplication::processEvents();
    InGetNextItem = false;
}

void PlayList1::selectOption(int index)
{
    if (index >= 0 && index < 4)
        pOption[index]->setChecked(true);
}

void PlayList1::StartFirstItem()
{
    if (!FirstItemPending)
        return;
    if (PlayList->Rows() > 0) {
        GetNextItem();
    } else if (EditorPending) {
        EditorPending = false;
        OpenEditor();
    }
}

void PlayList1::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // A desktop that activates no window still gets the first item going.
    QTimer::singleShot(0, this, [this] {
        if (isLoaded() && isVisible())
            StartFirstItem();
    });
}

void PlayList1::Form_Activate()
{
    const ui::WaitPointer hourglass;
    StartFirstItem();
    if (!isLoaded())
        return;
    ActiveForm = this;
    ApplyBalloonHelp(BalloonOCX, m_helpShown, [this] { SetupBalloonHelp(); });
}

void PlayList1::SetupBalloonHelp()
{
    AddPlaylistPartTips(BalloonOCX,
                        {switchButton, pOption, PlayList, "Play List", "Displays all files on your playlist.",
                         selectButton, deselectButton, modifyButton},
                        QStringLiteral("video"));
}

void PlayList1::pOption_Click(int Index)
{
    SequenceOption = Index;
    setPlaylistSequence(WindowPlaylistID, Index);
    if (Index == 2 && pOption[2]->isEnabled())
        m_shuffle.start(PlayList->Rows());
}

void PlayList1::GetNextItem()
{
    InGetNextItem = true;
    const bool first = FirstItemPending;
    FirstItemPending = false;
    const std::optional<int> next = audioplaylist::NextRow(
        SequenceOption, PlayList->Row(), PlayList->Rows(), first, [this](int row) { return PlayList->RowSel(row); },
        m_shuffle);
    if (next) {
        PlayList->setRow(*next);
        PlayCurrentRow();
    }
    InGetNextItem = false;
}

void PlayList1::PlayCurrentRow()
{
    const QString path = PlayList->CellData(1, PlayList->Row()).toString();
    if (path.isEmpty())
        return;
    MediaCommand = path;
    MediaCommandFileName = FileNamePart(path);
    MediaCommandFolder = FolderPart(path);
    SingleVideoFace &video = Windows().SingleVideo();
    video.LoadVideo();
    if (ui::Form *player = video.loadedForm(); player && player->windowStateCode() == ui::state::Minimized)
        player->setWindowStateCode(ui::state::Normal);
    QCoreApplication::processEvents();
}

TickButtons PlayList1::tickButtons() const
{
    return {pOption, selectButton, deselectButton};
}

void PlayList1::TickAll(bool ticked)
{
    TickAllRows(tickButtons(), PlayList, ticked,
                [&] { TickAllPlaylistRows(WindowPlaylistID, m_entries, PlayList, ticked, LoadingList); });
}

void PlayList1::selectButton_Click()
{
    TickAll(true);
}

void PlayList1::deselectButton_Click()
{
    TickAll(false);
}

void PlayList1::switchButton_Click()
{
    Windows().SingleVideo().setInvalidCount(0);
    if (Menu *menu = Menu::instance())
        menu->mnuVideo_Click();
}

void PlayList1::modifyButton_Click()
{
    OpenEditor();
}

void PlayList1::OpenEditor()
{
    if (ui::Form *editor = Windows().PlayList2().form()) {
        editor->setCaption(QStringLiteral(" Video Playlist Editor"));
        editor->Show();
    }
}

void PlayList1::Form_KeyDown(int &KeyCode, int &Shift)
{
    switch (KeyCode) {
    case vk::Home: {
        const QPointF home = HomePosition();
        Move(home.x(), home.y());
        break;
    }
    case vk::F1 + 1: setWindowStateCode(ui::state::Minimized); break;
    default: HandleFormKeyDown(this, KeyCode, Shift, false, false); break;
    }
}

void PlayList1::Form_QueryUnload(int &cancel, int)
{
    LoadedPlaylistID = 0;
    UnloadCancelled = false;
    PlayerFace &editorFace = Windows().PlayList2();
    if (ui::Form *editor = editorFace.loadedForm()) {
        if (!editor->Unload() || UnloadCancelled) {
            // The editor kept its changes: both stay.
            cancel = 1;
            UnloadCancelled = true;
            if (ui::Form *stays = editorFace.loadedForm())
                stays->setFocus();
            return;
        }
    }
    BalloonOCX.RemoveAllTips();
    m_helpShown = false;
    Menu::enableItem(&Menu::mnuVideo, true);
    if (windowStateCode() != ui::state::Minimized)
        SavePlace(this, keys::PlaylistTop, keys::PlaylistLeft);
    VideoPlaylistOpen = false;
}

PlayList1Window::PlayList1Window() = default;

void PlayList1Window::GetNextItem()
{
    if (PlayList1 *list = window())
        list->GetNextItem();
}

int PlayList1Window::rowCount() const
{
    const PlayList1 *list = window();
    return list ? list->PlayList->Rows() : 0;
}

} // namespace tessivo
