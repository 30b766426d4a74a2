#include "korbelle/KeptDialog.h"

#include "common/ProgramVariables.h"
#include "korbelle/PaintModule.h"

#include <QBoxLayout>
#include <QPushButton>

namespace korbelle {

std::array<QPushButton *, 2> KeptDialog::AddOkCancel(QBoxLayout *layout, const std::function<void(int)> &click)
{
    auto *row = new QHBoxLayout;
    std::array<QPushButton *, 2> buttons{new QPushButton(QStringLiteral("Cancel"), this),
                                         new QPushButton(QStringLiteral("&OK"), this)};
    for (int i : {1, 0}) {
        buttons[i]->setObjectName(QStringLiteral("Command1"));
        buttons[i]->setProperty("index", i);
        connect(buttons[i], &QPushButton::clicked, this, [click, i] { click(i); });
        row->addWidget(buttons[i]);
    }
    buttons[1]->setDefault(true);
    layout->addLayout(row);
    return buttons;
}

void KeptDialog::CloseDialog()
{
    if (ProgramClosing)
        Unload();
    else
        Hide();
    GiveMainWindowBack();
}

void KeptDialog::GiveMainWindowBack()
{
    if (ui::Form *main = MainWindow()) {
        main->setEnabled(true);
        main->activateWindow();
        main->setFocus();
    }
}

void KeptDialog::Form_QueryUnload(int &cancel, int)
{
    if (!ProgramClosing) {
        cancel = 1;
        CloseDialog();
    }
}

void KeptDialog::Form_Unload(int &)
{
    GiveMainWindowBack();
}

} // namespace korbelle
