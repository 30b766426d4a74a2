#include "korbelle/SaveDialog.h"

#include "common/PathShortening.h"
#include "common/SettingValues.h"
#include "controls/Ciferra.h"
#include "controls/ExplorerTreeView.h"
#include "controls/FolderTreePictures.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

namespace korbelle {

namespace {

// The client area's width, and the room below the last row (twips).
constexpr int ClientWidth = 540;
constexpr int OpenRoomBelow = 180;
constexpr int SaveRoomBelow = 195;

// The tiles, pixels: raised 1230 wide and 1080 (Desktop) or 1110 high; flat 1215 x 1095.
constexpr QSize RaisedDesktopTile(82, 72);
constexpr QSize RaisedDocumentsTile(82, 74);
constexpr QSize FlatTile(81, 73);

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(place);
    return made;
}

void setTextColour(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

SaveDialog::SaveDialog()
{
    setObjectName(QStringLiteral("SaveDialog"));
    setCaption(QStringLiteral(" Save As..."));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);

    SpecialLocations = new QFrame(this);
    SpecialLocations->setObjectName(QStringLiteral("SpecialLocations"));
    SpecialLocations->setGeometry(6, 8, 90, 160);
    const QList<QPixmap> pictures = FolderTreePictures();
    const QString captions[] = {QString(), QStringLiteral(" Desktop"), QStringLiteral("My Documents")};
    const int icons[] = {0, treepicture::Desktop, treepicture::Documents};
    for (int n = 1; n <= 2; ++n) {
        Location[n] = new QFrame(SpecialLocations);
        Location[n]->setObjectName(QStringLiteral("Location"));
        Location[n]->setProperty("index", n);
        Location[n]->setAutoFillBackground(true);
        Location[n]->setGeometry(QRect(QPoint(4, n == 1 ? 2 : 80), FlatTile));
        LocPicture[n] = new QLabel(Location[n]);
        LocPicture[n]->setObjectName(QStringLiteral("LocPicture"));
        LocPicture[n]->setProperty("index", n);
        LocPicture[n]->setPixmap(
            pictures.value(icons[n] - 1).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        LocPicture[n]->setGeometry(24, 8, 32, 32);
        LocCaption[n] = new QLabel(captions[n], Location[n]);
        LocCaption[n]->setObjectName(QStringLiteral("LocCaption"));
        LocCaption[n]->setProperty("index", n);
        LocCaption[n]->setAlignment(Qt::AlignCenter);
        LocCaption[n]->setGeometry(0, 46, FlatTile.width(), 18);
        for (QWidget *part : {static_cast<QWidget *>(Location[n]), static_cast<QWidget *>(LocPicture[n]),
                              static_cast<QWidget *>(LocCaption[n])})
            part->installEventFilter(this);
    }

    Label1 = label(this, "Label1", QStringLiteral("Save in:"), {104, 8, 70, 16});
    CurrentPath = label(this, "CurrentPath", QString(), {176, 8, 356, 16});

    FolderTree = new ExplorerTreeView(this);
    FolderTree->setObjectName(QStringLiteral("FolderTree"));
    FolderTree->initNew();
    FolderTree->setGeometry(104, 28, 210, 200);
    FolderTree->NodeClick.connect([this](FolderNode *node) { FolderTree_NodeClick(node); });

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(320, 28, 212, 180);
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { InputFileName->setEditText(item->text()); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        InputFileName->setEditText(item->text());
        saveButton_Click();
    });
    Label5 = label(this, "Label5", QStringLiteral("File count:"), {320, 212, 70, 16});
    FileCount = label(this, "FileCount", FileCountText(0), {392, 212, 140, 16});

    Label2 = label(this, "Label2", QStringLiteral("File name:"), {104, 240, 76, 16});
    InputFileName = new QComboBox(this);
    InputFileName->setObjectName(QStringLiteral("InputFileName"));
    InputFileName->setEditable(true);
    InputFileName->setInsertPolicy(QComboBox::NoInsert);
    InputFileName->setGeometry(184, 236, 248, 22);
    InputFileName->installEventFilter(this);
    InputFileName->lineEdit()->installEventFilter(this);
    connect(InputFileName, &QComboBox::editTextChanged, this, [this] { SetButton(); });
    connect(InputFileName, &QComboBox::textActivated, this, [this] { SetButton(); });
    saveButton = new QPushButton(QStringLiteral("&Save"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setGeometry(440, 235, 92, 24);
    connect(saveButton, &QPushButton::clicked, this, &SaveDialog::saveButton_Click);

    Label3 = label(this, "Label3", QStringLiteral("Save as type:"), {104, 268, 78, 16});
    FileType = new QComboBox(this);
    FileType->setObjectName(QStringLiteral("FileType"));
    FileType->setGeometry(184, 264, 248, 22);
    connect(FileType, &QComboBox::activated, this, [this] { FileType_Click(); });
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(440, 263, 92, 24);
    connect(cancelButton, &QPushButton::clicked, this, &SaveDialog::cancelButton_Click);

    Label4 = label(this, "Label4", QStringLiteral("JPEG compression ratio:"), {104, 298, 150, 16});
    CompressionNumber = new Ciferra(this);
    CompressionNumber->setObjectName(QStringLiteral("CompressionNumber"));
    CompressionNumber->initNew();
    CompressionNumber->setFormat(QStringLiteral("##0"));
    CompressionNumber->setPositiveOnly(true);
    CompressionNumber->setMinValue(MinCompression);
    CompressionNumber->setMaxValue(MaxCompression);
    CompressionNumber->setGeometry(254, 295, 50, 21);
    CompressionScroll = new QScrollBar(Qt::Horizontal, this);
    CompressionScroll->setObjectName(QStringLiteral("CompressionScroll"));
    CompressionScroll->setRange(MinCompression, MaxCompression);
    CompressionScroll->setGeometry(310, 297, 122, 17);
    // The two show one value: each change of one moves the other.
    CompressionNumber->Change.connect([this] {
        if (m_syncingCompression)
            return;
        m_syncingCompression = true;
        CompressionScroll->setValue(int(CompressionNumber->value()));
        m_syncingCompression = false;
    });
    connect(CompressionScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_syncingCompression)
            return;
        m_syncingCompression = true;
        CompressionNumber->setValue(value);
        m_syncingCompression = false;
    });

    setTabOrder(FolderTree, File1);
    setTabOrder(File1, InputFileName);
    setTabOrder(InputFileName, FileType);
    setTabOrder(FileType, CompressionNumber);
    setTabOrder(CompressionNumber, CompressionScroll);
    setTabOrder(CompressionScroll, saveButton);
    setTabOrder(saveButton, cancelButton);
    FitHeightBelow(CompressionScroll, SaveRoomBelow);
}

SaveDialog::~SaveDialog() = default;

void SaveDialog::Form_Load()
{
    m_firstActivation = true;
    m_syncingCompression = true;
    CompressionNumber->setValue(SettingWholeNumber(keys::JPEGCompression, 65));
    CompressionScroll->setValue(int(CompressionNumber->value()));
    m_syncingCompression = false;
    // The tiles lead to the user's own Desktop and Documents folders.
    m_specialFolders[0] = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_specialFolders[1] = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (int n = 1; n <= 2; ++n)
        Location[n]->setToolTip(m_specialFolders[n - 1]);
    centreOnScreen();
    SaveDialogLoaded = true;
}

void SaveDialog::Form_Unload(int &)
{
    SaveDialogLoaded = false;
}

void SaveDialog::Form_QueryUnload(int &, int unloadMode)
{
    // The close box is Cancel.
    if (unloadMode == ui::unload::FormControlMenu)
        FileName.clear();
}

void SaveDialog::FitHeightBelow(const QWidget *control, int twips)
{
    setFixedSize(ClientWidth, control->geometry().bottom() + 1 + twips::toPixelsY(twips));
}

void SaveDialog::PrepareOpen()
{
    DialogType = QStringLiteral("O");
    FitHeightBelow(FileType, OpenRoomBelow);
    Label1->setText(QStringLiteral("Open from:"));
    Label3->setText(QStringLiteral("Files of type:"));
    saveButton->setText(QStringLiteral("&Open"));
    ShowCompressionRow(false);
    EnableCompression(false);
    SetButton();
}

void SaveDialog::PrepareSave()
{
    DialogType = QStringLiteral("S");
    FitHeightBelow(CompressionScroll, SaveRoomBelow);
    Label1->setText(QStringLiteral("Save in:"));
    Label3->setText(QStringLiteral("Save as type:"));
    saveButton->setText(QStringLiteral("&Save"));
    ShowCompressionRow(true);
    EnableCompression(FileType->currentText().startsWith(QLatin1String("JPEG")));
    SetButton();
}

void SaveDialog::ShowOpen()
{
    PrepareOpen();
    Show(true);
}

void SaveDialog::ShowSave()
{
    PrepareSave();
    Show(true);
}

void SaveDialog::ShowCompressionRow(bool on)
{
    Label4->setVisible(on);
    CompressionNumber->setVisible(on);
    CompressionScroll->setVisible(on);
}

void SaveDialog::EnableCompression(bool on)
{
    // Only a save dialog writes the compression: an open dialog keeps it off
    // whatever type is chosen.
    on = on && DialogType == QLatin1String("S");
    setTextColour(Label4, on ? QColor(0, 0, 0) : QColor(128, 128, 128));
    CompressionNumber->setEnabled(on);
    CompressionScroll->setEnabled(on);
}

void SaveDialog::SetFilter()
{
    m_filter = korbelle::SetFilter(Filter);
    const QSignalBlocker quiet(FileType);
    FileType->clear();
    FileType->addItems(m_filter.descriptions);
    FileType->setCurrentIndex(-1);
}

void SaveDialog::SetFilterIndex()
{
    SelectType(FilterIndex >= 0 && FilterIndex < FileType->count() ? FilterIndex : -1);
}

void SaveDialog::SetFileName()
{
    InputFileName->setEditText(FileName);
}

void SaveDialog::SetPath()
{
    FolderTree->setPath(FilePath.isEmpty() ? QStringLiteral("/") : FilePath);
}

void SaveDialog::SetButton()
{
    const bool accepted = NameAccepted(InputFileName->currentText());
    saveButton->setEnabled(accepted);
    saveButton->setDefault(accepted);
    cancelButton->setDefault(!accepted);
}

QString SaveDialog::CurrentFolder() const
{
    return FolderTree->Path();
}

QString SaveDialog::SelectedPattern() const
{
    return m_filter.pattern(FileType->currentIndex());
}

bool SaveDialog::LocationRaised(int n) const
{
    return n >= 1 && n <= 2 && Location[n]->frameShape() != QFrame::NoFrame;
}

void SaveDialog::SelectType(int position)
{
    {
        const QSignalBlocker quiet(FileType);
        FileType->setCurrentIndex(position);
    }
    FileType_Click();
}

void SaveDialog::FileType_Click()
{
    EnableCompression(FileType->currentText().startsWith(QLatin1String("JPEG")));
    RefreshFileList();
    ApplyTypeExtension();
}

void SaveDialog::RefreshFileList()
{
    File1->clear();
    FileCount->setText(FileCountText(0));
    // A folder that cannot be listed (or is gone) leaves the list empty.
    const std::optional<QStringList> files = MatchingFiles(CurrentFolder(), SelectedPattern());
    if (!files)
        return;
    File1->addItems(*files);
    FileCount->setText(FileCountText(files->size()));
}

void SaveDialog::ApplyTypeExtension()
{
    // An open dialog leaves the name alone, and so does a type without a pattern.
    if (DialogType != QLatin1String("S") || SelectedPattern().isEmpty())
        return;
    const QString name = InputFileName->currentText();
    const QString typed = korbelle::ApplyTypeExtension(name, SelectedPattern());
    if (typed != name)
        InputFileName->setEditText(typed);
}

void SaveDialog::FolderTree_NodeClick(FolderNode *)
{
    const QString path = CurrentFolder();
    const int width = twips::fromPixelsX(CurrentPath->width());
    CurrentPath->setText(ShortenPathForForm(this, QLatin1Char(' ') + path, width, 1));
    RefreshFileList();
    switch (TileForPath(path, m_specialFolders[0], m_specialFolders[1])) {
    case 1: HighlightLocation(1); break;
    case 2: HighlightLocation(2); break;
    default:
        UnhighlightLocation(1);
        UnhighlightLocation(2);
        break;
    }
}

void SaveDialog::HighlightLocation(int n)
{
    if (!LocationRaised(n)) {
        Location[n]->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        Location[n]->setBackgroundRole(QPalette::Light);
        Location[n]->resize(n == 1 ? RaisedDesktopTile : RaisedDocumentsTile);
        LocCaption[n]->setFixedWidth(Location[n]->width());
    }
    UnhighlightLocation(n == 1 ? 2 : 1);
}

void SaveDialog::UnhighlightLocation(int n)
{
    if (!LocationRaised(n))
        return;
    Location[n]->setFrameStyle(QFrame::NoFrame);
    Location[n]->setBackgroundRole(QPalette::Button);
    Location[n]->resize(FlatTile);
    LocCaption[n]->setFixedWidth(FlatTile.width());
}

void SaveDialog::Location_Click(int n)
{
    if (n < 1 || n > 2)
        return;
    FolderTree->setPath(m_specialFolders[n - 1] + QLatin1Char('/'));
    FolderTree->setFocus();
}

void SaveDialog::Form_Activate()
{
    if (!FileName.isEmpty()) {
        const int position = TypeForName(m_filter, FileName);
        if (DialogType == QLatin1String("S"))
            SelectType(position);
    } else {
        if (DialogType == QLatin1String("S"))
            SelectType(0);
        ApplyTypeExtension();
    }
    // The proposed name lives only in the name box from now on.
    FileName.clear();
    if (FileType->currentIndex() < 0 && FileType->count() > 0)
        SelectType(0);
    if (m_firstActivation) {
        m_firstActivation = false;
        return;
    }
    if (DialogType == QLatin1String("S"))
        InputFileName->setFocus();
    else
        FolderTree->setFocus();
}

void SaveDialog::saveButton_Click()
{
    if (CompressionNumber->Enabled()) {
        const int value = ClampCompression(CompressionNumber->value());
        CompressionNumber->setValue(value);
        SaveSetting(keys::JPEGCompression, QString::number(value));
    }
    if (!NameHasExtension(InputFileName->currentText()))
        ApplyTypeExtension();
    const QString name = InputFileName->currentText();
    if (NameAccepted(name)) {
        AddNameToHistory(name);
        FileName = name;
    } else {
        InputFileName->setEditText(QString());
        FileName.clear();
    }
    Hide();
}

void SaveDialog::cancelButton_Click()
{
    FileName.clear();
    Unload();
}

void SaveDialog::AddNameToHistory(const QString &name)
{
    if (m_history.AddNameToHistory(name)) {
        const QString typed = InputFileName->currentText();
        InputFileName->addItem(name);
        InputFileName->setEditText(typed);
    }
}

void SaveDialog::Form_KeyDown(int &keyCode, int &)
{
    if (keyCode != vk::Return)
        return;
    // Enter presses the button with the focus, else the default one.
    keyCode = 0;
    if (focusWidget() == cancelButton || !saveButton->isEnabled())
        cancelButton_Click();
    else
        saveButton_Click();
}

void SaveDialog::Form_KeyUp(int &keyCode, int &)
{
    if (keyCode == vk::Escape) {
        keyCode = 0;
        cancelButton_Click();
    } else if (keyCode == vk::F1 + 4) {
        keyCode = 0;
        FolderTree->SetUpdateFlag();
        FolderTree->Refresh();
    }
}

bool SaveDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int n = 1; n <= 2; ++n) {
            if (watched == Location[n] || watched == LocPicture[n] || watched == LocCaption[n]) {
                Location_Click(n);
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusOut && (watched == InputFileName || watched == InputFileName->lineEdit())
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        ApplyTypeExtension();
    return ui::Form::eventFilter(watched, event);
}

namespace {

// The face: every member reads or writes the loaded window, which the
// object loads when it is made and unloads when it goes.
class SaveDialogFace : public FileDialog {
public:
    SaveDialogFace()
    {
        dialog();
        QCoreApplication::processEvents();
    }
    ~SaveDialogFace() override { Windows().UnloadWindow(KorbelleWindow::SaveDialog); }

    void setDialogTitle(const QString &title) override
    {
        if (SaveDialog *d = dialog())
            d->setCaption(QLatin1Char(' ') + title);
    }
    QString FileName() const override
    {
        SaveDialog *d = dialog();
        if (!d || d->FileName.isEmpty())
            return QString();
        return ChosenPath(d->CurrentFolder(), d->FileName);
    }
    void setFileName(const QString &name) override
    {
        if (SaveDialog *d = dialog()) {
            d->FileName = name;
            d->SetFileName();
        }
    }
    void setInitDir(const QString &folder) override
    {
        if (SaveDialog *d = dialog()) {
            d->FilePath = folder;
            d->SetPath();
        }
    }
    void setFilter(const QString &filter) override
    {
        if (SaveDialog *d = dialog()) {
            d->Filter = filter;
            d->SetFilter();
        }
    }
    int FilterIndex() const override
    {
        SaveDialog *d = dialog();
        return d ? d->FileType->currentIndex() : -1;
    }
    void setFilterIndex(int index) override
    {
        if (SaveDialog *d = dialog()) {
            d->FilterIndex = index;
            d->SetFilterIndex();
        }
    }
    void ShowOpen() override
    {
        if (SaveDialog *d = dialog())
            d->ShowOpen();
    }
    void ShowSave() override
    {
        if (SaveDialog *d = dialog())
            d->ShowSave();
    }

private:
    // The window, loaded anew after a Cancel unloaded it.
    static SaveDialog *dialog() { return qobject_cast<SaveDialog *>(Windows().LoadWindow(KorbelleWindow::SaveDialog)); }
};

} // namespace

std::unique_ptr<FileDialog> MakeSaveDialogFileDialog()
{
    return std::make_unique<SaveDialogFace>();
}

} // namespace korbelle
