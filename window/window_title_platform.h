#pragma once

class QWidget;

// Keeps the legacy X11 title (WM_NAME) of `window` right in every locale.
// The toolkit converts the title to WM_NAME through the C library's locale,
// so under LC_ALL=C a window manager that reads WM_NAME would show
// "Pelvora kódok" as "Pelvora kÃ³dok" (UTF-8 bytes read as Latin-1);
// _NET_WM_NAME is always UTF-8. A title
// that Latin-1 can hold is written as the STRING (Latin-1) that the ICCCM
// asks for, whenever the window gets its native handle or its title changes;
// another title is left to the toolkit. Does nothing off X11. The
// platform's part of the window, one file per platform
// (window_title_linux.cpp); where the toolkit writes the title right, the
// platform's file does nothing.
void keepLegacyTitle(QWidget *window);
