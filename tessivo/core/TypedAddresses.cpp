#include "tessivo/core/TypedAddresses.h"

#include "tessivo/core/TessivoLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessivo {

namespace {

// A history is a few kilobytes; a file far larger is not ours to read whole.
constexpr qint64 ReadLimit = 1 << 20;

bool Keepable(const QString &address)
{
    if (address.trimmed().isEmpty())
        return false;
    for (const QChar c : address)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

QString TypedAddressesFile(const QString &profileFolder)
{
    return QDir(profileFolder).filePath(QStringLiteral("TypedAddresses"));
}

QStringList ReadTypedAddresses(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList addresses;
    const QList<QByteArray> lines = in.read(ReadLimit).split('\n');
    for (const QByteArray &line : lines) {
        if (addresses.size() >= MaxTypedAddresses)
            break;
        const QString address = QString::fromUtf8(line);
        if (Keepable(address) && !addresses.contains(address))
            addresses << address;
    }
    return addresses;
}

bool RecordTypedAddress(const QString &file, const QString &address)
{
    if (!Keepable(address))
        return false;
    QStringList addresses = ReadTypedAddresses(file);
    addresses.removeAll(address);
    addresses.prepend(address);
    while (addresses.size() > MaxTypedAddresses)
        addresses.removeLast();

    const QString folder = QFileInfo(file).absolutePath();
    // A folder made here is the user's alone.
    const bool folderThere = QFileInfo(folder).isDir();
    if (!folderThere
        && !(QDir().mkpath(folder)
             && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))) {
        qCWarning(lcBrowser, "the typed addresses cannot be kept: %s cannot be made", qUtf8Printable(folder));
        return false;
    }
    QSaveFile out(file);
    bool ok = out.open(QIODevice::WriteOnly) && out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    for (const QString &kept : std::as_const(addresses))
        ok = ok && out.write(kept.toUtf8() + '\n') >= 0;
    ok = ok && out.commit();
    if (!ok)
        qCWarning(lcBrowser, "the typed addresses were not written to %s: %s", qUtf8Printable(file),
                  qUtf8Printable(out.errorString()));
    return ok;
}

bool ClearTypedAddresses(const QString &file)
{
    if (!QFileInfo(file).exists() && !QFileInfo(file).isSymLink())
        return true;
    if (QFile::remove(file))
        return true;
    qCWarning(lcBrowser, "the typed addresses in %s could not be removed", qUtf8Printable(file));
    return false;
}

} // namespace tessivo
