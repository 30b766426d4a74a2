#include "common/AssociationMaintenance.h"

#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "platform/core/Logging.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/MimeApps.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <vector>

namespace associations {

QString HandlerPath(const QString &id)
{
    return desktop::DataHome() + QStringLiteral("/applications/") + id;
}

QString MimePackagePath()
{
    return desktop::DataHome() + QStringLiteral("/mime/packages/quorvane.xml");
}

bool PositionChosen(const QString &mask, int position)
{
    return position > mask.size() || mask.at(position - 1) != u'0';
}

} // namespace associations

namespace {
using namespace associations;

struct Extension {
    const char *name;
    const SettingKey &prior;
};

// What a mask place takes besides its extensions.
enum class Extra { None, Dvd, AudioCd };

struct Group {
    const SettingKey &mask;
    int position;
    std::vector<Extension> extensions;
    const char *kind; // the first half of the types the extensions should have
    Extra extra = Extra::None;
};

// The mask places in the order they are applied: the DVD place (video 20)
// comes between audio places 1 and 2. Audio place 4 is the audio CD: its
// tracks are addresses here, not files with a type of their own.
const std::vector<Group> &Groups()
{
    using namespace keys;
    static const std::vector<Group> groups = {
        {PictureOptions, 1, {{"bmp", BMPPrior}, {"dib", DIBPrior}, {"rle", RLEPrior}, {"xbm", XBMPrior}}, "image"},
        {PictureOptions, 2, {{"gif", GIFPrior}}, "image"},
        {PictureOptions, 3, {{"jpg", JPGPrior}, {"jpe", JPEPrior}, {"jpeg", JPEGPrior}}, "image"},
        {PictureOptions, 4, {{"wmf", WMFPrior}, {"emf", EMFPrior}}, "image"},
        {PictureOptions, 5, {{"png", PNGPrior}, {"mng", MNGPrior}}, "image"},
        {PictureOptions, 6, {{"tif", TIFPrior}, {"tiff", TIFFPrior}, {"jfx", JFXPrior}}, "image"},
        {PictureOptions, 7, {{"pcx", PCXPrior}}, "image"},
        {PictureOptions, 8, {{"xif", XIFPrior}}, "image"},
        {PictureOptions, 20, {{"ico", ICOPrior}, {"cur", CURPrior}}, "image"},
        {VideoOptions, 1, {{"avi", AVIPrior}, {"ivf", IVFPrior}}, "video"},
        {VideoOptions,
         2,
         {{"mpg", MPGPrior},
          {"mpe", MPEPrior},
          {"mpeg", MPEGPrior},
          {"mpv2", MPV2Prior},
          {"m1v", M1VPrior},
          {"mps", MPSPrior}},
         "video"},
        {VideoOptions, 3, {{"wmv", WMVPrior}}, "video"},
        {VideoOptions, 4, {{"rm", RMPrior}}, "video"},
        {AudioOptions, 1, {{"mp3", MP3Prior}, {"mp2", MP2Prior}, {"mp1", MP1Prior}, {"mpa", MPAPrior}}, "audio"},
        {VideoOptions, 20, {}, "video", Extra::Dvd},
        {AudioOptions, 2, {{"wav", WAVPrior}}, "audio"},
        {AudioOptions, 3, {{"wma", WMAPrior}, {"asf", ASFPrior}}, "audio"},
        {AudioOptions, 4, {}, "audio", Extra::AudioCd},
        {AudioOptions, 5, {{"mid", MIDPrior}, {"rmi", RMIPrior}, {"midi", MIDIPrior}}, "audio"},
    };
    return groups;
}

// One type taken over by one of our entries, its old default kept in `prior`
// (none for the data file type).
struct Claim {
    QString type;
    QString handler;
    const SettingKey *prior;
};

const QString FtpType = QStringLiteral("x-scheme-handler/ftp");

const std::vector<Claim> &WebClaims()
{
    static const std::vector<Claim> claims = {
        {QStringLiteral("text/html"), WebHandler, &keys::PriorWeb},
        {QStringLiteral("application/xhtml+xml"), WebHandler, &keys::PriorXhtml},
        {QStringLiteral("x-scheme-handler/http"), WebHandler, &keys::PriorHTTP},
        {QStringLiteral("x-scheme-handler/https"), WebHandler, &keys::PriorHTTPS},
        {FtpType, WebHandler, &keys::PriorFTP},
    };
    return claims;
}

const Claim DvdClaim{QStringLiteral("x-content/video-dvd"), DvdHandler, &keys::PriorDVD};
const Claim AudioCdClaim{QStringLiteral("x-content/audio-cdda"), AudioCdHandler, &keys::PriorAudioCD};
const Claim DataFileClaim{DataFileType, FileHandler, nullptr};

bool ours(const QString &id)
{
    return id == FileHandler || id == WebHandler || id == DvdHandler || id == AudioCdHandler;
}

// The type of an extension: of the database's types for it, the one of the
// group's kind, else the first. Empty when it has none.
QString typeOf(const QMimeDatabase &database, const char *extension, const char *kind)
{
    const QList<QMimeType> types = database.mimeTypesForFileName(QStringLiteral("file.") + QLatin1String(extension));
    const QString prefix = QLatin1String(kind) + u'/';
    for (const QMimeType &type : types)
        if (type.name().startsWith(prefix))
            return type.name();
    return types.isEmpty() ? QString() : types.first().name();
}

// The claims of every group, worked out once per run. A type's Prior is
// named after the first extension that has the type.
struct Claims {
    std::vector<std::vector<Claim>> ofGroup;

    Claims()
    {
        const QMimeDatabase database;
        QHash<QString, const SettingKey *> priorOf;
        for (const Group &group : Groups()) {
            std::vector<Claim> claims;
            for (const Extension &extension : group.extensions) {
                const QString type = typeOf(database, extension.name, group.kind);
                if (type.isEmpty())
                    continue;
                const SettingKey *prior = priorOf.value(type, &extension.prior);
                priorOf.insert(type, prior);
                if (std::none_of(claims.begin(), claims.end(), [&](const Claim &c) { return c.type == type; }))
                    claims.push_back({type, FileHandler, prior});
            }
            if (group.extra == Extra::Dvd)
                claims.push_back(DvdClaim);
            if (group.extra == Extra::AudioCd)
                claims.push_back(AudioCdClaim);
            ofGroup.push_back(std::move(claims));
        }
    }

    std::vector<const SettingKey *> priorKeys() const
    {
        std::vector<const SettingKey *> keys;
        const auto add = [&](const Claim &claim) {
            if (claim.prior && std::find(keys.begin(), keys.end(), claim.prior) == keys.end())
                keys.push_back(claim.prior);
        };
        for (const auto &claims : ofGroup)
            std::for_each(claims.begin(), claims.end(), add);
        std::for_each(WebClaims().begin(), WebClaims().end(), add);
        return keys;
    }
};

using Priors = QHash<const SettingKey *, QString>;

// One pass over the user's list: the association routines on the list held
// in memory, the Prior settings kept aside until the list is stored.
class AssociationRun {
public:
    AssociationRun(const desktop::DefaultApplications &defaults, desktop::MimeAppsFile &user, bool haveProgram,
                   Priors &priors)
        : m_defaults(defaults), m_user(user), m_haveProgram(haveProgram), m_priors(priors)
    {
    }

    // Keeps the type's default unless a Prior is kept already or the default
    // is ours.
    void SavePriorAssociation(const Claim &claim)
    {
        if (!m_haveProgram || !claim.prior)
            return;
        QString &prior = m_priors[claim.prior];
        if (!prior.isEmpty() && keepable(prior))
            return;
        const QString current = m_defaults.currentDefault(claim.type, &m_user);
        prior = keepable(current) ? current : QString();
    }

    // Our entry first in the user's list for the type.
    void AssociateExtension(const Claim &claim)
    {
        if (!m_haveProgram)
            return;
        QStringList ids = m_user.defaults(claim.type);
        if (ids.value(0) != claim.handler) {
            ids.removeAll(claim.handler);
            ids.prepend(claim.handler);
            m_user.setDefaults(claim.type, ids);
        }
        m_taken[claim.handler] << claim.type;
    }

    // Where our entry is the user's default: the Prior back in its place,
    // or, without a usable one, our entry out of the list. The Prior is
    // emptied either way.
    void RestorePriorAssociation(const Claim &claim)
    {
        const QString prior = claim.prior ? m_priors.value(claim.prior) : QString();
        QStringList ids = m_user.defaults(claim.type);
        if (ids.value(0) == claim.handler) {
            ids.removeAll(claim.handler);
            if (keepable(prior)) {
                ids.removeAll(prior);
                ids.prepend(prior);
            }
            m_user.setDefaults(claim.type, ids);
        }
        if (claim.prior)
            m_priors[claim.prior].clear();
    }

    bool handled(const QString &type) const { return !m_defaults.currentDefault(type, &m_user).isEmpty(); }
    // The types each of our entries took in this pass.
    const QHash<QString, QStringList> &taken() const { return m_taken; }

private:
    // A Prior is only ever an installed desktop entry of another program.
    bool keepable(const QString &id) const
    {
        return desktop::IsDesktopFileId(id) && !ours(id) && m_defaults.installed(id);
    }

    const desktop::DefaultApplications &m_defaults;
    desktop::MimeAppsFile &m_user;
    bool m_haveProgram;
    Priors &m_priors;
    QHash<QString, QStringList> m_taken;
};

struct Choices {
    QString masks[3]; // picture, video, audio
    bool browser = false;

    const QString &maskOf(const SettingKey &key) const
    {
        return &key == &keys::PictureOptions ? masks[0] : &key == &keys::VideoOptions ? masks[1] : masks[2];
    }
};

// The association steps in their order.
void Apply(AssociationRun &run, const Claims &claims, const Choices &choices)
{
    for (std::size_t i = 0; i < Groups().size(); ++i) {
        const Group &group = Groups()[i];
        const std::vector<Claim> &ofGroup = claims.ofGroup[i];
        if (!PositionChosen(choices.maskOf(group.mask), group.position)) {
            for (const Claim &claim : ofGroup)
                run.RestorePriorAssociation(claim);
            continue;
        }
        for (const Claim &claim : ofGroup)
            run.SavePriorAssociation(claim);
        for (const Claim &claim : ofGroup)
            run.AssociateExtension(claim);
    }
    if (choices.browser) {
        // ftp addresses only where the desktop has a program for them.
        const bool ftp = run.handled(FtpType);
        for (const Claim &claim : WebClaims())
            if (claim.type != FtpType || ftp)
                run.SavePriorAssociation(claim);
        for (const Claim &claim : WebClaims())
            if (claim.type != FtpType || ftp)
                run.AssociateExtension(claim);
    } else {
        for (const Claim &claim : WebClaims())
            run.RestorePriorAssociation(claim);
    }
    run.AssociateExtension(DataFileClaim);
}

QByteArray HandlerEntry(const QString &id, const QStringList &types)
{
    desktop::DesktopEntryText entry;
    entry.setString(QStringLiteral("Type"), QStringLiteral("Application"));
    if (id == FileHandler)
        entry.setString(QStringLiteral("Name"), QStringLiteral("Quorvane File"));
    else if (id == WebHandler)
        entry.setString(QStringLiteral("Name"), QStringLiteral("Quorvane"));
    else if (id == DvdHandler)
        entry.setString(QStringLiteral("Name"), QStringLiteral("Quorvane DVD"));
    else
        entry.setString(QStringLiteral("Name"), QStringLiteral("Quorvane Audio CD"));
    if (id == DvdHandler)
        entry.setExec({TessivoExePath, QStringLiteral("/dvd")});
    else
        entry.setExec({TessivoExePath}, id == FileHandler ? QStringLiteral("%f") : QStringLiteral("%u"));
    entry.setBoolean(QStringLiteral("NoDisplay"), true);
    entry.setBoolean(QStringLiteral("Terminal"), false);
    entry.setList(QStringLiteral("MimeType"), types);
    return entry.content();
}

QByteArray MimePackage()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"application/x-quorvane-data\">\n"
                             "    <comment>Quorvane data</comment>\n"
                             "    <glob pattern=\"*.qvd\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

// Our entries as the pass took them: the file entry always (the data file
// type is always ours), the others while they take a type. Entries that
// take nothing are removed only once the list no longer names them.
struct HandlerFiles {
    bool changed = false;
    bool ok = true;

    void note(desktop::WriteResult result)
    {
        changed |= result == desktop::WriteResult::Written;
        ok &= result != desktop::WriteResult::Failed;
    }
    void write(const QHash<QString, QStringList> &taken)
    {
        for (const QString &id : {FileHandler, WebHandler, DvdHandler, AudioCdHandler})
            if (taken.contains(id))
                note(desktop::WriteFileIfChanged(HandlerPath(id), HandlerEntry(id, taken.value(id))));
    }
    void removeUnused(const QHash<QString, QStringList> &taken)
    {
        for (const QString &id : {WebHandler, DvdHandler, AudioCdHandler})
            if (!taken.contains(id))
                note(desktop::RemoveFileIfThere(HandlerPath(id)));
    }
};
} // namespace

bool ApplyAssociations()
{
    const bool haveProgram = !TessivoExePath.isEmpty();
    Choices choices;
    choices.masks[0] = GetSetting(keys::PictureOptions);
    choices.masks[1] = GetSetting(keys::VideoOptions);
    choices.masks[2] = GetSetting(keys::AudioOptions);
    choices.browser = NumberOf(GetSetting(keys::DefaultBrowser)).value_or(0) != 0;
    const Claims claims;
    Priors stored;
    for (const SettingKey *key : claims.priorKeys())
        stored.insert(key, GetSetting(*key));

    const desktop::DefaultApplications defaults;
    Priors priors;
    QHash<QString, QStringList> taken;
    const auto pass = [&](desktop::MimeAppsFile &user) {
        priors = stored;
        AssociationRun run(defaults, user, haveProgram, priors);
        Apply(run, claims, choices);
        taken = run.taken();
    };

    // A first pass on the list as read, without its lock: most runs change
    // nothing in it.
    HandlerFiles handlers;
    desktop::MimeAppsFile preview = defaults.user();
    pass(preview);
    if (preview.content() == defaults.user().content()) {
        if (haveProgram)
            handlers.write(taken);
    } else {
        // Our entries are written before the list names them.
        const desktop::WriteResult list = desktop::EditUserMimeApps([&](desktop::MimeAppsFile &user) {
            const QByteArray before = user.content();
            pass(user);
            if (haveProgram && user.content() != before)
                handlers.write(taken);
            // A list must not name entries that are not there.
            if (!handlers.ok)
                user = desktop::MimeAppsFile(before);
        });
        if (list == desktop::WriteResult::Failed || !handlers.ok) {
            qCWarning(lcDesktop, "The file associations were not applied");
            return false;
        }
    }

    bool ok = handlers.ok;
    for (auto it = priors.cbegin(); it != priors.cend(); ++it)
        if (it.value() != stored.value(it.key()) && !SaveSetting(*it.key(), it.value()))
            ok = false;
    if (haveProgram)
        handlers.removeUnused(taken);

    const desktop::WriteResult package = desktop::WriteFileIfChanged(MimePackagePath(), MimePackage());
    ok &= package != desktop::WriteResult::Failed;
    const QString mimeFolder = desktop::DataHome() + QStringLiteral("/mime");
    if (package == desktop::WriteResult::Written || !QFileInfo::exists(mimeFolder + QStringLiteral("/mime.cache")))
        ok &= desktop::RunUpdateTool(QStringLiteral("update-mime-database"), mimeFolder);
    if (handlers.changed)
        ok &= desktop::RunUpdateTool(QStringLiteral("update-desktop-database"),
                                     desktop::DataHome() + QStringLiteral("/applications"));
    qCInfo(lcDesktop, "associations applied");
    return ok;
}
