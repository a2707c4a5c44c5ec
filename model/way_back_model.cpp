/*
 * Turns the entry line's text into answer lines with shown, copied and spoken forms, and turns
 * keys, choices and focus moves into a WayBackResponse for the front-end to carry out. A new text
 * or decimal separator rebuilds the lines and the summary in answerAgain, which also drops the
 * focus, so that a focused index stays within the answer. A refusal, Enter in the entry line or a
 * copy stores an announcement, which spokenName gives for the focused part in place of its own
 * name until a later event clears the flag.
 */
#include "way_back_model.h"

#include <algorithm>
#include <utility>

#include "blanks.h"
#include "capacitance_request.h"
#include "marking_tables.h"
#include "quoted_text.h"
#include "spoken_words.h"
#include "value_line.h"
#include "window_model.h"

namespace {

constexpr std::string_view valuePrefix = "Érték: ";
// "…475": the digits a nearest marking has when no voltage was asked for
constexpr std::string_view anyLetter = "…";

// A marking's value line as the main window shows it once the marking is
// entered, so that both windows (and --encode) print one line.
std::string valueLineOf(std::string_view marking, const std::string &separator)
{
    // A new WindowModel for each call carries nothing over from an earlier marking.
    WindowModel window(separator);
    window.paste(marking);
    return window.text(Control::valueLine);
}

// The value line's first number and unit in words: "4,70 mikrofarad".
std::string spokenValueOf(std::string_view valueLine)
{
    // "Érték: 4,70 uF  10V" loses the prefix, then splits at the first blank into "4,70" and "uF".
    // Without the prefix or that blank the result is empty; with an unknown unit it is the number
    // alone.
    if (valueLine.substr(0, valuePrefix.size()) != valuePrefix)
        return {};
    const std::string_view rest = valueLine.substr(valuePrefix.size());
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos)
        return {};
    const std::string_view number = rest.substr(0, space);
    const std::string_view unit = rest.substr(space + 1, 2);
    for (const ValueUnit u :
         {ValueUnit::picofarad, ValueUnit::nanofarad, ValueUnit::microfarad, ValueUnit::millifarad}) {
        if (unitText(u) == unit)
            return std::string(number) + ' ' + std::string(unitName(u));
    }
    return std::string(number);
}

// The line of a marking, or of the digits of one (no voltage asked for):
// its value line as decoding prints it, without a voltage for the digits.
AnswerLine markingLine(std::string_view marking, const std::string &separator)
{
    const bool digitsOnly = marking.substr(0, anyLetter.size()) == anyLetter;
    const std::string_view digits = digitsOnly ? marking.substr(anyLetter.size()) : marking.substr(1);
    // The window shows no value before the fourth character, so bare digits borrow the letter of
    // the first table row; its voltage is cut off again below.
    const TVoltageCode *row = digitsOnly ? &VoltageCodes.front() : findVoltageCode(marking[0]);
    if (!row)
        return {};
    std::string value = valueLineOf(std::string(1, row->letter) + std::string(digits), separator);
    std::string spoken = (digitsOnly ? spelledCode(digits) : spelledCode(marking)) + ", " + spokenValueOf(value);
    if (digitsOnly) {
        const std::string_view voltage = row->voltageText;
        // Only a voltage at the very end is cut; the trim then drops the blanks that stood before
        // it.
        if (value.size() >= voltage.size() &&
            value.compare(value.size() - voltage.size(), voltage.size(), voltage) == 0)
            value = std::string(trimmedBlanks(std::string_view(value).substr(0, value.size() - voltage.size())));
    } else {
        spoken += ", " + spokenVoltage(row->voltageText);
    }
    AnswerLine line;
    line.text = std::string(marking) + "  " + value;
    line.copied = std::string(marking) + '\t' + value;
    // Left empty for bare digits, which is how chooseLine knows to refuse the line.
    if (!digitsOnly)
        line.marking = std::string(marking);
    line.spokenName = std::move(spoken);
    return line;
}

// "A 4 7 5" for a marking, "4 7 5" for the digits of one.
std::string spelledNearest(std::string_view marking)
{
    if (marking.substr(0, anyLetter.size()) == anyLetter)
        return spelledCode(marking.substr(anyLetter.size()));
    return spelledCode(marking);
}

WayBackResponse notHandled()
{
    WayBackResponse response;
    response.handled = false;
    return response;
}

} // namespace

WayBackModel::WayBackModel(std::string decimalSeparator)
    : separator(std::move(decimalSeparator))
{
}

std::string WayBackModel::spokenName(std::optional<std::size_t> line) const
{
    // Two empty values compare equal, so an announcement made in the entry line is found here too;
    // a part without the focus keeps its own name.
    if (announced && line == focused)
        return announcement;
    if (!line)
        return std::string(wayBackMakeUp::entryAccessibleName());
    return *line < answer.size() ? answer[*line].spokenName : std::string();
}

// The answer is --encode's: the markings that stand for exactly the value,
// or why there is none and the nearest, or why the request can't be read.
void WayBackModel::answerAgain()
{
    // Cleared before the test for blanks, so that erasing the entry leaves no old lines and no
    // focus on one of them.
    answer.clear();
    summary.clear();
    focused.reset();
    if (trimmedBlanks(entry).empty())
        return;
    const EncodeAnswer found = answerEncodeRequest(entry, NumberFormat{separator, {}});
    for (const std::string &marking : found.markings)
        answer.push_back(markingLine(marking, separator));
    if (answer.size() == 1) {
        summary = answer.front().spokenName + '.';
        return;
    }
    if (!answer.empty()) {
        // the nine voltages of one value: said once, the lines tell them apart
        const std::string &first = answer.front().spokenName;
        // The first and the last ", " enclose the value; a decimal comma has no blank after it and
        // is passed over. In "A 4 7 5, 4,70 mikrofarad, 10 volt" they are at 7 and 24, so 15
        // characters from 9 give "4,70 mikrofarad".
        const std::size_t value = first.find(", ");
        const std::size_t voltage = first.rfind(", ");
        summary = std::to_string(answer.size()) + " jelölés, " + first.substr(value + 2, voltage - value - 2) +
                  ", lefelé nyíllal választható.";
        return;
    }
    // the reason as --encode words it, the nearest markings on lines of
    // their own below it
    std::string reason = found.reason;
    // The shown reason stops at its first "; ", since the nearest markings get lines of their own;
    // the copied text below keeps the whole reason.
    if (!found.nearest.empty()) {
        if (const std::size_t nearestPart = reason.find("; "); nearestPart != std::string::npos)
            reason.resize(nearestPart);
    }
    AnswerLine why;
    why.text = reason;
    why.copied = quotedText(entry) + ": " + found.reason;
    why.spokenName =
        found.nearest.empty() ? "Nem érthető, írja így, 4,7 mikrofarad 10 volt." : "Nincs pontos jelölés erre.";
    answer.push_back(std::move(why));
    if (found.nearest.empty()) {
        summary = answer.front().spokenName;
        return;
    }
    summary = "Nincs pontos, legközelebbi ";
    for (const std::string &marking : found.nearest) {
        AnswerLine near = markingLine(marking, separator);
        near.spokenName = "Legközelebbi " + near.spokenName;
        answer.push_back(std::move(near));
        // Comparing addresses finds the first element, which takes no comma: "A475" and "A685"
        // give "A 4 7 5, A 6 8 5".
        summary += (&marking == &found.nearest.front() ? "" : ", ") + spelledNearest(marking);
    }
    summary += '.';
}

WayBackResponse WayBackModel::edited(std::string_view text)
{
    announced = false;
    // The same text again changes nothing: the lines and the focus stay and no answer is announced
    // twice.
    if (text == entry)
        return WayBackResponse{};
    entry = std::string(text);
    answerAgain();
    WayBackResponse response;
    response.changed = true;
    response.announcement = summary;
    return response;
}

WayBackResponse WayBackModel::keyPressed(WayBackKey key)
{
    announced = false;
    switch (key) {
    case WayBackKey::escape: {
        WayBackResponse response;
        response.close = true;
        return response;
    }
    case WayBackKey::enter:
        if (focused)
            return chooseLine(*focused);
        if (answer.empty())
            return refusedWith("Írjon értéket, például 4,7 mikrofarad 10 volt.");
        // the answer again, where the focus is
        {
            WayBackResponse response;
            response.announcement = summary;
            announced = true;
            announcement = summary;
            return response;
        }
    case WayBackKey::down:
        if (answer.empty())
            return notHandled();
        return focusTo(focused ? std::min(*focused + 1, answer.size() - 1) : 0);
    case WayBackKey::up:
        if (!focused)
            return notHandled();
        // Above the first line is the entry line, given as no line; testing for 0 also keeps the
        // unsigned index from wrapping.
        return focusTo(*focused == 0 ? std::nullopt : std::optional<std::size_t>(*focused - 1));
    case WayBackKey::home:
    case WayBackKey::end:
        // in the entry line they move its cursor
        if (!focused)
            return notHandled();
        // A focused line means the answer is not empty, so size() - 1 can't wrap.
        return focusTo(key == WayBackKey::home ? 0 : answer.size() - 1);
    case WayBackKey::copy: {
        if (!focused)
            return notHandled();
        const AnswerLine &line = answer[*focused];
        WayBackResponse response;
        response.clipboardText = line.copied;
        // The names of reason lines already end in a full stop, those of markings don't.
        response.announcement = "Kimásolva, " + line.spokenName + (line.spokenName.back() == '.' ? "" : ".");
        announced = true;
        announcement = response.announcement;
        return response;
    }
    }
    return notHandled();
}

WayBackResponse WayBackModel::chooseLine(std::size_t line)
{
    announced = false;
    if (line >= answer.size())
        return WayBackResponse{};
    if (answer[line].marking.empty()) {
        // The focus is set before the refusal, because spokenName gives the announcement only for
        // the focused part; a double-click may come while the focus is elsewhere.
        focused = line;
        return refusedWith(answer[line].copied.substr(0, anyLetter.size()) == anyLetter
                               ? "Feszültség nélkül nem választható, írjon feszültséget is."
                               : "Ez a sor nem jelölés, válasszon jelölést.");
    }
    WayBackResponse response;
    response.close = true;
    response.chosen = answer[line].marking;
    return response;
}

void WayBackModel::focusMoved(std::optional<std::size_t> line)
{
    // A report of the focus where it already is keeps a pending announcement; only a real move
    // drops it.
    if (line != focused)
        announced = false;
    focused = line && *line < answer.size() ? line : std::nullopt;
}

WayBackResponse WayBackModel::decimalSeparatorChanged(std::string decimalSeparator)
{
    announced = false;
    separator = std::move(decimalSeparator);
    const std::optional<std::size_t> was = focused;
    answerAgain();
    // answerAgain has dropped the focus, so it is put back by index if the new answer still has
    // that line. No announcement is set, as the user typed nothing.
    focused = was && *was < answer.size() ? was : std::nullopt;
    WayBackResponse response;
    response.changed = true;
    return response;
}

WayBackResponse WayBackModel::refusedWith(std::string said)
{
    WayBackResponse response;
    response.beep = true;
    response.announcement = std::move(said);
    announced = true;
    announcement = response.announcement;
    return response;
}

WayBackResponse WayBackModel::focusTo(std::optional<std::size_t> line)
{
    // Exactly one of focusLine and focusEntry is set; the callers make sure that a line given here
    // exists.
    focused = line;
    WayBackResponse response;
    response.focusLine = line;
    response.focusEntry = !line;
    return response;
}

namespace wayBackMakeUp {

std::string_view title()
{
    return "Visszafelé: érték → jelölés";
}

std::string_view windowObjectName()
{
    return "wayBack";
}

std::string_view menuItemObjectName()
{
    return "Visszafel1";
}

std::string_view labelObjectName()
{
    return "wayBackLabel";
}

std::string_view entryObjectName()
{
    return "wayBackEntry";
}

std::string_view linesObjectName()
{
    return "wayBackLines";
}

std::string_view labelText()
{
    return "Érték és feszültség, például 4,7uF 10V:";
}

std::string_view entryAccessibleName()
{
    // after the window's title, which says what the entry is for: a dozen
    // words with it and the screen reader's roles
    return "Például 4,7 mikrofarad 10 volt";
}

std::string_view linesAccessibleName()
{
    return "Jelölések";
}

PixelRect clientArea()
{
    return {0, 0, 346, 220};
}

PixelRect labelGeometry()
{
    return {8, 8, 330, 16};
}

PixelRect entryGeometry()
{
    return {8, 26, 330, 22};
}

PixelRect linesGeometry()
{
    // The parts stack with fixed gaps: the label ends at 24, the entry line runs from 26 to 48,
    // and the lines from 56 to 212, which leaves 8 pixels of the 220 below. A change of one height
    // has to be carried through the others and clientArea.
    return {8, 56, 330, 156};
}

} // namespace wayBackMakeUp
