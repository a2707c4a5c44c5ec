// pelvora.exe under test as a user drives it: menu items, keys, the
// clipboard and the system's notices from outside its process, its texts,
// focus, accessible names and screen pixels read back.
#include <windows.h>
#include <oleacc.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "driven_window.h"
#include "marking_tables.h"
#include "resource_ids.h"

namespace {

struct Marking {
    std::size_t row;
    int first, second, exponent;
};

// every marking the menus can form, in the voltage table's order
std::vector<Marking> allMarkings()
{
    std::vector<Marking> all;
    for (std::size_t row = 0; row < VoltageCodes.size(); ++row)
        for (int first = FirstDigits.first; first <= FirstDigits.last; ++first)
            for (int second = SecondDigits.first; second <= SecondDigits.last; ++second)
                for (int exponent = ExponentDigits.first; exponent <= ExponentDigits.last; ++exponent)
                    all.push_back({row, first, second, exponent});
    return all;
}

std::string spelled(const Marking &m)
{
    return std::string(1, VoltageCodes[m.row].letter) + std::to_string(m.first) + std::to_string(m.second) +
           std::to_string(m.exponent);
}

void chooseMarking(const DrivenWindow &w, const Marking &m)
{
    w.choose(IDM_VOLTAGE + static_cast<int>(m.row));
    w.choose(IDM_FIRST_DIGIT + m.first - FirstDigits.first);
    w.choose(IDM_SECOND_DIGIT + m.second);
    w.choose(IDM_EXPONENT + m.exponent);
}

// pelvora-decode.exe from the same folder, the markings one a line on its
// standard input; its lines, without the console's CR
std::vector<std::string> decodedByCommandLine(const std::string &input)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring in = std::wstring(folder) + L"pelvora_markings.txt";
    const std::wstring out = std::wstring(folder) + L"pelvora_decoded.txt";
    HANDLE markingsFile = CreateFileW(in.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(markingsFile, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    CloseHandle(markingsFile);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE stdinFile = CreateFileW(in.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, 0, nullptr);
    // shared: the console host Wine starts beside the program keeps a copy open
    HANDLE stdoutFile = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = stdinFile;
    startup.hStdOutput = stdoutFile;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"\"" + ownFolder() + L"pelvora-decode.exe\"";
    PROCESS_INFORMATION process{};
    std::vector<std::string> lines;
    const bool started = stdinFile != INVALID_HANDLE_VALUE && stdoutFile != INVALID_HANDLE_VALUE &&
                         CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process);
    EXPECT_TRUE(started) << "pelvora-decode.exe could not start: error " << GetLastError();
    if (started) {
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 120000), WAIT_OBJECT_0);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(stdinFile);
    CloseHandle(stdoutFile);
    std::string bytes;
    HANDLE decoded = CreateFileW(out.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(decoded, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    char chunk[65536];
    DWORD got = 0;
    while (decoded != INVALID_HANDLE_VALUE && ReadFile(decoded, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    if (decoded != INVALID_HANDLE_VALUE)
        CloseHandle(decoded);
    std::istringstream text(bytes);
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    DeleteFileW(in.c_str());
    DeleteFileW(out.c_str());
    return lines;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.started()) << "pelvora.exe did not show its window";
        ASSERT_TRUE(w.waitForFocus()) << "the window never took the focus";
    }
    void TearDown() override
    {
        if (w.started()) {
            EXPECT_TRUE(w.close()) << "pelvora.exe did not end with status 0 on WM_CLOSE";
        }
    }

    std::wstring code() const { return w.text(IDC_CODE_BOX); }
    std::wstring value() const { return w.text(IDC_VALUE_LINE); }

    DrivenWindow w;
};

TEST_F(WindowTest, startsEmptyWithTheFocusOnTheCodeBox)
{
    EXPECT_EQ(code(), L"");
    EXPECT_EQ(value(), L"");
    EXPECT_EQ(w.focused(), w.control(IDC_CODE_BOX));
    RECT client;
    GetClientRect(w.handle(), &client);
    EXPECT_EQ(client.right, 346);
    EXPECT_EQ(client.bottom, 422);
}

// The menus of another process cannot be read under Wine: their enablement
// shows in what an item does. An item outside its stage changes nothing.
TEST_F(WindowTest, anItemOutsideItsStageChangesNothing)
{
    struct Step {
        int command;
        const wchar_t *code;
        const wchar_t *value;
    };
    const Step steps[] = {
        {IDM_FIRST_DIGIT + 3, L"", L""},   // a digit before the letter
        {IDM_EXPONENT + 5, L"", L""},      // the last digit first
        {IDM_VOLTAGE + 3, L"A", L""},      // A
        {IDM_VOLTAGE + 0, L"A", L""},      // a second letter
        {IDM_SECOND_DIGIT + 7, L"A", L""}, // the third character second
        {IDM_FIRST_DIGIT + 3, L"A4", L""},
        {IDM_SECOND_DIGIT + 7, L"A47", L""},
        {IDM_EXPONENT + 5, L"A475", L"Érték: 4,70 uF  10V"},
        {IDM_EXPONENT + 2, L"A475", L"Érték: 4,70 uF  10V"}, // a fifth character
        {IDM_VOLTAGE + 1, L"A475", L"Érték: 4,70 uF  10V"},
        {IDM_CLEAR, L"", L""},
        {IDM_VOLTAGE + 6, L"E", L""}, // the E row is 25V, not the e row
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.command);
        w.choose(step.command);
        EXPECT_EQ(code(), step.code);
        EXPECT_EQ(value(), step.value);
    }
}

// Every marking picked from the menus, against pelvora-decode.exe's line for
// it. A message to another process takes a few milliseconds under Wine:
// several windows share the markings.
TEST(EveryMarking, showsTheLinePelvoraDecodePrints)
{
    const std::vector<Marking> markings = allMarkings();
    ASSERT_EQ(markings.size(), 8100u);
    std::string input;
    for (const Marking &m : markings)
        input += spelled(m) + '\n';
    const std::vector<std::string> expected = decodedByCommandLine(input);
    ASSERT_EQ(expected.size(), markings.size()) << "pelvora-decode.exe did not decode every marking";

    constexpr std::size_t windows = 6;
    std::vector<std::unique_ptr<DrivenWindow>> driven;
    for (std::size_t i = 0; i < windows; ++i) {
        driven.push_back(std::make_unique<DrivenWindow>());
        ASSERT_TRUE(driven.back()->started()) << "window " << i;
    }
    std::vector<std::vector<std::string>> differences(windows);
    std::vector<std::thread> drivers;
    for (std::size_t k = 0; k < windows; ++k) {
        drivers.emplace_back([&, k] {
            const DrivenWindow &w = *driven[k];
            for (std::size_t i = k; i < markings.size(); i += windows) {
                w.choose(IDM_CLEAR);
                chooseMarking(w, markings[i]);
                const std::string shown = narrow(w.text(IDC_CODE_BOX)) + '\t' + narrow(w.text(IDC_VALUE_LINE));
                if (shown != expected[i])
                    differences[k].push_back("window: " + shown + "\npelvora-decode: " + expected[i]);
            }
        });
    }
    for (std::thread &t : drivers)
        t.join();
    std::size_t differing = 0;
    for (const auto &d : differences) {
        for (const std::string &line : d) {
            if (++differing <= 10)
                ADD_FAILURE() << line;
        }
    }
    EXPECT_EQ(differing, 0u);
    for (auto &w : driven)
        EXPECT_TRUE(w->close());
}

TEST_F(WindowTest, typingBackspaceAndEscape)
{
    w.type(L"a47"); // no row for "a": the letter is taken in the other case
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A47"));
    w.press(VK_BACK);
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A4"));
    w.type(L"x7"); // x is refused, 7 is the third character
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A47")) << narrow(code());
    EXPECT_EQ(w.focused(), w.control(IDC_CODE_BOX));
    w.type(L"5");
    ASSERT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 4,70 uF  10V"));
    EXPECT_EQ(code(), L"A475");
    // decoded: the focus is on the value line, so that it is read out
    EXPECT_EQ(w.focused(), w.control(IDC_VALUE_LINE));
    w.type(L"3"); // nothing more to enter
    w.press(VK_BACK);
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A47"));
    EXPECT_EQ(value(), L"");
    w.press(VK_ESCAPE);
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L""));
    w.press(VK_BACK); // refused: nothing to take back
    w.type(L"E2");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"E2"));
    EXPECT_EQ(w.focused(), w.control(IDC_CODE_BOX));
}

TEST_F(WindowTest, tabVisitsTheCodeBoxTheValueLineAndTheChart)
{
    const int order[] = {IDC_VALUE_LINE, IDC_CHART, IDC_CODE_BOX};
    for (const int id : order) {
        w.press(VK_TAB);
        for (int i = 0; i < 100 && w.focused() != w.control(id); ++i)
            Sleep(20);
        EXPECT_EQ(w.focused(), w.control(id)) << id;
    }
}

TEST_F(WindowTest, pasteAndCopy)
{
    setClipboard(L" C223\r\n");
    w.chord(VK_CONTROL, 'V');
    ASSERT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 220,00 uF  16V"));
    EXPECT_EQ(code(), L"C223");
    w.chord(VK_CONTROL, 'C');
    for (int i = 0; i < 100 && clipboard() != L"C223\tÉrték: 220,00 uF  16V"; ++i)
        Sleep(20);
    EXPECT_EQ(clipboard(), L"C223\tÉrték: 220,00 uF  16V");

    // not a marking: refused, and what was entered stays
    setClipboard(L"C2x3");
    w.chord(VK_CONTROL, 'V');
    w.press(VK_BACK);
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"C22"));
    // the start of a marking replaces what was entered
    setClipboard(L"e9");
    w.chord(VK_CONTROL, 'V');
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"e9"));
    // before the marking is complete, Ctrl+C leaves the clipboard alone
    setClipboard(L"kept");
    w.chord(VK_CONTROL, 'C');
    w.type(L"9");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"e99"));
    EXPECT_EQ(clipboard(), L"kept");
}

// Windows highlights a disabled menu's title on its key and takes the next
// key for the menu bar; the window refuses the key and keeps the keys.
TEST_F(WindowTest, theKeyOfADisabledMenuGivesTheKeysBack)
{
    w.chord(VK_MENU, '2');
    w.type(L"A");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A")) << narrow(code());
    w.chord(VK_MENU, '1'); // disabled now as well
    w.type(L"4");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A4")) << narrow(code());
}

// The menus' own access keys: with "1.karakter" open, 2 is the E row (25V),
// whose E the e row holds.
TEST_F(WindowTest, theMenusAccessKeys)
{
    w.chord(VK_MENU, '1');
    Sleep(300);
    w.press('2');
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"E")) << narrow(code());
    w.chord(VK_MENU, 'M');
    Sleep(300);
    w.press('T'); // Törlés
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L""));
    w.chord(VK_MENU, '1');
    Sleep(300);
    w.press('E');
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"e")) << narrow(code());
}

// The separator is the user's regional setting, not the Unix locale Wine
// was started in (Hungarian, a comma). Wine keeps each process's settings
// from its first read, so a change while the window runs shows only on a
// real Windows; the notice itself is answered.
TEST(RegionalSettings, decideTheDecimalSeparator)
{
    wchar_t before[8] = {};
    ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, before, 8), 0);
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L";"));
    std::wstring shown;
    bool answered = false;
    {
        DrivenWindow w;
        if (w.started() && w.waitForFocus()) {
            DWORD_PTR result = 0;
            answered = SendMessageTimeoutW(w.handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                                           SMTO_ABORTIFHUNG, 5000, &result) != 0;
            w.type(L"A475");
            w.waitForText(IDC_CODE_BOX, L"A475");
            shown = w.text(IDC_VALUE_LINE);
            EXPECT_TRUE(w.close());
        }
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before);
    EXPECT_TRUE(answered);
    EXPECT_EQ(shown, L"Érték: 4;70 uF  10V");
}

} // namespace
