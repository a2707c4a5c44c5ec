// pelvora.exe: the window on Windows.
#include <windows.h>

#include "main_window.h"
#include "way_back_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    if (!MainWindow::registerClass(instance) || !WayBackWindow::registerClass(instance) ||
        !MainWindow::create(instance, show))
        return 1;
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return 1;
        if (WayBackWindow::takeKey(message) || MainWindow::takeKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
