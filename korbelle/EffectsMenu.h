#pragma once
// The main window's Effects menu: one item a program of the program
// folder's Effects (hidden when there is none), enabled when the menu
// opens for a picture that was changed or opened from a file, and the run
// of an effect on the active picture window.
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;

namespace korbelle {

class MainForm;

class EffectsMenu : public QObject {
    Q_OBJECT
public:
    EffectsMenu(MainForm &main, QMenu *menu);

    // The menu filled from the folder (once, at the start).
    void Load(const QString &folder);
    // The menu opens: its items enabled for the active picture.
    void Effects_Click();
    // An item chosen: its effect run on the active picture window.
    void Effect_Click(int index);

    // The items, in the folder's order; each one's data is its program's path.
    std::vector<QAction *> Effect;

private:
    MainForm &m_main;
    QMenu *m_menu;
};

// Fills the main window's Effects menu from "<program folder>/Effects".
void LoadEffectsMenu(MainForm &main);

// Runs the effect program (its absolute path) on the active picture window:
// its picture, or its floating selection while the frame shows. The result
// of the rotating effect goes to a new window in the old one's place.
void RunEffect(const QString &program);

} // namespace korbelle
