#include "quorvane/SelectionSort.h"

#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/CommandBar.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/core/MediaModule.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

namespace quorvane {

using selection::Group;

namespace {

const QString ValidationTitle = QStringLiteral("File Selection and Sort Options");

const char *const PictureCaptions[] = {
    "Bitmaps (*.bmp;*.dib;*.rle)",           "GIF Images (*.gif)",
    "JPEG Images (*.jpeg;*.jpg;*.jpe)",      "Metafiles (*.wmf;*.emf)",
    "Network graphics images (*.png;*.mng)", "Tagged image format files (*.tif;*.tiff;*.jfx)",
    "PC Paintbrush images (*.pcx)",          "XIF images (*.xif)",
    "Icons and cursors (*.ico;*.cur)",
};
const char *const VideoCaptions[] = {
    "Video Files (*.avi;*.ivf)",
    "Movie Files (*.mpg;*.mpe;*.mpeg;*.mpv2;*.m1v)",
    "WMV Video Files (*.wmv)",
    "Streaming Video Files (*.rm)",
};
const char *const AudioCaptions[] = {
    "MP3 Files (*.mp3;*.mp1;*.mp2;*.mpa)", "WAV Files (*.wav)",
    "WMA Audio Files (*.wma;*.asf)",       "CD Audio Track Files (*.cda)",
    "MIDI Files (*.mid;*.midi;*.rmi)",     "Streaming Audio Files (*.ra;*.ram)",
};
const char *const SortCaptions[] = {"By file name", "By file extension", "By file date", "By file size"};

constexpr int RowHeight = 255;



} // namespace

SelectionSort::SelectionSort() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("SelectionSort"));
    setMdiChild(true);
    setBorderStyle(ui::border::FixedSingle);
    setCaption(QStringLiteral(" File Selection and Sort"));
    setKeyPreview(true);
    resize(twips::toPixelsX(DesignWidth), twips::toPixelsY(DesignHeight));

    Frame1 = new QGroupBox(QStringLiteral("File-Type Selection (for display on the screen)"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceControl(Frame1, 180, 120, 4575, 3705);
    AllTypes = NewBox(Frame1, QStringLiteral("AllTypes"), QStringLiteral("All supported file types:"), 180, 270, 4000);
    TabControl = new QTabWidget(Frame1);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    PlaceControl(TabControl, 180, 570, 4215, 2985);
    auto page = [this](const QString &caption) {
        auto *w = new QWidget;
        TabControl->addTab(w, caption);
        return w;
    };
    QWidget *pictures = page(QStringLiteral("Pictures"));
    QWidget *videos = page(QStringLiteral("Videos"));
    QWidget *audios = page(QStringLiteral("Audios"));
    AllPictures = NewBox(pictures, QStringLiteral("AllPictures"), QStringLiteral("All picture files:"), 120, 60, 3900);
    AllVideos = NewBox(videos, QStringLiteral("AllVideos"), QStringLiteral("All video files:"), 120, 60, 3900);
    AllAudios = NewBox(audios, QStringLiteral("AllAudios"), QStringLiteral("All audio files:"), 120, 60, 3900);
    for (int i = 1; i <= selection::PictureBoxes; ++i)
        SelectPic[i] = NewBox(pictures, QStringLiteral("SelectPic%1").arg(i),
                              QString::fromLatin1(PictureCaptions[i - 1]), 360, 60 + RowHeight * i, 3700);
    for (int i = 1; i <= selection::VideoBoxes; ++i)
        SelectVid[i] = NewBox(videos, QStringLiteral("SelectVid%1").arg(i), QString::fromLatin1(VideoCaptions[i - 1]),
                              360, 60 + RowHeight * i, 3700);
    for (int i = 1; i <= selection::AudioBoxes; ++i)
        SelectAud[i] = NewBox(audios, QStringLiteral("SelectAud%1").arg(i), QString::fromLatin1(AudioCaptions[i - 1]),
                              360, 60 + RowHeight * i, 3700);
    // The streaming types are not shown here; they stay unticked.
    SelectVid[4]->setEnabled(false);
    SelectVid[4]->hide();
    SelectAud[6]->setEnabled(false);
    SelectAud[6]->hide();

    Frame2 = new QGroupBox(QStringLiteral("Sort-Order Selection"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceControl(Frame2, 180, 3930, 4575, 1335);
    for (int i = 1; i <= 4; ++i) {
        SortOrder[i] = new QRadioButton(QString::fromLatin1(SortCaptions[i - 1]), Frame2);
        SortOrder[i]->setObjectName(QStringLiteral("SortOrder%1").arg(i));
        PlaceControl(SortOrder[i], 240, 270 + 240 * (i - 1), 1900, 240);
        connect(SortOrder[i], &QRadioButton::clicked, this, [this, i] {
            m_model.ClickSortOrder(i);
            ShowModel();
        });
    }
    SortDescending =
        NewBox(Frame2, QStringLiteral("SortDescending"), QStringLiteral("Sort in descending order?"), 2280, 630, 2250);
    // The bracket from the options to the box.
    const int bracket[4][4] = {{1920, 390, 180, 15}, {1920, 1050, 180, 15}, {2100, 390, 15, 675}, {2115, 720, 90, 15}};
    for (int i = 1; i <= 4; ++i) {
        Line[i] = new QFrame(Frame2);
        Line[i]->setObjectName(QStringLiteral("Line%1").arg(i));
        Line[i]->setFrameShape(QFrame::Box);
        Line[i]->setStyleSheet(QStringLiteral("color: black; background: black;"));
        PlaceControl(Line[i], bracket[i - 1][0], bracket[i - 1][1], bracket[i - 1][2], bracket[i - 1][3]);
    }
    Label1 = new QLabel(QStringLiteral(">"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceControl(Label1, 2190, 615, 120, 240);

    saveButton = new QPushButton(QStringLiteral("&Save"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    PlaceControl(saveButton, 600, 5400, 1095, 375);
    exitButton = new QPushButton(QStringLiteral("Close"), this);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    PlaceControl(exitButton, 3240, 5400, 1095, 375);
    connect(saveButton, &QPushButton::clicked, this, [this] { saveButton_Click(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { exitButton_Click(); });

    // The clicks go to the rules, which say what every box shows then.
    connect(AllTypes, &QCheckBox::clicked, this, [this](bool on) {
        m_model.ClickAllTypes(on);
        ShowModel();
    });
    const std::pair<QCheckBox *, Group> alls[] = {{AllPictures, Group::Pictures},
                                                  {AllVideos, Group::Videos},
                                                  {AllAudios, Group::Audios}};
    for (const auto &[box, group] : alls)
        connect(box, &QCheckBox::clicked, this, [this, group = group](bool on) {
            m_model.ClickAll(group, on);
            ShowModel();
        });
    auto connectTypes = [this](auto &boxes, Group group) {
        for (int i = 1; i < int(boxes.size()); ++i)
            connect(boxes[std::size_t(i)], &QCheckBox::clicked, this, [this, group, i](bool on) {
                m_model.ClickType(group, i, on);
                ShowModel();
            });
    };
    connectTypes(SelectPic, Group::Pictures);
    connectTypes(SelectVid, Group::Videos);
    connectTypes(SelectAud, Group::Audios);
    connect(SortDescending, &QCheckBox::clicked, this, [this](bool on) {
        m_model.ClickDescending(on);
        ShowModel();
    });
}

SelectionSort::~SelectionSort() = default;

QCheckBox *SelectionSort::NewBox(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                                 int width)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    PlaceControl(box, left, top, width, 240);
    return box;
}

void SelectionSort::ShowModel()
{
    AllTypes->setChecked(m_model.AllTypes());
    AllPictures->setChecked(m_model.All(Group::Pictures));
    AllVideos->setChecked(m_model.All(Group::Videos));
    AllAudios->setChecked(m_model.All(Group::Audios));
    for (int i = 1; i <= selection::PictureBoxes; ++i)
        SelectPic[i]->setChecked(m_model.Type(Group::Pictures, i));
    for (int i = 1; i <= selection::VideoBoxes; ++i)
        SelectVid[i]->setChecked(m_model.Type(Group::Videos, i));
    for (int i = 1; i <= selection::AudioBoxes; ++i)
        SelectAud[i]->setChecked(m_model.Type(Group::Audios, i));
    // No option at all is a state the user cannot click back to.
    for (int i = 1; i <= 4; ++i)
        SortOrder[i]->setAutoExclusive(false);
    for (int i = 1; i <= 4; ++i)
        SortOrder[i]->setChecked(m_model.SortOrder() == i);
    for (int i = 1; i <= 4; ++i)
        SortOrder[i]->setAutoExclusive(true);
    SortDescending->setChecked(m_model.Descending());
    const bool changed = m_model.Changed();
    saveButton->setEnabled(changed);
    saveButton->setDefault(changed);
    exitButton->setDefault(!changed);
    exitButton->setText(changed ? QStringLiteral("Cancel") : QStringLiteral("Close"));
}

void SelectionSort::MarkChanged()
{
    m_model.MarkChanged();
    ShowModel();
}

void SelectionSort::Form_Load()
{
    FitSubWindowToClient(this, DesignWidth, DesignHeight);
    PositionForm();
    setBackColor(MediumGrey);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Frame2, TabControl, AllTypes, SortDescending,
                                                       SortOrder[1], SortOrder[2], SortOrder[3], SortOrder[4]})
        TintBackground(w, MediumGrey);
    TintControl(saveButton, QPalette::Button, LightGrey);
    TintControl(exitButton, QPalette::Button, LightGrey);
    UpdatingChecks = false;
    m_model.Load(PictureDisplayMask, VideoDisplayMask, AudioDisplayMask, FileSortOrder, SortDescendingFlag);
    TabControl->setCurrentIndex(0);
    // The boxes take their values without click events here, so there is
    // nothing to wait for before the unchanged state.
    m_model.MarkUnchanged();
    ShowModel();
}

void SelectionSort::PositionForm()
{
    const double mainWidth = Services().MainFormSize().width();
    Move((mainWidth - Width()) / 2, (MdiClientHeight - Height()) / 2 - 15);
}

void SelectionSort::Form_Resize()
{
    if (windowStateCode() != ui::state::Minimized)
        PositionForm();
}

void SelectionSort::ValidateSelection()
{
    SelectionInvalid = false;
    switch (m_model.Validate()) {
    case selection::Refusal::None: return;
    case selection::Refusal::NoFileType:
        SelectionInvalid = true;
        AllTypes->setFocus();
        ShowMessage(QStringLiteral("At least one file type must be selected for display."), 16, ValidationTitle);
        return;
    case selection::Refusal::NoSortOrder:
        SelectionInvalid = true;
        SortOrder[1]->setFocus();
        ShowMessage(QStringLiteral("A file sort order must be selected."), 16, ValidationTitle);
        return;
    }
}

bool SelectionSort::Save(bool closing)
{
    ValidateSelection();
    if (SelectionInvalid)
        return false;
    PictureDisplayMask = m_model.PictureMask();
    SaveSetting(keys::SelectPictures, PictureDisplayMask);
    VideoDisplayMask = m_model.VideoMask();
    SaveSetting(keys::SelectVideos, VideoDisplayMask);
    AudioDisplayMask = m_model.AudioMask();
    SaveSetting(keys::SelectAudios, AudioDisplayMask);
    FileSortOrder = m_model.SortOrder();
    SaveSetting(keys::SortOrder, QString::number(FileSortOrder));
    SortDescendingFlag = m_model.Descending();
    SaveSetting(keys::SortDescending, SortDescendingFlag ? QStringLiteral("True") : QStringLiteral("False"));
    m_model.MarkUnchanged();
    ShowModel();
    const bool album = AlbumMode;
    if (!closing)
        Unload();
    if (!album)
        if (CommandBar *bar = Windows().CommandBarWindow())
            bar->refreshButton_Click();
    return true;
}

void SelectionSort::saveButton_Click()
{
    Save(false);
}

void SelectionSort::exitButton_Click()
{
    Unload();
}

void SelectionSort::Form_QueryUnload(int &cancel, int unloadMode)
{
    // At the session's end nobody answers: the changes are not saved (as No).
    if (!saveButton->isEnabled() || unloadMode == ui::unload::AppWindows)
        return;
    setFocus();
    MsgStyle = 35;
    MsgResponse = ShowMessage(QStringLiteral("The Quorvane selection/sort options have changed.\r\n"
                                             "Do you wish to save the changes?"),
                              MsgStyle, QStringLiteral("Exit Sort/Selection Entry"));
    if (MsgResponse == 6) {
        // A choice that may not be saved keeps the dialog open with its edits.
        if (Save(true))
            return;
    } else if (MsgResponse != 2) {
        return;
    }
    cancel = 1;
    UnloadCancelled = true;
    setFocus();
}

void SelectionSort::Form_Unload(int &)
{
    SelectionSortOpen = false;
    BalloonOCX.RemoveAllTips();
    HelpTextsShown = false;
}

void SelectionSort::Form_Activate()
{
    SelectionSortOpen = true;
    HelpForm = this;
    Windows().LoadHelp();
    if (ShowPopupHelpFlag != HelpTextsShown) {
        if (ShowPopupHelpFlag)
            LoadHelpTexts();
        else
            BalloonOCX.RemoveAllTips();
        HelpTextsShown = ShowPopupHelpFlag;
    }
}

void SelectionSort::LoadHelpTexts()
{
    auto add = [this](QWidget *control, const QString &title, const QString &text) {
        BalloonOCX.AddTip(control, text, 1, title, 1, 65535, 0);
    };
    add(AllTypes, QStringLiteral("All Supported File Types"),
        BalloonTips::Lines({"Check this option to select all media file", "types for thumbnail display"}));
    add(AllPictures, QStringLiteral("All Picture Files"),
        BalloonTips::Lines({"Check this option to select all picture file", "types for thumbnail display"}));
    for (int i = 1; i <= selection::PictureBoxes; ++i)
        add(SelectPic[i], QStringLiteral("Select Picture File"),
            BalloonTips::Lines({"Check this option to select this picture file", "type for thumbnail display"}));
    add(AllVideos, QStringLiteral("All Video Files"),
        BalloonTips::Lines({"Check this option to select all video file", "types for thumbnail display"}));
    for (int i = 1; i <= selection::VideoBoxes; ++i)
        add(SelectVid[i], QStringLiteral("Select Video File"),
            BalloonTips::Lines({"Check this option to select this video file", "type for thumbnail display"}));
    add(AllAudios, QStringLiteral("All Audio Files"),
        BalloonTips::Lines({"Check this option to select all audio file", "types for thumbnail display"}));
    for (int i = 1; i <= selection::AudioBoxes; ++i)
        add(SelectAud[i], QStringLiteral("Select Audio File"),
            BalloonTips::Lines({"Check this option to select this audio file", "type for thumbnail display"}));
    for (int i = 1; i <= 4; ++i)
        add(SortOrder[i], QStringLiteral("Sort Order Selection"),
            BalloonTips::Lines({"Select the order you want your media files", "to display in the thumbnails"}));
    add(SortDescending, QStringLiteral("Sort Descending"),
        BalloonTips::Lines({"Check this option to sort media files in", "reverse order for the sort option selected"}));
    add(saveButton, QStringLiteral("Save"),
        BalloonTips::Lines({"Click here to save the selection", "and sorting options"}));
    add(exitButton, QStringLiteral("Close/Cancel"),
        BalloonTips::Lines({"Click here to close selection", "and sorting definitions without", "saving changes"}));
}

void SelectionSort::Form_KeyDown(int &KeyCode, int &Shift)
{
    switch (KeyCode) {
    case shortcut::Escape:
        EscapeDialog(this, Shift);
        KeyCode = 0;
        return;
    case shortcut::F1:
        if (Windows().HelpButtonEnabled()) {
            setWindowStateCode(ui::state::Minimized);
            Windows().HelpButton_Click();
        }
        KeyCode = 0;
        return;
    case 13:
        // Enter presses the default button (Qt keeps default buttons for dialogs only).
        if (Shift == 0 && !qobject_cast<QPushButton *>(focusWidget())) {
            (saveButton->isEnabled() ? saveButton : exitButton)->click();
            KeyCode = 0;
        }
        return;
    default: HandleShortcutKey(this, KeyCode, Shift, shortcut::WindowKeys);
    }
}

} // namespace quorvane
