// The window's scenarios (tests/scenarios/window.scenarios) through
// pelvora.exe: keys by SendInput, menu items by their WM_COMMAND (Wine shows
// no menu of another process), the clipboard, the texts and the focused
// control's accessible name read back. Its alert is MessageBeep, which no
// other process hears: a refusal shows as a name served once with no copy
// made. "Visszafelé…"'s small window likewise, found by its class.
#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driven_window.h"
#include "resource_ids.h"
#include "scenario_table.h"
#include "way_back_model.h"
#include "window_model.h"

namespace {

class Com {
public:
    Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Com() { CoUninitialize(); }
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
};

// Keys reach the window through its queue: done once its texts and focus
// have stayed as they are for a while.
void settle(const DrivenWindow &w, int atLeast)
{
    Sleep(static_cast<DWORD>(atLeast));
    std::wstring was;
    for (int still = 0, i = 0; still < 3 && i < 100; ++i) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(w.handle(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
        const std::wstring now = w.text(IDC_CODE_BOX) + L'|' + w.text(IDC_VALUE_LINE) + L'|' +
                                 std::to_wstring(reinterpret_cast<std::uintptr_t>(w.focused()));
        still = now == was ? still + 1 : 0;
        was = now;
        Sleep(40);
    }
}

// Its answer lines, one a line.
std::string wayBackLines(HWND wayBack)
{
    HWND list = GetDlgItem(wayBack, IDC_WAY_BACK_LINES);
    std::wstring shown;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < 512)
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        shown += (i ? L"\n" : L"") + std::wstring(text);
    }
    return utf8(shown);
}

// The command of the menu item named `objectName`; 0 for none.
int commandOf(const std::string &objectName)
{
    const std::vector<Menu> &menus = makeUp::menus();
    for (std::size_t m = 0; m < menus.size(); ++m) {
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            if (menus[m].items[i].objectName == objectName)
                return IDM_MENU_ITEMS + static_cast<int>(m) * IDM_MENU_STRIDE + static_cast<int>(i);
        }
    }
    return 0;
}

// false for a key the driver does not know
bool pressKey(const DrivenWindow &w, const std::string &argument)
{
    const ScenarioKey key = scenarioKey(argument);
    const WORD modifier = key.ctrl ? VK_CONTROL : key.alt ? VK_MENU : 0;
    WORD virtualKey = 0;
    if (key.key == "Backspace")
        virtualKey = VK_BACK;
    else if (key.key == "Escape")
        virtualKey = VK_ESCAPE;
    else if (key.key == "Space")
        virtualKey = VK_SPACE;
    else if (key.key == "Enter")
        virtualKey = VK_RETURN;
    else if (key.key == "Up")
        virtualKey = VK_UP;
    else if (key.key == "Down")
        virtualKey = VK_DOWN;
    else if (key.key == "Home")
        virtualKey = VK_HOME;
    else if (key.key == "End")
        virtualKey = VK_END;
    else if (key.key.size() == 1 &&
             ((key.key[0] >= '0' && key.key[0] <= '9') || (key.key[0] >= 'A' && key.key[0] <= 'Z')))
        virtualKey = static_cast<WORD>(key.key[0]);
    else if (key.key.size() == 1 && key.key[0] >= 'a' && key.key[0] <= 'z')
        virtualKey = static_cast<WORD>(key.key[0] - 'a' + 'A');
    else
        return false;
    if (modifier)
        w.chord(modifier, virtualKey);
    else if (key.key.size() == 1 && key.key[0] >= 'A' && key.key[0] <= 'Z')
        w.chord(VK_SHIFT, virtualKey); // a capital, as the keyboard types it
    else
        w.press(virtualKey);
    settle(w, key.alt ? 300 : 100);
    return true;
}

} // namespace

// One window for the whole table, started over with Törlés between scenarios.
TEST(Scenarios, everyScenarioThroughTheWindow)
{
    std::string error;
    const std::vector<Scenario> scenarios = readScenarios(PELVORA_SCENARIOS, error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(scenarios.empty()) << PELVORA_SCENARIOS;
    const Com com;
    DrivenWindow w;
    ASSERT_TRUE(w.started()) << "pelvora.exe did not show its window";
    ASSERT_TRUE(w.waitForFocus()) << "the window never took the focus";
    for (const Scenario &scenario : scenarios) {
        const std::string heading = scenarioHeading(scenario, "Win32 window");
        if (HWND left = w.wayBack()) {
            PostMessageW(left, WM_CLOSE, 0, 0);
            for (int i = 0; i < 100 && w.wayBack(); ++i)
                Sleep(20);
        }
        w.choose(IDM_CLEAR);
        ASSERT_TRUE(w.waitForFocus()) << heading << "the window lost the focus";
        settle(w, 0);
        accessibleText(w.focused(), Said::name); // Törlés said, as a screen reader would hear it
        ASSERT_TRUE(putOnClipboard(nullptr, wide(scenarioClipboardAtStart)));
        std::wstring clipboardBefore;
        bool known = true;
        for (const ScenarioStep &step : scenario.steps) {
            clipboardBefore = clipboardText(nullptr);
            if (!step.target.empty() && (step.target != "wayBack" || !w.wayBack())) {
                known = false;
            } else if (step.verb == "type") {
                w.type(wide(step.argument));
                settle(w, 100);
            } else if (step.verb == "key") {
                known = pressKey(w, step.argument);
            } else if (step.verb == "paste") {
                ASSERT_TRUE(putOnClipboard(nullptr, wide(step.argument)));
                clipboardBefore = clipboardText(nullptr);
                w.chord(VK_CONTROL, 'V');
                settle(w, 100);
            } else if (step.verb == "choose") {
                const int command = commandOf(step.argument);
                known = command != 0;
                if (known)
                    w.choose(command);
                settle(w, 0);
            } else {
                known = false;
            }
            if (!known) {
                ADD_FAILURE() << heading << "line " << step.line << ": the Win32 driver cannot do " << step.verb
                              << (step.target.empty() ? "" : "@" + step.target) << ": " << step.argument;
                break;
            }
        }
        if (!known)
            continue;
        ScenarioObserved observed;
        observed.code = utf8(w.text(IDC_CODE_BOX));
        observed.value = utf8(w.text(IDC_VALUE_LINE));
        observed.clipboard = utf8(clipboardText(nullptr));
        // while it is open, the small window's focused part speaks: the entry
        // line, or the answer line focused in the list
        HWND wayBack = w.wayBack();
        HWND lines = wayBack ? GetDlgItem(wayBack, IDC_WAY_BACK_LINES) : nullptr;
        const bool onLine = lines && w.focused() == lines;
        const std::wstring said = accessibleText(w.focused(), Said::name, onLine);
        observed.said = utf8(said);
        // an announcement is served once; the control's own name comes after it
        observed.refused =
            accessibleText(w.focused(), Said::name, onLine) != said && clipboardText(nullptr) == clipboardBefore;
        if (wayBack) {
            observed.wayBack = wayBackLines(wayBack);
            observed.answer = utf8(accessibleText(lines, Said::description));
        }
        for (const std::string &difference : scenarioDifferences(scenario.expected, observed))
            ADD_FAILURE() << heading << difference;
    }
    EXPECT_TRUE(w.close()) << "pelvora.exe did not end with status 0 on WM_CLOSE";
}
