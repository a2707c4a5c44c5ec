#include "main_window.h"

#include <string>

#include "badge.h"
#include "chart.h"
#include "clipboard.h"
#include "colours.h"
#include "controls.h"
#include "decimal_separator.h"
#include "focus_mark.h"
#include "picture.h"
#include "placement.h"
#include "read_only_text.h"
#include "spoken.h"
#include "text.h"
#include "way_back_window.h"

namespace {

constexpr wchar_t windowClass[] = PELVORA_WINDOW_CLASS;

MainWindow *windowOf(HWND top)
{
    return top ? reinterpret_cast<MainWindow *>(GetWindowLongPtrW(top, GWLP_USERDATA)) : nullptr;
}

} // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : instance(instance)
    , model(defaultDecimalSeparator())
    , menuEscape([this](MenuId open, bool forward) { return onMenuArrow(open, forward); })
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
    readOnlyText::setOwner({focusMoved, paintFocusMark, controlMessage});
    return RegisterClassExW(&wc) != 0 && picture::registerClass(instance, {focusMoved, controlMessage});
}

HWND MainWindow::create(HINSTANCE instance, int show)
{
    auto *self = new MainWindow(instance); // deleted at WM_NCDESTROY
    const std::wstring title = wide(makeUp::windowTitle());
    // made at its size for the system's dpi, which is the window's unless it
    // opens on another monitor: then it is fitted again
    const SIZE size = frameFor(GetDpiForSystem());
    // given to the window as it is made: set later, the frame is laid out again
    HMENU bar = createMenuBar();
    HWND window = CreateWindowExW(0, windowClass, title.c_str(), mainWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
                                  size.cy, nullptr, bar, instance, self);
    if (!window) {
        DestroyMenu(bar);
        return nullptr;
    }
    // centred on the monitor it opened on, at that monitor's dpi
    fitToClientArea(window, self->dpi);
    const POINT at = openingPlace(window, self->dpi, windowClass);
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
        self = windowOf(window);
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
        menuEscape.loop(message == WM_ENTERMENULOOP);
        break;
    case WM_INITMENUPOPUP:
        if (!HIWORD(lParam))
            menuEscape.listOpened(GetMenu(window), reinterpret_cast<HMENU>(wParam));
        break;
    case WM_UNINITMENUPOPUP:
        menuEscape.listClosed();
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xfff0) == SC_KEYMENU && onMenuKey(static_cast<wchar_t>(lParam)))
            return 0;
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            onActivated();
            return 0;
        }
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
    codeBoxBrush.reset(CreateSolidBrush(shownColour(makeUp::colours(Control::codeBox).background, buttonFace)));
    // made at their faces, places and sizes: nothing is laid out twice before the first paint
    faces = makeFaces(dpi);
    makePictures();
    createControls();
    showState();
    lastFocus = control(makeUp::tabOrder()[0]);
    SetFocus(lastFocus);
    return true;
}

void MainWindow::createControls()
{
    const auto add = [&](Control which, const wchar_t *className, const std::wstring &text, DWORD style) {
        return createControl(window, instance, which, className, text, style,
                             controlPlace(window, which, dpi, faces.credit.get(), text));
    };
    const auto readOnly = [&](Control which) {
        readOnlyText::subclass(add(which, L"EDIT", L"", ES_READONLY | ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP));
    };
    readOnly(Control::valueLine);
    picture::show(add(Control::badge, picture::className, wide(model.accessibleName(Control::badge)), 0),
                  badgePicture.get());
    readOnly(Control::codeBox);
    picture::show(add(Control::chart, picture::className, wide(model.accessibleName(Control::chart)), WS_TABSTOP),
                  chartPicture.get());
    add(Control::credit, L"STATIC", wide(model.text(Control::credit)), SS_LEFT | SS_NOPREFIX);
    giveFaces(window, faces);
}

HWND MainWindow::control(Control which) const
{
    return controlIn(window, which);
}

std::optional<Control> MainWindow::controlOf(HWND handle) const
{
    return focusableControl(window, handle);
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

void MainWindow::applyDpi()
{
    faces = makeFaces(dpi);
    giveFaces(window, faces);
    makePictures();
    picture::show(control(Control::badge), badgePicture.get());
    picture::show(control(Control::chart), chartPicture.get());
    for (const ControlDescription &described : makeUp::controls()) {
        const Control which = described.control;
        const RECT r = controlPlace(window, which, dpi, faces.credit.get(),
                                    which == Control::credit ? wide(model.text(Control::credit)) : L"");
        SetWindowPos(control(which), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // the focus mark too, at its new place and size
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::onDpiChanged(UINT newDpi, const RECT &suggested)
{
    dpi = newDpi;
    applyDpi();
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fitToClientArea(window, dpi);
}

// The focus goes back to the control that had it, not to the frame.
void MainWindow::onActivated()
{
    SetFocus(lastFocus && IsWindow(lastFocus) ? lastFocus : control(makeUp::tabOrder()[0]));
}

void MainWindow::onSettingChange(const wchar_t *area)
{
    if (area && lstrcmpiW(area, L"intl") == 0)
        respond(model.decimalSeparatorChanged(defaultDecimalSeparator()));
}

LRESULT MainWindow::onControlColour(HDC dc, HWND which)
{
    Control coloured = Control::valueLine;
    for (const ControlDescription &described : makeUp::controls()) {
        if (which == control(described.control))
            coloured = described.control;
    }
    const ControlColours colours = makeUp::colours(coloured);
    SetTextColor(dc, shownColour(colours.text, buttonFace));
    SetBkColor(dc, shownColour(colours.background, buttonFace));
    if (coloured == Control::credit)
        SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(coloured == Control::codeBox ? codeBoxBrush.get() : buttonFaceBrush.get());
}

bool MainWindow::controlMessage(HWND which, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    if (message == WM_SYSCOMMAND && (wParam & 0xfff0) == SC_KEYMENU) {
        result = SendMessageW(GetAncestor(which, GA_ROOT), WM_SYSCOMMAND, wParam, lParam);
        return true;
    }
    if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_CLIENT)
        return false;
    MainWindow *self = windowOf(GetParent(which));
    result = self ? self->onGetObject(which, wParam) : 0;
    return result != 0;
}

LRESULT MainWindow::onGetObject(HWND which, WPARAM wParam)
{
    const std::optional<Control> text = controlOf(which);
    if (!text || !comReady())
        return 0;
    const LONG focusedLine = GetFocus() == which ? static_cast<LONG>(model.chartLine()) + 1 : 0;
    Spoken spoken = spokenFor(model, *text, which, dpi, focusedLine);
    // said once: read again, the control says its own name
    if (announcing(model, *text))
        model.announcementHeard();
    return serveAccessible(which, wParam, std::move(spoken));
}

void MainWindow::focusMoved(HWND handle, bool gained)
{
    MainWindow *self = windowOf(GetParent(handle));
    const std::optional<Control> which = self ? self->controlOf(handle) : std::nullopt;
    if (!which)
        return;
    // kept as it comes, not as the window is left: a minimized window that
    // stays active (Wine) is activated again as it is restored
    if (gained)
        self->lastFocus = handle;
    self->model.focusMoved(gained ? which : std::nullopt);
    invalidateFocusMark(self->window, *which, self->dpi);
}

void MainWindow::paintFocusMark(HWND handle)
{
    MainWindow *self = windowOf(GetParent(handle));
    const std::optional<Control> which = self ? self->controlOf(handle) : std::nullopt;
    if (!which || makeUp::focusMarkDrawing(*which).byClientArea || GetFocus() != handle)
        return;
    HDC dc = GetDC(handle);
    drawFocusMark(dc, *which, self->dpi, self->buttonFace);
    ReleaseDC(handle, dc);
}

void MainWindow::onPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    for (const Control which : makeUp::tabOrder()) {
        if (GetFocus() == control(which) && makeUp::focusMarkDrawing(which).byClientArea)
            drawFocusMark(dc, which, dpi, buttonFace);
    }
    EndPaint(window, &ps);
}

void MainWindow::onCommand(int id)
{
    if (const std::optional<ChosenItem> chosen = chosenItem(id))
        respond(model.chooseItem(chosen->menu, chosen->item));
}

// Alt and a menu's key. Windows would highlight a disabled menu's title and
// keep the next key; the model refuses the key instead and the keys stay
// the window's. The menu the model opens, Windows opens by its key.
bool MainWindow::onMenuKey(wchar_t key)
{
    if (key == 0 || key == L' ')
        return false; // Alt alone, the system menu
    const Response response = model.menuAccessKey(key);
    if (!response.handled)
        return false;
    if (response.openMenu) {
        const char opens = makeUp::menu(*response.openMenu).title.accessKey;
        DefWindowProcW(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(static_cast<unsigned char>(opens)));
        return true;
    }
    respond(response);
    return true;
}

// Left or Right in an open menu: the menu the model names opens instead,
// passing the disabled ones, which Windows would highlight.
bool MainWindow::onMenuArrow(MenuId open, bool forward)
{
    const Response response = model.menuArrow(open, forward);
    if (!response.openMenu)
        return false;
    EndMenu();
    const char opens = makeUp::menu(*response.openMenu).title.accessKey;
    PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(static_cast<unsigned char>(opens)));
    return true;
}

bool MainWindow::takeKey(const MSG &message)
{
    const bool f10 = message.message == WM_SYSKEYDOWN && message.wParam == VK_F10;
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR && !f10)
        return false;
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    MainWindow *self = windowOf(top);
    wchar_t name[16] = {};
    if (!self || !GetClassNameW(top, name, 16) || lstrcmpW(name, windowClass) != 0)
        return false;
    return self->onKey(message);
}

bool MainWindow::onKey(const MSG &message)
{
    const HeldKeys held = heldKeys();
    KeyPress press;
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        const auto key = static_cast<int>(message.wParam);
        if (key == VK_TAB && !held.ctrl && !held.alt) {
            focusNext(held.shift);
            return true;
        }
        if (held.ctrl && !held.alt && (key == 'C' || key == VK_INSERT)) {
            HWND focused = GetFocus();
            const bool selectable = focused == control(Control::codeBox) || focused == control(Control::valueLine);
            respond(model.copy(utf8(selectable ? readOnlyText::selection(focused) : std::wstring())));
            return true;
        }
        if ((held.ctrl && !held.alt && key == 'V') || (held.shift && !held.ctrl && !held.alt && key == VK_INSERT)) {
            respond(model.paste(utf8(clipboardText(window))));
            return true;
        }
        // a key that types something says so in its WM_CHAR
        press = keyDownPress(key, held);
    } else {
        const std::optional<std::wstring> typed = typedUnits.add(static_cast<wchar_t>(message.wParam));
        if (!typed)
            return true;
        press = typedPress(utf8(*typed), held);
    }
    const Response response = model.keyPressed(press);
    // a context menu is the control's own, copy and select all
    if (!response.handled || response.contextMenu)
        return false;
    if (response.openMenu) {
        // F10 opens the model's menu as its key would: Windows alone would
        // only highlight the bar's first title, and no menu opens until Down
        const char opens = makeUp::menu(*response.openMenu).title.accessKey;
        PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(static_cast<unsigned char>(opens)));
        return true;
    }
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
    if (response.chartLine) {
        // the line takes the focus inside the chart, and is said
        NotifyWinEvent(EVENT_OBJECT_FOCUS, control(Control::chart), OBJID_CLIENT,
                       static_cast<LONG>(*response.chartLine) + 1);
    }
    if (response.openWayBack) {
        // its choice is entered as a paste of it would be
        WayBackWindow::open(instance, window, model.decimalSeparator(), dpi,
                            [this](const std::optional<std::string> &chosen) {
                                if (chosen)
                                    respond(model.paste(*chosen));
                            });
    }
    if (response.closeWindow)
        DestroyWindow(window);
}

void MainWindow::showState(HWND focusGoesTo)
{
    showMenuEnablement(window, model);
    for (Control text : {Control::codeBox, Control::valueLine}) {
        HWND shown = control(text);
        readOnlyText::show(shown, model.text(text));
        // the focus event says the control that takes it; a name change too would say it twice
        if (shown != focusGoesTo)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, shown, OBJID_CLIENT, CHILDID_SELF);
    }
}
