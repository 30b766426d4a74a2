#include "korbelle/core/actions/RunEffect.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/PictureFiles.h"
#include "korbelle/core/Undo.h"
#include "platform/ui/Surface.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <algorithm>

namespace korbelle {

namespace {

// The process a run waits for.
QPointer<QProcess> running;
bool stopped = false;

QString WithoutExe(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

} // namespace

std::vector<Effect> ListEffects(const QString &folder)
{
    std::vector<Effect> effects;
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realFolder.isEmpty())
        return effects;
    const QDir dir(realFolder);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString real = entry.canonicalFilePath();
        const QFileInfo target(real);
        if (real.isEmpty() || !target.isFile() || !target.isExecutable()
            || QFileInfo(real).absolutePath() != realFolder)
            continue;
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        effects.push_back({entry.fileName(), EffectCaption(entry.fileName()), entry.absoluteFilePath()});
    }
    std::sort(effects.begin(), effects.end(), [](const Effect &a, const Effect &b) {
        const int order = a.fileName.compare(b.fileName, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName < b.fileName;
    });
    return effects;
}

QString EffectCaption(const QString &fileName)
{
    QString caption = WithoutExe(fileName);
    if (!caption.isEmpty())
        caption = caption.left(1).toUpper() + caption.mid(1);
    caption.replace(QLatin1String("&"), QLatin1String("&&"));
    return caption;
}

bool IsRotateEffect(const QString &fileName)
{
    return WithoutExe(fileName).compare(QLatin1String("rotate"), Qt::CaseInsensitive) == 0;
}

QString EffectPictureName(const QString &fileName)
{
    return WithoutExe(fileName) + QStringLiteral(".bmp");
}

EffectEnd RunEffectProgram(const QString &program, const QString &file)
{
    if (running)
        return EffectEnd::NotStarted;
    QProcess process;
    process.setProgram(program);
    process.setArguments({file});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop wait;
    bool failed = false;
    QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failed = true;
            wait.quit();
        }
    });
    running = &process;
    stopped = false;
    process.start();
    // The windows keep painting meanwhile; nothing polls.
    if (process.state() != QProcess::NotRunning || !failed)
        wait.exec();
    running = nullptr;
    if (failed)
        return EffectEnd::NotStarted;
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(-1);
    return stopped ? EffectEnd::Stopped : EffectEnd::Finished;
}

void StopRunningEffect()
{
    if (!running)
        return;
    stopped = true;
    QProcess *process = running;
    process->terminate();
    QTimer::singleShot(2000, process, [process] {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}

bool EffectRunning()
{
    return running != nullptr;
}

std::optional<QImage> ReadEffectResult(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    QImage picture;
    if (!LoadPictureIntoBox(file, picture))
        return std::nullopt;
    return picture;
}

void ApplyEffectResult(PictureDocument &doc, const QImage &result)
{
    TakeUndoCopy(doc, UndoCopy::Target);
    ui::Surface &layer = TargetLayer(doc);
    QImage pixels = layer.image().copy();
    {
        QPainter p(&pixels);
        p.drawImage(0, 0, result);
    }
    layer.setImage(pixels);
    doc.Dirty = true;
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
}

} // namespace korbelle
