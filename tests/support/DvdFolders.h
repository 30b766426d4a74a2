#pragma once
// Video DVDs authored for a test: MPEG-2 titles made by ffmpeg (PAL DVD)
// from a test pattern and a tone, put into a VIDEO_TS folder by dvdauthor.
#include <QString>
#include <vector>

namespace support {

struct DvdTitleSpec {
    double seconds = 6;
    // Chapter starts in seconds after the first (which starts at 0).
    std::vector<double> chapters;
    int toneHz = 440;
    // The test pattern ("testsrc", "smptebars", "rgbtestsrc").
    QString pattern = QStringLiteral("testsrc");
};

// The two titles of the tests: 6 s with chapters at 2 and 4 s, and 4 s.
std::vector<DvdTitleSpec> StandardDvdTitles();

// Authors the titles into `folder`/VIDEO_TS; false (and *error) when it
// cannot be made.
bool MakeDvdFolder(const QString &folder, const std::vector<DvdTitleSpec> &titles, QString *error = nullptr);

} // namespace support
