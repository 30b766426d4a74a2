#pragma once
// Delivered data files of a test's own, made as the build makes
// build/bin/Quorvane.QVD: by its own tool, from the delivered SQL
// (data/Quorvane.sql, data/TourText.sql), and then from `extraSql`, as a
// later version of the programs would deliver it (another table, other
// tour text).
#include <QString>

namespace support {

// Makes (or replaces) the delivered file `path`; false, with the tool's
// words in the running test's failure, when the tool failed.
bool MakeDeliveredDataFile(const QString &path, const QString &extraSql = QString());

} // namespace support
