#pragma once
// The browser's " Internet Options": its home page and its search page,
// kept in the settings "BrowserHomePage" and "BrowserSearchPage". OK stores
// both; Cancel nothing. It starts no program of the system's.
#include <QDialog>

class QLineEdit;

namespace tessivo {

class InternetOptions : public QDialog {
    Q_OBJECT
public:
    explicit InternetOptions(QWidget *parent = nullptr);

    QLineEdit *HomePage;
    QLineEdit *SearchPage;

    void accept() override;
};

} // namespace tessivo
