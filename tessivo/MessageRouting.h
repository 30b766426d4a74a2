#pragma once
// What the player program's windows hear besides their own events: the
// commands of the players' context menus, folders and drives that change,
// and the screen's work area changing. The main window's share runs through
// the shared window procedure (common/SystemMonitor.h) into the program's
// services (tessivo/TessivoServices.h); the players put a filter of their
// own on their windows for their context menus.
#include <QtGlobal>
#include <initializer_list>

class QWidget;
class WorkAreaInfo;

namespace tessivo {

// The players' context-menu commands: 1011 to 1017 act on the audio player,
// 1021 to 1026 on the CD player (play, pause, stop, rewind, jump backward,
// jump forward, next), 1027 is the CD player's next-track step alone.
// Answers whether the command was one of these.
bool PlayerSystemMenuCommand(quint32 id);

// Puts the players' filter on a player window: a context-menu command that
// PlayerSystemMenuCommand carries out stops there (its answer 0); any other
// goes on to the window. A window is hooked once; unhooking takes it off.
void HookTaskbarMenu(QWidget *window);
// A player's play commands on its system menu, ids from `firstId` in order
// and a separator after them (added once), and the menu hooked.
void AddPlayerMenuCommands(QWidget *window, quint32 firstId, std::initializer_list<const char *> captions);
void UnhookTaskbarMenu(QWidget *window);

// A folder or a drive came or went: the search window's folder tree is read
// again the next time it is shown (only while the search window is loaded).
void UpdateSearchTree();

// The screen's work area changed: an open browser window larger than it,
// neither maximised nor minimised afterwards, shrinks to it and keeps its
// top-left corner.
void SysInfo_DisplayChanged(const WorkAreaInfo &sysInfo);

} // namespace tessivo
