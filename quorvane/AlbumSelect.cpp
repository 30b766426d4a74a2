#include "quorvane/AlbumSelect.h"

#include "common/DataFile.h"
#include "common/FormUtilities.h"
#include "common/PlaylistTables.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/core/MediaModule.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

namespace quorvane {

namespace {

const QString MailProblem = QStringLiteral("A problem has occurred while trying to send an e-mail.");

} // namespace

AlbumSelect::AlbumSelect() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("AlbumSelect"));
    setBorderStyle(ui::border::None);
    setKeyPreview(true);
    resize(twips::toPixelsX(DesignWidth), twips::toPixelsY(DesignHeight));

    AddCaptionStrip(this, DesignWidth, QStringLiteral(" Album Selection"), Label2, Label1, Label4);
    Label3 = MakeLabel(240, 600, 975, 255, QStringLiteral("Album name:"));

    AlbumList = new QComboBox(this);
    AlbumList->setObjectName(QStringLiteral("AlbumList"));
    AlbumList->setEditable(false);
    AlbumList->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    TintControl(AlbumList, QPalette::Base, RGB(255, 255, 255));
    TintControl(AlbumList, QPalette::Button, RGB(255, 255, 255));
    TintControl(AlbumList, QPalette::Text, RGB(0, 0, 0));
    TintControl(AlbumList, QPalette::ButtonText, RGB(0, 0, 0));
    PlaceControl(AlbumList, 1260, 570, 2010, 315);

    const struct {
        QPushButton *AlbumSelect::*button;
        const char *name, *caption;
        int left, top;
        void (AlbumSelect::*click)();
    } buttons[] = {
        {&AlbumSelect::openButton, "openButton", "&Open", 240, 1050, &AlbumSelect::openButton_Click},
        {&AlbumSelect::emailButton, "emailButton", "&E-Mail", 1320, 1050, &AlbumSelect::emailButton_Click},
        {&AlbumSelect::cancelButton, "cancelButton", "Close", 2400, 1050, &AlbumSelect::cancelButton_Click},
        {&AlbumSelect::addButton, "addButton", "&Add new", 240, 1470, &AlbumSelect::addButton_Click},
        {&AlbumSelect::changeButton, "changeButton", "&Change", 1320, 1470, &AlbumSelect::changeButton_Click},
        {&AlbumSelect::deleteButton, "deleteButton", "&Delete", 2400, 1470, &AlbumSelect::deleteButton_Click},
    };
    QWidget *previous = AlbumList;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
        PlaceControl(button, b.left, b.top, 855, 315);
        connect(button, &QPushButton::clicked, this, b.click);
        this->*b.button = button;
        setTabOrder(previous, button);
        previous = button;
    }
    SetDefaultButton(openButton);

    // The mail program taking the activation closes the chooser (it is
    // another program: no window of ours is activated).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (m_closeWhenInactive && state != Qt::ApplicationActive && isLoaded())
            Unload();
    });
}

AlbumSelect::~AlbumSelect() = default;

void AlbumSelect::Form_Load()
{
    AlbumSelectOpen = true;
    PlaceOutOfSight(-2400);
    PaintDialog(this, {});

    const int stored = SettingWholeNumber(keys::AlbumSelected, 0);
    const std::optional<QList<PlaylistChoice>> albums = tryPlaylistsByName(QStringLiteral("B"));
    if (!albums) {
        KeepingOpen([] { ReportDataFileMissingOrCorrupted(); });
        Unload();
        return;
    }
    if (albums->isEmpty()) {
        // Nothing to choose: straight on to a new album.
        Unload();
        QPointer<AlbumSelect> alive(this);
        QCoreApplication::processEvents();
        if (alive)
            addButton_Click();
        return;
    }
    m_choices = ChooseAlbums(*albums, stored);
    AlbumIDList = m_choices.ids;
    AlbumList->addItems(m_choices.names);

    for (QPushButton *button : {openButton, emailButton, cancelButton, addButton, changeButton, deleteButton})
        TintControl(button, QPalette::Button, LightGrey);
    AlbumList->setCurrentIndex(m_choices.isEmpty() ? -1 : m_choices.preselect);
    EnableButtons();
}

void AlbumSelect::Form_Activate()
{
    HelpForm = this;
    Windows().LoadHelp();
    BalloonOCX.FollowSetting(ShowPopupHelpFlag, m_balloonHelpShown, [this] { AddBalloonHelp(); });
}

void AlbumSelect::AddBalloonHelp()
{
    BalloonOCX.AddDialogTips({
        {AlbumList, "Select an existing album", "Album Name"},
        {openButton, "Click here to open an existing album", "Open"},
        {emailButton, "Click here to e-mail an existing album", "E-Mail"},
        {cancelButton, "Click here to close the album selection form", "Close"},
        {addButton, "Click here to add a new album", "Add New"},
        {changeButton, "Click here to change an existing album", "Change"},
        {deleteButton, "Click here to delete an existing album", "Delete"},
    });
}

int AlbumSelect::ChooseSelectedAlbum()
{
    const int index = AlbumList->currentIndex();
    if (index < 0 || index >= m_choices.count())
        return 0;
    CurrentAlbumID = m_choices.ids[index];
    SaveSetting(keys::AlbumSelected, QString::number(CurrentAlbumID));
    return CurrentAlbumID;
}

void AlbumSelect::openButton_Click()
{
    if (ChooseSelectedAlbum() == 0)
        return;
    AlbumMode = true;
    CurrentFolder = m_choices.names[AlbumList->currentIndex()];
    Windows().SetDirectoryCaptions(QStringLiteral("Album:"), QStringLiteral(" ") + CurrentFolder);
    Windows().ChangeDirectory();
    Unload();
}

void AlbumSelect::emailButton_Click()
{
    const int album = ChooseSelectedAlbum();
    if (album == 0)
        return;
    const std::optional<QStringList> files = tryPlaylistFiles(album);
    if (!files) {
        ShowOwnMessage(MailProblem, 0);
        return;
    }
    // The mail program runs on by itself; the chooser stays until it takes
    // the activation. A failure it reports comes as its own message.
    m_closeWhenInactive = true;
    KeepingOpen([&] { SendFileByEmail(*files); });
}

void AlbumSelect::cancelButton_Click()
{
    Unload();
}

void AlbumSelect::addButton_Click()
{
    CurrentAlbumID = 0;
    Windows().ShowAlbumEditor(true);
    Unload();
}

void AlbumSelect::changeButton_Click()
{
    if (ChooseSelectedAlbum() == 0)
        return;
    Windows().ShowAlbumEditor(false);
    Unload();
}

void AlbumSelect::deleteButton_Click()
{
    const int index = AlbumList->currentIndex();
    if (index < 0 || index >= m_choices.count())
        return;
    MsgStyle = 292;
    MsgResponse = ShowOwnMessage(QStringLiteral("Are you sure you wish to delete this album?"), MsgStyle,
                                 QStringLiteral("Delete Album"));
    if (MsgResponse != 6 || !isLoaded())
        return;
    const int album = m_choices.ids[index];
    // Entries and header go together or not at all; what failed stays listed.
    if (!deletePlaylist(album)) {
        ShowOwnMessage(QStringLiteral("The album could not be deleted."), 48, QStringLiteral("Delete Album"));
        return;
    }
    if (SettingWholeNumber(keys::AlbumSelected, 0) == album)
        SaveSetting(keys::AlbumSelected, QStringLiteral("0"));
    RemoveAlbumChoice(m_choices, index);
    AlbumIDList = m_choices.ids;
    AlbumList->removeItem(index);
    AlbumList->setCurrentIndex(m_choices.isEmpty() ? -1 : 0);
    EnableButtons();
}

void AlbumSelect::SetDefaultButton(QPushButton *button)
{
    for (QPushButton *b : {openButton, addButton})
        b->setDefault(b == button);
    m_defaultButton = button;
}

void AlbumSelect::EnableButtons()
{
    const bool any = !m_choices.isEmpty();
    for (QPushButton *button : {openButton, emailButton, changeButton, deleteButton})
        button->setEnabled(any);
    SetDefaultButton(any ? openButton : addButton);
}

void AlbumSelect::Form_QueryUnload(int &, int)
{
    AlbumSelectOpen = false;
    BalloonOCX.RemoveAllTips();
    m_balloonHelpShown = false;
}

void AlbumSelect::Form_KeyDown(int &keyCode, int &shift)
{
    switch (keyCode) {
    case vk::Insert:
        keyCode = 0;
        addButton_Click();
        return;
    case vk::Delete:
        keyCode = 0;
        if (deleteButton->isEnabled())
            deleteButton_Click();
        return;
    case vk::Return: {
        // Enter presses the button that has the focus, else the default one.
        keyCode = 0;
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *button = focused && focused->parent() == this ? focused : m_defaultButton;
        if (button && button->isEnabled())
            button->click();
        return;
    }
    default: break;
    }
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
