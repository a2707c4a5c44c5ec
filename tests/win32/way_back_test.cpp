// "Visszafelé…" in pelvora.exe under test, driven from outside: the small
// window's wiring to its model and back to the main window (its behaviour is
// the model's, tested there).
#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "driven_window.h"
#include "resource_ids.h"
#include "way_back_model.h"

namespace {

// Tries the condition at once and then about every 10 ms, giving up after five seconds. The
// deadline is looked at only after a failed try, so a condition that already holds succeeds
// without a wait. The steady clock keeps the limit right if the system time is changed.
template <class Condition> bool waitUntil(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class WayBackTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.started()) << "pelvora.exe did not show its window";
        ASSERT_TRUE(w.waitForFocus()) << "the window never took the focus";
    }
    // Runs after a failed test too, when the small window may still be open. That one is closed
    // first, because the main window is disabled while it is up. The message is posted so that the
    // test does not block on its handling.
    void TearDown() override
    {
        if (w.started()) {
            if (HWND open = wayBack())
                PostMessageW(open, WM_CLOSE, 0, 0);
            waitUntil([&] { return !wayBack(); });
            EXPECT_TRUE(w.close()) << "pelvora.exe did not end with status 0 on WM_CLOSE";
        }
    }

    HWND wayBack() const { return w.wayBack(); }

    // Alt+M, V, as a person opens it; its entry line then has the focus
    HWND open() const
    {
        w.chord(VK_MENU, 'M');
        // V is meant for the opened menu, so the menu gets time to appear first.
        Sleep(300);
        w.press('V');
        HWND opened = nullptr;
        // The condition also stores the handle it finds, so it is still null here if the window
        // never came.
        waitUntil([&] { return (opened = wayBack()) != nullptr; });
        // A null result covers this case as well: a caller that gets a handle can type straight
        // away.
        if (opened && !waitUntil([&] { return w.focused() == GetDlgItem(opened, IDC_WAY_BACK_ENTRY); }))
            return nullptr;
        return opened;
    }

    static std::vector<std::wstring> lines(HWND wayBack)
    {
        HWND list = GetDlgItem(wayBack, IDC_WAY_BACK_LINES);
        std::vector<std::wstring> shown;
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            // The buffer has room for 255 characters and the closing null. A longer line is kept
            // as an empty string, so the number of lines stays right.
            if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < 256)
                SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            shown.emplace_back(text);
        }
        return shown;
    }

    // Reading can change what the next read gives: a refusal is served as the name once, and then
    // the control's own name returns.
    static std::wstring accessibleName(HWND control)
    {
        struct Com {
            Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
            ~Com() { CoUninitialize(); }
        } com;
        return accessibleText(control, Said::name);
    }

    DrivenWindow w;
};

} // namespace

TEST_F(WayBackTest, typingAnswersAsItGoes)
{
    HWND opened = open();
    ASSERT_TRUE(opened) << "Alt+M, V opened no small window with its entry line focused";
    wchar_t title[64] = {};
    GetWindowTextW(opened, title, 64);
    EXPECT_EQ(utf8(title), wayBackMakeUp::title());
    EXPECT_FALSE(IsWindowEnabled(w.handle())) << "the main window takes no input meanwhile";
    w.type(L"4,7uF 10V");
    // The whole list is compared, so a second answer would fail as well. In the marking, 475 is 47
    // times ten to the fifth picofarads, that is 4,7 uF, and A is the 10V row.
    EXPECT_TRUE(waitUntil([&] { return lines(opened) == std::vector<std::wstring>{L"A475  Érték: 4,70 uF  10V"}; }))
        << lines(opened).size() << " lines";
}

TEST_F(WayBackTest, choosingEntersTheMarkingAndEscapeNothing)
{
    // An unfinished marking, so that a box left alone can be told from an emptied one and from one
    // that took the answer.
    w.type(L"C2");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"C2"));
    HWND opened = open();
    ASSERT_TRUE(opened);
    w.type(L"4,7uF 10V");
    // An answer must be there before Escape, or leaving the box unchanged would prove little.
    ASSERT_TRUE(waitUntil([&] { return lines(opened).size() == 1; }));
    w.press(VK_ESCAPE);
    ASSERT_TRUE(waitUntil([&] { return !wayBack(); })) << "Escape closes it";
    EXPECT_EQ(w.text(IDC_CODE_BOX), L"C2") << "and leaves the main window as it was";
    EXPECT_TRUE(waitUntil([&] { return w.focused() == w.control(IDC_CODE_BOX); }));

    // The first small window is gone and its handle with it, so the new one is taken here.
    opened = open();
    ASSERT_TRUE(opened);
    w.type(L"4,7uF 10V");
    ASSERT_TRUE(waitUntil([&] { return lines(opened).size() == 1; }));
    w.press(VK_DOWN);
    // Enter has to reach the answer list; pressed too early, it would go to the entry line.
    ASSERT_TRUE(waitUntil([&] { return w.focused() == GetDlgItem(opened, IDC_WAY_BACK_LINES); }));
    w.press(VK_RETURN);
    ASSERT_TRUE(waitUntil([&] { return !wayBack(); })) << "choosing closes it";
    EXPECT_TRUE(w.waitForText(IDC_CODE_BOX, L"A475"));
    EXPECT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 4,70 uF  10V"));
    // A finished marking moves the focus on to the value line, while Escape above gave it back to
    // the code box.
    EXPECT_TRUE(waitUntil([&] { return w.focused() == w.control(IDC_VALUE_LINE); }));
}

TEST_F(WayBackTest, aRefusalIsSaidInTheEntryLine)
{
    HWND opened = open();
    ASSERT_TRUE(opened);
    HWND entry = GetDlgItem(opened, IDC_WAY_BACK_ENTRY);
    // The name before the key is the control's own, so the text found below comes from pressing
    // Enter on an empty line.
    EXPECT_EQ(utf8(accessibleName(entry)), wayBackMakeUp::entryAccessibleName());
    w.press(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return accessibleName(entry) == L"Írjon értéket, például 4,7 mikrofarad 10 volt."; }))
        << utf8(accessibleName(entry));
    EXPECT_TRUE(wayBack()) << "a refusal leaves it open";
}
