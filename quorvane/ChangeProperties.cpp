#include "quorvane/ChangeProperties.h"

#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/MediaModule.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>

namespace quorvane {

namespace {

const QString BusyMessage = QStringLiteral("The file is busy now and cannot be updated");
const QString DateFormat = QStringLiteral("M/d/yyyy");
const QString TimeFormat = QStringLiteral("h:mm:ss AP");

// The earliest date the pickers take; the created pickers show "Unknown" there.
const QDate EarliestDate(1601, 1, 1);

} // namespace

ChangeProperties::ChangeProperties()
{
    SetUpFixedWindow(this, QStringLiteral("ChangeProperties"), QStringLiteral(" File Properties"),
                     ui::border::FixedDialog, DesignWidth, DesignHeight);
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);

    Label1 = MakeLabel(270, 120, 1215, 195, QStringLiteral("Dates and Times"));
    Label2 = MakeLabel(240, 375, 735, 195, QStringLiteral("Created:"));
    Label4 = MakeLabel(240, 705, 735, 195, QStringLiteral("Modified:"));
    Label3 = MakeLabel(240, 1035, 735, 195, QStringLiteral("Accessed:"));
    Label5 = MakeLabel(270, 1560, 1260, 195, QStringLiteral("General Attributes"));
    DateAccessed = MakeLabel(1035, 1020, 990, 225, QStringLiteral("12/31/2001 "));
    TimeAccessed = MakeLabel(2340, 1020, 1020, 225, QStringLiteral("12:00:00 AM "));
    // The fonts here are wider than the design's: the captions take the width they need.
    for (ui::LabelControl *caption : {Label1.get(), Label2.get(), Label4.get(), Label3.get(), Label5.get()})
        caption->setAutoSize(true);

    auto date = [&](const char *name, int top) {
        auto *picker = new QDateEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setFont(font);
        picker->setLocale(QLocale::c());
        picker->setDisplayFormat(DateFormat);
        picker->setCalendarPopup(true);
        picker->setDateRange(EarliestDate, QDate(9999, 12, 31));
        PlaceControl(picker, 1035, top, 1245, 285);
        return picker;
    };
    auto time = [&](const char *name, int top) {
        auto *picker = new QTimeEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setFont(font);
        picker->setLocale(QLocale::c());
        picker->setDisplayFormat(TimeFormat);
        PlaceControl(picker, 2325, top, 1290, 285);
        return picker;
    };
    DateCreated = date("DateCreated", 360);
    TimeCreated = time("TimeCreated", 360);
    DateModified = date("DateModified", 690);
    TimeModified = time("TimeModified", 690);
    // No birth time can be set here: the created pickers only show it.
    for (QWidget *picker : {static_cast<QWidget *>(DateCreated), static_cast<QWidget *>(TimeCreated)})
        picker->setEnabled(false);
    DateCreated->setSpecialValueText(QStringLiteral("Unknown"));
    TimeCreated->setSpecialValueText(QStringLiteral("Unknown"));

    const struct {
        QCheckBox *ChangeProperties::*box;
        const char *name, *caption;
        int left, top;
    } boxes[] = {
        {&ChangeProperties::chkReadOnly, "chkReadOnly", "Read-Only", 240, 1785},
        {&ChangeProperties::chkHidden, "chkHidden", "Hidden", 240, 2025},
        {&ChangeProperties::chkArchive, "chkArchive", "Archive", 240, 2265},
        {&ChangeProperties::chkSystem, "chkSystem", "System", 1980, 1785},
        {&ChangeProperties::chkTemporary, "chkTemporary", "Temporary", 1980, 2025},
        {&ChangeProperties::chkCompressed, "chkCompressed", "Compressed", 1980, 2265},
    };
    for (const auto &b : boxes) {
        auto *box = new QCheckBox(QString::fromLatin1(b.caption), this);
        box->setObjectName(QString::fromLatin1(b.name));
        box->setFont(font);
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Window);
        TintControl(box, QPalette::WindowText, RGB(255, 255, 255));
        PlaceControl(box, b.left, b.top, 1455, 195);
        this->*b.box = box;
    }
    // Only Read-Only changes the file; the others show what it is.
    for (QCheckBox *held : {chkHidden, chkArchive, chkSystem, chkTemporary, chkCompressed})
        connect(held, &QCheckBox::clicked, this, [this, held] { KeepBoxValue(held); });

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    PlaceControl(OKButton, 480, 2775, 855, 315);
    PlaceControl(cancelButton, 2490, 2775, 855, 315);
    for (QPushButton *button : {OKButton, cancelButton})
        button->setFont(font);
    connect(OKButton, &QPushButton::clicked, this, &ChangeProperties::OKButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &ChangeProperties::cancelButton_Click);

    CreateFrames();
}

ChangeProperties::~ChangeProperties() = default;

void ChangeProperties::CreateFrames()
{
    // Each group: the top edge on both sides of its heading, the sides and
    // the bottom, in grey with a white line beside it.
    const struct {
        int top, bottom, headingRight;
    } groups[] = {{210, 1380, int(Label1->left() + Label1->width()) + 30},
                  {1650, 2610, int(Label5->left() + Label5->width()) + 30}};
    constexpr int left = 120, right = 3720;
    std::size_t n = 0;
    for (const auto &g : groups) {
        const int edges[5][4] = {{left, g.top, 240, g.top},
                                 {g.headingRight, g.top, right, g.top},
                                 {left, g.top, left, g.bottom},
                                 {right, g.top, right, g.bottom},
                                 {left, g.bottom, right + 15, g.bottom}};
        for (int shade = 0; shade < 2; ++shade)
            for (const auto &e : edges) {
                auto line = std::make_unique<ui::LineControl>(this);
                const int offset = shade * 15;
                line->setPoints(e[0] + offset, e[1] + offset, e[2] + offset, e[3] + offset);
                line->setBorderColor(shade == 0 ? RGB(128, 128, 128) : RGB(255, 255, 255));
                FrameLines[n++] = std::move(line);
            }
    }
}

void ChangeProperties::Form_Load()
{
    PlaceOutOfSight(-6000);
    PaintDialog(this, {OKButton, cancelButton});
    // The boxes take the colour of the gradient behind their rows.
    TintControl(chkReadOnly, QPalette::Window, RGB(121, 121, 121));
    TintControl(chkSystem, QPalette::Window, RGB(121, 121, 121));
    TintControl(chkHidden, QPalette::Window, RGB(103, 103, 103));
    TintControl(chkTemporary, QPalette::Window, RGB(103, 103, 103));
    TintControl(chkArchive, QPalette::Window, RGB(82, 82, 82));
    TintControl(chkCompressed, QPalette::Window, RGB(82, 82, 82));
}

bool ChangeProperties::GetData()
{
    const std::optional<files::FileProperties> file = files::ReadFileProperties(FileName);
    if (!file)
        return false;
    m_file = file;
    BoxesArmed = false;
    chkArchive->setChecked(false);
    chkCompressed->setChecked(file->compressed);
    chkHidden->setChecked(file->hidden);
    chkReadOnly->setChecked(file->readOnly);
    chkSystem->setChecked(false);
    chkTemporary->setChecked(false);

    if (file->created.isValid()) {
        DateCreated->setDate(file->created.date());
        TimeCreated->setTime(file->created.time());
    } else {
        DateCreated->setDate(DateCreated->minimumDate());
        TimeCreated->setTime(TimeCreated->minimumTime());
    }
    DateModified->setDate(file->modified.date());
    TimeModified->setTime(file->modified.time());
    m_shownModifiedDate = DateModified->date();
    m_shownModifiedTime = TimeModified->time();

    const QLocale c = QLocale::c();
    DateAccessed->setCaption(c.toString(file->accessed.date(), QStringLiteral("MM/dd/yyyy ")));
    TimeAccessed->setCaption(c.toString(file->accessed.time(), QStringLiteral("hh:mm:ss AP ")));
    BoxesArmed = true;
    return true;
}

void ChangeProperties::KeepBoxValue(QCheckBox *box)
{
    if (!BoxesArmed || !box)
        return;
    BoxesArmed = false;
    box->setChecked(!box->isChecked());
    BoxesArmed = true;
}

void ChangeProperties::ApplyProperties()
{
    if (!m_file)
        return;
    // Only what the user changed is written: an untouched time keeps its
    // fractions of a second.
    if (DateModified->date() != m_shownModifiedDate || TimeModified->time() != m_shownModifiedTime) {
        const QDateTime modified = files::LocalDateTime(DateModified->date(), TimeModified->time());
        if (!files::SetModifiedTime(FileName, modified)) {
            ShowOwnMessage(BusyMessage, 48, QStringLiteral("Change File Properties"));
            return;
        }
    }
    if (chkReadOnly->isChecked() != m_file->readOnly && !files::SetReadOnly(FileName, chkReadOnly->isChecked())) {
        ShowOwnMessage(BusyMessage, 48, QStringLiteral("Change File Properties"));
        return;
    }
    RefreshFileDataTips();
}

void ChangeProperties::RefreshFileDataTips()
{
    const int tab = Windows().ThumbnailTab();
    const QStringList *list = nullptr;
    int selected = 0, first = 0;
    bool displayOpen = false;
    switch (tab) {
    case 1:
        list = &PictureFiles, selected = SelectedPicture, first = PageFirstPicture, displayOpen = SingleImageOpen;
        break;
    case 2: list = &VideoFiles, selected = SelectedVideo, first = PageFirstVideo, displayOpen = SingleVideoOpen; break;
    case 3: list = &AudioFiles, selected = SelectedAudio, first = PageFirstAudio, displayOpen = SingleAudioOpen; break;
    default: return;
    }
    if (selected < 0 || selected >= list->size())
        return;
    const QString &entry = (*list)[selected];
    if (tab == 3 && FileExtension(entry) == QLatin1String("cda")) {
        Windows().SetCellTip(tab, selected - first,
                             ShowPopupDataFlag
                                 ? QStringLiteral("File:    ") + entry + QStringLiteral("\r\nType: CD Audio")
                                 : QString());
        return;
    }
    const QString text = ShowPopupDataFlag ? BuildFileInfoText(entry, FileName) : QString();
    Windows().SetCellTip(tab, selected - first, text);
    if (tab == 3 && !ShowPopupDataFlag)
        return;
    if (displayOpen)
        Windows().SetDisplayWindowTip(tab, text);
}

void ChangeProperties::OKButton_Click()
{
    ApplyProperties();
    Unload();
}

void ChangeProperties::cancelButton_Click()
{
    Unload();
}

void ChangeProperties::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
