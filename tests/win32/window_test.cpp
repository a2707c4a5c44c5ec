// pelvora.exe under test as a user drives it: menu items, keys, the
// clipboard and the system's notices from outside its process, its texts,
// focus, accessible names and screen pixels read back.
#include <oleacc.h>
#include <wincodec.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "area_scaling.h"
#include "chart_content.h"
#include "dpi.h"
#include "driven_window.h"
#include "marking_tables.h"
#include "resource_ids.h"
#include "window_model.h"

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

// the first three characters of the marking
void choosePrefix(const DrivenWindow &w, const Marking &m)
{
    w.choose(IDM_VOLTAGE + static_cast<int>(m.row));
    w.choose(IDM_FIRST_DIGIT + m.first - FirstDigits.first);
    w.choose(IDM_SECOND_DIGIT + m.second);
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
// several windows share the markings, and each picks the first three
// characters of a marking once, then steps through its last ones with
// Backspace.
TEST(EveryMarking, showsTheLinePelvoraDecodePrints)
{
    const std::vector<Marking> markings = allMarkings();
    ASSERT_EQ(markings.size(), 8100u);
    std::string input;
    for (const Marking &m : markings)
        input += spelled(m) + '\n';
    const std::vector<std::string> expected = decodedByCommandLine(input);
    ASSERT_EQ(expected.size(), markings.size()) << "pelvora-decode.exe did not decode every marking";

    // in the table's order the last character runs fastest: a block of
    // markings shares its first three
    constexpr std::size_t lastCharacters = ExponentDigits.last - ExponentDigits.first + 1;
    for (std::size_t i = 0; i < markings.size(); ++i)
        ASSERT_EQ(spelled(markings[i]).substr(0, 3), spelled(markings[i - i % lastCharacters]).substr(0, 3));
    constexpr std::size_t windows = 6;
    std::vector<std::unique_ptr<DrivenWindow>> driven;
    for (std::size_t i = 0; i < windows; ++i) {
        driven.push_back(std::make_unique<DrivenWindow>());
        ASSERT_TRUE(driven.back()->started()) << "window " << i;
    }
    std::vector<std::vector<std::string>> differences(windows);
    std::vector<std::size_t> shownCount(windows);
    std::vector<std::thread> drivers;
    for (std::size_t k = 0; k < windows; ++k) {
        drivers.emplace_back([&, k] {
            const DrivenWindow &w = *driven[k];
            for (std::size_t start = k * lastCharacters; start < markings.size(); start += windows * lastCharacters) {
                const std::wstring prefix = wide(spelled(markings[start]).substr(0, 3));
                w.choose(IDM_CLEAR);
                choosePrefix(w, markings[start]);
                for (std::size_t i = start; i < start + lastCharacters; ++i) {
                    if (i > start && !w.backspace(prefix)) {
                        differences[k].push_back("after Backspace on " + spelled(markings[i - 1]) +
                                                 ", the code box shows " + utf8(w.text(IDC_CODE_BOX)));
                        break;
                    }
                    w.choose(IDM_EXPONENT + markings[i].exponent);
                    const std::string shown = utf8(w.text(IDC_CODE_BOX)) + '\t' + utf8(w.text(IDC_VALUE_LINE));
                    ++shownCount[k];
                    if (shown != expected[i])
                        differences[k].push_back("window: " + shown + "\npelvora-decode: " + expected[i]);
                }
            }
        });
    }
    for (std::thread &t : drivers)
        t.join();
    std::size_t differing = 0, shown = 0;
    for (std::size_t k = 0; k < windows; ++k) {
        shown += shownCount[k];
        for (const std::string &line : differences[k]) {
            if (++differing <= 10)
                ADD_FAILURE() << line;
        }
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(shown, markings.size()) << "markings shown and compared";
    for (auto &w : driven)
        EXPECT_TRUE(w->close());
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

// Away and back, the focus returns to the control that had it: restored
// from the taskbar (under Wine the minimized window stays the active one, and
// is activated again as it is restored), or activated again after another
// window.
TEST_F(WindowTest, theFocusComesBackToTheControlThatHadIt)
{
    const auto focusReaches = [&](int id) {
        for (int i = 0; i < 100 && w.focused() != w.control(id); ++i)
            Sleep(20);
        return w.focused() == w.control(id);
    };
    w.press(VK_TAB);
    ASSERT_TRUE(focusReaches(IDC_VALUE_LINE));
    {
        SCOPED_TRACE("minimized and restored");
        PostMessageW(w.handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        for (int i = 0; i < 100 && !IsIconic(w.handle()); ++i)
            Sleep(20);
        ASSERT_TRUE(IsIconic(w.handle()));
        PostMessageW(w.handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        for (int i = 0; i < 100 && IsIconic(w.handle()); ++i)
            Sleep(20);
        ASSERT_FALSE(IsIconic(w.handle()));
        Sleep(300); // what the restore does next
        EXPECT_TRUE(focusReaches(IDC_VALUE_LINE)) << "the focus went to " << w.focused();
    }
    w.press(VK_TAB);
    ASSERT_TRUE(focusReaches(IDC_CHART));
    {
        SCOPED_TRACE("another window active meanwhile");
        HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(other, nullptr);
        SetForegroundWindow(other);
        for (int i = 0; i < 100 && GetForegroundWindow() != other; ++i)
            Sleep(20);
        EXPECT_EQ(GetForegroundWindow(), other);
        ASSERT_TRUE(w.waitForFocus());
        EXPECT_TRUE(focusReaches(IDC_CHART)) << "the focus went to " << w.focused();
        DestroyWindow(other);
    }
}

// F10 gives the bar the keyboard at its first menu, as the model says and
// Windows shows it: Down opens MENÜ, Enter is its first item, Törlés.
TEST_F(WindowTest, f10TakesTheBarAtItsFirstMenu)
{
    w.type(L"A4");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A4"));
    w.press(VK_F10);
    Sleep(300);
    w.press(VK_DOWN);
    Sleep(300);
    w.press(VK_RETURN);
    EXPECT_TRUE(w.waitForText(IDC_CODE_BOX, L"")) << utf8(code());
}

// Right in an open menu opens the next enabled one, past the disabled,
// round the bar: from 2.karakter to MENÜ, whose T is Törlés.
TEST_F(WindowTest, theArrowsPassTheDisabledMenus)
{
    w.type(L"A");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A"));
    w.chord(VK_MENU, '2');
    Sleep(300);
    w.press(VK_RIGHT);
    Sleep(300);
    w.press('T');
    EXPECT_TRUE(w.waitForText(IDC_CODE_BOX, L"")) << utf8(code());
    // and Left back from MENÜ to 1.karakter, whose 2 is the 25V row
    w.chord(VK_MENU, 'M');
    Sleep(300);
    w.press(VK_LEFT);
    Sleep(300);
    w.press('2');
    EXPECT_TRUE(w.waitForText(IDC_CODE_BOX, L"E")) << utf8(code());
}

// Windows highlights a disabled menu's title on its key and takes the next
// key for the menu bar; the window refuses the key and keeps the keys.
TEST_F(WindowTest, theKeyOfADisabledMenuGivesTheKeysBack)
{
    w.chord(VK_MENU, '2');
    w.type(L"A");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A")) << utf8(code());
    w.chord(VK_MENU, '1'); // disabled now as well
    w.type(L"4");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A4")) << utf8(code());
}

// Escape closes the open menu and the bar with it: the next key is the
// window's again, as on Linux.
TEST_F(WindowTest, escapeInAnOpenMenuGivesTheKeysBack)
{
    w.chord(VK_MENU, '1');
    Sleep(300);
    w.press(VK_ESCAPE);
    Sleep(100);
    w.type(L"A");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A")) << utf8(code());
    // the menus open as before
    w.chord(VK_MENU, '2');
    Sleep(300);
    w.press('4');
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A4")) << utf8(code());
}

// The screen as the window shows it, in 0xRRGGBB: a rectangle of it in
// screen coordinates, and a control's.
std::vector<std::uint32_t> screenPixels(const RECT &r)
{
    const int width = r.right - r.left, height = r.bottom - r.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t *>(bits),
                                      static_cast<const std::uint32_t *>(bits) + width * height);
    for (std::uint32_t &p : pixels)
        p &= 0xffffff;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<std::uint32_t> screenPixels(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    return screenPixels(r);
}

// The chart's place once the window has painted it: it shows its picture or
// its note a moment after the window has the focus, and until then its
// place is of one colour.
std::vector<std::uint32_t> paintedChart(const DrivenWindow &w)
{
    std::vector<std::uint32_t> shown = screenPixels(w.control(IDC_CHART));
    const auto uniform = [](const std::vector<std::uint32_t> &pixels) {
        return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == pixels.front(); });
    };
    for (int waited = 0; waited < 5000 && !shown.empty() && uniform(shown); waited += 20) {
        Sleep(20);
        shown = screenPixels(w.control(IDC_CHART));
    }
    return shown;
}

std::uint32_t rgb(COLORREF colour)
{
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// The focus in each control of the Tab order in turn, the marking decoded
// so that both texts show: the focused control's mark is drawn in its text
// colour, each state differs from the others, and only inside the marks of
// the two (no caret, nothing moved, nothing over a text or the chart).
void expectFocusMarks(const DrivenWindow &w, UINT dpi)
{
    struct State {
        int id;
        Control control;
        std::uint32_t colour;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<State> states = {
        {IDC_VALUE_LINE, Control::valueLine, rgb(GetSysColor(COLOR_WINDOWTEXT)), {}},
        {IDC_CHART, Control::chart, rgb(GetSysColor(COLOR_WINDOWTEXT)), {}},
        {IDC_CODE_BOX, Control::codeBox, 0x000000, {}},
    };
    RECT client;
    GetClientRect(w.handle(), &client);
    MapWindowPoints(w.handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
    const int width = client.right - client.left;
    const auto inMark = [&](Control which, int x, int y) {
        for (const PixelRect &r : makeUp::focusMark(which)) {
            const RECT at = scaled(RECT{r.x, r.y, r.x + r.width, r.y + r.height}, dpi);
            if (x >= at.left && x < at.right && y >= at.top && y < at.bottom)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (i > 0)
            w.press(VK_TAB);
        for (int wait = 0; wait < 100 && w.focused() != w.control(states[i].id); ++wait)
            Sleep(20);
        ASSERT_EQ(w.focused(), w.control(states[i].id));
        Sleep(300); // the repaint
        states[i].pixels = screenPixels(client);
    }
    const int height = static_cast<int>(states[0].pixels.size()) / width;
    for (const State &s : states) {
        SCOPED_TRACE(s.id);
        int marked = 0, wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!inMark(s.control, x, y))
                    continue;
                ++marked;
                wrong += s.pixels[static_cast<std::size_t>(y * width + x)] != s.colour;
            }
        }
        EXPECT_GT(marked, 0);
        EXPECT_EQ(wrong, 0) << "of " << marked << " pixels of the mark";
    }
    for (std::size_t a = 0; a < states.size(); ++a) {
        for (std::size_t b = a + 1; b < states.size(); ++b) {
            SCOPED_TRACE(std::to_string(states[a].id) + " against " + std::to_string(states[b].id));
            int differing = 0, outside = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const auto at = static_cast<std::size_t>(y * width + x);
                    if (states[a].pixels[at] == states[b].pixels[at])
                        continue;
                    ++differing;
                    if (!inMark(states[a].control, x, y) && !inMark(states[b].control, x, y) && ++outside <= 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << " differs outside the marks";
                }
            }
            EXPECT_GT(differing, 0);
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST_F(WindowTest, theFocusShowsOnlyInItsMark)
{
    w.type(L"A475");
    ASSERT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 4,70 uF  10V"));
    expectFocusMarks(w, 96);
}

// The chart stream pelvora.exe carries, decoded here by WIC as it decodes it.
// a JPEG stream decoded by WIC, as 0xRRGGBB
std::vector<std::uint32_t> decodedByWic(BYTE *data, DWORD size, UINT &width, UINT &height)
{
    std::vector<std::uint32_t> pixels;
    IWICImagingFactory *factory = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapDecoder *decoder = nullptr;
    IWICBitmapFrameDecode *frame = nullptr;
    IWICFormatConverter *converter = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void **>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) && SUCCEEDED(stream->InitializeFromMemory(data, size)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height))) {
        pixels.resize(static_cast<std::size_t>(width) * height);
        converter->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE *>(pixels.data()));
        for (std::uint32_t &p : pixels)
            p &= 0xffffff;
    }
    for (IUnknown *object : std::initializer_list<IUnknown *>{converter, frame, decoder, stream, factory})
        if (object)
            object->Release();
    return pixels;
}

// a chart stream of the program's own
std::vector<std::uint32_t> chartFromProgram(int id, UINT &width, UINT &height)
{
    HMODULE program = LoadLibraryExW((ownFolder() + L"pelvora.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10)); // RT_RCDATA
    std::vector<std::uint32_t> pixels;
    if (found)
        pixels = decodedByWic(static_cast<BYTE *>(LockResource(LoadResource(program, found))),
                              SizeofResource(program, found), width, height);
    FreeLibrary(program);
    return pixels;
}

// the source's 96-dpi chart stream, which the program carries decoded
std::vector<std::uint32_t> chartFromSource(UINT &width, UINT &height)
{
    const std::wstring path = L"Z:" + wide(PELVORA_SOURCE_DIR "/resources/chart.jpg");
    std::vector<BYTE> stream;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    stream.resize(GetFileSize(file, nullptr));
    DWORD got = 0;
    ReadFile(file, stream.data(), static_cast<DWORD>(stream.size()), &got, nullptr);
    CloseHandle(file);
    stream.resize(got);
    return decodedByWic(stream.data(), got, width, height);
}

class ComForTest {
public:
    ComForTest() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComForTest() { CoUninitialize(); }
};

TEST_F(WindowTest, theChartIsItsStreamPixelForPixel)
{
    const ComForTest com;
    UINT width = 0, height = 0;
    const std::vector<std::uint32_t> expected = chartFromSource(width, height);
    ASSERT_EQ(width, 300u);
    ASSERT_EQ(height, 300u);
    w.type(L"H999"); // the chart stays as it is in every stage
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"H999"));
    const std::vector<std::uint32_t> shown = screenPixels(w.control(IDC_CHART));
    ASSERT_EQ(shown.size(), expected.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        differing += shown[i] != expected[i];
    EXPECT_EQ(differing, 0u) << "of " << shown.size() << " pixels";
}

// A second copy opens one title bar lower and to the right of the first, as
// Windows cascades windows, and a third one further on: none hides another's
// title bar.
TEST(SecondCopy, opensCascadedFromTheFirst)
{
    DrivenWindow first;
    ASSERT_TRUE(first.started());
    DrivenWindow second;
    ASSERT_TRUE(second.started());
    DrivenWindow third;
    ASSERT_TRUE(third.started());
    RECT a, b, c;
    GetWindowRect(first.handle(), &a);
    GetWindowRect(second.handle(), &b);
    GetWindowRect(third.handle(), &c);
    const int step = b.top - a.top;
    EXPECT_EQ(b.left - a.left, step);
    EXPECT_GE(step, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_LT(step, 3 * GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(c.left - b.left, step);
    EXPECT_EQ(c.top - b.top, step);
    EXPECT_EQ(b.right - b.left, a.right - a.left);
    EXPECT_EQ(b.bottom - b.top, a.bottom - a.top);
    EXPECT_TRUE(third.close());
    EXPECT_TRUE(second.close());
    EXPECT_TRUE(first.close());
}

// pelvora.exe copied with its 96-dpi chart damaged, as a damaged file
// would have it; deleted again at the end.
class DamagedCopy {
public:
    DamagedCopy()
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"pelvora-damaged\\";
        CreateDirectoryW(folder.c_str(), nullptr);
        program = folder + L"pelvora.exe";
        if (!CopyFileW((ownFolder() + L"pelvora.exe").c_str(), program.c_str(), FALSE))
            return;
        WORD language = 0;
        if (HMODULE copy = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
            EnumResourceLanguagesW(
                copy, MAKEINTRESOURCEW(2), MAKEINTRESOURCEW(IDR_CHART), // RT_BITMAP
                [](HMODULE, LPCWSTR, LPCWSTR, WORD found, LONG_PTR into) {
                    *reinterpret_cast<WORD *>(into) = found;
                    return FALSE;
                },
                reinterpret_cast<LONG_PTR>(&language));
            FreeLibrary(copy);
        }
        HANDLE update = BeginUpdateResourceW(program.c_str(), FALSE);
        char damaged[] = "no picture here";
        damagedOk = update && UpdateResourceW(update, MAKEINTRESOURCEW(2), MAKEINTRESOURCEW(IDR_CHART), language,
                                              damaged, sizeof damaged);
        if (update)
            damagedOk = EndUpdateResourceW(update, !damagedOk) && damagedOk;
    }
    ~DamagedCopy()
    {
        DeleteFileW(program.c_str());
        RemoveDirectoryW(folder.c_str());
    }
    DamagedCopy(const DamagedCopy &) = delete;
    DamagedCopy &operator=(const DamagedCopy &) = delete;

    std::wstring folder, program;
    bool damagedOk = false;
};

TEST(DamagedChart, showsTheModelsNoteInItsPlace)
{
    const DamagedCopy copy;
    ASSERT_TRUE(copy.damagedOk) << "could not damage " << utf8(copy.program);
    std::vector<std::uint32_t> shown;
    {
        DrivenWindow w(copy.program);
        ASSERT_TRUE(w.started()) << "the damaged copy did not show its window";
        ASSERT_TRUE(w.waitForFocus());
        shown = paintedChart(w);
        EXPECT_TRUE(w.close());
    }
    ASSERT_EQ(shown.size(), 300u * 300u);
    // white, with the note's black text across the middle and nowhere near the edges
    std::size_t black = 0, blackAtTheEdges = 0, other = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t x = i % 300, y = i / 300;
        if (shown[i] == 0x000000) {
            ++black;
            blackAtTheEdges += x < 8 || x >= 292 || y < 100 || y >= 200;
        } else if (shown[i] != 0xffffff) {
            ++other; // the text's smoothed edges
        }
    }
    EXPECT_GT(black, 100u);
    EXPECT_EQ(blackAtTheEdges, 0u);
    EXPECT_LT(black + other, shown.size() / 10);
}

// The user's display scale as Wine keeps it; pelvora.exe reads it as it
// starts. Put back as it was when the test ends.
class DisplayScale {
public:
    explicit DisplayScale(DWORD dpi)
    {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) !=
            ERROR_SUCCESS)
            return;
        DWORD size = sizeof before;
        had = RegQueryValueExW(key, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE *>(&before), &size) ==
              ERROR_SUCCESS;
        set = RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&dpi), sizeof dpi) ==
              ERROR_SUCCESS;
    }
    ~DisplayScale()
    {
        if (!key)
            return;
        if (had)
            RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&before), sizeof before);
        else
            RegDeleteValueW(key, L"LogPixels");
        RegCloseKey(key);
    }
    DisplayScale(const DisplayScale &) = delete;
    DisplayScale &operator=(const DisplayScale &) = delete;
    bool isSet() const { return set; }

private:
    HKEY key = nullptr;
    DWORD before = 96;
    bool had = false, set = false;
};

// The mean difference per colour channel between two pictures of one size.
double meanDifference(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 3; ++c)
            sum += std::abs(static_cast<int>((a[i] >> (8 * c)) & 0xff) - static_cast<int>((b[i] >> (8 * c)) & 0xff));
    return sum / (3.0 * static_cast<double>(a.size()));
}

// At 144 dpi the window is laid out half as large again, and the chart fills
// its 450 px from the doubled stream, whole: compared with that stream
// brought to 450 px by nearest pixels (a coarse picture of it), the shown
// chart differs little, while the stream's top-left 450 px (a chart drawn
// unscaled and cut off) differ much more.
void expectLaidOutAt144Dpi(const DrivenWindow &w)
{
    RECT client, chart, badge;
    GetClientRect(w.handle(), &client);
    EXPECT_EQ(client.right, 519);
    EXPECT_EQ(client.bottom, 633);
    GetWindowRect(w.control(IDC_BADGE), &badge);
    EXPECT_EQ(badge.right - badge.left, 165);
    EXPECT_EQ(badge.bottom - badge.top, 75);
    GetWindowRect(w.control(IDC_CHART), &chart);
    ASSERT_EQ(chart.right - chart.left, 450);
    ASSERT_EQ(chart.bottom - chart.top, 450);

    UINT width = 0, height = 0;
    const std::vector<std::uint32_t> doubled = chartFromProgram(IDR_CHART_2X, width, height);
    ASSERT_EQ(width, 600u);
    ASSERT_EQ(height, 600u);
    std::vector<std::uint32_t> coarse(450 * 450), cut(450 * 450);
    for (std::size_t y = 0; y < 450; ++y) {
        for (std::size_t x = 0; x < 450; ++x) {
            coarse[y * 450 + x] = doubled[(y * 4 / 3) * 600 + x * 4 / 3];
            cut[y * 450 + x] = doubled[y * 600 + x];
        }
    }
    const std::vector<std::uint32_t> shown = screenPixels(w.control(IDC_CHART));
    ASSERT_EQ(shown.size(), coarse.size());
    const double fromWhole = meanDifference(shown, coarse), fromCut = meanDifference(shown, cut);
    EXPECT_LT(fromWhole, 12.0) << "against the cut-off chart: " << fromCut;
    EXPECT_GT(fromCut, 3 * fromWhole);
}

TEST(HighDpi, laysTheWindowOutAtThe144DpiScale)
{
    const ComForTest com;
    const DisplayScale scale(144);
    ASSERT_TRUE(scale.isSet());
    DrivenWindow w;
    ASSERT_TRUE(w.started());
    ASSERT_TRUE(w.waitForFocus());
    expectLaidOutAt144Dpi(w);
    w.type(L"A475");
    ASSERT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 4,70 uF  10V"));
    expectFocusMarks(w, 144);
    EXPECT_TRUE(w.close());
}

// Below 96 dpi the model keeps the single stream: the chart is the 96-dpi
// pixels, area-averaged down to its side, not the doubled stream's.
TEST(LowDpi, theChartIsThe96DpiPixelsAveragedDown)
{
    const ComForTest com;
    const DisplayScale scale(72);
    ASSERT_TRUE(scale.isSet());
    DrivenWindow w;
    ASSERT_TRUE(w.started());
    ASSERT_TRUE(w.waitForFocus());
    const ChartPicture picture = makeUp::chartPicture(72 / 96.0);
    ASSERT_EQ(picture.stream, ChartStream::single);
    RECT chart;
    GetWindowRect(w.control(IDC_CHART), &chart);
    ASSERT_EQ(chart.right - chart.left, picture.side);
    ASSERT_EQ(chart.bottom - chart.top, picture.side);
    UINT width = 0, height = 0;
    const std::vector<std::uint32_t> single = chartFromSource(width, height);
    ASSERT_EQ(width, 300u);
    std::vector<std::uint32_t> expected = areaAveraged(single, 300, 300, picture.side, picture.side);
    for (std::uint32_t &p : expected)
        p &= 0xffffff;
    const std::vector<std::uint32_t> shown = paintedChart(w);
    ASSERT_EQ(shown.size(), expected.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        differing += shown[i] != expected[i];
    EXPECT_EQ(differing, 0u) << "of " << shown.size() << " pixels";
    EXPECT_TRUE(w.close());
}

// Moved to a monitor of 144 dpi, the window hears WM_DPICHANGED with a
// suggested frame. Wine has no such monitors, so the test sends the message;
// its RECT is put at one address in both processes, so that it reads right
// whether the system copies it across or hands the pointer on.
TEST_F(WindowTest, aNewDpiLaysTheWindowOutAgain)
{
    const ComForTest com;
    // from the top down: earlier tests of this run took many addresses from
    // the bottom up here
    void *remote = nullptr, *local = nullptr;
    for (int attempt = 0; attempt < 64 && !local; ++attempt) {
        remote = VirtualAllocEx(w.process(), nullptr, 4096, MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN, PAGE_READWRITE);
        ASSERT_NE(remote, nullptr);
        local = VirtualAlloc(remote, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    }
    ASSERT_NE(local, nullptr) << "no address free in both processes";
    RECT frame;
    GetWindowRect(w.handle(), &frame);
    const RECT suggested{frame.left, frame.top, frame.left + (frame.right - frame.left) * 3 / 2,
                         frame.top + (frame.bottom - frame.top) * 3 / 2};
    *static_cast<RECT *>(local) = suggested;
    ASSERT_TRUE(WriteProcessMemory(w.process(), remote, &suggested, sizeof suggested, nullptr));
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutW(w.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(remote),
                                  SMTO_ABORTIFHUNG, 5000, &result),
              0);
    Sleep(300); // the repaint
    expectLaidOutAt144Dpi(w);
    w.type(L"A475"); // and it goes on working, its focus marks at the new scale
    EXPECT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 4,70 uF  10V"));
    expectFocusMarks(w, 144);
    VirtualFree(local, 0, MEM_RELEASE);
}

// The badge's rectangles and the empty white code box on its body, with the
// focus mark of the code box, which has the focus.
TEST_F(WindowTest, theBadgeAndTheCodeBoxArePixelExact)
{
    const std::vector<std::uint32_t> shown = screenPixels(w.control(IDC_BADGE));
    ASSERT_EQ(shown.size(), 110u * 50u);
    const std::uint32_t background = rgb(GetSysColor(COLOR_BTNFACE));
    const std::uint32_t black = 0x000000, white = 0xffffff;
    int wrong = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 110; ++x) {
            std::uint32_t want = black;
            if (x < 20 || x >= 100 || y < 5 || y >= 45)
                want = background;
            else if (x >= 21 && x <= 38 && y >= 7 && y <= 42)
                want = white; // the band, inside its outline
            else if (x >= 47 && x <= 92 && y >= 33 && y <= 34)
                want = black; // the code box's focus mark
            else if (x >= 46 && x <= 93 && y >= 13 && y <= 36)
                want = white; // the code box, empty
            if (shown[static_cast<std::size_t>(y * 110 + x)] != want && ++wrong <= 5)
                ADD_FAILURE() << "badge pixel " << x << "," << y << ": " << std::hex
                              << shown[static_cast<std::size_t>(y * 110 + x)] << " instead of " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// What pelvora.exe announces, heard as a screen reader hears it: focus and
// name-change events, by an out-of-context event hook, on this thread's
// message queue.
class NameChanges {
public:
    struct Heard {
        DWORD event;
        HWND window;
        LONG child;
    };

    explicit NameChanges(DWORD process)
        : hook(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, heard, process, 0,
                               WINEVENT_OUTOFCONTEXT))
    {
        seen().clear();
    }
    ~NameChanges()
    {
        if (hook)
            UnhookWinEvent(hook);
    }
    NameChanges(const NameChanges &) = delete;
    NameChanges &operator=(const NameChanges &) = delete;
    bool hooked() const { return hook != nullptr; }
    // what was heard within `milliseconds`, counted from the last call
    std::vector<Heard> heardWithin(int milliseconds)
    {
        const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
        while (GetTickCount() < end) {
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageW(&message);
            Sleep(10);
        }
        std::vector<Heard> all;
        all.swap(seen());
        return all;
    }
    // the name changes for `control` heard within `milliseconds`
    int heardFor(HWND control, int milliseconds)
    {
        int count = 0;
        for (const Heard &h : heardWithin(milliseconds))
            count += h.event == EVENT_OBJECT_NAMECHANGE && h.window == control && h.child == CHILDID_SELF;
        return count;
    }
    // the announcements of `control` itself: a name change or a focus event
    int announced(HWND control, int milliseconds)
    {
        int count = 0;
        for (const Heard &h : heardWithin(milliseconds))
            count += h.window == control && h.child == CHILDID_SELF;
        return count;
    }

private:
    static std::vector<Heard> &seen()
    {
        static std::vector<Heard> all;
        return all;
    }
    static void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (object == OBJID_CLIENT && (event == EVENT_OBJECT_FOCUS || event == EVENT_OBJECT_NAMECHANGE))
            seen().push_back({event, window, child});
    }
    HWINEVENTHOOK hook;
};

// What a screen reader hears: the names a model driven alike gives, through
// the controls' accessible objects, and again after each change.
TEST_F(WindowTest, aScreenReaderHearsTheModelsNames)
{
    const ComForTest com;
    WindowModel model(",");
    const auto expectNames = [&] {
        for (const auto &[id, which] :
             {std::pair{IDC_CODE_BOX, Control::codeBox}, std::pair{IDC_VALUE_LINE, Control::valueLine},
              std::pair{IDC_CHART, Control::chart}}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(accessibleText(w.control(id), Said::name), wide(model.accessibleName(which)));
            EXPECT_EQ(accessibleText(w.control(id), Said::description), wide(model.accessibleDescription(which)));
        }
    };
    expectNames();
    EXPECT_NE(accessibleText(w.control(IDC_CODE_BOX), Said::name).find(L"üres"), std::wstring::npos);
    w.type(L"e");
    model.typed("e");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"e"));
    expectNames();
    w.type(L"990");
    for (const char *c : {"9", "9", "0"})
        model.typed(c);
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"e990"));
    expectNames();
    // the value in words, as the model says it, not the value line's text
    EXPECT_NE(accessibleText(w.control(IDC_VALUE_LINE), Said::name), value());
}

// A refused key is said once, as the focused control's name, with a name
// change signalled for it; a character accepted, the focus leaving and
// coming back, the next event: the model's name again. The value is the
// shown text.
TEST_F(WindowTest, aRefusalIsSaidWhereTheFocusIs)
{
    const ComForTest com;
    NameChanges changes(GetProcessId(w.process()));
    ASSERT_TRUE(changes.hooked());
    HWND codeBox = w.control(IDC_CODE_BOX);
    WindowModel model(",");
    const auto expectSaid = [&](Control which, const std::string &name) {
        EXPECT_EQ(accessibleText(w.control(which == Control::codeBox ? IDC_CODE_BOX : IDC_VALUE_LINE), Said::name),
                  wide(name));
        EXPECT_EQ(accessibleText(w.control(which == Control::codeBox ? IDC_CODE_BOX : IDC_VALUE_LINE), Said::value),
                  wide(model.accessibleText(which)));
    };

    const std::string refusedX = model.typed("x").announcement;
    ASSERT_FALSE(refusedX.empty());
    w.type(L"x");
    EXPECT_GE(changes.heardFor(codeBox, 500), 1);
    expectSaid(Control::codeBox, refusedX);

    // read again, the refusal is gone: the control says its own name
    EXPECT_EQ(accessibleText(codeBox, Said::name), wide(model.accessibleName(Control::codeBox)));

    // a step is announced once: a focus event, no name change besides
    model.typed("A");
    w.type(L"A");
    ASSERT_TRUE(w.waitForText(IDC_CODE_BOX, L"A"));
    EXPECT_EQ(changes.announced(codeBox, 300), 1);
    expectSaid(Control::codeBox, model.accessibleName(Control::codeBox));

    const std::string refusedAltTwo = model.menuAccessKey(U'3').announcement;
    w.chord(VK_MENU, '3');
    EXPECT_GE(changes.heardFor(codeBox, 500), 1);
    expectSaid(Control::codeBox, refusedAltTwo);
    for (int i = 0; i < 3; ++i)
        w.press(VK_TAB);
    for (int i = 0; i < 100 && w.focused() != codeBox; ++i)
        Sleep(20);
    ASSERT_EQ(w.focused(), codeBox);
    expectSaid(Control::codeBox, model.accessibleName(Control::codeBox));

    // decoded: the value line has the focus, and hears the refusal
    for (const char *c : {"4", "7", "5"})
        model.typed(c);
    w.type(L"475");
    ASSERT_TRUE(w.waitForText(IDC_VALUE_LINE, L"Érték: 4,70 uF  10V"));
    changes.heardWithin(300);
    const std::string refusedFifth = model.typed("9").announcement;
    w.type(L"9");
    EXPECT_GE(changes.heardFor(w.control(IDC_VALUE_LINE), 500), 1);
    expectSaid(Control::valueLine, refusedFifth);
    EXPECT_EQ(accessibleText(codeBox, Said::name), wide(model.accessibleName(Control::codeBox)));

    // a copy of a selection is said where it was made
    SendMessageW(w.control(IDC_VALUE_LINE), EM_SETSEL, 7, 11);
    w.chord(VK_CONTROL, 'C');
    EXPECT_GE(changes.heardFor(w.control(IDC_VALUE_LINE), 500), 1);
    EXPECT_EQ(accessibleText(w.control(IDC_VALUE_LINE), Said::name), wide(model.copy("4,70").announcement));
}

// The chart's lines, one read-only text child each, in order both by index
// and by moving from line to line, as a screen reader reads them; all of
// them as the chart's value.
TEST_F(WindowTest, theChartIsReadLineByLine)
{
    const ComForTest com;
    const WindowModel model(",");
    const std::vector<std::string> lines = chartLines();
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(accessibleText(w.control(IDC_CHART), Said::value), wide(model.accessibleText(Control::chart)));
    IAccessible *chart = nullptr;
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(w.control(IDC_CHART), static_cast<DWORD>(OBJID_CLIENT),
                                                     __uuidof(IAccessible), reinterpret_cast<void **>(&chart))) &&
                chart);
    LONG count = 0;
    EXPECT_EQ(chart->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, static_cast<LONG>(lines.size()));
    const auto nameOf = [&](LONG id) {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = id;
        BSTR text = nullptr;
        std::wstring name = SUCCEEDED(chart->get_accName(child, &text)) && text ? text : L"(none)";
        SysFreeString(text);
        VARIANT role;
        VariantInit(&role);
        EXPECT_EQ(chart->get_accRole(child, &role), S_OK);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT) << id;
        return name;
    };
    VARIANT at;
    VariantInit(&at);
    at.vt = VT_I4;
    at.lVal = CHILDID_SELF;
    HRESULT moved = chart->accNavigate(NAVDIR_FIRSTCHILD, at, &at);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_EQ(moved, S_OK);
        ASSERT_EQ(at.vt, VT_I4);
        EXPECT_EQ(at.lVal, static_cast<LONG>(i + 1));
        EXPECT_EQ(nameOf(at.lVal), wide(lines[i]));
        moved = chart->accNavigate(NAVDIR_NEXT, at, &at);
    }
    EXPECT_EQ(moved, S_FALSE) << "a line after the last";
    // each line its own band of the picture, top to bottom
    RECT whole{};
    GetWindowRect(w.control(IDC_CHART), &whole);
    LONG previousBottom = whole.top;
    for (LONG id = 1; id <= count; ++id) {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = id;
        LONG left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(chart->accLocation(&left, &top, &width, &height, child), S_OK);
        EXPECT_EQ(top, previousBottom) << id;
        EXPECT_GT(height, 0) << id;
        EXPECT_LE(top + height, whole.bottom) << id;
        EXPECT_EQ(left, whole.left) << id;
        previousBottom = top + height;
    }
    EXPECT_EQ(previousBottom, whole.bottom);
    chart->Release();
}

// The chart's keys do what its description promises: Down and Up from line
// to line, End and Home to the last and the first, each line said as the
// focus inside the chart.
TEST_F(WindowTest, theChartsKeysMoveFromLineToLine)
{
    const ComForTest com;
    NameChanges changes(GetProcessId(w.process()));
    ASSERT_TRUE(changes.hooked());
    HWND chart = w.control(IDC_CHART);
    for (int i = 0; i < 2; ++i)
        w.press(VK_TAB);
    for (int i = 0; i < 100 && w.focused() != chart; ++i)
        Sleep(20);
    ASSERT_EQ(w.focused(), chart);
    changes.heardWithin(300);
    const auto lineSaid = [&](WORD key) {
        w.press(key);
        LONG said = -1;
        for (const NameChanges::Heard &h : changes.heardWithin(400)) {
            if (h.event == EVENT_OBJECT_FOCUS && h.window == chart)
                said = h.child;
        }
        return said;
    };
    const auto lines = static_cast<LONG>(chartLines().size());
    EXPECT_EQ(lineSaid(VK_DOWN), 2);
    EXPECT_EQ(lineSaid(VK_DOWN), 3);
    EXPECT_EQ(lineSaid(VK_UP), 2);
    EXPECT_EQ(lineSaid(VK_END), lines);
    EXPECT_EQ(lineSaid(VK_HOME), 1);
    EXPECT_EQ(lineSaid(VK_NEXT), lines);
    EXPECT_EQ(lineSaid(VK_PRIOR), 1);
    IAccessible *accessible = nullptr;
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(chart, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void **>(&accessible))) &&
                accessible);
    VARIANT focus;
    VariantInit(&focus);
    EXPECT_EQ(accessible->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, 1);
    accessible->Release();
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
