// The print dialog printing to a PDF file, read back with pdfinfo and
// pdftoppm: pages per copy, landscape for a wide picture, the colour blocks
// where the picture was placed; the refusals (a picture that cannot be
// read, a file that cannot be written) that keep the dialog open; the copies
// clamped; its keys.
#include "common/Paths.h"
#include "controls/Ciferra.h"
#include "quorvane/PrinterSetup.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const support::Quadrants Blocks = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255), QColor(0, 0, 0)};

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `page` of the PDF at 30 dots an inch.
QImage RenderPage(const QString &pdf, int page, const QString &folder)
{
    const QString stem = folder + QStringLiteral("/page");
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The box of the pixels that are not (nearly) white.
QRect InkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 600)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

bool Near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
           && std::abs(a.blue() - b.blue()) < 40;
}

class PrinterSetupTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    support::RecordedMessages messages;
    support::RecordedKeys keys;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        LoadExtensionLists();
    }

    QString picture(const QString &name, QSize size)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(support::QuadrantPicture(size, Blocks).save(path));
        return path;
    }

    // The dialog for PrintFilePath, set to write `pdf` with `copies`.
    std::unique_ptr<quorvane::PrinterSetup> open(const QString &pdf, int copies = 1)
    {
        auto dialog = std::make_unique<quorvane::PrinterSetup>();
        dialog->Load();
        dialog->PrinterList->setCurrentText(quorvane::PrinterSetup::PdfFileEntry);
        dialog->PdfFileName->setText(pdf);
        dialog->Ciferra1->setValue(copies);
        return dialog;
    }
};

} // namespace

TEST_F(PrinterSetupTest, PrintsAPagePerCopyTurnedAndCentredWithTheBlocksInPlace)
{
    struct Case {
        QSize picture;
        int copies;
        bool landscape;
    };
    for (const Case &c : {Case{{400, 200}, 1, true}, Case{{400, 200}, 2, true}, Case{{150, 300}, 1, false}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2, %3 copies")
                         .arg(c.picture.width())
                         .arg(c.picture.height())
                         .arg(c.copies)
                         .toStdString());
        PrintFilePath = picture(QStringLiteral("blocks.png"), c.picture);
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        QFile::remove(pdf);
        // Shown as the file commands show it: modal, OK pressed from inside.
        auto dialog = std::make_unique<quorvane::PrinterSetup>();
        QTimer::singleShot(0, [&] {
            dialog->PrinterList->setCurrentText(quorvane::PrinterSetup::PdfFileEntry);
            dialog->PdfFileName->setText(pdf);
            dialog->Ciferra1->setValue(c.copies);
            if (c.copies == 2)
                support::SaveSnapshot(dialog.get(), QStringLiteral("quorvane_printersetup"));
            dialog->okButton->click();
        });
        dialog->Show(true);
        EXPECT_TRUE(dialog->Printed());
        EXPECT_FALSE(dialog->isLoaded());
        EXPECT_TRUE(messages.prompts().isEmpty()) << messages.prompts().join(QLatin1Char('|')).toStdString();

        const support::PdfFacts facts = support::ReadPdf(pdf);
        EXPECT_EQ(facts.pages, c.copies);
        EXPECT_EQ(facts.pageSize.width() > facts.pageSize.height(), c.landscape);
        for (int page = 1; page <= c.copies; ++page) {
            const QImage shown = RenderPage(pdf, page, folder.path());
            ASSERT_FALSE(shown.isNull());
            const QRect box = InkBox(shown);
            // Fitted with its proportions and centred on the page.
            EXPECT_NEAR(double(box.width()) / box.height(), double(c.picture.width()) / c.picture.height(), 0.05);
            EXPECT_NEAR(box.center().x(), shown.width() / 2.0, 3);
            EXPECT_NEAR(box.center().y(), shown.height() / 2.0, 3);
            EXPECT_GT(box.width(), shown.width() / 2);
            const int qx = box.width() / 4, qy = box.height() / 4;
            const QPoint probes[] = {box.topLeft() + QPoint(qx, qy), box.topRight() + QPoint(-qx, qy),
                                     box.bottomLeft() + QPoint(qx, -qy), box.bottomRight() + QPoint(-qx, -qy)};
            for (int q = 0; q < 4; ++q)
                EXPECT_TRUE(Near(shown.pixelColor(probes[q]), Blocks[q]))
                    << "quadrant " << q << " shows " << shown.pixelColor(probes[q]).name().toStdString();
        }
    }
}

TEST_F(PrinterSetupTest, RefusalsSayWhyAndKeepTheDialogOpen)
{
    const QString good = picture(QStringLiteral("blocks.png"), {200, 100});
    support::WriteFile(folder.filePath(QStringLiteral("broken.jpg")), "not a picture");
    support::WriteFile(folder.filePath(QStringLiteral("empty.png")), QByteArray());
    support::WriteFile(folder.filePath(QStringLiteral("afile")), "x");
    const QString invalid = QStringLiteral("An invalid picture cannot be selected for printing");
    const QString failed = QStringLiteral("The picture could not be printed.");
    struct Case {
        QString picture, pdf, message;
    };
    const Case cases[] = {
        {folder.filePath(QStringLiteral("broken.jpg")), folder.filePath(QStringLiteral("a.pdf")), invalid},
        {folder.filePath(QStringLiteral("empty.png")), folder.filePath(QStringLiteral("a.pdf")), invalid},
        {folder.filePath(QStringLiteral("gone.png")), folder.filePath(QStringLiteral("a.pdf")), invalid},
        {good, folder.filePath(QStringLiteral("missing/a.pdf")), failed},
        {good, folder.filePath(QStringLiteral("afile/a.pdf")), failed},
        {good, QString(), failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture.toStdString() + " -> " + c.pdf.toStdString());
        messages.clear();
        PrintFilePath = c.picture;
        auto dialog = open(c.pdf);
        dialog->okButton->click();
        EXPECT_EQ(messages.prompts(), QStringList{c.message});
        EXPECT_TRUE(dialog->isLoaded());
        EXPECT_FALSE(dialog->Printed());
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("a.pdf"))));
        dialog->Unload();
    }

    QString whyNot;
    const auto mount = support::PrivateTmpfs::Mount(1 << 20, &whyNot);
    if (!mount || !mount->setReadOnly(true))
        GTEST_SKIP() << "no read-only folder here: " << whyNot.toStdString();
    messages.clear();
    PrintFilePath = good;
    auto dialog = open(mount->filePath(QStringLiteral("a.pdf")));
    dialog->okButton->click();
    EXPECT_EQ(messages.prompts(), QStringList{failed});
    EXPECT_TRUE(dialog->isLoaded());
    dialog->Unload();
}

TEST_F(PrinterSetupTest, ListsThePdfFileLastClampsTheCopiesAndSharesItsKeys)
{
    PrintFilePath = picture(QStringLiteral("blocks.png"), {200, 100});
    auto dialog = std::make_unique<quorvane::PrinterSetup>();
    dialog->Load();
    dialog->PrinterList->setCurrentText(quorvane::PrinterSetup::PdfFileEntry);
    const QComboBox *list = dialog->PrinterList;
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->itemText(list->count() - 1), quorvane::PrinterSetup::PdfFileEntry);
    EXPECT_EQ(dialog->PdfFileName->text(), QDir::homePath() + QStringLiteral("/blocks.pdf"));
    EXPECT_TRUE(dialog->PdfFileName->isEnabled());

    for (const auto &[typed, copies] : {std::pair{"0", 1}, {"", 1}, {"100", 99}, {"7", 7}, {"99", 99}}) {
        dialog->Ciferra1->textBox()->setText(QString::fromLatin1(typed));
        EXPECT_EQ(dialog->Copies(), copies) << typed;
    }

    // Enter in the copies box prints.
    const QString pdf = folder.filePath(QStringLiteral("enter.pdf"));
    dialog->PdfFileName->setText(pdf);
    dialog->Ciferra1->setValue(1);
    dialog->Show();
    dialog->Ciferra1->textBox()->setFocus();
    QTest::keyClick(dialog->Ciferra1->textBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog->Printed());
    EXPECT_EQ(support::ReadPdf(pdf).pages, 1);

    dialog = open(pdf);
    dialog->Show();
    QTest::keyClick(dialog->okButton, Qt::Key_F2);
    QTest::keyClick(dialog->okButton, Qt::Key_Escape);
    EXPECT_EQ(keys.keys,
              (QStringList{QStringLiteral("PrinterSetup 113 0 1 0"), QStringLiteral("PrinterSetup 27 0 1 0")}));
    dialog->Unload();
}
