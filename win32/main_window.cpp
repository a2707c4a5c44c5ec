#include "main_window.h"

#include <array>
#include <string>

#include "accessible.h"
#include "badge.h"
#include "chart.h"
#include "clipboard.h"
#include "colours.h"
#include "decimal_separator.h"
#include "dpi.h"
#include "picture.h"
#include "resource_ids.h"
#include "text.h"

namespace {

constexpr wchar_t windowClass[] = PELVORA_WINDOW_CLASS;
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

int controlId(Control which)
{
    switch (which) {
    case Control::valueLine:
        return IDC_VALUE_LINE;
    case Control::badge:
        return IDC_BADGE;
    case Control::codeBox:
        return IDC_CODE_BOX;
    case Control::chart:
        return IDC_CHART;
    case Control::credit:
        return IDC_CREDIT;
    }
    return 0;
}

int menuIndex(MenuId id)
{
    return static_cast<int>(id);
}

RECT rectOf(const PixelRect &r)
{
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// "MS Sans Serif" at the model's sizes. Asking for an outline
// face gives the TrueType Microsoft Sans Serif that Windows maps it to, which
// scales to any dpi; the old bitmap font has only a few sizes.
Font makeFont(const TextFace &face, UINT dpi)
{
    return Font(CreateFontW(-scaled(face.pixelSize, dpi), 0, 0, 0, face.bold ? FW_BOLD : FW_NORMAL,
                            face.italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_OUTLINE_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

std::wstring windowText(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(control, shown.data(), length + 1);
    shown.resize(static_cast<std::size_t>(length));
    return shown;
}

void setText(HWND control, const std::string &text)
{
    const std::wstring now = wide(text);
    if (windowText(control) != now)
        SetWindowTextW(control, now.c_str());
}

// The code box and the value line are read-only edit controls: focusable,
// selectable, read by screen readers. Their subclass serves the model's
// spoken names and keeps the text cursor off the white box.
LRESULT CALLBACK readOnlyTextProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
    if (message == WM_SETFOCUS) {
        const LRESULT result = CallWindowProcW(original, control, message, wParam, lParam);
        HideCaret(control);
        MainWindow::focusMoved(control, true);
        return result;
    }
    if (message == WM_KILLFOCUS)
        MainWindow::focusMoved(control, false);
    if (message == WM_PAINT) {
        const LRESULT result = CallWindowProcW(original, control, message, wParam, lParam);
        MainWindow::paintFocusMark(control);
        return result;
    }
    if (LRESULT answer = 0; MainWindow::controlMessage(control, message, wParam, lParam, answer))
        return answer;
    return CallWindowProcW(original, control, message, wParam, lParam);
}

// Where a new window opens when other copies are open: like windows Windows
// cascades, one title bar lower and to the right of a copy at the same
// place, so that every copy's title bar shows; back at the work area's
// corner when the next step would leave it.
POINT cascadedFrom(POINT wanted, HWND self, const RECT &work, SIZE size, UINT dpi)
{
    const int step = GetSystemMetricsForDpi(SM_CYCAPTION, dpi) + GetSystemMetricsForDpi(SM_CYSIZEFRAME, dpi) +
                     GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    const auto taken = [&](POINT at) {
        for (HWND other = FindWindowExW(nullptr, nullptr, windowClass, nullptr); other;
             other = FindWindowExW(nullptr, other, windowClass, nullptr)) {
            RECT r;
            if (other != self && IsWindowVisible(other) && GetWindowRect(other, &r) && r.left == at.x && r.top == at.y)
                return true;
        }
        return false;
    };
    POINT at = wanted;
    for (int tries = 0; tries < 64 && taken(at); ++tries) {
        at.x += step;
        at.y += step;
        if (at.x + size.cx > work.right || at.y + size.cy > work.bottom)
            at = {work.left, work.top};
    }
    return at;
}

} // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : instance(instance)
    , model(defaultDecimalSeparator())
{
}

bool MainWindow::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = windowClass;
    return RegisterClassExW(&wc) != 0 && picture::registerClass(instance, {focusMoved, controlMessage});
}

HWND MainWindow::create(HINSTANCE instance, int show)
{
    auto *self = new MainWindow(instance); // deleted at WM_NCDESTROY
    const std::wstring title = wide(makeUp::windowTitle());
    // made at its size for the system's dpi, which is the window's unless it
    // opens on another monitor: then it is fitted again
    const SIZE size = frameFor(GetDpiForSystem());
    HWND window = CreateWindowExW(0, windowClass, title.c_str(), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
                                  size.cy, nullptr, nullptr, instance, self);
    if (!window)
        return nullptr;
    // centred on the monitor it opened on, at that monitor's dpi
    self->fitToClientArea();
    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const POINT centre{work.left + (work.right - work.left - width) / 2,
                       work.top + (work.bottom - work.top - height) / 2};
    const POINT at = cascadedFrom(centre, window, work, SIZE{width, height}, self->dpi);
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, show);
    UpdateWindow(window);
    return window;
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainWindow *self = nullptr;
    if (message == WM_NCCREATE) {
        self = static_cast<MainWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return onCreate() ? 0 : -1;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && lParam == 0) { // a menu item
            onCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        onMenuLoop(message == WM_ENTERMENULOOP);
        break;
    case WM_INITMENUPOPUP:
        if (!HIWORD(lParam))
            ++openMenuLists;
        break;
    case WM_UNINITMENUPOPUP:
        if (openMenuLists > 0)
            --openMenuLists;
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xfff0) == SC_KEYMENU && onMenuKey(static_cast<wchar_t>(lParam)))
            return 0;
        break;
    case WM_ACTIVATE:
        // the focus goes back to the control that had it, not to the frame
        if (LOWORD(wParam) != WA_INACTIVE) {
            SetFocus(lastFocus && IsWindow(lastFocus) ? lastFocus : control(makeUp::tabOrder()[0]));
            return 0;
        }
        if (HWND focused = GetFocus(); focused && IsChild(window, focused))
            lastFocus = focused;
        break;
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
        onDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_SETTINGCHANGE:
        onSettingChange(reinterpret_cast<const wchar_t *>(lParam));
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool MainWindow::onCreate()
{
    dpi = GetDpiForWindow(window);
    buttonFace = GetSysColor(COLOR_BTNFACE);
    buttonFaceBrush.reset(CreateSolidBrush(buttonFace));
    codeBoxBrush.reset(CreateSolidBrush(colourOf(makeUp::colours(Control::codeBox).background)));
    createMenus();
    // made at their faces, places and sizes: nothing is laid out twice before the first paint
    makeFaces();
    makePictures();
    createControls();
    showState();
    lastFocus = control(makeUp::tabOrder()[0]);
    SetFocus(lastFocus);
    return true;
}

void MainWindow::createMenus()
{
    HMENU bar = CreateMenu();
    for (const Menu &menu : makeUp::menus()) {
        HMENU popup = CreatePopupMenu();
        const int first = IDM_MENU_ITEMS + IDM_MENU_STRIDE * static_cast<int>(&menu - makeUp::menus().data());
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const MenuEntry &item = menu.items[i];
            if (item.separator)
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(first + static_cast<int>(i)),
                            wide(item.markedCaption).c_str());
        }
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                    wide(menu.title.markedCaption).c_str());
    }
    SetMenu(window, bar);
}

void MainWindow::createControls()
{
    // created in painting order; each later sibling is raised above the earlier
    const auto add = [&](Control which, const wchar_t *className, const std::wstring &text, DWORD style) {
        const RECT r = placeOf(which, text);
        HWND created =
            CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(which))), instance, nullptr);
        SetWindowPos(created, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return created;
    };
    const auto readOnlyText = [&](Control which) {
        HWND edit = add(which, L"EDIT", L"", ES_READONLY | ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP);
        SetWindowLongPtrW(edit, GWLP_USERDATA, GetWindowLongPtrW(edit, GWLP_WNDPROC));
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(readOnlyTextProc));
    };
    readOnlyText(Control::valueLine);
    picture::show(add(Control::badge, picture::className, wide(model.accessibleName(Control::badge)), 0),
                  badgePicture.get());
    readOnlyText(Control::codeBox);
    picture::show(add(Control::chart, picture::className, wide(model.accessibleName(Control::chart)), WS_TABSTOP),
                  chartPicture.get());
    add(Control::credit, L"STATIC", wide(model.text(Control::credit)), SS_LEFT | SS_NOPREFIX);
    setFaces();
}

HWND MainWindow::control(Control which) const
{
    return GetDlgItem(window, controlId(which));
}

void MainWindow::makeFaces()
{
    valueLineFont = makeFont(makeUp::face(Control::valueLine), dpi);
    codeBoxFont = makeFont(makeUp::face(Control::codeBox), dpi);
    creditFont = makeFont(makeUp::face(Control::credit), dpi);
}

void MainWindow::setFaces()
{
    SendMessageW(control(Control::valueLine), WM_SETFONT, reinterpret_cast<WPARAM>(valueLineFont.get()), FALSE);
    SendMessageW(control(Control::codeBox), WM_SETFONT, reinterpret_cast<WPARAM>(codeBoxFont.get()), FALSE);
    SendMessageW(control(Control::credit), WM_SETFONT, reinterpret_cast<WPARAM>(creditFont.get()), FALSE);
    for (Control text : {Control::valueLine, Control::codeBox})
        SendMessageW(control(text), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

void MainWindow::makePictures()
{
    HDC screen = GetDC(window);
    badgePicture = drawBadge(screen, buttonFace, dpi);
    chartPicture = decodeChart(instance, dpi);
    if (!chartPicture) {
        const Font noteFont = makeFont(makeUp::windowFace(), dpi);
        chartPicture = drawChartNote(screen, dpi, noteFont.get(), wide(makeUp::chartUnavailableNote()));
    }
    ReleaseDC(window, screen);
}

// Where a control goes at this dpi; the credit line, sized to its text, in
// its own face.
RECT MainWindow::placeOf(Control which, const std::wstring &text) const
{
    const RECT r = scaled(rectOf(makeUp::geometry(which)), dpi);
    if (which != Control::credit || !makeUp::sizedToText(Control::credit))
        return r;
    SIZE extent{};
    HDC dc = GetDC(window);
    {
        const Selected withFont(dc, creditFont.get());
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    ReleaseDC(window, dc);
    return {r.left, r.top, r.left + extent.cx, r.top + extent.cy};
}

// Faces, pictures and places for a new dpi.
void MainWindow::applyDpi()
{
    makeFaces();
    setFaces();
    makePictures();
    picture::show(control(Control::badge), badgePicture.get());
    picture::show(control(Control::chart), chartPicture.get());
    for (Control which : {Control::valueLine, Control::badge, Control::codeBox, Control::chart, Control::credit}) {
        const RECT r = placeOf(which, which == Control::credit ? wide(model.text(Control::credit)) : L"");
        SetWindowPos(control(which), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // the focus mark too, at its new place and size
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

SIZE MainWindow::frameFor(UINT atDpi)
{
    const PixelRect area = makeUp::clientArea();
    RECT frame{0, 0, scaled(area.width, atDpi), scaled(area.height, atDpi)};
    AdjustWindowRectExForDpi(&frame, windowStyle, TRUE, 0, atDpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The frame around the model's client area at this dpi. The frame's sums
// need not hold: a menu bar too long for the width wraps, and a system that
// draws the frame at another dpi than the window's (Wine) makes it thicker
// or thinner than foreseen. So the client area is measured and the frame
// corrected by what differs, again if the correction rewrapped the menu bar.
void MainWindow::fitToClientArea()
{
    const PixelRect area = makeUp::clientArea();
    const SIZE wanted{scaled(area.width, dpi), scaled(area.height, dpi)};
    RECT frame;
    GetWindowRect(window, &frame);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    if (const SIZE framed = frameFor(dpi); size.cx != framed.cx || size.cy != framed.cy) {
        size = framed;
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int pass = 0; pass < 3; ++pass) {
        RECT client;
        GetClientRect(window, &client);
        if (client.right == wanted.cx && client.bottom == wanted.cy)
            return;
        size.cx += wanted.cx - client.right;
        size.cy += wanted.cy - client.bottom;
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MainWindow::onDpiChanged(UINT newDpi, const RECT &suggested)
{
    dpi = newDpi;
    applyDpi();
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fitToClientArea();
}

void MainWindow::onSettingChange(const wchar_t *area)
{
    if (area && lstrcmpiW(area, L"intl") == 0)
        respond(model.decimalSeparatorChanged(defaultDecimalSeparator()));
}

COLORREF MainWindow::colourOf(const Colour &colour) const
{
    return shownColour(colour, buttonFace);
}

LRESULT MainWindow::onControlColour(HDC dc, HWND which)
{
    Control coloured = Control::valueLine;
    for (const Control c : {Control::valueLine, Control::codeBox, Control::credit}) {
        if (which == control(c))
            coloured = c;
    }
    const ControlColours colours = makeUp::colours(coloured);
    SetTextColor(dc, colourOf(colours.text));
    SetBkColor(dc, colourOf(colours.background));
    if (coloured == Control::credit)
        SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(coloured == Control::codeBox ? codeBoxBrush.get() : buttonFaceBrush.get());
}

namespace {

MainWindow *ownerOf(HWND control)
{
    HWND top = GetParent(control);
    return top ? reinterpret_cast<MainWindow *>(GetWindowLongPtrW(top, GWLP_USERDATA)) : nullptr;
}

} // namespace

bool MainWindow::controlMessage(HWND which, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    if (message == WM_SYSCOMMAND && (wParam & 0xfff0) == SC_KEYMENU) {
        result = SendMessageW(GetAncestor(which, GA_ROOT), WM_SYSCOMMAND, wParam, lParam);
        return true;
    }
    if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_CLIENT)
        return false;
    MainWindow *self = ownerOf(which);
    result = self ? self->onGetObject(which, wParam) : 0;
    return result != 0;
}

LRESULT MainWindow::onGetObject(HWND which, WPARAM wParam)
{
    const std::optional<Control> text = controlOf(which);
    if (!text)
        return 0;
    Spoken spoken;
    spoken.name = wide(model.spokenName(*text));
    const bool announcing = spoken.name != wide(model.accessibleName(*text));
    spoken.description = announcing ? std::wstring() : wide(model.accessibleDescription(*text));
    // said once: read again, the control says its own name
    if (announcing)
        model.announcementHeard();
    if (*text == Control::chart) {
        spoken.value = wide(model.accessibleText(*text));
        const std::vector<std::string> lines = model.accessibleLines(*text);
        RECT client{};
        GetClientRect(which, &client);
        MapWindowPoints(which, nullptr, reinterpret_cast<POINT *>(&client), 2);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            spoken.lines.push_back(wide(lines[i]));
            const PixelRect band = makeUp::chartLineBand(i, lines.size());
            spoken.lineRects.push_back({client.left + scaled(band.x, dpi), client.top + scaled(band.y, dpi),
                                        client.left + scaled(band.x + band.width, dpi),
                                        client.top + scaled(band.y + band.height, dpi)});
        }
        if (GetFocus() == which)
            spoken.focusedLine = static_cast<LONG>(chartLine) + 1;
    }
    return serveAccessible(which, wParam, std::move(spoken));
}

std::optional<Control> MainWindow::controlOf(HWND handle) const
{
    for (Control which : makeUp::tabOrder()) {
        if (handle == control(which))
            return which;
    }
    return std::nullopt;
}

HWND MainWindow::markedIn(Control which) const
{
    return makeUp::focusMarkDrawing(which).byClientArea ? window : control(which);
}

// Scaled in client coordinates, as the control's own place is, so that the
// mark keeps its place in the control at every dpi.
std::vector<RECT> MainWindow::focusMark(Control which) const
{
    const FocusMarkDrawing drawing = makeUp::focusMarkDrawing(which);
    const PixelRect origin = drawing.byClientArea ? PixelRect{} : makeUp::geometry(which);
    const RECT in = scaled(rectOf({origin.x, origin.y, 0, 0}), dpi);
    std::vector<RECT> mark;
    for (const PixelRect &r : drawing.rects) {
        RECT at = scaled(rectOf({r.x + origin.x, r.y + origin.y, r.width, r.height}), dpi);
        OffsetRect(&at, -in.left, -in.top);
        mark.push_back(at);
    }
    return mark;
}

void MainWindow::drawFocusMark(Control which, HDC dc) const
{
    const Brush colour(CreateSolidBrush(colourOf(makeUp::focusMarkDrawing(which).colour)));
    for (const RECT &r : focusMark(which))
        FillRect(dc, &r, colour.get());
}

void MainWindow::focusMoved(HWND handle, bool gained)
{
    MainWindow *self = ownerOf(handle);
    const std::optional<Control> which = self ? self->controlOf(handle) : std::nullopt;
    if (!which)
        return;
    self->model.focusMoved(gained ? which : std::nullopt);
    for (const RECT &r : self->focusMark(*which))
        InvalidateRect(self->markedIn(*which), &r, TRUE);
}

void MainWindow::paintFocusMark(HWND handle)
{
    MainWindow *self = ownerOf(handle);
    const std::optional<Control> which = self ? self->controlOf(handle) : std::nullopt;
    if (!which || makeUp::focusMarkDrawing(*which).byClientArea || GetFocus() != handle)
        return;
    HDC dc = GetDC(handle);
    self->drawFocusMark(*which, dc);
    ReleaseDC(handle, dc);
}

void MainWindow::onPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    for (const Control which : makeUp::tabOrder()) {
        if (GetFocus() == control(which) && makeUp::focusMarkDrawing(which).byClientArea)
            drawFocusMark(which, dc);
    }
    EndPaint(window, &ps);
}

void MainWindow::onCommand(int id)
{
    const int offset = id - IDM_MENU_ITEMS;
    const std::size_t menuCount = makeUp::menus().size();
    if (offset < 0 || offset >= IDM_MENU_STRIDE * static_cast<int>(menuCount))
        return;
    const auto menu = static_cast<MenuId>(offset / IDM_MENU_STRIDE);
    const auto item = static_cast<std::size_t>(offset % IDM_MENU_STRIDE);
    if (item >= makeUp::menu(menu).items.size())
        return;
    respond(model.chooseItem(menu, item));
}

// Alt and a menu's key. Windows would highlight a disabled menu's title and
// keep the next key; the model refuses the key instead and the keys stay
// the window's.
bool MainWindow::onMenuKey(wchar_t key)
{
    if (key == 0 || key == L' ')
        return false; // Alt alone, the system menu
    const Response response = model.menuAccessKey(key);
    if (!response.handled)
        return false;
    respond(response);
    return true;
}

namespace {

// the window whose menu is tracked: one menu loop at a time on the one thread
HWND menuLoopWindow = nullptr;

} // namespace

// Windows closes an open menu on Escape but keeps the menu bar active until
// a second Escape, and the key typed between goes to the bar. One Escape
// gives the keys back, as the window does on Linux: a menu list open (none
// of them has a submenu) and Escape ends the menu loop.
void MainWindow::onMenuLoop(bool entered)
{
    openMenuLists = 0;
    if (menuKeys)
        UnhookWindowsHookEx(menuKeys);
    menuKeys = nullptr;
    menuLoopWindow = entered ? window : nullptr;
    if (entered)
        menuKeys = SetWindowsHookExW(WH_MSGFILTER, menuKeyHook, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK MainWindow::menuKeyHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const MSG *>(lParam);
    auto *self =
        menuLoopWindow ? reinterpret_cast<MainWindow *>(GetWindowLongPtrW(menuLoopWindow, GWLP_USERDATA)) : nullptr;
    if (code == MSGF_MENU && self && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE &&
        self->openMenuLists > 0) {
        EndMenu();
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool MainWindow::takeKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR)
        return false;
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    auto *self = top ? reinterpret_cast<MainWindow *>(GetWindowLongPtrW(top, GWLP_USERDATA)) : nullptr;
    wchar_t name[16] = {};
    if (!self || !GetClassNameW(top, name, 16) || lstrcmpW(name, windowClass) != 0)
        return false;
    return self->onKey(message);
}

std::wstring MainWindow::selectedText(HWND focused) const
{
    if (focused != control(Control::codeBox) && focused != control(Control::valueLine))
        return {};
    DWORD start = 0, end = 0;
    SendMessageW(focused, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = windowText(focused);
    return start < end && end <= text.size() ? text.substr(start, end - start) : std::wstring();
}

bool MainWindow::onKey(const MSG &message)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (message.message == WM_KEYDOWN) {
        const auto key = static_cast<int>(message.wParam);
        if (key == VK_TAB && !ctrl && !alt) {
            focusNext(shift);
            return true;
        }
        if (!alt && !shift && GetFocus() == control(Control::chart) && onChartKey(key))
            return true;
        if (ctrl && !alt && (key == 'C' || key == VK_INSERT)) {
            respond(model.copy(utf8(selectedText(GetFocus()))));
            return true;
        }
        if ((ctrl && !alt && key == 'V') || (shift && !ctrl && !alt && key == VK_INSERT)) {
            const std::wstring pasted = clipboardText(window);
            respond(model.paste(utf8(pasted)));
            return true;
        }
        // a key that types something says so in its WM_CHAR
        KeyPress press;
        press.key = key == VK_ESCAPE ? Key::escape : key == VK_BACK ? Key::backspace : Key::character;
        press.held = {.shift = shift, .ctrl = ctrl, .alt = alt};
        const Response response = model.keyPressed(press);
        if (!response.handled)
            return false;
        respond(response);
        return true;
    }
    // WM_CHAR: Windows reports AltGr, which types characters, as Ctrl with Alt
    const auto unit = static_cast<wchar_t>(message.wParam);
    std::wstring typedText(1, unit);
    if (unit >= 0xd800 && unit <= 0xdbff) {
        pendingHighSurrogate = unit;
        return true; // the rest of the character comes next
    }
    if (unit >= 0xdc00 && unit <= 0xdfff) {
        if (!pendingHighSurrogate)
            return true;
        typedText = {pendingHighSurrogate, unit};
    }
    pendingHighSurrogate = 0;
    KeyPress press;
    press.text = utf8(typedText);
    press.held = ctrl && alt ? Modifiers{.shift = shift, .altGr = true} : Modifiers{.shift = shift, .ctrl = ctrl};
    const Response response = model.keyPressed(press);
    if (!response.handled)
        return false;
    respond(response);
    return true;
}

void MainWindow::focusNext(bool backwards)
{
    const auto order = makeUp::tabOrder();
    HWND focused = GetFocus();
    std::size_t at = order.size() - 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (control(order[i]) == focused)
            at = i;
    }
    const std::size_t next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    SetFocus(control(order[next]));
}

bool MainWindow::onChartKey(int key)
{
    const std::size_t last = model.accessibleLines(Control::chart).size() - 1;
    std::size_t to = chartLine;
    switch (key) {
    case VK_UP:
        to = chartLine > 0 ? chartLine - 1 : 0;
        break;
    case VK_DOWN:
        to = std::min(chartLine + 1, last);
        break;
    case VK_HOME:
    case VK_PRIOR:
        to = 0;
        break;
    case VK_END:
    case VK_NEXT:
        to = last;
        break;
    default:
        return false;
    }
    if (to != chartLine) {
        chartLine = to;
        // the line takes the focus inside the chart, and is said
        NotifyWinEvent(EVENT_OBJECT_FOCUS, control(Control::chart), OBJID_CLIENT, static_cast<LONG>(chartLine) + 1);
    }
    return true;
}

void MainWindow::respond(const Response &response)
{
    if (response.beep)
        MessageBeep(MB_OK);
    // Windows screen readers speak a name change of the focused object
    HWND focused = GetFocus();
    if (controlOf(focused) && !response.announcement.empty())
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, focused, OBJID_CLIENT, CHILDID_SELF);
    if (response.changed)
        showState(response.focus ? control(*response.focus) : nullptr);
    if (response.clipboardText)
        putOnClipboard(window, wide(*response.clipboardText));
    if (response.focus) {
        HWND target = control(*response.focus);
        if (GetFocus() == target)
            NotifyWinEvent(EVENT_OBJECT_FOCUS, target, OBJID_CLIENT, CHILDID_SELF);
        else
            SetFocus(target);
    }
    if (response.closeWindow)
        DestroyWindow(window);
}

void MainWindow::showState(HWND focusGoesTo)
{
    HMENU bar = GetMenu(window);
    for (const Menu &menu : makeUp::menus()) {
        const auto id = static_cast<MenuId>(&menu - makeUp::menus().data());
        EnableMenuItem(bar, static_cast<UINT>(menuIndex(id)),
                       MF_BYPOSITION | (model.menuEnabled(id) ? MF_ENABLED : MF_GRAYED));
    }
    if (IsWindowVisible(window)) // a new window's bar is drawn when it shows
        DrawMenuBar(window);
    for (Control text : {Control::codeBox, Control::valueLine}) {
        HWND shown = control(text);
        setText(shown, model.text(text));
        // the focus event says the control that takes it; a name change too would say it twice
        if (shown != focusGoesTo)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, shown, OBJID_CLIENT, CHILDID_SELF);
    }
}
