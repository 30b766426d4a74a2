#include "common/frmAbout.h"

#include "common/FormUtilities.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/ProgramVersion.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/desktop/Desktop.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

namespace {

QPointer<frmAbout> aboutBox;

// Desktop programs that show what the computer is made of, in order of preference.
const QList<QStringList> &KnownSystemInfoPrograms()
{
    static const QList<QStringList> programs = {
        {QStringLiteral("hardinfo")},
        {QStringLiteral("kinfocenter")},
        {QStringLiteral("gnome-control-center"), QStringLiteral("info-overview")},
        {QStringLiteral("xfce4-about")},
    };
    return programs;
}

QString ProgramTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Quorvane") : name;
}

std::unique_ptr<ui::LabelControl> MakeLabel(ui::SurfaceWidget *on, double left, double top, const QFont &font,
                                            Colour colour)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setBackOpaque(false);
    label->setFont(font);
    label->setForeColor(colour);
    label->setAutoSize(true);
    label->move(left, top);
    return label;
}

} // namespace

frmAbout::frmAbout()
{
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);
    setMouseTracking(true);
    Move(0, 0, 6000, 4335); // 85 gradient bands of 51 twips

    const QFont regular = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont link = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25, false, false, true);
    // Dark text on the light upper part of the gradient, light text below.
    const Colour dark = RGB(0, 0, 0), light = RGB(255, 255, 255), linkColour = RGB(255, 255, 128);

    lblTitle = MakeLabel(this, 240, 150, OriginalFont(QStringLiteral("MS Sans Serif"), 18, true), dark);
    lblTitle->setCaption(QStringLiteral("Quorvane"));
    lblVersion = MakeLabel(this, 240, 660, OriginalFont(QStringLiteral("MS Sans Serif"), 8.25, true), dark);
    lblDescription = MakeLabel(this, 240, 960, regular, dark);
    lblDescription->setWordWrap(true);
    lblDescription->move(240, 960, 5400, 1200);
    lblDisclaimer = MakeLabel(this, 240, 2520, regular, light);
    lblDisclaimer->setCaption(QStringLiteral("Please send any comments or suggestions to:"));
    EmailLink = MakeLabel(this, 240, 2790, link, linkColour);
    Label1 = MakeLabel(this, 240, 3180, regular, light);
    Label1->setCaption(QStringLiteral("Web site:"));
    WebLink = MakeLabel(this, 1020, 3180, link, linkColour);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setGeometry(twips::toPixelsX(4560), twips::toPixelsY(3060), twips::toPixelsX(1215), twips::toPixelsY(375));
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setGeometry(twips::toPixelsX(4560), twips::toPixelsY(3510), twips::toPixelsX(1215),
                            twips::toPixelsY(375));
    cmdSysInfo->setAutoDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Unload();
        ReleaseAboutBox();
    });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    EmailLink->Click.connect([this] { EmailLink_Click(); });
    WebLink->Click.connect([this] { WebLink_Click(); });
    EmailLink->MouseMove.connect(
        [this](int &, int &, double &, double &) { hover(QStringLiteral("Send us an e-mail")); });
    WebLink->MouseMove.connect(
        [this](int &, int &, double &, double &) { hover(QStringLiteral("Visit our web site")); });
    MouseMove.connect([this](int &, int &, double &, double &) { hover(QString()); });
    for (ui::LabelControl *plain :
         {lblTitle.get(), lblVersion.get(), lblDescription.get(), lblDisclaimer.get(), Label1.get()})
        plain->MouseMove.connect([this](int &, int &, double &, double &) { hover(QString()); });
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    setCaption(QStringLiteral(" About Quorvane"));
    lblVersion->setCaption(VersionLine());
    lblDescription->setCaption(QStringLiteral(
        "The Quorvane program is designed to provide a wide variety of functions related to media files (i.e., "
        "pictures, videos, audios, DVDs).  These functions include individual viewing and playing, slideshow "
        "presentations and playlists.  In addition, media files can be accessed in easy-to-use formats, such as "
        "thumbnails."));
    lblTitle->setCaption(QStringLiteral("Quorvane"));
    // The addresses are placeholders until the maker's own are stored.
    EmailLink->setCaption(GetSetting(keys::ContactEmailAddress));
    WebLink->setCaption(GetSetting(keys::WebSiteAddress));
    WebLink->move(Label1->left() + Label1->width() + 90, WebLink->top());
    setAutoRedraw(true);
    PaintGradient(this, 255, 255, 255, 1);
    for (QPushButton *button : {cmdOK, cmdSysInfo}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ToQColor(LightGrey));
        button->setPalette(palette);
    }
    centreOnScreen();
}

void frmAbout::hover(const QString &tip)
{
    if (toolTip() != tip)
        setToolTip(tip);
    if (tip.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

QUrl frmAbout::EmailAddress() const
{
    // Both parts percent-encoded, so that no character of the address or the
    // subject can add fields of its own to the message.
    const QString subject = ProgramTitle() + QStringLiteral(", ") + lblVersion->caption();
    const QByteArray encoded = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(EmailLink->caption(), "@")
                               + QByteArrayLiteral("?subject=") + QUrl::toPercentEncoding(subject);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl frmAbout::WebAddress() const
{
    const QUrl address(WebLink->caption().trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

void frmAbout::EmailLink_Click()
{
    // Without a mail program nothing visible happens.
    desktop::OpenAddress(EmailAddress());
}

void frmAbout::WebLink_Click()
{
    const QUrl address = WebAddress();
    if (!address.isEmpty())
        desktop::OpenAddress(address);
}

QStringList frmAbout::SystemInfoProgram()
{
    const QString command = GetSetting(keys::SystemInfoCommand).trimmed();
    if (!command.isEmpty()) {
        return desktop::ResolveCommand(QProcess::splitCommand(command));
    }
    for (const QStringList &candidate : KnownSystemInfoPrograms()) {
        if (const QStringList found = desktop::ResolveCommand(candidate); !found.isEmpty())
            return found;
    }
    return {};
}

void frmAbout::StartSysInfo()
{
    QStringList words = SystemInfoProgram();
    bool started = false;
    if (words.isEmpty()) {
        qCWarning(lcDesktop, "No system-information program was found");
    } else {
        const QString program = words.takeFirst();
        started = QProcess::startDetached(program, words);
        if (!started)
            qCWarning(lcDesktop, "The system-information program %s did not start", qPrintable(program));
    }
    if (!started)
        GlobalMsgBox().MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), 0);
}

void frmAbout::Form_Deactivate()
{
    Unload();
}

void frmAbout::Form_KeyDown(int &keyCode, int &)
{
    if (keyCode == vk::Escape) {
        keyCode = 0;
        Unload();
    }
}

frmAbout &AboutBox()
{
    if (!aboutBox)
        aboutBox = new frmAbout;
    return *aboutBox;
}

frmAbout *ExistingAboutBox()
{
    return aboutBox;
}

void ReleaseAboutBox()
{
    if (aboutBox)
        aboutBox->deleteLater();
    aboutBox = nullptr;
}
