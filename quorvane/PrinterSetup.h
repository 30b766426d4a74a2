#pragma once
// The print dialog " Print Picture", shown modally: the printers (the
// system's default printer first, then the others, then "PDF File" with a
// box for the file's name), the number of copies (1 to 99), OK and Cancel.
// OK (also Enter in the copies box) loads PrintFilePath's picture and prints
// it centred on the page, fitted with its proportions kept, in landscape
// when it is wider than high; a page per copy where the printer makes no
// copies of its own (a PDF file). A failure says so and the dialog stays.
#include "platform/ui/Form.h"

#include <QImage>
#include <memory>

class Ciferra;
class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace ui {
class LabelControl;
}

namespace quorvane {

// Prints `picture` on `printer` (already set to its target), `copies` times:
// orientation by the picture, fitted and centred on the printable area.
// False when the printer cannot be opened or a page cannot be added.
bool PrintPicture(const QImage &picture, QPrinter &printer, int copies);

class PrinterSetup : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 5100;
    static constexpr int DesignHeight = 2145;
    // The entry of the printer list that writes a PDF file.
    static const QString PdfFileEntry;

    PrinterSetup();
    ~PrinterSetup() override;

    std::unique_ptr<ui::LabelControl> PrinterLabel, FileLabel, CopiesLabel;
    QComboBox *PrinterList;
    QLineEdit *PdfFileName;
    Ciferra *Ciferra1;
    QPushButton *okButton, *cancelButton;

    void Form_Activate() override;
    void okButton_Click();
    void cancelButton_Click();
    void PrinterList_Click();

    // The copies asked for, clamped to 1-99.
    int Copies() const;
    // The last printing went through (the dialog then closed).
    bool Printed() const { return m_printed; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    bool m_printed = false;
};

} // namespace quorvane
