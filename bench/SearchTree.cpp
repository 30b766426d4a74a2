#include "bench/SearchTree.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

QString MixedCase(const QString &extension, int turn)
{
    switch (turn % 3) {
    case 0: return extension;
    case 1: return extension.toUpper();
    default: return extension.left(1).toUpper() + extension.mid(1);
    }
}

bool BuildSearchTree(const QString &root, const QStringList &wanted, const QStringList &others,
                     const QString &folderPattern, const QString &filePattern)
{
    int made = 0;
    for (int a = 0; a < 200; ++a) {
        for (int b = 0; b < 100; ++b) {
            const QString folder = folderPattern.arg(root).arg(a).arg(b);
            if (!QDir().mkpath(folder))
                return false;
            for (int f = 0; f < 10; ++f, ++made) {
                const QString extension = f == 0 ? MixedCase(wanted.at(made / 10 % wanted.size()), made / 10)
                                                 : others.at((a + b + f) % others.size());
                const QByteArray name = QFile::encodeName(filePattern.arg(folder).arg(f).arg(extension));
                const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                if (fd < 0)
                    return false;
                ::close(fd);
            }
        }
    }
    return true;
}

QStringList FindArguments(const QString &root, const QStringList &extensions)
{
    QStringList args{QStringLiteral("find"), root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("(")};
    for (qsizetype i = 0; i < extensions.size(); ++i) {
        if (i > 0)
            args << QStringLiteral("-o");
        args << QStringLiteral("-iname") << QStringLiteral("*.") + extensions.at(i);
    }
    args << QStringLiteral(")");
    return args;
}

TimerGaps::TimerGaps()
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_ticker, &QTimer::timeout, [this] {
        m_longestMs = std::max(m_longestMs, m_sinceTick.nsecsElapsed() / 1e6);
        m_sinceTick.restart();
    });
}

void TimerGaps::start()
{
    m_longestMs = 0;
    m_ticker.start(5);
    m_sinceTick.start();
}

double TimerGaps::stop()
{
    m_ticker.stop();
    return m_longestMs;
}

} // namespace bench
