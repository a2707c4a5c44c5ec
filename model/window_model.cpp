#include "window_model.h"

#include <cassert>
#include <utility>

#include "blanks.h"
#include "marking_syntax.h"
#include "spoken_words.h"
#include "typed_text.h"
#include "value_line.h"

namespace {

constexpr std::size_t clearIndex = 0;
constexpr std::size_t wayBackIndex = 1;
constexpr std::size_t exitIndex = 3;

// The entry's step that takes a digit menu's digit.
auto digitStep(MenuId id)
{
    static void (TCodeEntry::*const steps[])(int) = {&TCodeEntry::ChooseFirstDigit, &TCodeEntry::ChooseSecondDigit,
                                                     &TCodeEntry::ChooseExponent};
    assert(id == MenuId::firstDigit || id == MenuId::secondDigit || id == MenuId::exponent);
    return steps[static_cast<std::size_t>(id) - static_cast<std::size_t>(MenuId::firstDigit)];
}

Response notHandled()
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

Response WindowModel::chooseItem(MenuId id, std::size_t index)
{
    announcedIn.reset();
    assert(index < makeUp::menu(id).items.size());
    if (index >= makeUp::menu(id).items.size())
        return Response{};
    if (id == MenuId::main) {
        if (index == clearIndex)
            return escape();
        if (index == wayBackIndex) {
            Response response;
            response.openWayBack = true;
            return response;
        }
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
    return chooseDigit(id, makeUp::digitPosition(id).first + static_cast<int>(index));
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
    (codeEntry.*digitStep(id))(digit);
    if (codeEntry.Stage != TDecodeStage::dsDone)
        return changedTo(Control::codeBox);
    valueLine = BuildValueLine(codeEntry.Capacitance, codeEntry.VoltageText, separator);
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
    announcedIn.reset();
    const Modifiers &held = press.held;
    if (held.ctrl || held.alt || held.meta)
        return notHandled(); // Alt opens the menus; other chords are not ours
    switch (press.key) {
    case Key::escape:
        return escape();
    case Key::backspace:
        return backspace();
    case Key::menuBar: {
        // as in GNOME and Windows: the bar's first menu
        Response response;
        response.openMenu = MenuId::main;
        return response;
    }
    case Key::contextMenu: {
        Response response;
        response.contextMenu = true;
        return response;
    }
    case Key::character:
        break;
    }
    return typed(press.text);
}

Response WindowModel::typed(std::string_view text)
{
    announcedIn.reset();
    const std::optional<char32_t> c = onlyCodePoint(text);
    if (!c || !printable(*c))
        return notHandled(); // Tab, arrows and the like move the focus or the cursor
    const std::optional<MenuId> enabled = enabledCharacterMenu();
    const std::string notOffered = spokenCharacter(*c) + " nem választható";
    if (!enabled)
        return refusedWith(notOffered);
    if (*enabled == MenuId::voltage) {
        const TVoltageCode *row = readVoltageLetter(*c);
        if (!row)
            return refusedWith(notOffered);
        return chooseItem(MenuId::voltage, static_cast<std::size_t>(row - VoltageCodes.data()));
    }
    const DigitPosition &position = makeUp::digitPosition(*enabled);
    const int d = *c >= U'0' && *c <= U'9' ? static_cast<int>(*c - U'0') : -1;
    if (!position.accepts(d))
        return refusedWith(notOffered);
    return chooseDigit(*enabled, d);
}

Response WindowModel::backspace()
{
    announcedIn.reset();
    if (codeEntry.CodeText.empty())
        return refusedWith("Nincs mit törölni");
    std::string rest = codeEntry.CodeText;
    rest.pop_back();
    return replay(rest);
}

Response WindowModel::escape()
{
    announcedIn.reset();
    codeEntry.Clear();
    valueLine.clear();
    spokenValue.clear();
    return changedTo(Control::codeBox);
}

Response WindowModel::paste(std::string_view text)
{
    announcedIn.reset();
    std::string marking(trimmedBlanks(text));
    const MarkingReading reading = readMarking(marking);
    if (!reading.isMarkingOrStart())
        return refusedWith("A vágólapon nincs jelölés");
    // the letter as typing takes it: a475 is A475, only e and E differ
    marking[0] = reading.voltage->letter;
    return replay(marking);
}

Response WindowModel::copy(std::string_view selection)
{
    announcedIn.reset();
    if (!selection.empty())
        return copied(std::string(selection), true);
    if (codeEntry.Stage != TDecodeStage::dsDone)
        return refusedWith("Nincs mit másolni");
    return copied(codeEntry.CodeText + '\t' + valueLine, false);
}

Response WindowModel::menuAccessKey(char32_t key)
{
    announcedIn.reset();
    const char32_t upper = key >= U'a' && key <= U'z' ? key - U'a' + U'A' : key;
    for (const Menu &menu : makeUp::menus()) {
        if (menu.title.accessKey == 0 || static_cast<char32_t>(menu.title.accessKey) != upper)
            continue;
        const auto id = static_cast<MenuId>(&menu - makeUp::menus().data());
        return menuEnabled(id) ? notHandled() : refusedWith("Ez a menü tiltva");
    }
    return notHandled();
}

void WindowModel::focusMoved(std::optional<Control> control)
{
    if (control != announcedIn)
        announcedIn.reset();
    focused = control;
}

Response WindowModel::decimalSeparatorChanged(std::string decimalSeparator)
{
    announcedIn.reset();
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
