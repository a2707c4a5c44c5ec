#pragma once

#include <functional>

class QMenuBar;
class QWidget;

// Finishes the window's menu bar once its menus are in place:
// - each drop-down menu takes the bar's own face (a menu is a window of its
//   own and would otherwise take the toolkit's default, larger face);
// - the access key of a disabled menu (Alt+2 at the start) leaves the bar as
//   it was: the toolkit would highlight the title it cannot open and keep
//   the keyboard in the bar; `disabledMenuKey` is called instead;
// - a menu closed with Escape gives the keyboard back to the window;
// - the highlighted item reads at WCAG's 4.5:1 (readableHighlight).
void finishMenuBar(QMenuBar *bar, std::function<void()> disabledMenuKey);

// The menu's (or the bar's) highlight darkened or lightened, as little as it
// takes, for its highlighted text to read at 4.5:1 in the current scheme.
void readableHighlight(QWidget *menu);
