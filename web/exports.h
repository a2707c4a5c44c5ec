#pragma once

#include <stddef.h>

// What the browser page calls, in C so that the page needs no binding
// generator: one window model for the page's life, its make-up, state and
// each event's Response handed out as UTF-8 JSON. The page writes its text
// (a separator, a typed key, pasted text) into pelvora_input's buffer first.
// Every answer stays valid until the next call; its length is
// pelvora_output_length(). This file is the only one the page knows of the
// model, so that a change of the model's interface ends here.
#ifdef __cplusplus
extern "C" {
#endif

// a buffer for `length` bytes of the page's next text
char *pelvora_input(size_t length);
size_t pelvora_output_length(void);

// A fresh window with the input buffer's decimal separator, as a newly
// opened one (also what "Kilépés" leaves behind in a tab). Returns the state.
const char *pelvora_start(size_t separatorLength);
// title, object names, geometry, faces, focus marks, tab order, menus, chart lines
const char *pelvora_makeup(void);
// menus' enablement, the controls' texts, names (and what is said now),
// descriptions and accessible text
const char *pelvora_state(void);

// Events; each returns the Response with the state after it. A menu is its
// place on the bar (the make-up's menus), a control its key there.
const char *pelvora_choose(int menu, int index);
// a key pressed, the DOM's name of it in the input buffer (a character's
// text, or "Backspace", "F10", "ArrowDown" ...); held: the modifiers, 1
// Shift, 2 Ctrl, 4 Alt, 8 Meta (AltGr, which types characters, is none)
const char *pelvora_key(size_t keyLength, int held);
const char *pelvora_paste(size_t textLength);
// Ctrl+C; the input buffer holds the focused control's selection, if any
const char *pelvora_copy(size_t selectionLength);
// a menu's access key (its code point) pressed on the bar
const char *pelvora_menu_access_key(int key);
// an item's access key pressed in the open menu
const char *pelvora_menu_item_key(int menu, int key);
// Left (forward 0) or Right in the open menu
const char *pelvora_menu_arrow(int menu, int forward);
// the focus moved to a control (its key in the input buffer), or to none (empty)
void pelvora_focus_moved(size_t keyLength);
const char *pelvora_separator_changed(size_t separatorLength);

// "Visszafelé…": the small window, one at a time, with buffers of its own
// each way (its text written into pelvora_way_back_input's buffer, its
// answers' length pelvora_way_back_output_length()). Opened afresh with the
// buffer's decimal separator; its events return its response with its state
// (the entry line, the answer lines, what each says).
char *pelvora_way_back_input(size_t length);
size_t pelvora_way_back_output_length(void);
const char *pelvora_way_back_open(size_t separatorLength);
// its title, label, names and places
const char *pelvora_way_back_makeup(void);
// the entry line's text, in the input buffer, after the user changed it
const char *pelvora_way_back_edited(size_t textLength);
// key: 0 Enter, 1 Escape, 2 Up, 3 Down, 4 Home, 5 End, 6 Ctrl+C
const char *pelvora_way_back_key(int key);
// a line double-clicked or tapped
const char *pelvora_way_back_choose(int line);
// the focus moved to an answer line, or to the entry line (-1)
void pelvora_way_back_focus_moved(int line);

#ifdef __cplusplus
}
#endif
