#pragma once
// The about box of the three programs: name, version and description,
// links to the maker's web site and contact address, and a button that
// starts the desktop's system-information program. Not modal; Esc, OK or a
// switch to another window of the program closes it.
#include "platform/ui/Form.h"

#include <QStringList>
#include <QUrl>
#include <memory>

class QPushButton;

namespace ui {
class LabelControl;
}

class frmAbout : public ui::Form {
    Q_OBJECT
public:
    frmAbout();
    ~frmAbout() override;

    std::unique_ptr<ui::LabelControl> lblTitle;
    std::unique_ptr<ui::LabelControl> lblVersion;
    std::unique_ptr<ui::LabelControl> lblDescription;
    std::unique_ptr<ui::LabelControl> lblDisclaimer;
    std::unique_ptr<ui::LabelControl> EmailLink;
    std::unique_ptr<ui::LabelControl> Label1;
    std::unique_ptr<ui::LabelControl> WebLink;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

    // Starts the system-information program, or says that there is none.
    void StartSysInfo();

    // The new message the e-mail link opens: the contact address, and the
    // program's title and version as subject, percent-encoded.
    QUrl EmailAddress() const;
    // The web link's address; empty unless it is an http or https address.
    QUrl WebAddress() const;

    void EmailLink_Click();
    void WebLink_Click();

    // The program and arguments of the system-information program: the
    // setting when there is one, else the first known one installed; empty
    // when there is none.
    static QStringList SystemInfoProgram();

protected:
    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void hover(const QString &tip);
};

// The program's about box, created on first use.
frmAbout &AboutBox();
// The about box while there is one, else null (never makes it).
frmAbout *ExistingAboutBox();
// Drops the program's about box (after OK); the next use makes a new one.
void ReleaseAboutBox();
