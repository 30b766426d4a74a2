#include "controls/AutoComplete.h"
#include "controls/LikePattern.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList shown(const AutoComplete &ac)
{
    QStringList list;
    for (int i = 0; i < ac.ListCount(); ++i)
        list << ac.List(i);
    return list;
}

class AutoCompleteTest : public ::testing::Test {
protected:
    AutoCompleteTest()
    {
        host.resize(300, 250);
        ac = new AutoComplete(&host);
        ac->initNew();
        ac->move(10, 10);
        host.show();
        QApplication::setActiveWindow(&host);
        ac->textBox()->setFocus();
    }
    void fill(const QStringList &texts)
    {
        for (const QString &t : texts)
            ac->AddItem(t);
    }
    // Puts a text into the box and releases a key there, which filters the list.
    void typed(const QString &text, Qt::Key release = Qt::Key_End)
    {
        ac->setText(text);
        QTest::keyClick(ac->textBox(), release);
    }
    QWidget host;
    AutoComplete *ac;
};

TEST_F(AutoCompleteTest, TheListFollowsTheTyping)
{
    for (bool capitals : {false, true}) {
        SCOPED_TRACE(capitals);
        ac->Clear();
        fill({QStringLiteral("apple pie"), QStringLiteral("banana"), QStringLiteral("pineapple")});
        QLineEdit *box = ac->textBox();
        const QStringList all = {QStringLiteral("apple pie"), QStringLiteral("banana"), QStringLiteral("pineapple")};
        QTest::keyClick(box, capitals ? 'A' : 'a');
        EXPECT_EQ(box->text(), capitals ? QStringLiteral("A") : QStringLiteral("a"));
        EXPECT_EQ(shown(*ac), all);
        EXPECT_TRUE(ac->listOpen());
        QTest::keyClick(box, capitals ? 'P' : 'p');
        EXPECT_EQ(shown(*ac), (QStringList{QStringLiteral("apple pie"), QStringLiteral("pineapple")}));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(shown(*ac), all);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(ac->ListCount(), 0);
        EXPECT_FALSE(ac->listOpen());
        EXPECT_EQ(ac->height(), twips::toPixelsY(315));
    }
}

TEST_F(AutoCompleteTest, TypedCharactersActAsPatterns)
{
    fill({QStringLiteral("apple pie"), QStringLiteral("route 66"), QStringLiteral("banana"), QStringLiteral("a[b]c"),
          QStringLiteral("Bandana 7")});
    struct Case {
        const char *typed;
        QStringList want;
    };
    const Case cases[] = {
        {"?", {"apple pie", "route 66", "banana", "a[b]c", "Bandana 7"}},
        {"#", {"route 66", "Bandana 7"}},
        {"b?n", {"banana", "Bandana 7"}},
        {"[!a]an", {"banana", "Bandana 7"}},
        {"p*e", {"apple pie"}},
        {"[q-s]ou", {"route 66"}},
        {"[0-9] ", {}},
        // No valid pattern: taken as it stands.
        {"a[b", {"a[b]c"}},
        {"[", {"a[b]c"}},
        {"xyz", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typed(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(*ac), c.want);
        EXPECT_EQ(ac->listOpen(), !c.want.isEmpty());
    }
}

TEST(LikeMatch, PatternCharacters)
{
    struct Case {
        const char *text, *pattern;
        std::optional<bool> want;
    };
    const Case cases[] = {
        {"abc", "abc", true},
        {"ABC", "abc", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abc", "a*", true},
        {"a", "a*", true},
        {"xaybz", "*a*b*", true},
        {"ab", "*b*a*", false},
        {"a1", "a#", true},
        {"ab", "a#", false},
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"d", "[!abc]", true},
        {"m", "[a-z]", true},
        {"M", "[a-z]", true},
        {"-", "[a-]", true},
        {"ab", "a[]b", true},
        {"a[", "a[", std::nullopt},
        {"a", "[z-a]", std::nullopt},
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"", "*", true},
        {"", "?", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LikeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.want)
            << c.text << " like " << c.pattern;
    EXPECT_EQ(LikeMatch(QStringLiteral("ABC"), QStringLiteral("abc"), false), false);
}

TEST_F(AutoCompleteTest, DownMovesIntoTheListAndEnterChoosesTheEntry)
{
    fill({QStringLiteral("apple pie"), QStringLiteral("banana"), QStringLiteral("pineapple")});
    ac->setMasterItemData(2, 77);
    int clicks = 0;
    ac->Click.connect([&] {
        ++clicks;
        EXPECT_FALSE(ac->listOpen());
    });
    typed(QStringLiteral("pine"));
    QTest::keyClick(ac->textBox(), Qt::Key_Down);
    ASSERT_TRUE(ac->listOpen());
    EXPECT_TRUE(ac->listBox()->hasFocus());
    EXPECT_EQ(ac->listBox()->currentRow(), 0);
    EXPECT_EQ(ac->ItemData(0), 77);
    support::SaveSnapshot(&host, QStringLiteral("autocomplete_open"));
    QTest::keyClick(ac->listBox(), Qt::Key_Return);
    EXPECT_EQ(ac->Text(), QStringLiteral("pineapple"));
    EXPECT_FALSE(ac->listOpen());
    EXPECT_EQ(ac->ListCount(), 0);
    EXPECT_TRUE(ac->textBox()->hasFocus());
    EXPECT_EQ(ac->SelStart(), 0);
    EXPECT_EQ(ac->SelLength(), 9);
    EXPECT_EQ(ac->SelText(), QStringLiteral("pineapple"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ac->SelectedItem(), 2);

    // Any key but Enter reopens the list with the entries holding the chosen text.
    QTest::keyClick(ac->textBox(), Qt::Key_Left);
    EXPECT_EQ(shown(*ac), QStringList{QStringLiteral("pineapple")});
    QTest::keyClick(ac->textBox(), Qt::Key_Return);
    EXPECT_FALSE(ac->listOpen());
}

TEST_F(AutoCompleteTest, AMouseReleaseOverTheListChoosesTheEntryUnderIt)
{
    fill({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    typed(QStringLiteral("t"));
    ASSERT_EQ(ac->ListCount(), 2);
    QListWidget *list = ac->listBox();
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(ac->Text(), QStringLiteral("three"));
    EXPECT_FALSE(ac->listOpen());
}

TEST_F(AutoCompleteTest, TheArrowButtonShowsAndHidesTheWholeList)
{
    QPushButton *arrow = ac->arrowButton();
    arrow->click();
    EXPECT_FALSE(ac->listOpen());
    EXPECT_TRUE(ac->textBox()->hasFocus());

    fill({QStringLiteral("apple pie"), QStringLiteral("banana"), QStringLiteral("pineapple")});
    arrow->click();
    EXPECT_EQ(ac->ListCount(), 3);
    EXPECT_TRUE(ac->listBox()->hasFocus());
    EXPECT_EQ(ac->listBox()->currentRow(), 0);
    arrow->click();
    EXPECT_FALSE(ac->listOpen());
    EXPECT_TRUE(ac->textBox()->hasFocus());

    // Typing with the whole list open leaves the matching entries, each once.
    arrow->click();
    ac->textBox()->setFocus();
    QTest::keyClick(ac->textBox(), Qt::Key_P);
    EXPECT_EQ(shown(*ac), (QStringList{QStringLiteral("apple pie"), QStringLiteral("pineapple")}));
}

TEST_F(AutoCompleteTest, ItsHeightFollowsTheList)
{
    EXPECT_EQ(ac->width(), twips::toPixelsX(1215));
    EXPECT_EQ(ac->height(), twips::toPixelsY(315));
    for (int i = 0; i < 9; ++i)
        ac->AddItem(QStringLiteral("entry %1").arg(i));
    struct Case {
        const char *typed;
        int rows;
    };
    const Case cases[] = {{"entry 3", 1}, {"entry [1-3]", 3}, {"entry", 7}};
    for (const Case &c : cases) {
        typed(QString::fromUtf8(c.typed));
        const int row = ac->listBox()->sizeHintForRow(0);
        const int list = twips::toPixelsY(15.0 * row * c.rows + 125);
        EXPECT_EQ(ac->listBox()->height(), list) << c.typed;
        EXPECT_EQ(ac->height(), ac->textBox()->height() + list) << c.typed;
        EXPECT_EQ(ac->listBox()->y(), ac->textBox()->height());
        EXPECT_EQ(ac->listBox()->width(), ac->width());
    }
    EXPECT_EQ(ac->ListCount(), 9);
    EXPECT_EQ(ac->textBox()->width(), ac->width() - twips::toPixelsX(285));
    EXPECT_EQ(ac->arrowButton()->x(), ac->textBox()->width());
    typed(QString());
    EXPECT_EQ(ac->height(), twips::toPixelsY(315));
    EXPECT_EQ(ac->textBox()->height(), twips::toPixelsY(315));
}

TEST_F(AutoCompleteTest, TheListClosesWhenTheFocusLeavesOrTheBoxIsClicked)
{
    QLineEdit other(&host);
    other.move(10, 200);
    other.show();
    fill({QStringLiteral("alpha"), QStringLiteral("beta")});
    typed(QStringLiteral("a"));
    ASSERT_TRUE(ac->listOpen());
    QTest::keyClick(ac->textBox(), Qt::Key_Down);
    EXPECT_TRUE(ac->listOpen()); // the focus moved within the control
    other.setFocus();
    EXPECT_FALSE(ac->listOpen());
    EXPECT_EQ(ac->ListCount(), 0);

    ac->textBox()->setFocus();
    typed(QStringLiteral("a"));
    ASSERT_TRUE(ac->listOpen());
    QTest::mouseClick(ac->textBox(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(ac->listOpen());
}

TEST_F(AutoCompleteTest, HostsSeeAndChangeTheKeys)
{
    fill({QStringLiteral("alpha"), QStringLiteral("beta")});
    QStringList events;
    ac->KeyDown.connect([&](int &code, int &) { events << QStringLiteral("down %1").arg(code); });
    ac->KeyPress.connect([&](int &ascii) {
        events << QStringLiteral("press %1").arg(ascii);
        if (ascii == 13 || ascii == 'x')
            ascii = 0;
    });
    ac->KeyUp.connect([&](int &code, int &) {
        // The control has filtered the list before the host hears the key.
        events << QStringLiteral("up %1 shown %2").arg(code).arg(ac->ListCount());
    });
    int changes = 0;
    ac->Change.connect([&] { ++changes; });
    QTest::keyClick(ac->textBox(), Qt::Key_A);
    QTest::keyClick(ac->textBox(), Qt::Key_X);
    QTest::keyClick(ac->textBox(), Qt::Key_Return);
    EXPECT_EQ(ac->Text(), QStringLiteral("a"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("down 65"), QStringLiteral("press 97"), QStringLiteral("up 65 shown 2"),
                           QStringLiteral("down 88"), QStringLiteral("press 120"), QStringLiteral("up 88 shown 2"),
                           QStringLiteral("down 13"), QStringLiteral("press 13"), QStringLiteral("up 13 shown 0")}));
    ac->setText(QStringLiteral("b"));
    EXPECT_EQ(changes, 2);
}

TEST_F(AutoCompleteTest, TheMasterList)
{
    EXPECT_EQ(ac->MasterListCount(), 0);
    ac->AddItem(QStringLiteral("Alpha"));
    EXPECT_EQ(ac->MasterListCount(), 1);
    EXPECT_EQ(ac->MasterListValue(0), QStringLiteral("Alpha"));
    ac->AddItem(QStringLiteral("ALPHA"));
    ac->AddItem(QString());
    ac->AddItem(42);
    ac->AddItem(true);
    EXPECT_EQ(ac->MasterListCount(), 3);
    EXPECT_EQ(ac->MasterListValue(0), QStringLiteral("Alpha"));
    EXPECT_EQ(ac->MasterListValue(1), QStringLiteral("42"));
    EXPECT_EQ(ac->MasterListValue(2), QStringLiteral("True"));
    ac->setText(QStringLiteral("alpha"));
    EXPECT_EQ(ac->SelectedItem(), 0);
    ac->setText(QStringLiteral("gamma"));
    EXPECT_EQ(ac->SelectedItem(), -1);

    // One past the last adds; an existing index is replaced, duplicates and all.
    EXPECT_FALSE(ac->setMasterListValue(3, QStringLiteral("delta")));
    EXPECT_EQ(ac->MasterListCount(), 4);
    EXPECT_FALSE(ac->setMasterListValue(1, QStringLiteral("delta")));
    ac->setMasterItemData(3, 9);
    EXPECT_EQ(ac->MasterItemData(3), 9);
    EXPECT_EQ(ac->MasterItemData(1), 0);

    // The same text twice: the one at the position chosen last, else the first.
    ac->setText(QStringLiteral("Delta"));
    EXPECT_EQ(ac->SelectedItem(), 1);
    typed(QStringLiteral("delta"));
    ASSERT_EQ(shown(*ac), QStringList{QStringLiteral("delta")});
    EXPECT_EQ(ac->ItemData(0), 0); // the first of the two
    ac->setMasterListValue(3, QStringLiteral("Delta"));
    ac->setMasterListValue(0, QStringLiteral("x"));

    // Removing leaves the shown list as it is.
    ac->setMasterListValue(2, QStringLiteral("keep"));
    typed(QStringLiteral("e"));
    const QStringList before = shown(*ac);
    EXPECT_FALSE(ac->RemoveItem(1));
    EXPECT_EQ(shown(*ac), before);
    EXPECT_EQ(ac->MasterListCount(), 3);
    EXPECT_EQ(ac->MasterListValue(1), QStringLiteral("keep"));
    EXPECT_EQ(ac->MasterItemData(2), 9);

    ac->Clear();
    EXPECT_EQ(ac->MasterListCount(), 0);
    EXPECT_EQ(ac->ListCount(), 0);
    EXPECT_EQ(ac->Text(), QString());
    ac->AddItem(QStringLiteral("new"));
    EXPECT_EQ(ac->MasterListValue(0), QStringLiteral("new"));

    // Removing the only entry leaves the empty master list, ready for the next.
    EXPECT_FALSE(ac->RemoveItem(0));
    EXPECT_EQ(ac->MasterListCount(), 0);
    EXPECT_EQ(ac->MasterListValue(0), QString());
    EXPECT_FALSE(ac->RemoveItem(0));
    ac->AddItem(QStringLiteral("again"));
    EXPECT_EQ(ac->MasterListCount(), 1);
    EXPECT_EQ(ac->MasterListValue(0), QStringLiteral("again"));
}

TEST_F(AutoCompleteTest, BadIndexesAnswerTheirErrorNumbers)
{
    fill({QStringLiteral("a"), QStringLiteral("b")});
    typed(QStringLiteral("a"));
    ASSERT_EQ(ac->ListCount(), 1);
    auto number = [](auto call) {
        AutoComplete::Error e;
        call(&e);
        return e.Number;
    };
    EXPECT_EQ(number([&](auto *e) { ac->List(1, e); }), 381);
    EXPECT_EQ(number([&](auto *e) { ac->List(-1, e); }), 381);
    EXPECT_EQ(number([&](auto *e) { ac->ItemData(1, e); }), 381);
    EXPECT_EQ(number([&](auto *e) { ac->List(0, e); }), 0);
    EXPECT_EQ(number([&](auto *e) { ac->MasterItemData(2, e); }), 381);
    EXPECT_EQ(number([&](auto *e) { ac->MasterItemData(-1, e); }), 381);
    EXPECT_EQ(ac->setMasterItemData(2, 1).Number, 381);
    EXPECT_EQ(number([&](auto *e) { ac->MasterListValue(2, e); }), 381);
    EXPECT_EQ(number([&](auto *e) { ac->MasterListValue(-1, e); }), 9);
    EXPECT_EQ(ac->setMasterListValue(3, QStringLiteral("c")).Number, 381);
    EXPECT_EQ(ac->setMasterListValue(-1, QStringLiteral("c")).Number, 9);
    EXPECT_EQ(ac->RemoveItem(2).Number, 381);
    EXPECT_EQ(ac->RemoveItem(-1).Number, 9);
    EXPECT_EQ(ac->MasterListCount(), 2);
}

TEST_F(AutoCompleteTest, ListsOfItemsAreAddedWholeOrNotAtAll)
{
    QObject object;
    struct Case {
        const char *name;
        QVariant list;
        int number;
        const char *description;
        int count;
    };
    const Case cases[] = {
        {"plain text", QStringLiteral("one"), 20000, "Expected: Array or Collection", 0},
        {"a number", 5, 20000, "Expected: Array or Collection", 0},
        {"an object inside", QVariantList{QStringLiteral("one"), QVariant::fromValue(&object)}, 20000,
         "An invalid element is present in the list", 0},
        {"an array inside", QVariantList{QStringLiteral("one"), QVariantList{1, 2}}, 20000,
         "An invalid element is present in the list", 0},
        {"a null inside", QVariantList{QStringLiteral("one"), QVariant()}, 20000,
         "An invalid element is present in the list", 0},
        {"values", QVariantList{QStringLiteral("one"), 2, QString(), QStringLiteral("ONE"), 3.5}, 0, "", 3},
        {"texts", QStringList{QStringLiteral("x"), QStringLiteral("y")}, 0, "", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ac->Clear();
        const AutoComplete::Error e = ac->AddArrayOrCollection(c.list);
        EXPECT_EQ(e.Number, c.number);
        EXPECT_EQ(e.Description, QString::fromUtf8(c.description));
        EXPECT_EQ(ac->MasterListCount(), c.count);
    }
    ac->Clear();
    EXPECT_EQ(ac->AddItems({QStringLiteral("p"), 1, QVariant::fromValue(&object)}).Number, 20000);
    EXPECT_EQ(ac->MasterListCount(), 0);
    EXPECT_FALSE(ac->AddItems({QStringLiteral("p"), 1, QStringLiteral("P")}));
    EXPECT_EQ(ac->MasterListCount(), 2);
    EXPECT_EQ(ac->MasterListValue(1), QStringLiteral("1"));
}

TEST(AutoCompleteProperties, StoredPropertiesAndTheirNotices)
{
    QWidget host;
    AutoComplete ac(&host);
    ac.initNew();
    QStringList notices;
    ac.PropertyChangedNotice.connect([&](const QString &key) { notices << key; });

    PropertyBag fresh;
    ac.save(fresh);
    EXPECT_EQ(fresh.keys(),
              (QStringList{QStringLiteral("BackColor"), QStringLiteral("ForeColor"), QStringLiteral("Text")}));
    EXPECT_EQ(fresh.ReadProperty(QStringLiteral("BackColor")).toUInt(), SystemColour::Window);

    ac.setBackColor(RGB(1, 2, 3));
    ac.setForeColor(RGB(4, 5, 6));
    ac.setText(QStringLiteral("hello"));
    ac.setEnabled(false);
    QFont big = ac.Font();
    big.setPointSize(big.pointSize() + 6);
    ac.setFont(big);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("BackColor"), QStringLiteral("ForeColor"), QStringLiteral("Text"),
                                    QStringLiteral("Font")}));
    EXPECT_FALSE(ac.textBox()->isEnabled());
    EXPECT_FALSE(ac.listBox()->isEnabled());
    EXPECT_EQ(ac.textBox()->palette().color(QPalette::Base), QColor(1, 2, 3));

    PropertyBag bag;
    ac.save(bag);
    AutoComplete copy(&host);
    copy.load(bag);
    EXPECT_EQ(copy.BackColor(), RGB(1, 2, 3));
    EXPECT_EQ(copy.ForeColor(), RGB(4, 5, 6));
    EXPECT_EQ(copy.Text(), QStringLiteral("hello"));
    EXPECT_FALSE(copy.Enabled());
    EXPECT_EQ(copy.textBox()->font().pointSize(), big.pointSize());
    // The list keeps its own font until Font is set.
    EXPECT_NE(copy.Font().pointSize(), big.pointSize());
    EXPECT_EQ(copy.listBox()->palette().color(QPalette::Text), QColor(4, 5, 6));
}

} // namespace
