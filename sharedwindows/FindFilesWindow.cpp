#include "sharedwindows/FindFilesWindow.h"

#include "common/CDAudio.h"
#include "common/FileSearchWindows.h"
#include "common/FormUtilities.h"
#include "common/MediaSearchTypes.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PathShortening.h"
#include "common/ProgramVariables.h"
#include "common/UserFolders.h"
#include "controls/BalloonTips.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pointers.h"
#include "sharedwindows/SearchResultList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QValidator>

#include <cmath>
#include <functional>
#include <utility>

namespace {

const QString StartCaption = QStringLiteral("&Start");
const QString ShowCaption = QStringLiteral("&Show");
const QString MoreThanLimit = QStringLiteral("More than 32,767 files were found. Only the first 32,767 are listed.");

QRect pixels(const QRectF &twipsRect)
{
    return QRect(twips::toPixelsX(twipsRect.left()), twips::toPixelsY(twipsRect.top()),
                 twips::toPixelsX(twipsRect.width()), twips::toPixelsY(twipsRect.height()));
}

// The name box takes no character that would make the name a path, an
// extension or a "?" pattern, however the text comes: typed, pasted or dropped.
class SearchNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        int before = 0;
        for (int i = 0; i < pos && i < input.size(); ++i)
            if (mediasearch::IsDiscardedNameCharacter(input.at(i)))
                ++before;
        const QString kept = mediasearch::FilteredSearchName(input);
        if (kept != input) {
            input = kept;
            pos -= before;
        }
        return Acceptable;
    }
};

// Hands the focus and key events of one control to the window's handlers.
class ControlEvents : public QObject {
public:
    ControlEvents(QWidget *control, std::function<void()> gotFocus, std::function<void(int &)> keyPress = {})
        : QObject(control), m_gotFocus(std::move(gotFocus)), m_keyPress(std::move(keyPress))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && m_gotFocus) {
            m_gotFocus();
        } else if (event->type() == QEvent::KeyPress && m_keyPress) {
            int ascii = ui::KeyAsciiOf(static_cast<QKeyEvent *>(event));
            if (ascii != 0) {
                m_keyPress(ascii);
                return ascii == 0;
            }
        }
        return false;
    }

private:
    std::function<void()> m_gotFocus;
    std::function<void(int &)> m_keyPress;
};

// The search reports: the matches to HoldList, the count and the folder to
// the window's label and status box (common/FileSearchWindows.h).
class HoldListSink : public SearchSink {
public:
    HoldListSink(FindFilesWindow *window, ui::LabelControl *count, ui::PictureBox *status) : m_window(window)
    {
        SearchCountLabel = SearchLabelRef();
        SearchCountLabel.control = count;
        SearchCountLabel.host = window;
        SearchProgressPicture = status;
    }
    ~HoldListSink() override
    {
        SearchCountLabel = SearchLabelRef();
        SearchProgressPicture = nullptr;
    }
    HoldListSink(const HoldListSink &) = delete;
    HoldListSink &operator=(const HoldListSink &) = delete;

    void addMatches(const QStringList &paths) override
    {
        if (m_window)
            m_window->HoldList += paths;
    }
    void showCount(int count) override { SearchWindows().showCount(count); }
    void showFolder(const QString &folder) override { SearchWindows().showFolder(folder); }
    void searchEnded() override { SearchWindows().searchEnded(); }

private:
    QPointer<FindFilesWindow> m_window;
};

// The grey of the background gradient at `top` twips of a window `height` high.
int gradientGrey(double top, double height)
{
    const double band = std::max(1, twips::roundHalfEven(height / 85.0));
    const int k = std::min(85, int(std::floor(top / band)) + 1);
    return std::max(0, 255 - 3 * k);
}

} // namespace

FindFilesLayout FindFilesLayout::Album()
{
    FindFilesLayout l;
    l.client = QSizeF(5550, 5715);
    l.Label1 = QRectF(240, 255, 735, 255);
    l.FileName = QRectF(1080, 240, 3165, 285);
    l.Label2 = QRectF(240, 600, 735, 255);
    l.FileType = QRectF(1080, 600, 3165, 315);
    l.startButton = QRectF(4440, 225, 855, 375);
    l.stopButton = QRectF(4440, 705, 855, 375);
    l.Label3 = QRectF(240, 1200, 735, 255);
    l.FolderTree = QRectF(1080, 1215, 4230, 1740);
    l.Label5 = QRectF(240, 1920, 735, 195);
    l.Label6 = QRectF(240, 2100, 735, 195);
    l.Check1 = QRectF(510, 2310, 195, 195);
    l.dName = QRectF(1080, 3060, 4230, 255);
    l.Label4 = QRectF(240, 3555, 615, 255);
    l.FileList = QRectF(1080, 3525, 4230, 1815);
    l.Count1 = QRectF(180, 4725, 735, 195);
    l.Count2 = QRectF(180, 4905, 735, 195);
    l.Count3 = QRectF(180, 5145, 735, 210);
    l.Picture1 = QRectF(30, 5415, 5490, 255);
    l.tabOrder = {SearchControl::FileName,   SearchControl::FileType, SearchControl::FolderTree,
                  SearchControl::Check1,     SearchControl::FileList, SearchControl::startButton,
                  SearchControl::stopButton, SearchControl::Picture1};
    return l;
}

FindFilesLayout FindFilesLayout::Player()
{
    FindFilesLayout l = Album();
    l.client = QSizeF(5550, 5955);
    l.Label3 = QRectF(240, 1260, 735, 255);
    l.FolderTree = QRectF(1080, 1260, 4230, 1740);
    l.dName = QRectF(1080, 3090, 4230, 255);
    l.Label4 = QRectF(240, 3600, 615, 255);
    l.FileList = QRectF(1080, 3570, 4230, 2010);
    l.Count1 = QRectF(180, 4965, 735, 195);
    l.Count2 = QRectF(180, 5145, 735, 195);
    l.Count3 = QRectF(180, 5385, 735, 210);
    l.Picture1 = QRectF(30, 5670, 5490, 255);
    return l;
}

FindFilesWindow::FindFilesWindow(const FindFilesLayout &layout)
    : FileName(new QLineEdit(this)), FileType(new QComboBox(this)), startButton(new QPushButton(this)),
      stopButton(new QPushButton(this)), FolderTree(new ExplorerTreeView(this)), Check1(new QCheckBox(this)),
      FileList(new SearchResultList(this)), Picture1(new ui::PictureBox(this)),
      BalloonOCX(std::make_unique<BalloonTips>(this)), m_client(layout.client)
{
    setBorderStyle(ui::border::FixedSingle);
    setKeyPreview(true);
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(font);
    setSurfaceFont(font);
    setFixedSize(twips::toPixelsX(layout.client.width()), twips::toPixelsY(layout.client.height()));
    placeControls(layout);
    setTabOrder(layout.tabOrder);
    m_defaultButton = startButton;
    startButton->setDefault(true);
}

FindFilesWindow::~FindFilesWindow()
{
    // A search still running returns to a window that is gone.
    if (m_searching)
        StopSearch = true;
}

void FindFilesWindow::placeControls(const FindFilesLayout &layout)
{
    auto label = [this, &layout](std::unique_ptr<ui::LabelControl> &slot, const QRectF &at, const char *caption) {
        slot = std::make_unique<ui::LabelControl>(this);
        // A caption takes the width its text needs in the fonts standing in
        // for the original one, which run a little wider; the labels the
        // program fills keep their boxes.
        slot->setAutoSize(*caption != 0);
        slot->setBackOpaque(false);
        slot->setFont(font());
        // Dark text on the light upper part of the gradient, light text below.
        const int grey = gradientGrey(at.top() + at.height() / 2, layout.client.height());
        slot->setForeColor(grey < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        slot->move(at.left(), at.top(), at.width(), at.height());
        slot->setCaption(QLatin1String(caption));
    };
    label(Label1, layout.Label1, "File name:");
    label(Label2, layout.Label2, "File type:");
    label(Label3, layout.Label3, "Search in:");
    label(Label5, layout.Label5, "Search");
    label(Label6, layout.Label6, "subfolders");
    label(dName, layout.dName, "");
    label(Label4, layout.Label4, "Results:");
    label(Count1, layout.Count1, "Files");
    label(Count2, layout.Count2, "found:");
    label(Count3, layout.Count3, "");

    FileName->setObjectName(QStringLiteral("FileName"));
    FileName->setGeometry(pixels(layout.FileName));
    FileName->setValidator(new SearchNameValidator(FileName));
    connect(FileName, &QLineEdit::textChanged, this, [this] { FileName_Change(); });
    new ControlEvents(
        FileName, [this] { FileName_GotFocus(); }, [this](int &ascii) { FileName_KeyPress(ascii); });

    FileType->setObjectName(QStringLiteral("FileType"));
    FileType->setGeometry(pixels(layout.FileType));
    FileType->setEditable(false);
    connect(FileType, &QComboBox::currentIndexChanged, this, [this] { FileType_Click(); });
    new ControlEvents(FileType, [this] { FileType_GotFocus(); });

    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setText(QStringLiteral("&Search"));
    startButton->setGeometry(pixels(layout.startButton));
    connect(startButton, &QPushButton::clicked, this, [this] { startButton_Click(); });
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setText(QStringLiteral("Sto&p"));
    stopButton->setGeometry(pixels(layout.stopButton));
    stopButton->setEnabled(false);
    connect(stopButton, &QPushButton::clicked, this, [this] { stopButton_Click(); });
    for (QPushButton *button : {startButton, stopButton})
        button->setAutoDefault(false);

    FolderTree->setObjectName(QStringLiteral("FolderTree"));
    FolderTree->initNew();
    FolderTree->setGeometry(pixels(layout.FolderTree));
    FolderTree->NodeClick.connect([this](FolderNode *) { FolderTree_NodeClick(); });
    FolderTree->DblClick.connect([this] { FolderTree_DblClick(); });
    FolderTree->GotFocus.connect([this] { FolderTree_GotFocus(); });

    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(pixels(layout.Check1));
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    new ControlEvents(Check1, [this] { Check1_GotFocus(); });

    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setGeometry(pixels(layout.FileList));
    QPalette white = FileList->palette();
    white.setColor(QPalette::Base, Qt::white);
    FileList->setPalette(white);
    FileList->DblClick.connect([this] { FileList_DblClick(); });
    FileList->GotFocus.connect([this] { FileList_GotFocus(); });

    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(pixels(layout.Picture1));
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture1->setSurfaceFont(font());
    Picture1->GotFocus.connect([this] { Picture1_GotFocus(); });
}

QWidget *FindFilesWindow::control(SearchControl which) const
{
    switch (which) {
    case SearchControl::FileName: return FileName;
    case SearchControl::FileType: return FileType;
    case SearchControl::FolderTree: return FolderTree;
    case SearchControl::Check1: return Check1;
    case SearchControl::FileList: return FileList;
    case SearchControl::startButton: return startButton;
    case SearchControl::stopButton: return stopButton;
    case SearchControl::Picture1: return Picture1;
    }
    return nullptr;
}

void FindFilesWindow::setTabOrder(const QList<SearchControl> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(control(order.at(i - 1)), control(order.at(i)));
}

void FindFilesWindow::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton == button)
        return;
    m_defaultButton = button;
    startButton->setDefault(button == startButton);
    stopButton->setDefault(button == stopButton);
}

// ---- Settings and folders.

QString FindFilesWindow::DefaultFolderSetting()
{
    const QString stored = GetSetting(keys::DefaultFolder);
    return stored.isEmpty() ? UserMediaFolder(MediaFolderKind::Pictures) : stored;
}

bool FindFilesWindow::SubfoldersSetting()
{
    return GetSetting(keys::SearchSubfolders).compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

bool FindFilesWindow::HoldsOrdinaryFile(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // Hidden files (a leading ".") are not listed without QDir::Hidden.
    QDirIterator files(folder, QDir::Files);
    return files.hasNext();
}

bool FindFilesWindow::IsOrdinaryFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.fileName().startsWith(QLatin1Char('.'));
}

std::shared_ptr<Drive> FindFilesWindow::DriveOfFolder(const QString &folder)
{
    if (!FileSystem || folder.isEmpty())
        return nullptr;
    std::shared_ptr<Drive> best;
    for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
        QString root = drive->Path();
        if (root.size() > 1 && root.endsWith(QLatin1Char('/')))
            root.chop(1);
        const bool holds =
            folder == root
            || (root == QLatin1String("/") ? folder.startsWith(root) : folder.startsWith(root + QLatin1Char('/')));
        if (holds && (!best || root.size() > best->Path().size()))
            best = drive;
    }
    return best;
}

int FindFilesWindow::DriveLength(const QString &folder)
{
    const std::shared_ptr<Drive> drive = DriveOfFolder(folder);
    if (!drive)
        return 0;
    QString root = drive->Path();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return int(root.size());
}

bool FindFilesWindow::folderStillThere(const QString &folder) const
{
    if (FileSystem ? FileSystem->FolderExists(folder) : QFileInfo(folder).isDir())
        return true;
    // A CD drive with an audio disc is shown by its device, which is no folder.
    const std::shared_ptr<Drive> drive = DriveOfFolder(folder);
    return drive && drive->DriveType() == drivetype::CdRom && QDir::cleanPath(drive->Path()) == folder;
}

// ---- Load, activation and closing.

void FindFilesWindow::fitFrameToClient()
{
    // Inside the main window's area the frame comes round the fixed inner size.
    if (QMdiSubWindow *sub = subWindow())
        sub->adjustSize();
}

void FindFilesWindow::Form_Load()
{
    ui::WaitPointer wait;
    fitFrameToClient();
    setAutoRedraw(true);
    PaintGradient(this, 255, 255, 255, 1);
    for (QPushButton *button : {startButton, stopButton}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ToQColor(LightGrey));
        button->setPalette(palette);
    }
    Picture1->setBackColor(RGB(190, 190, 190));
    Picture1->surface().cls();

    PlaceAtLoad();

    FileType->clear();
    FileType->addItems(mediasearch::SearchTypeCaptions());
    FileType->setCurrentIndex(0);

    DefaultFolderPath = DefaultFolderSetting();
    StartFolder = LastSearchFolder.isEmpty() ? DefaultFolderPath : LastSearchFolder;
    if (!HoldsOrdinaryFile(StartFolder))
        StartFolder = DefaultFolderPath;

    Check1->setChecked(SubfoldersSetting());
    FindFilesLoaded = true;
    FolderTree->setPath(StartFolder);
    m_revealFolder = true;
}

void FindFilesWindow::Form_Activate()
{
    ui::WaitPointer wait;
    QPointer<FindFilesWindow> alive(this);
    ActivationStarting();
    if (!alive)
        return;
    if (!folderStillThere(StartFolder))
        StartFolder = DefaultFolderPath;
    FolderTree->setPath(StartFolder);
    if (!alive)
        return;
    if (std::exchange(m_revealFolder, false)) {
        // Chosen while the window was hidden: the tree could not scroll to it then.
        if (FolderNode *selected = FolderTree->SelectedItem())
            FolderTree->TV()->scrollToItem(selected, QAbstractItemView::PositionAtCenter);
    }
    ActivationFolderSet();
    if (!alive)
        return;
    const bool help = PopupHelpOn();
    if (help != BalloonHelpShown) {
        if (help)
            SetBalloonHelp();
        else
            BalloonOCX->RemoveAllTips();
        BalloonHelpShown = help;
    }
}

void FindFilesWindow::Form_QueryUnload(int &cancel, int)
{
    stopButton_Click();
    StoreOnHide();
    LastSearchFolder = StartFolder;
    if (ProgramClosing) {
        FindFilesLoaded = false;
        BalloonOCX->RemoveAllTips();
        return;
    }
    cancel = 1;
    StartFolder = LastSearchFolder;
    FileName->setFocus();
    Hide();
    FileList->clear();
    startButton->setText(StartCaption);
    Count3->setCaption(QString());
}

void FindFilesWindow::Form_KeyDown(int &keyCode, int &shift)
{
    // Enter presses the button that has the focus, else the default button.
    QWidget *focus = QApplication::focusWidget();
    const bool editingNode = qobject_cast<QLineEdit *>(focus) && FolderTree->isAncestorOf(focus);
    if (keyCode == 13 && shift == 0 && !editingNode) {
        auto *button = qobject_cast<QPushButton *>(focus);
        if (!button || (button != startButton && button != stopButton))
            button = m_defaultButton;
        keyCode = 0;
        if (button && button->isEnabled())
            button->click();
        return;
    }
    HandleKey(keyCode, shift);
}

void FindFilesWindow::BeforeCdDriveRead(const std::shared_ptr<Drive> &)
{
    CloseAllMCIDevices();
}

void FindFilesWindow::ShowSearchMessage(const QString &text, int buttons)
{
    GlobalMsgBox().MsgBox(text, buttons, MessageTitle());
}

// ---- The folder tree.

void FindFilesWindow::FolderTree_NodeClick()
{
    QPointer<FindFilesWindow> alive(this);
    StartFolder = FolderTree->Path();
    // The drive's path and its "/" stay in front ("C:\" on the original system).
    dName->setCaption(
        ShortenPathForForm(font(), StartFolder + QLatin1Char(' '), int(dName->width()), DriveLength(StartFolder) + 1));
    startButton->setText(StartCaption);
    FileList->clear();
    AudioCdSelected = false;
    m_cdDrive.reset();

    const std::shared_ptr<Drive> drive = DriveOfFolder(StartFolder);
    if (drive && drive->DriveType() == drivetype::CdRom) {
        startButton->setEnabled(false);
        BeforeCdDriveRead(drive);
        if (!alive)
            return;
        DriveEntry = drive;
        AudioCdSelected = LoadCDDiscInfo();
        QCoreApplication::processEvents();
        if (!alive)
            return;
        if (AudioCdSelected) {
            m_cdDrive = drive;
            startButton_Click();
            if (!alive)
                return;
        }
    }

    if (AudioCdSelected) {
        FileName->clear();
        FileName->setFocusPolicy(Qt::NoFocus);
        FileName->setReadOnly(true);
        startButton->setEnabled(false);
    } else {
        FileName->setFocusPolicy(Qt::StrongFocus);
        FileName->setReadOnly(false);
        startButton->setEnabled(true);
    }
}

void FindFilesWindow::FolderTree_DblClick()
{
    startButton_Click();
}

// ---- The start button's caption and the focus.

void FindFilesWindow::FolderTree_GotFocus()
{
    startButton->setText(StartCaption);
}

void FindFilesWindow::FileName_GotFocus()
{
    SelectAllText(FileName);
    startButton->setText(StartCaption);
}

void FindFilesWindow::FileName_Change()
{
    startButton->setText(StartCaption);
}

void FindFilesWindow::FileName_KeyPress(int &keyAscii)
{
    // Control characters are the editing keys here (Backspace, Ctrl+V ...).
    if (keyAscii >= 32 && keyAscii < 0x10000 && mediasearch::IsDiscardedNameCharacter(QChar(char16_t(keyAscii))))
        keyAscii = 0;
}

void FindFilesWindow::FileType_Click()
{
    startButton->setText(StartCaption);
    FileList->clear();
}

void FindFilesWindow::FileType_GotFocus()
{
    startButton->setText(StartCaption);
}

void FindFilesWindow::Check1_Click()
{
    startButton->setText(StartCaption);
    SaveSetting(keys::SearchSubfolders, Check1->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void FindFilesWindow::Check1_GotFocus()
{
    startButton->setText(StartCaption);
}

void FindFilesWindow::Picture1_GotFocus()
{
    FileName->setFocus(Qt::TabFocusReason);
}

// ---- The search.

void FindFilesWindow::startButton_Click()
{
    if (startButton->text() == ShowCaption) {
        FileList->setFocus();
        ShowSelectedFile();
        return;
    }
    if (m_searching) {
        // Asked again while searching (a double-click in the tree, a CD drive
        // chosen): the running search stops and the new one follows it.
        StopSearch = true;
        m_startAgain = true;
        return;
    }
    QPointer<FindFilesWindow> alive(this);
    ui::WaitPointer wait;
    FileList->clear();
    for (int i = 0; i < 4; ++i)
        FileList->addLine(QStringLiteral(" "));
    FileList->addLine(QString(31, QLatin1Char(' ')) + QStringLiteral("... Searching ..."));
    Count3->setCaption(QString());
    SearchStarting();
    HoldList.clear();
    const QString prefix = mediasearch::NamePrefix(FileName->text());
    StopSearch = false;
    stopButton->setEnabled(true);
    setDefaultButton(stopButton);
    stopButton->setFocus();
    startButton->setEnabled(false);

    const int type = FileType->currentIndex();
    TypePatterns = mediasearch::TypePatterns(type, prefix);
    bool limited = false;
    m_searching = true;
    if (AudioCdSelected && m_cdDrive) {
        listCdTracks(m_cdDrive);
    } else {
        HoldListSink sink(this, Count3.get(), Picture1);
        SearchFiles(StartFolder, mediasearch::SearchPatternList(type, prefix), Check1->isChecked(), sink);
        limited = SearchLimitReached;
    }
    if (!alive)
        return;
    m_searching = false;
    if (std::exchange(m_startAgain, false)) {
        // What the stopped search found is not listed: the new one lists its own.
        startButton->setText(StartCaption);
        startButton_Click();
        return;
    }
    if (!AudioCdSelected)
        mediasearch::SortSearchResults(HoldList);

    listResults();
    startButton->setEnabled(true);
    setDefaultButton(startButton);
    stopButton->setEnabled(false);
    if (limited)
        ShowSearchMessage(MoreThanLimit, 48);
}

void FindFilesWindow::listCdTracks(const std::shared_ptr<Drive> &drive)
{
    // The disc has no files: its tracks stand for the track files a search
    // for CD audio finds on it; any other type finds nothing there.
    if (!mediasearch::SearchTypeHasGroup(FileType->currentIndex(), mediasearch::PatternGroup::CdAudio))
        return;
    QList<int> tracks;
    if (cd::CdDevice *device = mci::OpenDevice(); device && QDir::cleanPath(device->path()) == CdDevicePath(*drive)) {
        if (const cd::TableOfContents *toc = device->toc())
            for (const cd::Track &track : toc->tracks())
                if (track.audio)
                    tracks << track.number;
    }
    if (tracks.isEmpty())
        for (int i = 1; i <= CdTrackTitleCount; ++i)
            tracks << i;
    for (int track : tracks)
        HoldList << CdTrackAddress(*drive, track);
    HoldListSink sink(this, Count3.get(), Picture1);
    sink.showCount(int(HoldList.size()));
}

void FindFilesWindow::listResults()
{
    FileList->clear();
    if (AudioCdSelected && CdTrackTitleCount >= 1) {
        for (int i = 1; i <= CdTrackTitleCount; ++i)
            FileList->addLine(mediasearch::TrackLine(i, CdTrackTitles.value(i)));
        FileList->setCurrentRow(0);
        FileList->setFocus();
    } else if (!HoldList.isEmpty()) {
        FileList->setPaths(HoldList, int(twips::fromPixelsX(FileList->width()) - 300), DriveLength(StartFolder));
        FileList->setCurrentRow(0);
        FileList->setFocus();
    } else {
        FileName->setFocus();
    }
}

void FindFilesWindow::stopButton_Click()
{
    StopSearch = true;
    stopButton->setEnabled(false);
}

// ---- The results.

void FindFilesWindow::FileList_GotFocus()
{
    startButton->setEnabled(true);
    if (FileList->count() >= 1)
        startButton->setText(ShowCaption);
    else
        startButton->setFocus();
}

void FindFilesWindow::FileList_DblClick()
{
    ShowSelectedFile();
}

QString FindFilesWindow::SelectedResultPath() const
{
    const int row = FileList->currentRow();
    if (row < 0 || row >= HoldList.size())
        return {};
    return HoldList.at(row);
}

void FindFilesWindow::SetBalloonHelp()
{
    struct Tip {
        QWidget *widget;
        ui::GraphicControl *graphic;
        const char *title;
        QStringList lines;
    };
    const QList<Tip> tips{
        {FileName,
         nullptr,
         "File Name",
         {QStringLiteral("Enter a file name (or a partial name) for searching."),
          QStringLiteral("You may enter the wildcard character (*), but do"),
          QStringLiteral("not enter the file extension.")}},
        {FileType,
         nullptr,
         "File Type",
         {QStringLiteral("Select the type of media file(s) for"), QStringLiteral("which the program should search")}},
        {startButton, nullptr, "Search", {QStringLiteral("Click here to start a search")}},
        {stopButton, nullptr, "Search", {QStringLiteral("Click here to stop a running search")}},
        {FolderTree,
         nullptr,
         "Search In",
         {QStringLiteral("Select the drive and folder"), QStringLiteral("you wish to search for files")}},
        {Check1,
         nullptr,
         "Search Subfolders",
         {QStringLiteral("Check this option to search in all"), QStringLiteral("subfolders of the selected folder")}},
        {FileList,
         nullptr,
         "Search Results",
         {QStringLiteral("Displays the results of a search."), QStringLiteral("Files can be viewed/played by"),
          QStringLiteral("(1) double clicking or"), QStringLiteral("(2) highlighting the file and"),
          QStringLiteral("      clicking on the 'Show' button.")}},
        {nullptr, Count3.get(), "Files Found", {QStringLiteral("Displays the number of files found in a search")}},
        {Picture1, nullptr, "Search Status", {QStringLiteral("Displays the current action of a file search")}},
    };
    for (const Tip &tip : tips) {
        const QString text = tip.lines.join(QStringLiteral("\r\n"));
        if (tip.widget)
            BalloonOCX->AddTip(tip.widget, text, 1, QLatin1String(tip.title), 1, 65535, 0);
        else
            BalloonOCX->AddTip(tip.graphic, text, 1, QLatin1String(tip.title), 1, 65535, 0);
    }
}
