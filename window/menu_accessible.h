#pragma once

class QAction;
class QMenu;
class QString;

// What a screen reader hears of the menus. Qt names a menu item by its
// caption ("e   /2,5V/", read "e per 2,5V per") and gives every item the key
// "Alt+E", even inside an open menu, where the key is E alone.

// The item (or the bar's title) `action` is said as `spoken`, its caption
// shown as it is; inside a menu its key is its access key alone.
void setSpokenItemName(QAction *action, const QString &spoken);

// The first item a screen reader hears after `menu` opens (by a key, or by
// Left and Right from the next menu) says the menu first: "1. karakter menü,
// kis e, 2,5 volt"; later items, and that one when come back to, their own.
void sayMenuAsItOpens(QMenu *menu, const QString &spokenTitle);
