#include "tests/support/DeliveredDataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace support {

bool MakeDeliveredDataFile(const QString &path, const QString &extraSql)
{
    QStringList arguments{path, QStringLiteral(DELIVERED_SCHEMA_SQL), QStringLiteral(DELIVERED_TOUR_SQL)};
    QTemporaryDir scratch;
    if (!extraSql.isEmpty()) {
        QFile extra(scratch.filePath(QStringLiteral("extra.sql")));
        if (!extra.open(QIODevice::WriteOnly) || extra.write(extraSql.toUtf8()) < 0)
            return false;
        arguments << extra.fileName();
    }
    QProcess tool;
    tool.start(QStringLiteral(MAKE_DATAFILE_TOOL), arguments);
    const bool ended = tool.waitForFinished(60000);
    EXPECT_TRUE(ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        << tool.readAllStandardError().toStdString();
    return ended && tool.exitCode() == 0 && QFileInfo(path).isFile();
}

} // namespace support
