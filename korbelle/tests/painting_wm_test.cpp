// The paint program as its user meets it: the real executable under a window
// manager, driven by real input, its picture windows read back from the
// screen pixel by pixel.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString Executable = QStringLiteral(KORBELLE_EXECUTABLE);

// Where the design puts the controls used here, from the main window's inside:
// the pen button of the tool panel (from its top left corner) and the colour
// panel's R box (from its top right corner).
constexpr QPoint PenButton(48, 136);
constexpr QPoint RedBox(-19, 110);

// The side panels the child area lies between (975 and 2205 twips).
constexpr int LeftBarWidth = 65, RightBarWidth = 147;

QString writePicture(const support::TempProgramFolder &folder, const QString &name, QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder.filePath(name);
    return picture.save(path, "BMP") ? path : QString();
}

// The program on the desktop: its main window with the stored size and place.
class PaintProgram {
public:
    explicit PaintProgram(QSize mainSize = {638, 427})
    {
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
        // The outer size and place in twips (15 a pixel).
        SaveSetting(keys::KorbelleLeft, QStringLiteral("0"));
        SaveSetting(keys::KorbelleTop, QStringLiteral("0"));
        SaveSetting(keys::KorbelleWidth, QString::number((mainSize.width() + 2) * 15));
        SaveSetting(keys::KorbelleHeight, QString::number((mainSize.height() + 25) * 15));
        support::PrepareForDesktop(program);
    }
    bool start(const QStringList &arguments)
    {
        if (!program.start(arguments))
            return false;
        window = support::WaitForWindow(QStringLiteral("^ Korbelle$"));
        return !window.isEmpty() && support::WaitForActiveWindow(window);
    }
    // Hands a picture over as a second start does.
    bool open(const QString &picture)
    {
        support::ProgramProcess second(Executable, folder.path());
        support::PrepareForDesktop(second);
        return second.start({picture}) && second.waitForExit(20000);
    }
    QRect inside() const { return support::InnerGeometry(window); }
    // The child area between the tool panel and the colour panel, on the screen.
    QRect childArea() const
    {
        const QRect main = inside();
        return QRect(main.left() + LeftBarWidth, main.top(), main.width() - LeftBarWidth - RightBarWidth,
                     main.height());
    }

    support::TempProgramFolder folder;
    support::ProgramProcess program{Executable, folder.path()};
    QString window;
};

// The picture of the colour on the screen, once it shows there whole.
QRect waitForPicture(QRgb colour, QSize size)
{
    QRect found;
    support::WaitForScreen(QRect(), [&](const QImage &screen) {
        found = support::BoundsOfRgb(screen, colour);
        return found.size() == size;
    });
    return found;
}

int pixelsUnlike(const QImage &area, QRgb colour)
{
    return area.width() * area.height() - support::CountRgb(area, colour);
}

} // namespace

// A click with the pen after a number was typed into the colour panel makes
// a dot where it was made: the number box's leaving lets no release reach
// the paint area before its press, and undo takes back that dot alone.
TEST(KorbelleOnADesktop, APenClickAfterTypingANumberMakesADotThatUndoTakesBack)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    constexpr QRgb Paper = qRgb(200, 220, 240);
    PaintProgram run;
    const QString picture = writePicture(run.folder, QStringLiteral("paper.bmp"), {300, 200}, Paper);
    ASSERT_TRUE(run.start({picture})) << run.program.errorOutput().toStdString();
    const QRect paper = waitForPicture(Paper, {300, 200});
    ASSERT_EQ(paper.size(), QSize(300, 200));
    const QRect main = run.inside();

    support::Click(main.topLeft() + PenButton);
    const QPoint a = paper.topLeft() + QPoint(40, 40);
    const QPoint b = paper.topLeft() + QPoint(240, 150);
    support::Click(a);
    ASSERT_TRUE(support::WaitForScreen(QRect(a - QPoint(3, 3), QSize(7, 7)), [](const QImage &near) {
        return pixelsUnlike(near, Paper) > 0;
    })) << "the first click makes its dot";

    // A red of 200 typed into the R box and taken with Enter.
    support::Click(QPoint(main.right(), main.top()) + RedBox);
    for (const char *key : {"End", "BackSpace", "BackSpace", "BackSpace"})
        support::Keys(QString::fromLatin1(key));
    support::TypeText(QStringLiteral("200"));
    support::Keys(QStringLiteral("Return"));
    support::Click(b);
    ASSERT_TRUE(support::WaitForScreen(QRect(b - QPoint(3, 3), QSize(7, 7)), [](const QImage &near) {
        return pixelsUnlike(near, Paper) > 0;
    })) << "the second click makes its dot";
    support::Settle(300);
    support::SaveScreenSnapshot(QStringLiteral("korbelle-desktop-pen-dots"), paper);

    // Nothing between the two dots: no line from A to B.
    const QRect between(a + QPoint(10, 8), b - QPoint(10, 8));
    const QImage middle = support::GrabScreen(between);
    EXPECT_EQ(pixelsUnlike(middle, Paper), 0) << "a line was drawn from the first click to the second";
    const QImage dotB = support::GrabScreen(QRect(b - QPoint(3, 3), QSize(7, 7)));
    EXPECT_GT(support::CountRgb(dotB, qRgb(200, 0, 0)), 0) << "the second dot is in the colour typed";

    // Ctrl+Z takes back the second dot and nothing else.
    support::Keys(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(support::WaitForScreen(QRect(b - QPoint(3, 3), QSize(7, 7)), [](const QImage &near) {
        return pixelsUnlike(near, Paper) == 0;
    })) << "undo leaves the second dot";
    EXPECT_GT(pixelsUnlike(support::GrabScreen(QRect(a - QPoint(3, 3), QSize(7, 7))), Paper), 0)
        << "undo took the first dot too";
    EXPECT_EQ(pixelsUnlike(support::GrabScreen(between), Paper), 0);
    support::SaveScreenSnapshot(QStringLiteral("korbelle-desktop-pen-undone"), paper);
}

// Pictures opened one after another in a wide main window each open inside
// the child area, whole, not at its edge under the colour panel.
TEST(KorbelleOnADesktop, NewPictureWindowsOpenInsideTheChildArea)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    PaintProgram run(QSize(1270, 900));
    // Pictures nearly as large as a new picture window's view: a window that
    // reaches out of the area cuts its picture.
    // Four windows fill the area two by two; the fifth finds no free room.
    const QRgb colours[] = {qRgb(250, 60, 60), qRgb(60, 200, 60), qRgb(60, 60, 250), qRgb(230, 200, 40),
                            qRgb(200, 60, 200)};
    QStringList pictures;
    for (size_t i = 0; i < std::size(colours); ++i)
        pictures << writePicture(run.folder, QStringLiteral("p%1.bmp").arg(i), {420, 280}, colours[i]);
    ASSERT_TRUE(run.start({pictures.first()})) << run.program.errorOutput().toStdString();

    for (qsizetype i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0)
            ASSERT_TRUE(run.open(pictures[i]));
        // The newest window is the active one, on top of the others.
        const QRect shown = waitForPicture(colours[i], {420, 280});
        EXPECT_EQ(shown.size(), QSize(420, 280)) << "the new window's picture is cut";
        EXPECT_TRUE(run.childArea().contains(shown)) << "outside the child area";
    }
    support::SaveScreenSnapshot(QStringLiteral("korbelle-desktop-picture-windows"), run.inside());
}
