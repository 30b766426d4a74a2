#include "tessivo/InternetOptions.h"

#include "platform/settings/Settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace tessivo {

InternetOptions::InternetOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InternetOptions"));
    setWindowTitle(QStringLiteral(" Internet Options"));
    HomePage = new QLineEdit(GetSetting(keys::BrowserHomePage), this);
    HomePage->setObjectName(QStringLiteral("HomePage"));
    SearchPage = new QLineEdit(GetSetting(keys::BrowserSearchPage), this);
    SearchPage->setObjectName(QStringLiteral("SearchPage"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Home page:"), HomePage);
    form->addRow(QStringLiteral("Search page:"), SearchPage);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, sizeHint().height());
}

void InternetOptions::accept()
{
    SaveSetting(keys::BrowserHomePage, HomePage->text().trimmed());
    SaveSetting(keys::BrowserSearchPage, SearchPage->text().trimmed());
    QDialog::accept();
}

} // namespace tessivo
