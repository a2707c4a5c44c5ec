#include "window_model.h"

#include <utility>

#include "chart_content.h"
#include "spoken_words.h"

// After each step a dozen words or fewer, with commas and full stops only
// (a synthesizer reads colons, brackets and "+" out): the code spelled with
// its voltage and what comes next; the value in units as they are said.
std::string WindowModel::accessibleName(Control control) const
{
    if (control == Control::codeBox) {
        // the first thing heard: what comes, and how it is entered
        if (codeEntry.CodeText.empty())
            return "Kód üres, gépelje a feszültség betűjét, vagy Alt 1.";
        return "Kód " + spelledCode(codeEntry.CodeText) + ", " + spokenVoltage(codeEntry.VoltageText) + ", " +
               spokenNext() + '.';
    }
    if (control == Control::valueLine) {
        if (valueLine.empty())
            return "Érték még nincs.";
        return "Érték " + spokenValue + spokenMicrofarads + ", " + spokenVoltage(codeEntry.VoltageText) + ", kész.";
    }
    return std::string(makeUp::control(control).name); // a label's text is its name
}

// Said at every focus, so only where the name leaves something out.
std::string WindowModel::accessibleDescription(Control control) const
{
    return std::string(makeUp::control(control).description);
}

std::string WindowModel::accessibleText(Control control) const
{
    std::string joined;
    for (const std::string &line : accessibleLines(control)) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    return joined;
}

std::vector<std::string> WindowModel::accessibleLines(Control control) const
{
    if (makeUp::control(control).kind == ControlKind::readableLines)
        return chartLines();
    return {text(control)};
}

std::string WindowModel::spokenName(Control control) const
{
    return announcedIn == control ? announcement : accessibleName(control);
}

std::string WindowModel::spokenNext() const
{
    if (const std::optional<MenuId> next = enabledCharacterMenu()) {
        const auto position = static_cast<std::size_t>(*next) - static_cast<std::size_t>(MenuId::voltage) + 1;
        return "következik " + withArticle(std::to_string(position) + '.') + " karakter";
    }
    return "kész";
}

Response WindowModel::refusedWith(std::string said)
{
    Response response;
    response.beep = true;
    // and how to go on: the menu's key (typing the character works too), or
    // the key that starts over, by the name screen readers give it
    std::string next = "a kód kész, újrakezdés iszkép";
    if (const std::optional<MenuId> menu = enabledCharacterMenu()) {
        const auto position = static_cast<std::size_t>(*menu) - static_cast<std::size_t>(MenuId::voltage) + 1;
        next = withArticle(std::to_string(position) + '.') + " karakter, Alt " +
               std::string(1, makeUp::menu(*menu).title.accessKey);
    }
    response.announcement = std::move(said) + ", " + next + '.';
    return saidWhereTheFocusIs(std::move(response));
}

// The copy's words, the value as the line shows it but without the
// microfarads a millifarad value has: with a chord's echo a dozen words.
Response WindowModel::copied(std::string text, bool selection)
{
    Response response;
    response.clipboardText = std::move(text);
    response.announcement = selection ? "Kimásolva a kijelölés."
                                      : "Kimásolva, " + spelledCode(codeEntry.CodeText) + ", " + spokenValue + ", " +
                                            spokenVoltage(codeEntry.VoltageText) + '.';
    return saidWhereTheFocusIs(std::move(response));
}

// Said where the focus is, when it is on one of the controls.
Response WindowModel::saidWhereTheFocusIs(Response response)
{
    announcedIn = focused;
    announcement = response.announcement;
    return response;
}
