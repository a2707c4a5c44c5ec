#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "code_entry.h"
#include "window_make_up.h"

// What the program's window does, without any toolkit: the one code entry,
// which menu is enabled, the texts of the controls and what a screen reader
// hears, and what each event does; the fixed make-up it has in every state is
// makeUp's. A front-end builds its widgets from the make-up, turns its events
// into the calls below and shows what the model then says; it decides nothing
// itself. All text is UTF-8.

// What an event did, and what the front-end must do about it.
struct Response {
    // false: the event is not the window's (Tab, an arrow, a chord with Ctrl
    // or Alt): the toolkit's own handling
    // goes on, as if the model had not been asked
    bool handled = true;
    // refused: sound the alert; nothing changed
    bool beep = false;
    // the menus' enablement and the controls' texts and names changed: show
    // them again (menuEnabled, text, accessibleName)
    bool changed = false;
    // after a change: the control the keyboard focus goes to, so that a screen
    // reader speaks it; when it has the focus already, have it spoken again
    std::optional<Control> focus;
    // what a screen reader says about it, from the focused control: for a
    // refusal what was refused and what comes next, for a copy what was
    // copied; empty when nothing is said. The focused control's spokenName is
    // this until the next event or until the focus leaves it: have it spoken
    // again.
    std::string announcement;
    // open this menu of the bar, as its access key would, in the way the
    // platform opens the bar from the keyboard (F10, an access key, an
    // arrow from the menu open next to it)
    std::optional<MenuId> openMenu;
    // open the focused control's context menu (contextMenuItems)
    bool contextMenu = false;
    // the chart's reading position moved to this line of its
    // accessibleLines: show it there, so that a screen reader says the line
    std::optional<std::size_t> chartLine;
    // put this on the clipboard
    std::optional<std::string> clipboardText;
    // close the window (and so end the program)
    bool closeWindow = false;
    // open the way back's small window (WayBackModel) over it
    bool openWayBack = false;
};

// The modifier keys that make a chord with a key, which is not the
// window's. Shift and AltGr (which types characters; Windows reports it as
// Ctrl with Alt) make none: a view leaves them out.
struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// A key press as the front-end sees it: every key pressed in the window,
// `text` what the key types (empty for none). `menuBar` is F10,
// `contextMenu` Shift+F10 or the Menu key; the arrows, Home, End, Page Up
// and Page Down move the chart's reading position when it has the focus.
enum class Key { character, backspace, escape, menuBar, contextMenu, up, down, home, end, pageUp, pageDown };
struct KeyPress {
    Key key = Key::character;
    std::string text;
    Modifiers held;
};

class WindowModel {
public:
    // A fresh window: nothing entered, the first character menu enabled.
    // `decimalSeparator` is the locale's, for the value line.
    explicit WindowModel(std::string decimalSeparator = ".");

    const std::string &decimalSeparator() const { return separator; }

    // ---- the current state

    // whether the menu's title on the bar (and so the menu) is enabled; the
    // main menu always is, exactly one character menu until the marking is
    // complete, none then
    bool menuEnabled(MenuId id) const;
    // the enabled character menu, none when the marking is complete
    std::optional<MenuId> enabledCharacterMenu() const;
    // the text a control shows: the code box's characters, the value line,
    // the credit line; empty for the badge and the chart
    std::string text(Control control) const;
    // what a screen reader says for the control (its accessible name), and
    // its accessible description: a dozen words or fewer, units and the code
    // said as people say them, no punctuation a synthesizer reads out
    std::string accessibleName(Control control) const;
    std::string accessibleDescription(Control control) const;
    // the text a screen reader moves through by character, word and line:
    // the shown text of the code box and the value line, the chart's lines
    // in words (chartLines) joined by '\n'; and those lines one by one
    std::string accessibleText(Control control) const;
    std::vector<std::string> accessibleLines(Control control) const;
    // the line of the chart's accessibleLines its reading position is at
    std::size_t chartLine() const { return chartAt; }
    // what a screen reader says for the control now: a refusal's
    // announcement, once, in the control that had the focus, and its
    // accessibleName again from the next event or when the focus leaves it
    std::string spokenName(Control control) const;

    // ---- events; each says what it did

    // An item of a menu chosen, by index into menu(id).items. A stale choice
    // (its menu not enabled) changes nothing. The main menu's items do their
    // MenuCommand: "Törlés" starts over, "Visszafelé…" opens the way back,
    // "Kilépés" closes.
    Response chooseItem(MenuId id, std::size_t index);
    // A key press, dispatched to the calls below; the toolkit's menus, when
    // one is open, take their keys before the window is asked.
    Response keyPressed(const KeyPress &press);
    // A typed character (UTF-8 text of one key): picks the item it names in
    // the enabled menu, or is refused. Text that is not one printable
    // character is not the window's.
    Response typed(std::string_view text);
    // Takes the last character back; refused when there is none.
    Response backspace();
    // Starts over, as "Törlés" does.
    Response escape();
    // Pasted text (the clipboard or the primary selection): a marking or its
    // start, blanks around it trimmed, replaces what was entered; its letter
    // is read as typing reads it (either case, but e and E are two rows).
    // Anything else is refused.
    Response paste(std::string_view text);
    // Ctrl+C. `selection`: what the user selected in the focused control,
    // which is then what they mean to copy. Without one a complete marking
    // gives the line the command-line decoder prints for it; before that it
    // is refused. A copy is said.
    Response copy(std::string_view selection = {});
    // A menu's access key on the bar (with Alt, or while the bar has the
    // keyboard), any case: an enabled menu's opens it (openMenu); a disabled
    // menu's is refused, and the focused control says which menu comes
    // next. A key of no menu is not the window's.
    Response menuAccessKey(char32_t key);
    // Left (`forward` false) or Right in the open menu `open`: the enabled
    // menu next to it on the bar opens, round from one end to the other;
    // disabled ones are passed over.
    Response menuArrow(MenuId open, bool forward);
    // An item's access key in the open menu `open`, any case: chooses the
    // item, as chooseItem does; a key no item holds does nothing, and the
    // menu stays open. For a view whose menus do not take their own keys.
    Response menuItemKey(MenuId open, char32_t key);
    // The keyboard focus moved to `control`, or away from the controls.
    void focusMoved(std::optional<Control> control);
    // A screen reader has read the announcement where it is said: from now
    // on the control says its own name, for a reader that asks again.
    void announcementHeard() { announcedIn.reset(); }
    // The locale's decimal separator changed; the next value line uses it.
    Response decimalSeparatorChanged(std::string decimalSeparator);

private:
    Response chooseVoltage(const TVoltageCode &row);
    Response chooseDigit(MenuId id, int digit);
    Response replay(std::string_view characters);
    Response refusedWith(std::string said);
    // what was copied, as said: the selection, or the marking's line
    Response copied(std::string text, bool selection);
    Response saidWhereTheFocusIs(Response response);
    Response chartKey(Key key);
    // what comes next, as said after a step: "következik a 2. karakter"
    std::string spokenNext() const;

    TCodeEntry codeEntry;
    std::string separator;
    std::string valueLine;
    std::string spokenValue; // the value line's number and unit in words
    std::size_t chartAt = 0;
    std::optional<Control> focused;
    std::optional<Control> announcedIn; // where `announcement` is said, once
    std::string announcement;
};
