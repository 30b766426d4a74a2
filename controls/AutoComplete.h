#pragma once
// A text box that completes what is typed: it holds a master list of texts
// (each with a 32-bit item datum), and while the user types, a list that
// opens below the box shows the master entries containing the typed text
// ("?", "*", "#" and "[set]" act as pattern characters). Choosing an entry
// puts it into the box and raises Click. The arrow button at the right shows
// the whole master list.
//
// Members that fail answer an Error (number and description) to the caller,
// as the control's errors 381 (bad index), 9 (index below 0) and 20000.
#include "platform/ui/Event.h"
#include "platform/ui/UserControl.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

class AutoComplete : public ui::UserControl {
    Q_OBJECT
public:
    struct Error {
        int Number = 0;
        QString Description;
        explicit operator bool() const { return Number != 0; }
    };

    explicit AutoComplete(QWidget *parent = nullptr);

    // Adds a text to the master list unless it is empty or already there
    // (compared without regard to case). An Item that is no text answers 13.
    Error AddItem(const QVariant &Item);
    // Adds every element of an array or collection (a QVariantList or a
    // QStringList), or nothing when one of them is no plain value.
    Error AddArrayOrCollection(const QVariant &List);
    // Adds every one of the values, or nothing when one is no plain value.
    Error AddItems(const QVariantList &Items);
    // Empties the master list, the shown list and the box.
    void Clear();
    void Refresh();
    Error RemoveItem(int Index);

    Colour BackColor() const { return m_backColour; }
    void setBackColor(Colour NewValue);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool NewValue);
    QFont Font() const;
    void setFont(const QFont &NewValue);
    Colour ForeColor() const { return m_foreColour; }
    void setForeColor(Colour NewValue);

    // The shown list.
    int ItemData(int Index, Error *error = nullptr) const;
    QString List(int Index, Error *error = nullptr) const;
    int ListCount() const;
    // The master list.
    int MasterItemData(int Item, Error *error = nullptr) const;
    Error setMasterItemData(int Item, int NewValue);
    QString MasterListValue(int Item, Error *error = nullptr) const;
    // Replaces a master text, or (one past the last) adds it.
    Error setMasterListValue(int Item, const QString &NewValue);
    int MasterListCount() const;

    QString Text() const;
    void setText(const QString &NewValue);
    int SelStart() const;
    void setSelStart(int NewValue);
    int SelLength() const;
    void setSelLength(int NewValue);
    QString SelText() const;
    void setSelText(const QString &NewValue);
    // The master index of the entry equal to the box's text; -1 for none.
    int SelectedItem() const;

    // Besides Click, DblClick, KeyDown, KeyUp and KeyPress of SurfaceWidget:
    ui::Event<> Change;
    ui::Event<> Scroll;

    // The inner controls.
    QLineEdit *textBox() const { return m_text; }
    QListWidget *listBox() const { return m_list; }
    QPushButton *arrowButton() const { return m_arrow; }
    bool listOpen() const;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;

private:
    friend class CompletingList;
    friend class CompletingText;

    void FilterList();
    void ShowAllEntries();
    void closeList();
    void ChooseListEntry();
    void arrowClicked();
    void layout();
    int SizeListHeight() const; // pixels
    void textKeyUp(int keyCode);
    void listGotFocus();
    void applyColours();
    // Makes the shown list hold exactly these entries, keeping the ones it has.
    void showEntries(const std::vector<std::pair<QString, int>> &entries);
    bool matches(const QString &entry, const QString &typed) const;

    QLineEdit *m_text;    // txtAutoComplete
    QListWidget *m_list;  // lstItems
    QPushButton *m_arrow; // ArrowButton
    QStringList m_masterTexts{QString()};
    std::vector<int> m_masterData{0};
    int m_chosenPosition = 0;
    int m_closedHeight = 0; // pixels; 0 until the first layout
    QString m_previousText;
    Colour m_backColour;
    Colour m_foreColour;
    bool m_enabled = true;
    bool m_inLayout = false;
};
