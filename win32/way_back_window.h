#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "way_back_model.h"
#include "win32_handles.h"

// "Visszafelé…": the small top-level window that finds the marking for a
// capacitance and a voltage, a view of WayBackModel: a label, the entry
// line (an edit control) and the answer lines (a list box). The answer
// follows the entry line as the user types. Its owner, the main window,
// takes no input while it is open, and is told the marking chosen once it
// has closed.
class WayBackWindow {
public:
    // the owner's part once it has closed: the marking chosen, or none
    using Closed = std::function<void(const std::optional<std::string> &chosen)>;

    static bool registerClass(HINSTANCE instance);
    // Opens it over `owner`, centred on it, at `dpi`.
    static HWND open(HINSTANCE instance, HWND owner, const std::string &decimalSeparator, UINT dpi, Closed closed);
    // The keys it takes before its focused control sees them (the message
    // loop asks first). True when the message was taken.
    static bool takeKey(const MSG &message);

private:
    WayBackWindow(HWND owner, const std::string &decimalSeparator, UINT dpi, Closed closed);
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK partProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void onCreate();
    void onCommand(int id, int notification);
    bool onKey(const MSG &message);
    LRESULT onGetObject(HWND part, WPARAM wParam);
    void respond(const WayBackResponse &response);
    void showLines();
    // the line the list box has selected, none while the entry line has the focus
    std::optional<std::size_t> focusedLine() const;

    HWND owner;
    HWND window = nullptr;
    HWND entry = nullptr;
    HWND lines = nullptr;
    WayBackModel model;
    UINT dpi;
    Font font;
    Closed closed;
    std::optional<std::string> chosen;
};
