#pragma once

#include <functional>

class QMenuBar;
class QWidget;

// Finishes the window's menu bar once its menus are in place:
// - each drop-down menu takes the bar's own face (a menu is a window of its
//   own and would otherwise take the toolkit's default, larger face);
// - a menu's access key goes to `menuKey` first, with its upper-case
//   character; when that takes it (true: a disabled menu's, Alt+2 at the
//   start), the bar stays as it was, where the toolkit would highlight the
//   title it cannot open and keep the keyboard in the bar;
// - a menu closed with Escape gives the keyboard back to the window;
// - the highlighted item reads at WCAG's 4.5:1 (readableHighlight).
void finishMenuBar(QMenuBar *bar, std::function<bool(char32_t)> menuKey);

// The menu's (or the bar's) highlight darkened or lightened, as little as it
// takes, for its highlighted text to read at 4.5:1 in the current scheme.
void readableHighlight(QWidget *menu);
