// What the two programs carry: their version information as Windows' file
// properties read it, and their icon at every size Windows asks for; and
// what the window loads before a screen reader first asks.
#include <oleacc.h>
#include <psapi.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "driven_window.h"
#include "resource_ids.h"

namespace {

std::wstring programPath(const wchar_t *program = L"pelvora.exe")
{
    // The two parts are joined with no separator between them, so the path is right only while
    // ownFolder() ends in a backslash.
    return ownFolder() + program;
}

// One row of the table of programs. The file serves twice: as the name of the program to open and
// as the OriginalFilename expected inside it.
struct Program {
    const wchar_t *file;
    const wchar_t *description;
    const wchar_t *internalName;
};

// Both programs, each with its own description.
class VersionInfo : public testing::TestWithParam<Program> {
protected:
    // A failed ASSERT here keeps the test body from running, so the body can count on a filled
    // buffer.
    void SetUp() override
    {
        const std::wstring path = programPath(GetParam().file);
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
        ASSERT_GT(size, 0u) << utf8(path) << " has no version information: error " << GetLastError();
        data.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
    }
    // Looks up one text of the version block. The block is the language and code page as eight hex
    // digits, so 040E04E2 and ProductName give \StringFileInfo\040E04E2\ProductName. A missing or
    // empty entry comes back as an empty string, which fails the comparison instead of reading
    // through a null pointer.
    std::wstring string(const std::wstring &block, const wchar_t *name)
    {
        void *value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
        if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0)
            return {};
        return static_cast<const wchar_t *>(value);
    }
    // The raw version block. VerQueryValueW hands out pointers into it, so it must stay unchanged
    // while one of them is in use.
    std::vector<BYTE> data;
};

TEST_P(VersionInfo, isHungarianWithTheProgramsNameAndVersion)
{
    void *value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Each translation is a pair of WORDs, language then code page, so four bytes mean exactly one
    // pair.
    ASSERT_EQ(length, 4u);
    const auto *translation = static_cast<const WORD *>(value);
    EXPECT_EQ(translation[0], 0x040e); // Hungarian
    // 1250 is 0x04E2. With the language before it, this makes the block name 040E04E2 that the
    // texts below are looked up under.
    EXPECT_EQ(translation[1], 1250);

    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", &value, &length));
    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
    EXPECT_EQ(fixed->dwSignature, 0xfeef04bdu);
    // The high WORD holds the first number and the low WORD the second: 0x00010000 is 1 and 0. The
    // LS field holds the third and fourth the same way.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u); // 1.0
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u); // .0.0
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(string(L"040E04E2", L"FileDescription"), GetParam().description);
    EXPECT_EQ(string(L"040E04E2", L"ProductName"), L"Pelvora kódok");
    EXPECT_EQ(string(L"040E04E2", L"FileVersion"), L"1.0.0.0");
    EXPECT_EQ(string(L"040E04E2", L"ProductVersion"), L"1.0.0.0");
    EXPECT_EQ(string(L"040E04E2", L"CompanyName"), L"Pelvora");
    // as the installer's: Explorer's Details tab and inventory tools list these
    EXPECT_EQ(string(L"040E04E2", L"LegalCopyright"), L"Copyright 2026 Pelvora");
    EXPECT_EQ(string(L"040E04E2", L"OriginalFilename"), GetParam().file);
    EXPECT_EQ(string(L"040E04E2", L"InternalName"), GetParam().internalName);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, VersionInfo,
    testing::Values(Program{L"pelvora.exe", L"Pelvora kódok", L"pelvora"},
                    Program{L"pelvora-decode.exe", L"Pelvora kódok – parancssori megfejtő", L"pelvora-decode"}),
    [](const testing::TestParamInfo<Program> &info) { return info.index == 0 ? "window" : "commandLine"; });

// The icon group lists each size once, each frame 32 bits deep; the shell
// loads each at its own size rather than scaling another.
class Icon : public testing::TestWithParam<const wchar_t *> {};

TEST_P(Icon, holdsEverySizeWindowsAsksFor)
{
    // Mapped as data, the program's resources can be read without running any of its code.
    HMODULE program = LoadLibraryExW(programPath(GetParam()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HRSRC group = FindResourceW(program, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr) << "no MAINICON";
    const auto *directory = static_cast<const BYTE *>(LockResource(LoadResource(program, group)));
    ASSERT_NE(directory, nullptr);
    // The group starts with three WORDs: reserved, type and the number of frames. The count is
    // therefore at byte 4 and the first entry at byte 6.
    const WORD count = *reinterpret_cast<const WORD *>(directory + 4);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        // Entries are 14 bytes long and packed, so the one with index 2 starts at 6 + 28 = 34.
        const BYTE *entry = directory + 6 + 14 * i; // GRPICONDIRENTRY
        // The width is a single byte, which cannot hold 256; such a frame stores 0.
        sizes.insert(entry[0] == 0 ? 256 : entry[0]);
        EXPECT_EQ(*reinterpret_cast<const WORD *>(entry + 6), 32) << "bits of frame " << i;
    }
    // Comparing whole sets fails on a missing size and on an unexpected one alike.
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    for (const int px : {16, 32, 48, 256}) {
        HICON icon = static_cast<HICON>(LoadImageW(program, L"MAINICON", IMAGE_ICON, px, px, 0));
        EXPECT_NE(icon, nullptr) << px;
        if (icon)
            DestroyIcon(icon);
    }
    FreeLibrary(program);
}

INSTANTIATE_TEST_SUITE_P(Programs, Icon, testing::Values(L"pelvora.exe", L"pelvora-decode.exe"),
                         [](const testing::TestParamInfo<const wchar_t *> &info) {
                             return info.index == 0 ? "window" : "commandLine";
                         });

// The names of the modules the process has loaded, in lower case.
std::set<std::wstring> loadedModules(HANDLE process)
{
    std::vector<HMODULE> modules(512);
    DWORD needed = 0;
    // An empty set stands for a failed read. The caller has to tell it from a process without the
    // library it looks for.
    if (!EnumProcessModules(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed))
        return {};
    // The size needed is in bytes and covers all modules, even those the buffer had no room for,
    // hence the minimum. With 8-byte handles, 320 bytes leave 40 entries, and the unused null ones
    // are cut off.
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    std::set<std::wstring> names;
    for (HMODULE module : modules) {
        wchar_t name[MAX_PATH];
        if (GetModuleBaseNameW(process, module, name, MAX_PATH)) {
            std::wstring lower(name);
            // Module names come in whatever case the loader recorded; the lookups below use lower
            // case.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
            names.insert(lower);
        }
    }
    return names;
}

// COM and accessibility's libraries cost start-up time: they load at a
// screen reader's first question, and answer it then.
TEST(Startup, loadsAccessibilityWhenFirstAsked)
{
    DrivenWindow w;
    ASSERT_TRUE(w.started());
    ASSERT_TRUE(w.waitForFocus());
    const std::set<std::wstring> before = loadedModules(w.process());
    // A process with a window has user32.dll loaded. Without this check an empty list would let
    // the two expectations below pass without proving anything.
    ASSERT_TRUE(before.count(L"user32.dll")) << "no modules read";
    EXPECT_FALSE(before.count(L"oleacc.dll"));
    EXPECT_FALSE(before.count(L"oleaut32.dll"));

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible *accessible = nullptr;
    // This sends the control a request for its accessible object, which is the first question
    // pelvora.exe gets in this test. The list of modules had to be read before it.
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(w.control(IDC_CODE_BOX), static_cast<DWORD>(OBJID_CLIENT),
                                                     __uuidof(IAccessible), reinterpret_cast<void **>(&accessible))));
    ASSERT_NE(accessible, nullptr);
    VARIANT self;
    VariantInit(&self);
    // A child id of CHILDID_SELF asks for the name of the control itself, not of a part of it.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    EXPECT_TRUE(SUCCEEDED(accessible->get_accName(self, &name)));
    EXPECT_NE(name, nullptr);
    SysFreeString(name);
    accessible->Release();
    CoUninitialize();
    // Read while the window is still open, since the modules are those of the running process.
    EXPECT_TRUE(loadedModules(w.process()).count(L"oleacc.dll"));
    EXPECT_TRUE(w.close());
}

} // namespace
