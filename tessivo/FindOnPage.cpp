#include "tessivo/FindOnPage.h"

#include "tessivo/WebPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>

namespace tessivo {

FindOnPage::FindOnPage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindOnPage"));
    setWindowTitle(QStringLiteral(" Find"));
    setModal(false);
    FindText = new QLineEdit(this);
    FindText->setObjectName(QStringLiteral("FindText"));
    findButton = new QPushButton(QStringLiteral("Find Next"), this);
    findButton->setObjectName(QStringLiteral("findButton"));
    findButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    Result = new QLabel(this);
    Result->setObjectName(QStringLiteral("Result"));
    auto *row = new QHBoxLayout;
    row->addWidget(FindText, 1);
    row->addWidget(findButton);
    row->addWidget(closeButton);
    auto *column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(Result);
    connect(findButton, &QPushButton::clicked, this, &FindOnPage::findButton_Click);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(FindText, &QLineEdit::textChanged, this,
            [this](const QString &text) { findButton->setEnabled(!text.isEmpty()); });
    findButton->setEnabled(false);
    resize(360, sizeHint().height());
}

void FindOnPage::showFor(WebPage *page)
{
    m_page = page;
    show();
    raise();
    activateWindow();
    FindText->setFocus();
    FindText->selectAll();
}

void FindOnPage::findButton_Click()
{
    if (!m_page || FindText->text().isEmpty())
        return;
    QPointer<FindOnPage> self(this);
    m_page->enginePage()->findText(FindText->text(), {}, [self](const QWebEngineFindTextResult &result) {
        if (!self)
            return;
        self->m_matches = result.numberOfMatches();
        self->Result->setText(result.numberOfMatches() == 0
                                  ? QStringLiteral("Not found")
                                  : QStringLiteral("%1 of %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
    });
}

} // namespace tessivo
