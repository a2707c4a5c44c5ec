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
// menus' enablement, the controls' texts, names, descriptions and accessible text
const char *pelvora_state(void);

// Events; each returns the Response with the state after it.
const char *pelvora_choose(int menu, int index);
// key: 0 a character (its text in the input buffer), 1 Backspace, 2 Escape, 3 another
const char *pelvora_key(int key, size_t textLength, int chord);
const char *pelvora_paste(size_t textLength);
const char *pelvora_copy(int selectionInFocusedControl);
const char *pelvora_disabled_menu_key(void);
const char *pelvora_separator_changed(size_t separatorLength);

#ifdef __cplusplus
}
#endif
