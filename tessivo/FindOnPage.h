#pragma once
// The browser's " Find" dialog over a page: a text box, "Find Next" and
// "Close". Each Find Next looks for the text's next occurrence on the page
// (from the top again after the last one); the page marks it.
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessivo {

class WebPage;

class FindOnPage : public QDialog {
    Q_OBJECT
public:
    explicit FindOnPage(QWidget *parent = nullptr);

    QLineEdit *FindText;
    QPushButton *findButton;
    QPushButton *closeButton;
    // "n of m" after a search, "Not found" when there is none.
    QLabel *Result;

    // Shown over this page, its text selected.
    void showFor(WebPage *page);
    void findButton_Click();
    // The number of matches the last search found (-1 before any).
    int lastMatches() const { return m_matches; }

private:
    QPointer<WebPage> m_page;
    int m_matches = -1;
};

} // namespace tessivo
