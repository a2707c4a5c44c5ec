// The window's behaviour without any window: every event in every stage,
// against what it must do; what is shown and spoken in each stage; and the
// 8,100 markings through the model against the decoder.

#include "window_model.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

#include "chart_content.h"
#include "marking_tables.h"
#include "object_names.h"
#include "value_line.h"

namespace {

// A model given `code` one typed character at a time.
WindowModel modelAt(std::string_view code, std::string separator = ",")
{
    WindowModel model(std::move(separator));
    for (const char c : code) {
        const Response r = model.typed(std::string_view(&c, 1));
        EXPECT_TRUE(r.changed) << "typing " << c << " of " << code;
    }
    return model;
}

// What an event did, in one word.
enum class Did {
    passedOn, // not the window's: the toolkit's own handling goes on
    nothing,  // taken, and nothing changes
    beeped,   // refused
    toCode,   // changed; the focus goes to the code box
    toLine,   // changed; the focus goes to the value line
    copied,   // the clipboard gets the result's line
    closes,   // the window closes
    opens,    // a menu of the bar opens (After::menu)
    context,  // the focused control's context menu opens
    toLine1,  // the chart's reading position moves to its second line
};

const char *name(Did did)
{
    const char *names[] = {"passedOn", "nothing", "beeped", "toCode",  "toLine",
                           "copied",   "closes",  "opens",  "context", "toLine1"};
    return names[static_cast<int>(did)];
}

// The one word for a response; anything else a response holds is a fault.
Did classify(const Response &r)
{
    const int flags = int(!r.handled) + int(r.beep) + int(r.changed) + int(r.clipboardText.has_value()) +
                      int(r.closeWindow) + int(r.openMenu.has_value()) + int(r.contextMenu) +
                      int(r.chartLine.has_value());
    EXPECT_LE(flags, 1) << "a response that says two things";
    EXPECT_EQ(r.focus.has_value(), r.changed) << "a change without a focus, or a focus without a change";
    EXPECT_EQ(r.beep || r.clipboardText, !r.announcement.empty())
        << "a refusal or a copy not said, or something else said";
    if (!r.handled)
        return Did::passedOn;
    if (r.beep)
        return Did::beeped;
    if (r.changed)
        return *r.focus == Control::codeBox ? Did::toCode
                                            : (*r.focus == Control::valueLine ? Did::toLine : Did::nothing);
    if (r.clipboardText)
        return Did::copied;
    if (r.closeWindow)
        return Did::closes;
    if (r.openMenu)
        return Did::opens;
    if (r.contextMenu)
        return Did::context;
    if (r.chartLine)
        return *r.chartLine == 1 ? Did::toLine1 : Did::nothing;
    return Did::nothing;
}

struct After {
    const char *code; // nullptr: as it was
    Did did;
    std::optional<MenuId> menu = std::nullopt; // the menu that opens
};

struct EventRow {
    const char *name;
    std::function<Response(WindowModel &)> event;
    // in the stages reached by "", "A", "A4", "A47", "A475"
    std::array<After, 5> after;
};

constexpr std::array<std::string_view, 5> stageCodes{"", "A", "A4", "A47", "A475"};

std::size_t itemIndex(MenuId id, std::string_view objectName)
{
    const std::vector<MenuEntry> &items = makeUp::menu(id).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].objectName == objectName)
            return i;
    }
    ADD_FAILURE() << "no item " << objectName;
    return 0;
}

Response type(WindowModel &m, const char *text)
{
    return m.typed(text);
}

const After same{nullptr, Did::nothing};
const After beep{nullptr, Did::beeped};
const After passed{nullptr, Did::passedOn};
const After context{nullptr, Did::context};

After opens(MenuId menu)
{
    return {nullptr, Did::opens, menu};
}

Response keyIn(WindowModel &m, Control focused, Key key, Modifiers held = {})
{
    m.focusMoved(focused);
    return m.keyPressed({key, "", held});
}

TEST(WindowModelEvents, EveryEventInEveryStage)
{
    const EventRow rows[] = {
        {"type A", [](WindowModel &m) { return type(m, "A"); }, {{{"A", Did::toCode}, beep, beep, beep, beep}}},
        {"type a: the 10V row, one case only in the table",
         [](WindowModel &m) { return type(m, "a"); },
         {{{"A", Did::toCode}, beep, beep, beep, beep}}},
        {"type e: 2,5V, not folded to E",
         [](WindowModel &m) { return type(m, "e"); },
         {{{"e", Did::toCode}, beep, beep, beep, beep}}},
        {"type E: 25V", [](WindowModel &m) { return type(m, "E"); }, {{{"E", Did::toCode}, beep, beep, beep, beep}}},
        {"type a letter of no row", [](WindowModel &m) { return type(m, "x"); }, {{beep, beep, beep, beep, beep}}},
        {"type 0: not a first digit",
         [](WindowModel &m) { return type(m, "0"); },
         {{beep, beep, {"A40", Did::toCode}, {"A470", Did::toLine}, beep}}},
        {"type 9",
         [](WindowModel &m) { return type(m, "9"); },
         {{beep, {"A9", Did::toCode}, {"A49", Did::toCode}, {"A479", Did::toLine}, beep}}},
        {"type an accented letter", [](WindowModel &m) { return type(m, "é"); }, {{beep, beep, beep, beep, beep}}},
        {"type a full-width digit", [](WindowModel &m) { return type(m, "５"); }, {{beep, beep, beep, beep, beep}}},
        {"Tab's text is not typed",
         [](WindowModel &m) { return type(m, "\t"); },
         {{passed, passed, passed, passed, passed}}},
        {"a key without text", [](WindowModel &m) { return type(m, ""); }, {{passed, passed, passed, passed, passed}}},
        {"text of two characters",
         [](WindowModel &m) { return type(m, "A4"); },
         {{passed, passed, passed, passed, passed}}},
        {"a chord",
         [](WindowModel &m) {
             return m.keyPressed({Key::character, "a", {.ctrl = true}});
         },
         {{passed, passed, passed, passed, passed}}},
        {"Ctrl+Escape",
         [](WindowModel &m) {
             return m.keyPressed({Key::escape, "", {.ctrl = true}});
         },
         {{passed, passed, passed, passed, passed}}},
        {"Backspace",
         [](WindowModel &m) { return m.backspace(); },
         {{beep, {"", Did::toCode}, {"A", Did::toCode}, {"A4", Did::toCode}, {"A47", Did::toCode}}}},
        {"Backspace key",
         [](WindowModel &m) {
             return m.keyPressed({Key::backspace, "\b", {}});
         },
         {{beep, {"", Did::toCode}, {"A", Did::toCode}, {"A4", Did::toCode}, {"A47", Did::toCode}}}},
        {"Escape",
         [](WindowModel &m) {
             return m.keyPressed({Key::escape, "\x1b", {}});
         },
         {{{"", Did::toCode}, {"", Did::toCode}, {"", Did::toCode}, {"", Did::toCode}, {"", Did::toCode}}}},
        {"paste a marking",
         [](WindowModel &m) { return m.paste("C223"); },
         {{{"C223", Did::toLine},
           {"C223", Did::toLine},
           {"C223", Did::toLine},
           {"C223", Did::toLine},
           {"C223", Did::toLine}}}},
        {"paste a marking's start, blanks around",
         [](WindowModel &m) { return m.paste(" D1\n"); },
         {{{"D1", Did::toCode}, {"D1", Did::toCode}, {"D1", Did::toCode}, {"D1", Did::toCode}, {"D1", Did::toCode}}}},
        {"paste one character too many",
         [](WindowModel &m) { return m.paste("A4755"); },
         {{beep, beep, beep, beep, beep}}},
        {"copy", [](WindowModel &m) { return m.copy(); }, {{beep, beep, beep, beep, {nullptr, Did::copied}}}},
        {"pick e from 1.karakter",
         [](WindowModel &m) {
             return m.chooseItem(MenuId::voltage, itemIndex(MenuId::voltage, VoltageCodes[0].itemName));
         },
         {{{"e", Did::toCode}, same, same, same, same}}},
        {"pick 1 from 2.karakter",
         [](WindowModel &m) { return m.chooseItem(MenuId::firstDigit, 0); },
         {{same, {"A1", Did::toCode}, same, same, same}}},
        {"pick 0 from 3.karakter",
         [](WindowModel &m) { return m.chooseItem(MenuId::secondDigit, 0); },
         {{same, same, {"A40", Did::toCode}, same, same}}},
        {"pick 5 from 4.karakter",
         [](WindowModel &m) {
             return m.chooseItem(MenuId::exponent,
                                 itemIndex(MenuId::exponent, std::string(ExponentDigits.itemPrefix) + "5"));
         },
         {{same, same, same, {"A475", Did::toLine}, same}}},
        {"Törlés",
         [](WindowModel &m) { return m.chooseItem(MenuId::main, itemIndex(MenuId::main, objectNames::clearItem)); },
         {{{"", Did::toCode}, {"", Did::toCode}, {"", Did::toCode}, {"", Did::toCode}, {"", Did::toCode}}}},
        {"the separator",
         [](WindowModel &m) { return m.chooseItem(MenuId::main, itemIndex(MenuId::main, objectNames::menuSeparator)); },
         {{same, same, same, same, same}}},
        {"Kilépés",
         [](WindowModel &m) { return m.chooseItem(MenuId::main, itemIndex(MenuId::main, objectNames::exitItem)); },
         {{{nullptr, Did::closes},
           {nullptr, Did::closes},
           {nullptr, Did::closes},
           {nullptr, Did::closes},
           {nullptr, Did::closes}}}},
        {"MENÜ's access key opens it",
         [](WindowModel &m) { return m.menuAccessKey(U'm'); },
         {{opens(MenuId::main), opens(MenuId::main), opens(MenuId::main), opens(MenuId::main), opens(MenuId::main)}}},
        {"1.karakter's access key: enabled only at the start",
         [](WindowModel &m) { return m.menuAccessKey(U'1'); },
         {{opens(MenuId::voltage), beep, beep, beep, beep}}},
        {"4.karakter's access key",
         [](WindowModel &m) { return m.menuAccessKey(U'4'); },
         {{beep, beep, beep, opens(MenuId::exponent), beep}}},
        {"F10: the bar's first menu that opens",
         [](WindowModel &m) { return keyIn(m, Control::codeBox, Key::menuBar); },
         {{opens(MenuId::main), opens(MenuId::main), opens(MenuId::main), opens(MenuId::main), opens(MenuId::main)}}},
        {"F10 with Alt",
         [](WindowModel &m) { return keyIn(m, Control::codeBox, Key::menuBar, {.alt = true}); },
         {{passed, passed, passed, passed, passed}}},
        {"Right in MENÜ: the enabled character menu, or round to MENÜ",
         [](WindowModel &m) { return m.menuArrow(MenuId::main, true); },
         {{opens(MenuId::voltage), opens(MenuId::firstDigit), opens(MenuId::secondDigit), opens(MenuId::exponent),
           opens(MenuId::main)}}},
        {"Left in MENÜ, round the far end",
         [](WindowModel &m) { return m.menuArrow(MenuId::main, false); },
         {{opens(MenuId::voltage), opens(MenuId::firstDigit), opens(MenuId::secondDigit), opens(MenuId::exponent),
           opens(MenuId::main)}}},
        {"Left in 4.karakter passes the disabled menus",
         [](WindowModel &m) { return m.menuArrow(MenuId::exponent, false); },
         {{opens(MenuId::voltage), opens(MenuId::firstDigit), opens(MenuId::secondDigit), opens(MenuId::main),
           opens(MenuId::main)}}},
        {"Right in 1.karakter passes the disabled menus",
         [](WindowModel &m) { return m.menuArrow(MenuId::voltage, true); },
         {{opens(MenuId::main), opens(MenuId::firstDigit), opens(MenuId::secondDigit), opens(MenuId::exponent),
           opens(MenuId::main)}}},
        {"2 in the open 1.karakter: the item whose key it is, 25V",
         [](WindowModel &m) { return m.menuItemKey(MenuId::voltage, U'2'); },
         {{{"E", Did::toCode}, same, same, same, same}}},
        {"e in the open 1.karakter: the e row's key is E",
         [](WindowModel &m) { return m.menuItemKey(MenuId::voltage, U'e'); },
         {{{"e", Did::toCode}, same, same, same, same}}},
        {"k in the open MENÜ: Kilépés",
         [](WindowModel &m) { return m.menuItemKey(MenuId::main, U'k'); },
         {{{nullptr, Did::closes},
           {nullptr, Did::closes},
           {nullptr, Did::closes},
           {nullptr, Did::closes},
           {nullptr, Did::closes}}}},
        {"a key no item of the open menu holds",
         [](WindowModel &m) { return m.menuItemKey(MenuId::firstDigit, U'0'); },
         {{same, same, same, same, same}}},
        {"Shift+F10 in the code box",
         [](WindowModel &m) { return keyIn(m, Control::codeBox, Key::contextMenu); },
         {{context, context, context, context, context}}},
        {"the Menu key in the chart",
         [](WindowModel &m) { return keyIn(m, Control::chart, Key::contextMenu); },
         {{context, context, context, context, context}}},
        {"Shift+F10 with the focus on no control",
         [](WindowModel &m) { return m.keyPressed({Key::contextMenu, "", {}}); },
         {{passed, passed, passed, passed, passed}}},
        {"Down in the chart: its next line",
         [](WindowModel &m) { return keyIn(m, Control::chart, Key::down); },
         {{{nullptr, Did::toLine1},
           {nullptr, Did::toLine1},
           {nullptr, Did::toLine1},
           {nullptr, Did::toLine1},
           {nullptr, Did::toLine1}}}},
        {"Up in the chart's first line",
         [](WindowModel &m) { return keyIn(m, Control::chart, Key::up); },
         {{same, same, same, same, same}}},
        {"Down in the code box is the caret's",
         [](WindowModel &m) { return keyIn(m, Control::codeBox, Key::down); },
         {{passed, passed, passed, passed, passed}}},
        {"Page Down in the value line",
         [](WindowModel &m) { return keyIn(m, Control::valueLine, Key::pageDown); },
         {{passed, passed, passed, passed, passed}}},
        {"a key of no menu",
         [](WindowModel &m) { return m.menuAccessKey(U'x'); },
         {{passed, passed, passed, passed, passed}}},
        {"the decimal separator changes",
         [](WindowModel &m) { return m.decimalSeparatorChanged("."); },
         {{same, same, same, same, same}}},
    };
    for (const EventRow &row : rows) {
        for (std::size_t s = 0; s < stageCodes.size(); ++s) {
            SCOPED_TRACE(std::string(row.name) + " after \"" + std::string(stageCodes[s]) + '"');
            WindowModel model = modelAt(stageCodes[s]);
            const std::string lineBefore = model.text(Control::valueLine);
            const Response response = row.event(model);
            const After &expected = row.after[s];
            EXPECT_STREQ(name(classify(response)), name(expected.did));
            EXPECT_EQ(response.openMenu, expected.menu);
            const std::string code = expected.code ? expected.code : std::string(stageCodes[s]);
            EXPECT_EQ(model.text(Control::codeBox), code);
            // the value line shows the result of a complete marking and nothing else
            if (code.size() == 4 && expected.code) {
                EXPECT_TRUE(model.text(Control::valueLine).starts_with("Érték: "));
            } else if (code.size() == 4) {
                EXPECT_EQ(model.text(Control::valueLine), lineBefore);
            } else {
                EXPECT_EQ(model.text(Control::valueLine), "");
            }
            if (expected.did == Did::copied) {
                EXPECT_EQ(response.clipboardText, "A475\tÉrték: 4,70 uF  10V");
            }
        }
    }
}

// Which menu is enabled is the stage made visible: one character menu while
// the marking is incomplete, the next one; none once it is complete.
TEST(WindowModelState, OneCharacterMenuEnabledTheNext)
{
    const std::optional<MenuId> expected[] = {MenuId::voltage, MenuId::firstDigit, MenuId::secondDigit,
                                              MenuId::exponent, std::nullopt};
    for (std::size_t s = 0; s < stageCodes.size(); ++s) {
        SCOPED_TRACE(std::string(stageCodes[s]));
        const WindowModel model = modelAt(stageCodes[s]);
        EXPECT_EQ(model.enabledCharacterMenu(), expected[s]);
        EXPECT_TRUE(model.menuEnabled(MenuId::main));
        for (const MenuId id : makeUp::characterMenus())
            EXPECT_EQ(model.menuEnabled(id), id == expected[s]);
    }
}

// What a screen reader says for the code box and the value line, stage by
// stage: the code spelled, e and E told apart, units and volts in words.
TEST(WindowModelState, SpokenNamesInEachStage)
{
    const struct {
        const char *code;
        const char *codeName;
        const char *lineName;
    } rows[] = {
        {"", "Kód üres, gépelje a feszültség betűjét, vagy Alt 1.", "Érték még nincs."},
        {"A", "Kód A, 10 volt, következik a 2. karakter.", "Érték még nincs."},
        {"A4", "Kód A 4, 10 volt, következik a 3. karakter.", "Érték még nincs."},
        {"A47", "Kód A 4 7, 10 volt, következik a 4. karakter.", "Érték még nincs."},
        {"A475", "Kód A 4 7 5, 10 volt, kész.", "Érték 4,70 mikrofarad, 10 volt, kész."},
        {"e", "Kód kis e, 2,5 volt, következik a 2. karakter.", "Érték még nincs."},
        {"E", "Kód nagy E, 25 volt, következik a 2. karakter.", "Érték még nincs."},
        {"D108", "Kód D 1 0 8, 20 volt, kész.", "Érték 1,00 nanofarad, 20 volt, kész."},
        {"C111", "Kód C 1 1 1, 16 volt, kész.", "Érték 11,00 millifarad, azaz 11000,00 mikrofarad, 16 volt, kész."},
        {"H109", "Kód H 1 0 9, 50 volt, kész.", "Érték 100,00 pikofarad, 50 volt, kész."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        const WindowModel model = modelAt(row.code);
        EXPECT_EQ(model.accessibleName(Control::codeBox), row.codeName);
        EXPECT_EQ(model.accessibleName(Control::valueLine), row.lineName);
        // the shown texts stay as they are
        EXPECT_EQ(model.text(Control::codeBox), row.code);
    }
    // after a clear the voltage of the last row is kept, and not spoken
    WindowModel cleared = modelAt("H47");
    cleared.escape();
    EXPECT_EQ(cleared.accessibleName(Control::codeBox), rows[0].codeName);
    EXPECT_EQ(cleared.accessibleName(Control::valueLine), rows[0].lineName);
}

// Words a synthesizer is sent, and whether it would read punctuation out:
// at Orca's default level colons, brackets, dashes, "+", "/", "=" and the
// like are spoken as words; commas and full stops are pauses.
std::size_t wordCount(std::string_view said)
{
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : said) {
        const bool blank = c == ' ';
        words += !blank && !inWord;
        inWord = !blank;
    }
    return words;
}

bool onlyPausingPunctuation(std::string_view said)
{
    for (const char c : said) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && !std::isalnum(u) && c != ' ' && c != ',' && c != '.')
            return false;
    }
    return true;
}

// Orca says the key it heard (one or two words: "bal shift", "E") and then
// the focused control's name: eleven words or fewer leave a dozen in all.
constexpr std::size_t spokenBudget = 11;

// Every marking, in every stage it passes: what is said after each step.
TEST(WindowModelSpeech, EveryStepOfEveryMarkingIsShortAndPlain)
{
    WindowModel model(",");
    std::size_t longest = 0;
    for (const TVoltageCode &row : VoltageCodes) {
        for (int m = 10; m <= 99; ++m) {
            for (int d = 0; d <= 9; ++d) {
                const std::string marking = row.letter + std::to_string(m) + std::to_string(d);
                model.escape();
                for (const char c : marking) {
                    model.typed(std::string_view(&c, 1));
                    for (const Control control : {Control::codeBox, Control::valueLine}) {
                        const std::string said = model.accessibleName(control);
                        longest = std::max(longest, wordCount(said));
                        if (wordCount(said) > spokenBudget || !onlyPausingPunctuation(said)) {
                            ADD_FAILURE() << marking << ": " << said;
                            return;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(longest, 8u); // the budget is used, not dodged by saying nothing
}

// A refusal is short and plain, whatever was refused; its words are the
// scenario table's (tests/scenarios/window.scenarios).
TEST(WindowModelSpeech, RefusalsAreShortAndPlain)
{
    const struct {
        const char *name;
        const char *code;
        std::function<Response(WindowModel &)> event;
    } rows[] = {
        {"a digit where the letter goes", "", [](WindowModel &m) { return m.typed("4"); }},
        {"0 as first digit", "A", [](WindowModel &m) { return m.typed("0"); }},
        {"a letter where a digit goes: e, said as kis e", "A4", [](WindowModel &m) { return m.typed("e"); }},
        {"a space", "A47", [](WindowModel &m) { return m.typed(" "); }},
        {"an accented letter", "", [](WindowModel &m) { return m.typed("é"); }},
        {"a digit after the fourth", "A475", [](WindowModel &m) { return m.typed("1"); }},
        {"Backspace on an empty code", "", [](WindowModel &m) { return m.backspace(); }},
        {"a paste that is no marking", "C2", [](WindowModel &m) { return m.paste("C2x"); }},
        {"a paste that is no marking, when done", "C223", [](WindowModel &m) { return m.paste(""); }},
        {"Ctrl+C before the code is complete", "A47", [](WindowModel &m) { return m.copy(); }},
        {"a disabled menu's key", "A", [](WindowModel &m) { return m.menuAccessKey(U'1'); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WindowModel model = modelAt(row.code);
        const Response r = row.event(model);
        EXPECT_TRUE(r.beep);
        EXPECT_FALSE(r.announcement.empty());
        EXPECT_LE(wordCount(r.announcement) + 3, 12u) << "with a chord's echo (\"bal control\", \"v\")";
        EXPECT_TRUE(onlyPausingPunctuation(r.announcement));
        EXPECT_EQ(model.text(Control::codeBox), row.code);
    }
}

// A copy is said: the marking's line in words, or that the selection went,
// in any stage; the user's selection is what they mean to copy.
TEST(WindowModelSpeech, CopiesAreSaid)
{
    for (const std::string_view code : stageCodes) {
        SCOPED_TRACE(code);
        WindowModel model = modelAt(code);
        const Response selected = model.copy("uF  10V");
        EXPECT_TRUE(selected.handled);
        EXPECT_FALSE(selected.beep);
        EXPECT_EQ(selected.clipboardText, "uF  10V");
        EXPECT_EQ(selected.announcement, "Kimásolva a kijelölés.");
        EXPECT_EQ(model.text(Control::codeBox), code);
    }
    // the marking's line and its words: the scenario table's copy rows
    WindowModel model = modelAt("A475");
    const Response line = model.copy();
    EXPECT_FALSE(line.beep);
    EXPECT_LE(wordCount(line.announcement) + 2, 12u) << "with the chord's echo";
    EXPECT_TRUE(onlyPausingPunctuation(line.announcement));
}

// The focus mark shows in every focus state and covers no other control:
// the code box's and the value line's lie in their own free space below
// the text, the chart's in the gap around it.
TEST(WindowModelState, FocusMarksCoverNoOtherControl)
{
    const auto inside = [](const PixelRect &r, const PixelRect &in) {
        return r.x >= in.x && r.y >= in.y && r.x + r.width <= in.x + in.width && r.y + r.height <= in.y + in.height;
    };
    const auto meets = [](const PixelRect &a, const PixelRect &b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const Control all[] = {Control::valueLine, Control::badge, Control::codeBox, Control::chart, Control::credit};
    for (const Control focused : makeUp::tabOrder()) {
        SCOPED_TRACE(std::string(makeUp::objectName(focused)));
        const std::vector<PixelRect> mark = makeUp::focusMark(focused);
        EXPECT_FALSE(mark.empty());
        for (const PixelRect &r : mark) {
            EXPECT_TRUE(inside(r, makeUp::clientArea()));
            EXPECT_GE(std::min(r.width, r.height), 2);
            for (const Control other : all) {
                if (other == focused || (focused == Control::codeBox && other == Control::badge))
                    continue; // the code box lies on the badge
                EXPECT_FALSE(meets(r, makeUp::geometry(other))) << makeUp::objectName(other);
            }
            // the chart fills its rectangle; the labels have room below their text
            if (focused == Control::chart) {
                EXPECT_FALSE(meets(r, makeUp::geometry(focused)));
            } else {
                EXPECT_TRUE(inside(r, makeUp::geometry(focused)));
            }
        }
    }
    EXPECT_TRUE(makeUp::focusMark(Control::badge).empty());
}

// Ctrl, Alt and Meta make a chord, which is not the window's; the view
// leaves Shift and AltGr, which type characters, out.
TEST(WindowModelEvents, WhatIsAChord)
{
    const struct {
        const char *name;
        Modifiers held;
        bool chord;
    } rows[] = {
        {"none", {}, false},
        {"Ctrl", {.ctrl = true}, true},
        {"Alt", {.alt = true}, true},
        {"Meta", {.meta = true}, true},
        {"Ctrl and Alt", {.ctrl = true, .alt = true}, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WindowModel model;
        const Response r = model.keyPressed({Key::character, "A", row.held});
        EXPECT_EQ(r.handled, !row.chord);
        EXPECT_EQ(model.text(Control::codeBox), row.chord ? "" : "A");
    }
}

// A refusal is said once, by the control that has the focus: until the next
// event, or until the focus leaves it.
TEST(WindowModelSpeech, ARefusalIsSaidOnceWhereTheFocusIs)
{
    const auto saysItsName = [](const WindowModel &m, Control c) { return m.spokenName(c) == m.accessibleName(c); };
    const struct {
        const char *name;
        std::function<void(WindowModel &)> then;
    } forgetting[] = {
        {"the next key", [](WindowModel &m) { m.typed("A"); }},
        {"a key that is not the window's",
         [](WindowModel &m) {
             m.keyPressed({Key::character, "", {}});
         }},
        {"another refusal's menu key", [](WindowModel &m) { m.menuAccessKey(U'm'); }},
        {"a menu item", [](WindowModel &m) { m.chooseItem(MenuId::main, 1); }},
        {"the focus leaves", [](WindowModel &m) { m.focusMoved(Control::valueLine); }},
        {"the focus leaves the window", [](WindowModel &m) { m.focusMoved(std::nullopt); }},
    };
    for (const auto &row : forgetting) {
        SCOPED_TRACE(row.name);
        WindowModel model;
        model.focusMoved(Control::codeBox);
        const Response r = model.typed("x");
        EXPECT_EQ(model.spokenName(Control::codeBox), r.announcement);
        EXPECT_TRUE(saysItsName(model, Control::valueLine));
        model.focusMoved(Control::codeBox); // the focus taken again where it is
        EXPECT_EQ(model.spokenName(Control::codeBox), r.announcement);
        row.then(model);
        EXPECT_TRUE(saysItsName(model, Control::codeBox));
        model.focusMoved(Control::codeBox);
        EXPECT_TRUE(saysItsName(model, Control::codeBox)) << "said again when the focus comes back";
    }
    // with the focus on no control, nothing says it
    WindowModel unfocused;
    unfocused.typed("x");
    for (const Control c : makeUp::tabOrder())
        EXPECT_TRUE(saysItsName(unfocused, c));
}

// Each control described once, by the names the views find it by.
TEST(WindowModelMakeUp, EveryControlDescribedOnce)
{
    std::set<std::string_view> keys, names;
    for (const Control c : {Control::valueLine, Control::badge, Control::codeBox, Control::chart, Control::credit}) {
        const ControlDescription &described = makeUp::control(c);
        EXPECT_EQ(described.control, c);
        EXPECT_TRUE(keys.insert(described.key).second) << described.key;
        EXPECT_TRUE(names.insert(described.objectName).second) << described.objectName;
    }
    EXPECT_EQ(makeUp::controls().size(), keys.size());
    EXPECT_EQ(makeUp::tabOrder(), (std::vector<Control>{Control::codeBox, Control::valueLine, Control::chart}));
    for (const Control c : makeUp::tabOrder())
        EXPECT_TRUE(makeUp::control(c).contextMenu) << makeUp::objectName(c);
}

TEST(WindowModelMakeUp, ColoursAndWhereFocusMarksAreDrawn)
{
    // a white label printed on a black part, in every colour scheme
    EXPECT_EQ(makeUp::colours(Control::codeBox).text, black);
    EXPECT_EQ(makeUp::colours(Control::codeBox).background, white);
    for (const Control c : {Control::valueLine, Control::credit}) {
        EXPECT_EQ(makeUp::colours(c).text, schemeText);
        EXPECT_EQ(makeUp::colours(c).background, schemeButtonFace);
    }
    // the chart's note stands where the white chart would, whatever the scheme
    const ChartNoteDrawing note = makeUp::chartNoteDrawing();
    EXPECT_EQ(note.colours.text, black);
    EXPECT_EQ(note.colours.background, white);
    EXPECT_EQ(note.margin, 8);
    const struct {
        Control control;
        bool byClientArea;
        PixelRect first; // in the coordinates of the one that draws it
        Colour colour;
    } rows[] = {
        {Control::codeBox, false, {1, 20, 46, 2}, black},
        {Control::valueLine, false, {0, 21, 337, 2}, schemeText},
        {Control::chart, true, {20, 100, 308, 2}, schemeText},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(makeUp::objectName(row.control)));
        const FocusMarkDrawing drawing = makeUp::focusMarkDrawing(row.control);
        EXPECT_EQ(drawing.byClientArea, row.byClientArea);
        EXPECT_EQ(drawing.colour, row.colour);
        EXPECT_EQ(drawing.rects.size(), makeUp::focusMark(row.control).size());
        if (drawing.rects.empty())
            continue;
        const PixelRect &r = drawing.rects[0];
        EXPECT_EQ(std::tie(r.x, r.y, r.width, r.height),
                  std::tie(row.first.x, row.first.y, row.first.width, row.first.height));
    }
    // only the credit line takes its text's size
    for (const Control c : {Control::valueLine, Control::badge, Control::codeBox, Control::chart, Control::credit})
        EXPECT_EQ(makeUp::sizedToText(c), c == Control::credit) << makeUp::objectName(c);
}

// Left, top, right and bottom as the badge is drawn: the face all over, the
// black body, the white band with its black outline at the body's left end.
TEST(WindowModelMakeUp, BadgeRectangles)
{
    const std::array<BadgeRectangle, 3> drawn = makeUp::badgeRectangles();
    const struct {
        int left, top, right, bottom;
        Colour pen, brush;
    } expected[] = {
        {0, 0, 110, 50, schemeButtonFace, schemeButtonFace},
        {20, 5, 100, 45, black, black},
        {20, 6, 40, 44, black, white},
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        const PixelRect &r = drawn[i].rect;
        EXPECT_EQ(std::tie(r.x, r.y), std::tie(expected[i].left, expected[i].top));
        EXPECT_EQ(r.x + r.width, expected[i].right);
        EXPECT_EQ(r.y + r.height, expected[i].bottom);
        EXPECT_EQ(drawn[i].pen, expected[i].pen);
        EXPECT_EQ(drawn[i].brush, expected[i].brush);
    }
    const PixelRect badge = makeUp::geometry(Control::badge);
    EXPECT_EQ(std::tie(badge.width, badge.height), std::tie(drawn[0].rect.width, drawn[0].rect.height));
}

TEST(WindowModelMakeUp, ChartStreamAtEachScale)
{
    const struct {
        double scale;
        ChartStream stream;
        int side;
    } rows[] = {
        {1.0, ChartStream::single, 300},  {0.75, ChartStream::single, 225}, {1.25, ChartStream::doubled, 375},
        {1.5, ChartStream::doubled, 450}, {2.0, ChartStream::doubled, 600}, {3.0, ChartStream::doubled, 900},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.scale);
        const ChartPicture picture = makeUp::chartPicture(row.scale);
        EXPECT_EQ(picture.stream, row.stream);
        EXPECT_EQ(picture.side, row.side);
    }
}

// the chart's lines share its height top to bottom, with no gap or overlap
TEST(WindowModelMakeUp, ChartLineBandsTileTheChart)
{
    const PixelRect chart = makeUp::geometry(Control::chart);
    for (const std::size_t lines : {std::size_t{1}, std::size_t{7}, chartLines().size()}) {
        SCOPED_TRACE(lines);
        int next = 0;
        for (std::size_t i = 0; i < lines; ++i) {
            const PixelRect band = makeUp::chartLineBand(i, lines);
            EXPECT_EQ(band.x, 0);
            EXPECT_EQ(band.width, chart.width);
            EXPECT_EQ(band.y, next);
            EXPECT_LE(std::abs(band.height - chart.height / static_cast<int>(lines)), 1);
            next = band.y + band.height;
        }
        EXPECT_EQ(next, chart.height);
    }
}

TEST(WindowModelState, FixedNamesAndTexts)
{
    const WindowModel model;
    EXPECT_EQ(model.accessibleName(Control::badge), "Kondenzátor");
    EXPECT_EQ(model.accessibleName(Control::chart), "Magyarázó táblázat");
    // no description repeated at every step
    EXPECT_EQ(model.accessibleDescription(Control::codeBox), "");
    EXPECT_EQ(model.accessibleDescription(Control::valueLine), "");
    EXPECT_EQ(model.accessibleDescription(Control::chart), "Soronként olvasható, fel és le nyíllal.");
    EXPECT_EQ(model.text(Control::credit), "Kondenzátorjelölés-fejtő");
    EXPECT_EQ(makeUp::windowTitle(), "Pelvora kódok");
    EXPECT_EQ(makeUp::chartUnavailableNote(), "A magyarázó táblázat nem jeleníthető meg.");
    EXPECT_EQ(makeUp::tabOrder()[0], Control::codeBox);
}

// The items are the tables' rows in order, named for them; the keys are the
// automatic ones: E, already taken by e, gives its key to the 2 of 25V.
TEST(WindowModelMenus, ItemsAndAccessKeysFollowTheTables)
{
    const auto keys = [](const std::vector<MenuEntry> &entries) {
        std::string out;
        for (const MenuEntry &e : entries) {
            if (!e.separator)
                out += e.accessKey ? e.accessKey : '-';
        }
        return out;
    };
    std::vector<MenuEntry> titles;
    for (const Menu &m : makeUp::menus())
        titles.push_back(m.title);
    EXPECT_EQ(keys(titles), "M1234");
    EXPECT_EQ(keys(makeUp::menu(MenuId::main).items), "TVK");
    EXPECT_EQ(keys(makeUp::menu(MenuId::voltage).items), "EGJACD2VH");
    EXPECT_EQ(keys(makeUp::menu(MenuId::firstDigit).items), "123456789");
    EXPECT_EQ(keys(makeUp::menu(MenuId::exponent).items), "0123456789");
    EXPECT_EQ(makeUp::menu(MenuId::voltage).items[6].markedCaption, "E   /&25V/");
    EXPECT_EQ(makeUp::menu(MenuId::main).title.markedCaption, "&MENÜ");

    const std::vector<MenuEntry> &voltages = makeUp::menu(MenuId::voltage).items;
    ASSERT_EQ(voltages.size(), VoltageCodes.size());
    for (std::size_t i = 0; i < voltages.size(); ++i) {
        EXPECT_EQ(voltages[i].objectName, VoltageCodes[i].itemName);
        EXPECT_EQ(voltages[i].caption, VoltageCodes[i].caption);
    }
    const std::pair<MenuId, const DigitPosition *> digitMenus[] = {{MenuId::firstDigit, &FirstDigits},
                                                                   {MenuId::secondDigit, &SecondDigits},
                                                                   {MenuId::exponent, &ExponentDigits}};
    for (const auto &[id, position] : digitMenus) {
        const std::vector<MenuEntry> &items = makeUp::menu(id).items;
        EXPECT_EQ(items.size(), static_cast<std::size_t>(position->last - position->first + 1));
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string digit = std::to_string(position->first + static_cast<int>(i));
            EXPECT_EQ(items[i].objectName, std::string(position->itemPrefix) + digit);
            EXPECT_EQ(items[i].caption, digit);
        }
    }
    // the bar's titles and the main menu's items by the names automation uses
    std::vector<std::string_view> titleNames{objectNames::mainMenu};
    titleNames.insert(titleNames.end(), objectNames::characterMenus.begin(), objectNames::characterMenus.end());
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(titles[i].objectName, titleNames[i]);
    const std::vector<MenuEntry> &main = makeUp::menu(MenuId::main).items;
    ASSERT_EQ(main.size(), 4u);
    EXPECT_EQ(main[0].objectName, objectNames::clearItem);
    EXPECT_EQ(main[0].command, MenuCommand::clear);
    EXPECT_EQ(main[1].caption, "Visszafelé…");
    EXPECT_EQ(main[1].command, MenuCommand::wayBack);
    EXPECT_TRUE(main[2].separator);
    EXPECT_EQ(main[2].command, MenuCommand::none);
    EXPECT_EQ(main[3].objectName, objectNames::exitItem);
    EXPECT_EQ(main[3].command, MenuCommand::exit);
    for (const Menu &m : makeUp::menus())
        EXPECT_EQ(&makeUp::menu(m.id), &m) << m.title.objectName;
}

// What a screen reader says for the menus: each title what its menu is,
// each voltage item its letter and voltage as people say them (the two e
// rows apart), digits and plain words as shown; the captions stay as drawn.
TEST(WindowModelMenus, SpokenNamesSayTheCaptionsInWords)
{
    std::vector<std::string> titles;
    for (const Menu &m : makeUp::menus())
        titles.push_back(m.title.spokenName);
    EXPECT_EQ(titles, (std::vector<std::string>{"Menü", "1. karakter menü", "2. karakter menü", "3. karakter menü",
                                                "4. karakter menü"}));
    const std::vector<MenuEntry> &voltages = makeUp::menu(MenuId::voltage).items;
    EXPECT_EQ(voltages[0].caption, "e   /2,5V/");
    EXPECT_EQ(voltages[0].spokenName, "kis e, 2,5 volt");
    EXPECT_EQ(voltages[2].spokenName, "J, 6,3 volt");
    EXPECT_EQ(voltages[6].spokenName, "nagy E, 25 volt");
    for (const MenuEntry &item : voltages)
        EXPECT_TRUE(item.spokenName.find('/') == std::string::npos) << item.spokenName;
    EXPECT_EQ(makeUp::menu(MenuId::exponent).items[0].spokenName, "0");
    EXPECT_EQ(makeUp::menu(MenuId::main).items[0].spokenName, "Törlés");
}

// The chart's reading position goes by line, and a line it moves to is said:
// Up and Down one line, stopping at the ends; Home and Page Up to the first,
// End and Page Down to the last.
TEST(WindowModelKeys, TheChartIsReadLineByLine)
{
    const std::size_t last = chartLines().size() - 1;
    const struct {
        const char *name;
        std::vector<Key> keys;
        std::size_t line;
        std::optional<std::size_t> said; // by the last key
    } rows[] = {
        {"Down", {Key::down}, 1, 1},
        {"Down twice, then Up", {Key::down, Key::down, Key::up}, 1, 1},
        {"Up at the first line: nothing said", {Key::up}, 0, std::nullopt},
        {"End", {Key::end}, last, last},
        {"Page Down", {Key::pageDown}, last, last},
        {"Down at the last line: nothing said", {Key::end, Key::down}, last, std::nullopt},
        {"Home from the last", {Key::end, Key::home}, 0, 0},
        {"Page Up from the third", {Key::down, Key::down, Key::pageUp}, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WindowModel model = modelAt("A4");
        model.focusMoved(Control::chart);
        Response r;
        for (const Key key : row.keys) {
            r = model.keyPressed({key, "", {}});
            EXPECT_TRUE(r.handled);
            EXPECT_FALSE(r.changed || r.beep);
        }
        EXPECT_EQ(r.chartLine, row.said);
        EXPECT_EQ(model.chartLine(), row.line);
        EXPECT_EQ(model.text(Control::codeBox), "A4");
    }
    // the line stays where it was when the focus comes back
    WindowModel model;
    model.focusMoved(Control::chart);
    model.keyPressed({Key::end, "", {}});
    model.focusMoved(Control::codeBox);
    EXPECT_FALSE(model.keyPressed({Key::home, "", {}}).handled);
    model.focusMoved(Control::chart);
    EXPECT_EQ(model.chartLine(), last);
}

TEST(WindowModelMenus, ContextMenuItems)
{
    std::vector<std::string> captions;
    for (const MenuEntry &item : makeUp::contextMenuItems())
        captions.push_back(item.markedCaption);
    EXPECT_EQ(captions, (std::vector<std::string>{"&Másolás", "&Az összes kijelölése"}));
}

// Beside the scenario table's paste rows: the edges only a paste brings.
TEST(WindowModelPaste, WhatIsAMarkingOrItsStart)
{
    const struct {
        const char *name;
        std::string_view text;
        const char *code; // nullptr: refused
    } rows[] = {
        {"a letter alone", "H", "H"},
        {"no-break spaces around", "\u00a0A475\u2003", "A475"},
        {"a lower-case letter alone", " h ", "H"},
        {"nothing", "", nullptr},
        {"not UTF-8", "A4\xff", nullptr},
        {"a letter of no row", "B475", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WindowModel model = modelAt("C2");
        const Response r = model.paste(row.text);
        EXPECT_EQ(r.beep, row.code == nullptr);
        EXPECT_EQ(model.text(Control::codeBox), row.code ? row.code : "C2");
    }
}

// The separator is the locale's at the moment the fourth character comes; a
// line already shown keeps its own.
TEST(WindowModelSeparator, TheNextLineTakesTheNewSeparator)
{
    WindowModel model = modelAt("A475", ",");
    EXPECT_EQ(model.text(Control::valueLine), "Érték: 4,70 uF  10V");
    model.decimalSeparatorChanged(".");
    EXPECT_EQ(model.text(Control::valueLine), "Érték: 4,70 uF  10V");
    model.backspace();
    model.typed("5");
    EXPECT_EQ(model.text(Control::valueLine), "Érték: 4.70 uF  10V");
}

// Every marking the menus can form, typed, picked and pasted: the same entry,
// value for value, as the decoder's, and the value line the decoder builds.
TEST(WindowModelMarkings, All8100MarkingsAsTheDecoderDecodesThem)
{
    int count = 0;
    WindowModel typed(","), picked(","), pasted(",");
    for (std::size_t r = 0; r < VoltageCodes.size(); ++r) {
        const TVoltageCode &row = VoltageCodes[r];
        for (int a = FirstDigits.first; a <= FirstDigits.last; ++a) {
            for (int b = SecondDigits.first; b <= SecondDigits.last; ++b) {
                for (int d = ExponentDigits.first; d <= ExponentDigits.last; ++d) {
                    const std::string marking{row.letter, static_cast<char>('0' + a), static_cast<char>('0' + b),
                                              static_cast<char>('0' + d)};
                    const TCodeEntry expected = enteredCode(row, a, b, d);
                    const std::string line = BuildValueLine(expected.Capacitance, expected.VoltageText, ",");

                    typed.escape();
                    for (const char c : marking)
                        typed.typed(std::string_view(&c, 1));
                    picked.chooseItem(MenuId::main, 0);
                    picked.chooseItem(MenuId::voltage, r);
                    picked.chooseItem(MenuId::firstDigit, static_cast<std::size_t>(a - FirstDigits.first));
                    picked.chooseItem(MenuId::secondDigit, static_cast<std::size_t>(b - SecondDigits.first));
                    picked.chooseItem(MenuId::exponent, static_cast<std::size_t>(d - ExponentDigits.first));
                    pasted.paste(marking);

                    for (WindowModel *model : {&typed, &picked, &pasted}) {
                        if (model->text(Control::codeBox) != marking || model->enabledCharacterMenu() ||
                            model->text(Control::valueLine) != line ||
                            model->copy().clipboardText != marking + '\t' + line) {
                            ADD_FAILURE()
                                << marking << ": " << model->text(Control::valueLine) << " instead of " << line;
                            return;
                        }
                    }
                    ++count;
                }
            }
        }
    }
    EXPECT_EQ(count, 8100);
}

} // namespace
