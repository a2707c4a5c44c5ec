#include "window_model.h"

#include <utility>

#include "chart_content.h"
#include "spoken_words.h"

// After each step a dozen words or fewer, with commas and full stops only
// (a synthesizer reads colons, brackets and "+" out): the code spelled with
// its voltage and what comes next; the value in units as they are said.
std::string WindowModel::accessibleName(Control control) const
{
    switch (control) {
    case Control::codeBox:
        // the first thing heard: what comes, and how it is entered
        if (codeEntry.CodeText.empty())
            return "Kód üres, gépelje a feszültség betűjét, vagy Alt 1.";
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
    return response;
}

Response WindowModel::copied(std::string text, bool selection) const
{
    Response response;
    response.clipboardText = std::move(text);
    response.announcement = selection ? "Kimásolva a kijelölés."
                                      : "Kimásolva, " + spelledCode(codeEntry.CodeText) + ", " + spokenValue + ", " +
                                            spokenVoltage(codeEntry.VoltageText) + '.';
    return response;
}
