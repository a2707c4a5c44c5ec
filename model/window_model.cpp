#include "window_model.h"

#include <cassert>
#include <utility>

#include "chart_content.h"
#include "hungarian.h"
#include "marking_syntax.h"
#include "marking_tables.h"
#include "menu_access_keys.h"
#include "object_names.h"
#include "value_line.h"

namespace {

constexpr std::size_t clearIndex = 0;
constexpr std::size_t exitIndex = 2;

std::size_t menuIndex(MenuId id)
{
    return static_cast<std::size_t>(id);
}

// A digit menu: the digits it offers and the entry's step that takes one.
struct DigitMenu {
    const DigitPosition &position;
    void (TCodeEntry::*choose)(int);
};

const DigitMenu &digitMenu(MenuId id)
{
    static const DigitMenu menus[] = {{FirstDigits, &TCodeEntry::ChooseFirstDigit},
                                      {SecondDigits, &TCodeEntry::ChooseSecondDigit},
                                      {ExponentDigits, &TCodeEntry::ChooseExponent}};
    assert(id == MenuId::firstDigit || id == MenuId::secondDigit || id == MenuId::exponent);
    return menus[menuIndex(id) - menuIndex(MenuId::firstDigit)];
}

// A menu level with its access keys: `entries` as (name, caption), a
// separator with an empty caption.
std::vector<MenuEntry> withAccessKeys(std::vector<MenuEntry> entries)
{
    std::vector<MenuCaption> level;
    for (const MenuEntry &entry : entries)
        level.push_back({entry.caption, entry.separator});
    const std::vector<std::size_t> positions = accessKeyPositions(level);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MenuEntry &entry = entries[i];
        if (entry.separator)
            continue;
        entry.markedCaption = withMnemonic(entry.caption, positions[i]);
        if (positions[i] != noAccessKey) {
            const char c = entry.caption[positions[i]];
            entry.accessKey = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return entries;
}

MenuEntry plainEntry(std::string_view name, std::string_view caption)
{
    return MenuEntry{std::string(name), std::string(caption), {}, 0, false};
}

std::vector<Menu> makeMenus()
{
    using namespace objectNames;
    std::vector<MenuEntry> titles{plainEntry(mainMenu, "MENÜ"), plainEntry(characterMenus[0], "1.karakter"),
                                  plainEntry(characterMenus[1], "2.karakter"),
                                  plainEntry(characterMenus[2], "3.karakter"),
                                  plainEntry(characterMenus[3], "4.karakter")};
    titles = withAccessKeys(std::move(titles));

    std::vector<Menu> menus(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        menus[i].title = titles[i];
    MenuEntry separator = plainEntry(menuSeparator, "");
    separator.separator = true;
    menus[0].items = withAccessKeys({plainEntry(clearItem, "Törlés"), separator, plainEntry(exitItem, "Kilépés")});

    std::vector<MenuEntry> voltages;
    for (const TVoltageCode &row : VoltageCodes)
        voltages.push_back(plainEntry(row.itemName, row.caption));
    menus[1].items = withAccessKeys(std::move(voltages));

    for (const MenuId id : {MenuId::firstDigit, MenuId::secondDigit, MenuId::exponent}) {
        const DigitPosition &position = digitMenu(id).position;
        std::vector<MenuEntry> digits;
        for (int d = position.first; d <= position.last; ++d) {
            const std::string digit = std::to_string(d);
            digits.push_back(plainEntry(std::string(position.itemPrefix) + digit, digit));
        }
        menus[menuIndex(id)].items = withAccessKeys(std::move(digits));
    }
    return menus;
}

// The voltage row a typed character names: its letter; where the table has
// the letter in one case only, either case picks it (a and A are the 10V
// row), while e and E stay the two rows they are.
const TVoltageCode *voltageForTyped(char32_t typed)
{
    if (typed > 0x7f)
        return nullptr;
    const char c = static_cast<char>(typed);
    if (const TVoltageCode *exact = findVoltageCode(c))
        return exact;
    const char other = (c >= 'a' && c <= 'z')   ? static_cast<char>(c - 'a' + 'A')
                       : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                : c;
    return other == c ? nullptr : findVoltageCode(other);
}

// The one code point `text` holds, or nothing when it holds none, more than
// one, or is not UTF-8.
std::optional<char32_t> onlyCodePoint(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const std::size_t length = utf8SequenceLengthAt(text, 0);
    if (length == 0 || length != text.size())
        return std::nullopt;
    return utf8CodePointAt(text, 0, length);
}

// Whether a key's text is a character to be typed rather than a control: not
// a C0 or C1 control, a format character, or a private or non-character.
bool printable(char32_t c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return false;
    if (c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
        c == 0xFEFF)
        return false;
    if ((c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000)
        return false;
    return !((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE);
}

// The blanks QString::trimmed() and the Unicode White_Space property know.
std::size_t blankLength(std::string_view text, std::size_t i)
{
    const std::optional<char32_t> c = [&]() -> std::optional<char32_t> {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        return length ? onlyCodePoint(text.substr(i, length)) : std::nullopt;
    }();
    if (!c)
        return 0;
    const char32_t u = *c;
    const bool blank = (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
                       (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
                       u == 0x3000;
    return blank ? utf8SequenceLengthAt(text, i) : 0;
}

// `text` without the blanks around it.
std::string_view trimmedBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t length = blankLength(text, start);
        if (length == 0)
            break;
        start += length;
    }
    // from the front, so that the last non-blank's end is known
    std::size_t end = start;
    for (std::size_t i = start; i < text.size();) {
        const std::size_t blank = blankLength(text, i);
        if (blank) {
            i += blank;
            continue;
        }
        const std::size_t length = utf8SequenceLengthAt(text, i);
        i += length ? length : 1;
        end = i;
    }
    return text.substr(start, end - start);
}

Response refused()
{
    Response response;
    response.beep = true;
    return response;
}

Response notTheWindows()
{
    Response response;
    response.handled = false;
    return response;
}

Response changedTo(Control focus)
{
    Response response;
    response.changed = true;
    response.focus = focus;
    return response;
}

} // namespace

WindowModel::WindowModel(std::string decimalSeparator)
    : separator(std::move(decimalSeparator))
{
}

std::string_view WindowModel::windowTitle()
{
    return "Pelvora kódok";
}

std::string_view WindowModel::windowObjectName()
{
    return objectNames::window;
}

std::string_view WindowModel::menuBarObjectName()
{
    return objectNames::menuBar;
}

std::string_view WindowModel::objectName(Control control)
{
    switch (control) {
    case Control::valueLine:
        return objectNames::valueLine;
    case Control::badge:
        return objectNames::badge;
    case Control::codeBox:
        return objectNames::codeBox;
    case Control::chart:
        return objectNames::chart;
    case Control::credit:
        return objectNames::credit;
    }
    return "";
}

PixelRect WindowModel::clientArea()
{
    return {0, 0, 346, 422};
}

PixelRect WindowModel::geometry(Control control)
{
    switch (control) {
    case Control::valueLine:
        return {8, 72, 337, 25};
    case Control::badge:
        return {96, 8, 110, 50};
    case Control::codeBox:
        return {142, 21, 48, 24};
    case Control::chart:
        return {24, 104, 300, 300};
    case Control::credit:
        return {88, 404, 158, 16};
    }
    return {};
}

// Faces of 11 to 19 px: with Arial's metrics "4.karakter" still fits on the
// 346 px bar and the longest value line in its 337 px label.
TextFace WindowModel::windowFace()
{
    return {11};
}

TextFace WindowModel::face(Control control)
{
    switch (control) {
    case Control::valueLine:
        return {16, true};
    case Control::codeBox:
        return {19, true};
    case Control::credit:
        return {13, true, true};
    case Control::badge:
    case Control::chart:
        break;
    }
    return windowFace();
}

std::array<Control, 3> WindowModel::tabOrder()
{
    return {Control::codeBox, Control::valueLine, Control::chart};
}

// Two pixels wide, so that it shows at every scale. The code box and the
// value line are underlined below their text, inside the box (clear of the
// black body under it) and the label; the chart, which fills its rectangle,
// is framed in the gap around it, open at the bottom, where the credit line
// follows.
std::vector<PixelRect> WindowModel::focusMark(Control control)
{
    switch (control) {
    case Control::codeBox: {
        const PixelRect box = geometry(control);
        return {{box.x + 1, box.y + 20, box.width - 2, 2}};
    }
    case Control::valueLine: {
        const PixelRect line = geometry(control);
        return {{line.x, line.y + 21, line.width, 2}};
    }
    case Control::chart: {
        const PixelRect chart = geometry(control);
        const int left = chart.x - 4, top = chart.y - 4, right = chart.x + chart.width + 2;
        const int height = chart.y + chart.height - top;
        return {{left, top, right + 2 - left, 2}, {left, top, 2, height}, {right, top, 2, height}};
    }
    case Control::badge:
    case Control::credit:
        break;
    }
    return {};
}

const std::vector<Menu> &WindowModel::menus()
{
    static const std::vector<Menu> all = makeMenus();
    return all;
}

const Menu &WindowModel::menu(MenuId id)
{
    return menus()[menuIndex(id)];
}

std::array<MenuId, 4> WindowModel::characterMenus()
{
    return {MenuId::voltage, MenuId::firstDigit, MenuId::secondDigit, MenuId::exponent};
}

std::string_view WindowModel::chartUnavailableNote()
{
    return "A magyarázó táblázat nem jeleníthető meg.";
}

bool WindowModel::menuEnabled(MenuId id) const
{
    return id == MenuId::main || enabledCharacterMenu() == id;
}

// The enabled character menu is the code entry's stage made visible.
std::optional<MenuId> WindowModel::enabledCharacterMenu() const
{
    switch (codeEntry.Stage) {
    case TDecodeStage::dsVoltage:
        return MenuId::voltage;
    case TDecodeStage::dsFirstDigit:
        return MenuId::firstDigit;
    case TDecodeStage::dsSecondDigit:
        return MenuId::secondDigit;
    case TDecodeStage::dsExponent:
        return MenuId::exponent;
    case TDecodeStage::dsDone:
        break;
    }
    return std::nullopt;
}

std::string WindowModel::text(Control control) const
{
    switch (control) {
    case Control::codeBox:
        return codeEntry.CodeText;
    case Control::valueLine:
        return valueLine;
    case Control::credit:
        return "Kondenzátorjelölés-fejtő";
    case Control::badge:
    case Control::chart:
        break;
    }
    return {};
}

// After each step a dozen words or fewer, with commas and full stops only
// (a synthesizer reads colons, brackets and "+" out): the code spelled with
// its voltage and what comes next; the value in units as they are said.
std::string WindowModel::accessibleName(Control control) const
{
    switch (control) {
    case Control::codeBox:
        if (codeEntry.CodeText.empty())
            return "Kód üres, " + spokenNext() + ", a feszültség betűje.";
        return "Kód " + spelledCode(codeEntry.CodeText) + ", " + spokenVoltage(codeEntry.VoltageText) + ", " +
               spokenNext() + '.';
    case Control::valueLine:
        if (valueLine.empty())
            return "Érték még nincs.";
        return "Érték " + spokenValue + ", " + spokenVoltage(codeEntry.VoltageText) + ", kész.";
    case Control::badge:
        return "Kondenzátor";
    case Control::chart:
        return "Magyarázó táblázat";
    case Control::credit:
        break; // its text is its name
    }
    return {};
}

// Said at every focus, so only where the name leaves something out.
std::string WindowModel::accessibleDescription(Control control) const
{
    if (control == Control::chart)
        return "Soronként olvasható, fel és le nyíllal.";
    return {};
}

std::string WindowModel::accessibleText(Control control) const
{
    if (control != Control::chart)
        return text(control);
    std::string joined;
    for (const std::string &line : chartLines()) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    return joined;
}

std::string WindowModel::spokenNext() const
{
    if (const std::optional<MenuId> next = enabledCharacterMenu()) {
        const auto position = static_cast<std::size_t>(*next) - static_cast<std::size_t>(MenuId::voltage) + 1;
        return "következik " + withArticle(std::to_string(position) + '.') + " karakter";
    }
    return "kész";
}

Response WindowModel::refusedWith(std::string said) const
{
    Response response = refused();
    response.announcement = std::move(said) + ", " +
                            (codeEntry.Stage == TDecodeStage::dsDone ? "a kód kész, újrakezdés Esc" : spokenNext()) +
                            '.';
    return response;
}

Response WindowModel::chooseItem(MenuId id, std::size_t index)
{
    assert(index < menu(id).items.size());
    if (index >= menu(id).items.size())
        return Response{};
    if (id == MenuId::main) {
        if (index == clearIndex)
            return escape();
        if (index == exitIndex) {
            Response response;
            response.closeWindow = true;
            return response;
        }
        return Response{}; // the separator
    }
    // an item of a menu not enabled (a stale trigger) changes nothing
    if (!menuEnabled(id))
        return Response{};
    if (id == MenuId::voltage)
        return chooseVoltage(VoltageCodes[index]);
    return chooseDigit(id, digitMenu(id).position.first + static_cast<int>(index));
}

Response WindowModel::chooseVoltage(const TVoltageCode &row)
{
    codeEntry.ChooseVoltage(row);
    return changedTo(Control::codeBox);
}

// The three digit menus differ only in their position and the entry's step;
// the fourth character also brings the value line, and the focus goes there.
Response WindowModel::chooseDigit(MenuId id, int digit)
{
    (codeEntry.*digitMenu(id).choose)(digit);
    if (codeEntry.Stage != TDecodeStage::dsDone)
        return changedTo(Control::codeBox);
    valueLine = BuildValueLine(codeEntry.Capacitance, codeEntry.VoltageText, valueLine, separator);
    // as the line: where no unit holds, what was said before stays
    if (const std::optional<ShownValue> shown = shownValue(codeEntry.Capacitance)) {
        spokenValue = FormatFixed2(shown->scaled, separator) + ' ' + std::string(unitName(shown->unit));
        if (shown->unit == ValueUnit::millifarad)
            spokenValue += ", azaz " + FormatFixed2(shown->microfarads, separator) + " mikrofarad";
    }
    return changedTo(Control::valueLine);
}

Response WindowModel::keyPressed(const KeyPress &press)
{
    if (press.chord)
        return notTheWindows(); // Alt opens the menus; other chords are not ours
    switch (press.key) {
    case Key::escape:
        return escape();
    case Key::backspace:
        return backspace();
    case Key::character:
    case Key::other:
        break;
    }
    return typed(press.text);
}

Response WindowModel::typed(std::string_view text)
{
    const std::optional<char32_t> c = onlyCodePoint(text);
    if (!c || !printable(*c))
        return notTheWindows(); // Tab, arrows and the like move the focus or the cursor
    const std::optional<MenuId> enabled = enabledCharacterMenu();
    const std::string notOffered = spokenCharacter(*c) + " nem választható";
    if (!enabled)
        return refusedWith(notOffered);
    if (*enabled == MenuId::voltage) {
        const TVoltageCode *row = voltageForTyped(*c);
        if (!row)
            return refusedWith(notOffered);
        return chooseItem(MenuId::voltage, static_cast<std::size_t>(row - VoltageCodes.data()));
    }
    const DigitPosition &position = digitMenu(*enabled).position;
    const int d = *c >= U'0' && *c <= U'9' ? static_cast<int>(*c - U'0') : -1;
    if (!position.accepts(d))
        return refusedWith(notOffered);
    return chooseDigit(*enabled, d);
}

Response WindowModel::backspace()
{
    if (codeEntry.CodeText.empty())
        return refusedWith("Nincs mit törölni");
    std::string rest = codeEntry.CodeText;
    rest.pop_back();
    return replay(rest);
}

Response WindowModel::escape()
{
    codeEntry.Clear();
    valueLine.clear();
    spokenValue.clear();
    return changedTo(Control::codeBox);
}

Response WindowModel::paste(std::string_view text)
{
    // the letter as typing takes it: a475 is A475, only e and E differ
    std::string marking(trimmedBlanks(text));
    if (const TVoltageCode *row = marking.empty() ? nullptr : voltageForTyped(static_cast<unsigned char>(marking[0])))
        marking[0] = row->letter;
    if (!readMarking(marking).isMarkingOrStart())
        return refusedWith("A vágólapon nincs jelölés");
    return replay(marking);
}

Response WindowModel::copy(bool selectionInFocusedControl)
{
    if (selectionInFocusedControl)
        return notTheWindows();
    if (codeEntry.Stage != TDecodeStage::dsDone)
        return refusedWith("Nincs mit másolni");
    Response response;
    response.clipboardText = codeEntry.CodeText + '\t' + valueLine;
    return response;
}

Response WindowModel::disabledMenuKey()
{
    Response response = refusedWith("Ez a menü tiltva");
    response.repeatFocused = true;
    return response;
}

Response WindowModel::decimalSeparatorChanged(std::string decimalSeparator)
{
    separator = std::move(decimalSeparator);
    return Response{};
}

// Starts over and gives the characters to the menus in order, as typing them
// would. Precondition: the menus can form them.
Response WindowModel::replay(std::string_view characters)
{
    Response last = escape();
    for (const char c : characters) {
        Response step = typed(std::string_view(&c, 1));
        assert(step.changed);
        if (step.changed)
            last = step;
    }
    return last;
}
