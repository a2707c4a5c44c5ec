#include "way_back_window.h"

#include <utility>

#include "accessible.h"
#include "clipboard.h"
#include "dpi.h"
#include "faces.h"
#include "read_only_text.h"
#include "resource_ids.h"
#include "text.h"

namespace {

constexpr wchar_t wayBackClass[] = L"PelvoraWayBack";
constexpr DWORD windowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD windowExStyle = WS_EX_DLGMODALFRAME;

WayBackWindow *owning(HWND window)
{
    return reinterpret_cast<WayBackWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

WayBackWindow::WayBackWindow(HWND owner, const std::string &decimalSeparator, UINT dpi, Closed closed)
    : owner(owner)
    , model(decimalSeparator)
    , dpi(dpi)
    , closed(std::move(closed))
{
}

bool WayBackWindow::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = wayBackClass;
    return RegisterClassExW(&wc) != 0;
}

HWND WayBackWindow::open(HINSTANCE instance, HWND owner, const std::string &decimalSeparator, UINT dpi, Closed closed)
{
    auto *self = new WayBackWindow(owner, decimalSeparator, dpi, std::move(closed));
    RECT frame = scaledRect(wayBackMakeUp::clientArea(), dpi);
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, windowExStyle, dpi);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT over{};
    GetWindowRect(owner, &over);
    const int x = over.left + (over.right - over.left - width) / 2,
              y = over.top + (over.bottom - over.top - height) / 2;
    const std::wstring title = wide(wayBackMakeUp::title());
    HWND window = CreateWindowExW(windowExStyle, wayBackClass, title.c_str(), windowStyle, x, y, width, height, owner,
                                  nullptr, instance, self);
    if (!window) {
        delete self;
        return nullptr;
    }
    // as a dialog's owner: no input while it is open
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetFocus(self->entry);
    return window;
}

LRESULT CALLBACK WayBackWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<WayBackWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    WayBackWindow *self = owning(window);
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // the owner's part comes last, when nothing of this window is left
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        const Closed then = std::move(self->closed);
        const std::optional<std::string> chosen = std::move(self->chosen);
        delete self;
        if (then)
            then(chosen);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT WayBackWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            SetFocus(focusedLine() ? lines : entry);
            return 0;
        }
        break;
    case WM_CLOSE:
        // the frame's close button, as Escape
        respond(model.keyPressed(WayBackKey::escape));
        return 0;
    case WM_DESTROY:
        // before the owner is activated again, or Windows activates another window
        EnableWindow(owner, TRUE);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void WayBackWindow::onCreate()
{
    font = makeFont(makeUp::windowFace(), dpi);
    const auto make = [&](const wchar_t *className, const std::wstring &text, DWORD style, DWORD exStyle,
                          const PixelRect &place, int id) {
        const RECT r = scaledRect(place, dpi);
        HWND part = CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                    r.right - r.left, r.bottom - r.top, window,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        return part;
    };
    make(L"STATIC", wide(wayBackMakeUp::labelText()), SS_LEFT, 0, wayBackMakeUp::labelGeometry(), IDC_WAY_BACK_LABEL);
    entry = make(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, wayBackMakeUp::entryGeometry(),
                 IDC_WAY_BACK_ENTRY);
    lines = make(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                 wayBackMakeUp::linesGeometry(), IDC_WAY_BACK_LINES);
    // their subclass serves the model's spoken names
    for (HWND part : {entry, lines}) {
        SetWindowLongPtrW(part, GWLP_USERDATA, GetWindowLongPtrW(part, GWLP_WNDPROC));
        SetWindowLongPtrW(part, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(partProc));
    }
}

LRESULT CALLBACK WayBackWindow::partProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(part, GWLP_USERDATA));
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (WayBackWindow *self = owning(GetParent(part))) {
            if (const LRESULT served = self->onGetObject(part, wParam))
                return served;
        }
    }
    return CallWindowProcW(original, part, message, wParam, lParam);
}

LRESULT WayBackWindow::onGetObject(HWND part, WPARAM wParam)
{
    Spoken spoken;
    if (part == entry) {
        spoken.name = wide(model.spokenName(std::nullopt));
    } else {
        spoken.name = wide(wayBackMakeUp::linesAccessibleName());
        spoken.description = wide(model.spokenAnswer());
        for (std::size_t i = 0; i < model.lines().size(); ++i) {
            spoken.lines.push_back(wide(model.spokenName(i)));
            RECT r{};
            SendMessageW(lines, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
            MapWindowPoints(lines, nullptr, reinterpret_cast<POINT *>(&r), 2);
            spoken.lineRects.push_back(r);
        }
        if (const std::optional<std::size_t> line = focusedLine())
            spoken.focusedLine = static_cast<LONG>(*line) + 1;
    }
    // an announcement is served once, where it is said, as the main window
    // serves its own
    if ((part == lines) == focusedLine().has_value())
        model.announcementHeard();
    return serveAccessible(part, wParam, std::move(spoken));
}

void WayBackWindow::onCommand(int id, int notification)
{
    if (id == IDC_WAY_BACK_ENTRY && notification == EN_CHANGE) {
        respond(model.edited(utf8(readOnlyText::text(entry))));
    } else if (id == IDC_WAY_BACK_LINES && notification == LBN_DBLCLK) {
        if (const std::optional<std::size_t> line = focusedLine())
            respond(model.chooseLine(*line));
    } else if (id == IDC_WAY_BACK_LINES && notification == LBN_SELCHANGE) {
        model.focusMoved(focusedLine());
    }
}

bool WayBackWindow::takeKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR)
        return false;
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    wchar_t name[32] = {};
    if (!top || !GetClassNameW(top, name, 32) || lstrcmpW(name, wayBackClass) != 0)
        return false;
    WayBackWindow *self = owning(top);
    return self && self->onKey(message);
}

bool WayBackWindow::onKey(const MSG &message)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    if (message.message == WM_CHAR)
        return message.wParam == L'\r' || message.wParam == 0x1b; // taken as keys: no edit control's beep
    const auto key = static_cast<int>(message.wParam);
    std::optional<WayBackKey> pressed;
    if (key == VK_TAB && !ctrl && !alt) {
        SetFocus(GetFocus() == entry ? lines : entry);
        return true;
    }
    if (ctrl && !alt && (key == 'C' || key == VK_INSERT))
        pressed = WayBackKey::copy;
    else if (!ctrl && !alt) {
        switch (key) {
        case VK_RETURN:
            pressed = WayBackKey::enter;
            break;
        case VK_ESCAPE:
            pressed = WayBackKey::escape;
            break;
        case VK_UP:
            pressed = WayBackKey::up;
            break;
        case VK_DOWN:
            pressed = WayBackKey::down;
            break;
        case VK_HOME:
            pressed = WayBackKey::home;
            break;
        case VK_END:
            pressed = WayBackKey::end;
            break;
        default:
            break;
        }
    }
    if (!pressed)
        return false;
    model.focusMoved(focusedLine());
    const WayBackResponse response = model.keyPressed(*pressed);
    if (!response.handled)
        return false;
    respond(response);
    return true;
}

std::optional<std::size_t> WayBackWindow::focusedLine() const
{
    if (GetFocus() != lines)
        return std::nullopt;
    const LRESULT line = SendMessageW(lines, LB_GETCURSEL, 0, 0);
    return line == LB_ERR ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(line));
}

void WayBackWindow::showLines()
{
    SendMessageW(lines, WM_SETREDRAW, FALSE, 0);
    SendMessageW(lines, LB_RESETCONTENT, 0, 0);
    for (const AnswerLine &line : model.lines())
        SendMessageW(lines, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(line.text).c_str()));
    SendMessageW(lines, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(lines, nullptr, TRUE);
}

void WayBackWindow::respond(const WayBackResponse &response)
{
    if (response.beep)
        MessageBeep(MB_OK);
    if (response.changed) {
        showLines();
        // the answer, for a screen reader that follows the list
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, lines, OBJID_CLIENT, CHILDID_SELF);
    }
    if (response.focusLine) {
        SendMessageW(lines, LB_SETCURSEL, *response.focusLine, 0);
        if (GetFocus() != lines)
            SetFocus(lines);
        NotifyWinEvent(EVENT_OBJECT_FOCUS, lines, OBJID_CLIENT, static_cast<LONG>(*response.focusLine) + 1);
    }
    if (response.focusEntry)
        SetFocus(entry);
    // said where the focus is: a refusal, Enter's answer, a copy
    if (!response.changed && !response.announcement.empty()) {
        const std::optional<std::size_t> line = focusedLine();
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, line ? lines : entry, OBJID_CLIENT,
                       line ? static_cast<LONG>(*line) + 1 : CHILDID_SELF);
    }
    if (response.clipboardText)
        putOnClipboard(window, wide(*response.clipboardText));
    if (response.close) {
        chosen = response.chosen;
        EnableWindow(owner, TRUE);
        DestroyWindow(window);
    }
}
