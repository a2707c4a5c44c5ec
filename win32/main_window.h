#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "faces.h"
#include "keyboard.h"
#include "menu_bar.h"
#include "win32_handles.h"
#include "window_model.h"

// The program's one window, ELEKT: the value line, the capacitor badge with
// its code box, the chart and the credit line under five menus, laid out at
// 96 dpi and scaled to its monitor's dpi. It shows what the window model says
// and turns menu items, keys, the clipboard and the system's notices into the
// model's events; it decides nothing itself.
class MainWindow {
public:
    static bool registerClass(HINSTANCE instance);
    // Creates the window, centred on its monitor's work area, and shows it.
    static HWND create(HINSTANCE instance, int show);

    // The keys the window takes before the focused control sees them (the
    // message loop asks first). True when the message was taken.
    static bool takeKey(const MSG &message);

private:
    explicit MainWindow(HINSTANCE instance);
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    // What each of the window's controls hands on to it: a screen reader's
    // WM_GETOBJECT (for the code box, the value line and the chart, the
    // control's own object with the model's name and description) and a
    // menu's access key pressed in the control (its SC_KEYMENU, which the
    // window with the menu bar answers). True when `result` is the answer.
    static bool controlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);
    // The focus came to a control or left it: the model is told, and its
    // focus mark is drawn anew.
    static void focusMoved(HWND control, bool gained);
    // After a control has painted: its focus mark, when it has the focus.
    static void paintFocusMark(HWND control);

    bool onCreate();
    void onCommand(int id);
    bool onMenuKey(wchar_t key);
    bool onMenuArrow(MenuId open, bool forward);
    void onActivated();
    void onDpiChanged(UINT newDpi, const RECT &suggested);
    void onSettingChange(const wchar_t *area);
    LRESULT onControlColour(HDC dc, HWND control);
    LRESULT onGetObject(HWND control, WPARAM wParam);
    bool onKey(const MSG &message);
    // Up, Down, Home and End in the chart: from line to line, each said
    void onPaint();

    void createControls();
    // the pictures at this dpi
    void makePictures();
    // faces, pictures and places for a new dpi
    void applyDpi();
    HWND control(Control which) const;
    std::optional<Control> controlOf(HWND handle) const;
    void focusNext(bool backwards);

    // the model's answer to an event, and then what it says, shown
    void respond(const Response &response);
    // `focusGoesTo`: the control a focus event will say, which needs no name change
    void showState(HWND focusGoesTo = nullptr);

    HINSTANCE instance;
    HWND window = nullptr;
    WindowModel model;
    UINT dpi = 96;
    // the button face as the window was created; the badge keeps it
    COLORREF buttonFace = 0;
    Brush buttonFaceBrush, codeBoxBrush;
    Faces faces;
    Bitmap badgePicture, chartPicture;
    HWND lastFocus = nullptr; // the control that had the focus last
    TypedUnits typedUnits;
    MenuEscape menuEscape;
};
