#include "tests/support/IconModules.h"

#include "tests/support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace support {

namespace {

bool run(const QString &folder, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " failed: " << process.readAll().constData()
                      << qPrintable(process.errorString());
        return false;
    }
    return true;
}

} // namespace

QColor IconGroupColour(int i)
{
    return QColor::fromHsv((i * 29) % 360, 255, 200);
}

QByteArray SolidIconFile(QColor colour)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return MakeIcoFile({{image, 32}});
}

bool ColourNear(QRgb pixel, QColor colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString MakeIconModule(const QString &folder, const QString &fileName, const QList<IconResource> &icons, PeKind kind)
{
    const QString prefix = kind == PeKind::Pe32Plus ? QStringLiteral("/usr/bin/x86_64-w64-mingw32-")
                                                    : QStringLiteral("/usr/bin/i686-w64-mingw32-");
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    QByteArray script;
    for (int i = 0; i < icons.size(); ++i) {
        const QString ico = QStringLiteral("%1_%2.ico").arg(stem).arg(i);
        QFile file(QDir(folder).filePath(ico));
        if (!file.open(QIODevice::WriteOnly) || file.write(icons[i].ico) != icons[i].ico.size()) {
            ADD_FAILURE() << "cannot write " << qPrintable(file.fileName());
            return QString();
        }
        script += icons[i].name.toLatin1() + " ICON \"" + ico.toLatin1() + "\"\n";
    }
    QFile rc(QDir(folder).filePath(stem + QStringLiteral(".rc")));
    if (!rc.open(QIODevice::WriteOnly) || rc.write(script) != script.size())
        return QString();
    rc.close();
    const QString object = stem + QStringLiteral(".o");
    if (!run(folder, prefix + QStringLiteral("windres"),
             {QStringLiteral("--preprocessor=cpp"), stem + QStringLiteral(".rc"), QStringLiteral("-O"),
              QStringLiteral("coff"), QStringLiteral("-o"), object}))
        return QString();
    QStringList link;
    if (!fileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        link << QStringLiteral("--dll");
    link << QStringLiteral("-e") << QStringLiteral("0") << QStringLiteral("-o") << fileName << object;
    if (!run(folder, prefix + QStringLiteral("ld"), link))
        return QString();
    return QDir(folder).filePath(fileName);
}

} // namespace support
