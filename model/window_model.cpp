/*
 * Turns the window's events into steps of one TCodeEntry and answers each with a Response for the
 * front-end to carry out. Typed characters and menu choices meet in chooseVoltage and chooseDigit,
 * which move the entry forward; backspace and paste clear it and type the wanted characters again
 * through replay. The entry's stage alone decides which character menu is enabled, and so what
 * typing accepts. The value line and its spoken form appear with the fourth character and go with
 * escape. Event methods first drop the announcement left by the event before.
 */
#include "window_model.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "blanks.h"
#include "marking_syntax.h"
#include "spoken_words.h"
#include "typed_text.h"
#include "value_line.h"

namespace {

// The entry's step that takes a digit menu's digit.
auto digitStep(MenuId id)
{
    // Pointers to members, indexed by the distance from firstDigit, so their order must follow
    // MenuId's: exponent gives 2, ChooseExponent.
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
    // No menu is left to enable; typed refuses further characters on the strength of this empty
    // result.
    case TDecodeStage::dsDone:
        break;
    }
    return std::nullopt;
}

std::string WindowModel::text(Control control) const
{
    if (control == Control::codeBox)
        return codeEntry.CodeText;
    if (control == Control::valueLine)
        return valueLine;
    return std::string(makeUp::control(control).text);
}

Response WindowModel::chooseItem(MenuId id, std::size_t index)
{
    announcedIn.reset();
    assert(index < makeUp::menu(id).items.size());
    // Where asserts are compiled out, this keeps a bad index from reaching the tables below; the
    // event then counts as handled and changes nothing.
    if (index >= makeUp::menu(id).items.size())
        return Response{};
    if (id == MenuId::main) {
        switch (makeUp::menu(id).items[index].command) {
        case MenuCommand::clear:
            return escape();
        case MenuCommand::wayBack: {
            Response response;
            response.openWayBack = true;
            return response;
        }
        case MenuCommand::exit: {
            Response response;
            response.closeWindow = true;
            return response;
        }
        case MenuCommand::none:
            break;
        }
        return Response{}; // the separator
    }
    // an item of a menu not enabled (a stale trigger) changes nothing
    if (!menuEnabled(id))
        return Response{};
    // The voltage menu was filled row by row from VoltageCodes, so the item's index is the row's.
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
    // The separator is read at this moment: a later decimalSeparatorChanged leaves a finished line
    // as it is.
    valueLine = BuildValueLine(codeEntry.Capacitance, codeEntry.VoltageText, separator);
    // said as the line shows it, the millifarads with their microfarads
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
    // Tested before the key itself, so that Ctrl+Escape, for one, does not clear the entry.
    if (held.ctrl || held.alt || held.meta)
        return notHandled(); // Alt opens the menus; other chords are not ours
    switch (press.key) {
    case Key::escape:
        return escape();
    case Key::backspace:
        return backspace();
    case Key::menuBar: {
        // as in GNOME and Windows: the bar's first menu that opens
        Response response;
        // The main menu stands first and is enabled in every stage, so the search ends there.
        for (const Menu &menu : makeUp::menus()) {
            if (menuEnabled(menu.id)) {
                response.openMenu = menu.id;
                break;
            }
        }
        return response;
    }
    case Key::contextMenu: {
        // With no focused control, or one without a context menu, the key goes back to the
        // toolkit.
        if (!focused || !makeUp::control(*focused).contextMenu)
            return notHandled();
        Response response;
        response.contextMenu = true;
        return response;
    }
    case Key::up:
    case Key::down:
    case Key::home:
    case Key::end:
    case Key::pageUp:
    case Key::pageDown:
        return chartKey(press.key);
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
    // After a complete marking a further character is refused; it does not start a new marking.
    if (!enabled)
        return refusedWith(notOffered);
    if (*enabled == MenuId::voltage) {
        const TVoltageCode *row = readVoltageLetter(*c);
        if (!row)
            return refusedWith(notOffered);
        // The row's distance from the table's start is its item index, so a typed letter takes the
        // same path as a chosen item.
        return chooseItem(MenuId::voltage, static_cast<std::size_t>(row - VoltageCodes.data()));
    }
    const DigitPosition &position = makeUp::digitPosition(*enabled);
    // '7' gives 7; a character outside 0 to 9 gives -1, which accepts has to turn down.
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
    // Takes one byte, which is one character here, as a marking is ASCII. A475 becomes A47, and
    // replaying three characters leaves the value line empty. Taking back the only character
    // replays nothing, which equals escape.
    rest.pop_back();
    return replay(rest);
}

Response WindowModel::escape()
{
    announcedIn.reset();
    codeEntry.Clear();
    // Cleared together with the entry, or the value of the old marking would stay beside an empty
    // code box.
    valueLine.clear();
    spokenValue.clear();
    return changedTo(Control::codeBox);
}

Response WindowModel::paste(std::string_view text)
{
    announcedIn.reset();
    std::string marking(trimmedBlanks(text));
    const MarkingReading reading = readMarking(marking);
    // Has to come before the lines below, which rely on a letter having been read. It also comes
    // before replay clears the entry, so a refused paste leaves the entered characters alone.
    if (!reading.isMarkingOrStart())
        return refusedWith("A vágólapon nincs jelölés");
    // the letter as typing takes it: a475 is A475, only e and E differ
    marking[0] = reading.voltage->letter;
    return replay(marking);
}

Response WindowModel::copy(std::string_view selection)
{
    announcedIn.reset();
    // A selection wins even when the marking is complete.
    if (!selection.empty())
        return copied(std::string(selection), true);
    if (codeEntry.Stage != TDecodeStage::dsDone)
        return refusedWith("Nincs mit másolni");
    // Code and value line are separated by a tab.
    return copied(codeEntry.CodeText + '\t' + valueLine, false);
}

Response WindowModel::menuAccessKey(char32_t key)
{
    announcedIn.reset();
    const char32_t upper = key >= U'a' && key <= U'z' ? key - U'a' + U'A' : key;
    for (const Menu &menu : makeUp::menus()) {
        // 0 marks a title without an access key and must not match a key of 0.
        if (menu.title.accessKey == 0 || static_cast<char32_t>(menu.title.accessKey) != upper)
            continue;
        // The first title holding the key decides; a disabled one ends the search with a refusal.
        if (!menuEnabled(menu.id))
            return refusedWith("Ez a menü tiltva");
        Response response;
        response.openMenu = menu.id;
        return response;
    }
    return notHandled();
}

Response WindowModel::menuArrow(MenuId open, bool forward)
{
    announcedIn.reset();
    const std::vector<Menu> &bar = makeUp::menus();
    const std::size_t count = bar.size();
    Response response;
    for (std::size_t step = 1; step <= count; ++step) {
        // Going left adds count - step, so the unsigned sum never drops below zero: with five
        // menus, one step left of 0 is (0 + 4) % 5 = 4. The last step comes back to `open` itself,
        // so with a complete marking the main menu is the answer to its own arrows.
        const std::size_t at = (static_cast<std::size_t>(open) + (forward ? step : count - step)) % count;
        if (menuEnabled(bar[at].id)) {
            response.openMenu = bar[at].id;
            break;
        }
    }
    return response;
}

Response WindowModel::menuItemKey(MenuId open, char32_t key)
{
    announcedIn.reset();
    const char32_t upper = key >= U'a' && key <= U'z' ? key - U'a' + U'A' : key;
    const std::vector<MenuEntry> &items = makeUp::menu(open).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The choice still passes chooseItem's check that the menu is enabled.
        if (items[i].accessKey != 0 && static_cast<char32_t>(items[i].accessKey) == upper)
            return chooseItem(open, i);
    }
    return Response{};
}

// Up and Down by one line, stopping at the ends; Home and Page Up to the
// first, End and Page Down to the last: the chart's few dozen lines make
// no pages. A key elsewhere is the focused control's own.
Response WindowModel::chartKey(Key key)
{
    // An empty `focused` also differs from the chart, so keys pressed with no focus leave here.
    if (focused != Control::chart)
        return notHandled();
    // The chart must have at least one line, as the subtraction is unsigned.
    const std::size_t last = accessibleLines(Control::chart).size() - 1;
    std::size_t to = chartAt;
    switch (key) {
    case Key::up:
        to = chartAt > 0 ? chartAt - 1 : 0;
        break;
    case Key::down:
        to = std::min(chartAt + 1, last);
        break;
    case Key::home:
    case Key::pageUp:
        to = 0;
        break;
    case Key::end:
    case Key::pageDown:
        to = last;
        break;
    default:
        return notHandled();
    }
    Response response;
    // At either end the key moves nothing and chartLine stays empty, yet the response is still
    // handled, so the toolkit does not act on the key.
    if (to != chartAt) {
        chartAt = to;
        response.chartLine = to;
    }
    return response;
}

void WindowModel::focusMoved(std::optional<Control> control)
{
    // Focus reported again for the control that holds the announcement keeps it; a move to another
    // control, or to none, drops it.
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
    // Also the answer for an empty string, so that the front-end still redraws.
    Response last = escape();
    for (const char c : characters) {
        Response step = typed(std::string_view(&c, 1));
        assert(step.changed);
        // The last step that changed something gives the response: A475 ends with the focus on the
        // value line, A47 with it on the code box.
        if (step.changed)
            last = step;
    }
    return last;
}
