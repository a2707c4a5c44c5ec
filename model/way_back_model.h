#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_make_up.h"

// The small window that goes the way back, from a capacitance and a voltage
// to the marking ("Visszafelé…" in the main menu), without any toolkit: its
// entry line, the answer lines under it in --encode's words, which of them
// has the focus, what each event does and what a screen reader hears. A
// front-end draws it from here and forwards its events; a chosen marking is
// the main window's to enter, as a paste of it. All text is UTF-8.

// One line of the answer.
struct AnswerLine {
    std::string text;   // as shown: "A475  Érték: 4,70 uF  10V"
    std::string copied; // as --encode prints it: "A475\tÉrték: 4,70 uF  10V"
    // what choosing the line enters in the main window; empty for a line that
    // is no whole marking (a reason, a nearest marking without its voltage)
    std::string marking;
    std::string spokenName; // "A 4 7 5, 4,70 mikrofarad, 10 volt"
};

// The keys the small window takes; any other goes to the entry line.
enum class WayBackKey { enter, escape, up, down, home, end, copy };

// What an event did, and what the front-end must do about it.
struct WayBackResponse {
    // false: not the small window's; the toolkit's own handling goes on (a
    // copy in the entry line copies its selection)
    bool handled = true;
    // refused: sound the alert; nothing changed
    bool beep = false;
    // the answer lines changed: draw them again
    bool changed = false;
    // where the keyboard focus goes: an answer line, or the entry line
    // (focusEntry); neither when it stays where it is
    std::optional<std::size_t> focusLine;
    bool focusEntry = false;
    // what a screen reader says about it: for a change the answer (a live
    // region's news), for Enter in the entry line and a refusal said where
    // the focus is (spokenName, once); empty when nothing is said
    std::string announcement;
    std::optional<std::string> clipboardText;
    // close the small window; with `chosen`, enter that marking in the main
    // window (WindowModel::paste) once it is closed
    bool close = false;
    std::optional<std::string> chosen;
};

class WayBackModel {
public:
    // An empty entry line and no answer; `decimalSeparator` is the locale's.
    explicit WayBackModel(std::string decimalSeparator = ".");

    const std::string &entryText() const { return entry; }
    const std::vector<AnswerLine> &lines() const { return answer; }
    // the answer line that has the focus; none while the entry line has it
    std::optional<std::size_t> focusedLine() const { return focused; }
    // what a screen reader says for the entry line (line: none) or an answer
    // line now: a refusal or Enter's answer, once, where the focus was, and
    // the part's own name again from the next event
    std::string spokenName(std::optional<std::size_t> line) const;
    // the answer as a whole in words, a dozen or fewer: what a live region
    // says as the user types; empty with no answer
    const std::string &spokenAnswer() const { return summary; }

    // ---- events

    // The entry line's text is now `text` (typed, pasted, erased): the
    // answer follows it.
    WayBackResponse edited(std::string_view text);
    WayBackResponse keyPressed(WayBackKey key);
    // A line double-clicked or tapped, or Enter on it: a whole marking is
    // chosen, any other line refused.
    WayBackResponse chooseLine(std::size_t line);
    // The keyboard focus moved to an answer line, or to the entry line.
    void focusMoved(std::optional<std::size_t> line);
    // A screen reader has read the announcement where it is said: from now on
    // the part says its own name, for a reader that asks again.
    void announcementHeard() { announced = false; }
    // The locale's decimal separator changed; the answer is made again with it.
    WayBackResponse decimalSeparatorChanged(std::string decimalSeparator);

private:
    void answerAgain();
    WayBackResponse refusedWith(std::string said);
    WayBackResponse focusTo(std::optional<std::size_t> line);

    std::string separator;
    std::string entry;
    std::vector<AnswerLine> answer;
    std::string summary;
    std::optional<std::size_t> focused;
    bool announced = false; // `announcement` is the focused part's name, once
    std::string announcement;
};

// The small window's make-up, the same in every state.
namespace wayBackMakeUp {

std::string_view title();            // "Visszafelé: érték → jelölés"
std::string_view windowObjectName(); // "wayBack"
std::string_view menuItemObjectName();
std::string_view labelObjectName();
std::string_view entryObjectName();
std::string_view linesObjectName();
// the label above the entry line, what to write, and the entry line's
// accessible name, the same in words
std::string_view labelText();
std::string_view entryAccessibleName();
std::string_view linesAccessibleName();
// the client area and the places of the label, the entry line and the
// answer lines, in logical pixels; the faces are the main window's
PixelRect clientArea();
PixelRect labelGeometry();
PixelRect entryGeometry();
PixelRect linesGeometry();

} // namespace wayBackMakeUp
