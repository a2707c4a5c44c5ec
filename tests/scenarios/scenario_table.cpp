/*
 * Turns a line-based table into Scenario records and reports how a view's results differ from the
 * expected ones. readScenarios passes each line's value through unquoted, and the word before the
 * colon then opens a scenario, adds a step or sets a check. The first bad line ends the reading,
 * with the scenarios so far returned. `error` is written on failure only, so callers pass it in
 * empty and look at it rather than at the size of the result. scenarioDifferences and
 * scenarioHeading supply the failure text.
 */
#include "scenario_table.h"

#include <fstream>

namespace {

// The text of a value: verbatim, or in double quotes with \t \n \" \\.
bool unquoted(const std::string &raw, std::string &value)
{
    // Without a leading quote nothing is unescaped: a\tb stays four characters, backslash
    // included.
    if (raw.empty() || raw.front() != '"') {
        value = raw;
        return true;
    }
    value.clear();
    for (std::size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        // The first unescaped quote must also be the last character: "a" gives a, but "a"b is
        // refused.
        if (c == '"')
            return i + 1 == raw.size();
        if (c != '\\') {
            value += c;
            continue;
        }
        // Moves on to the escaped character; a backslash that ends the text has none.
        if (++i == raw.size())
            return false;
        switch (raw[i]) {
        case 't':
            value += '\t';
            break;
        case 'n':
            value += '\n';
            break;
        case '"':
        case '\\':
            value += raw[i];
            break;
        default:
            return false;
        }
    }
    return false; // no closing quote
}

bool isStep(const std::string &verb)
{
    return verb == "type" || verb == "key" || verb == "paste" || verb == "choose";
}

} // namespace

std::vector<Scenario> readScenarios(const std::string &path, std::string &error)
{
    std::vector<Scenario> scenarios;
    // Binary mode leaves line ends as they are on every platform; the loop drops the '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return scenarios;
    }
    int number = 0;
    // Set by a scenario's first check and cleared by the next scenario line, so that steps cannot
    // follow checks.
    bool checking = false;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // '#' starts a comment only in the first column. A line of blanks is not empty and fails
        // below for want of a colon.
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = path + ':' + std::to_string(number) + ": ";
        const std::size_t colon = line.find(':');
        // The first colon splits the line, so a value may hold more of them. "code:" and "code: x"
        // pass, "code:x" does not.
        if (colon == std::string::npos || (colon + 1 < line.size() && line[colon + 1] != ' ')) {
            error = where + "not \"word: value\"";
            return scenarios;
        }
        std::string word = line.substr(0, colon);
        std::string value;
        // The size test keeps substr from throwing: "code:" has its colon at 4 and size 5, and 6
        // <= 5 is false, so the value is empty.
        if (!unquoted(colon + 2 <= line.size() ? line.substr(colon + 2) : std::string(), value)) {
            error = where + "a quoted value that does not end in its quote";
            return scenarios;
        }
        if (word == "scenario") {
            scenarios.push_back({value, number, {}, {}});
            checking = false;
            continue;
        }
        if (scenarios.empty()) {
            error = where + "a line before the first scenario";
            return scenarios;
        }
        // Taken anew for each line, because adding a scenario may move the earlier ones in memory.
        Scenario &scenario = scenarios.back();
        std::string target;
        // "type@box" becomes the verb "type" and the target "box"; the target is copied out before
        // the word is cut.
        if (const std::size_t at = word.find('@'); at != std::string::npos) {
            target = word.substr(at + 1);
            word.resize(at);
        }
        if (isStep(word)) {
            if (checking) {
                error = where + "a step after the checks";
                return scenarios;
            }
            scenario.steps.push_back({word, target, value, number});
            continue;
        }
        checking = true;
        ScenarioChecks &checks = scenario.expected;
        if (!target.empty()) {
            error = where + "a check names no target";
            return scenarios;
        }
        // An empty value still sets the check, which then demands an empty text. A check given
        // twice keeps the later value. "refused" with anything but yes or no ends in the error
        // branch.
        if (word == "code")
            checks.code = value;
        else if (word == "value")
            checks.value = value;
        else if (word == "said")
            checks.said = value;
        else if (word == "clipboard")
            checks.clipboard = value;
        else if (word == "wayBack")
            checks.wayBack = value;
        else if (word == "answer")
            checks.answer = value;
        else if (word == "refused" && (value == "yes" || value == "no"))
            checks.refused = value == "yes";
        else {
            error = where + "no such step or check: " + line;
            return scenarios;
        }
    }
    return scenarios;
}

ScenarioKey scenarioKey(const std::string &argument)
{
    ScenarioKey key;
    std::string rest = argument;
    for (;;) {
        // The size test leaves at least one character for the key: "Ctrl++" is Ctrl with "+", and
        // a bare "Ctrl+" stays whole as the key. The loop takes the modifiers in either order.
        if (rest.rfind("Ctrl+", 0) == 0 && rest.size() > 5) {
            key.ctrl = true;
            rest.erase(0, 5);
        } else if (rest.rfind("Alt+", 0) == 0 && rest.size() > 4) {
            key.alt = true;
            rest.erase(0, 4);
        } else {
            break;
        }
    }
    key.key = rest;
    return key;
}

std::vector<std::string> scenarioDifferences(const ScenarioChecks &expected, const ScenarioObserved &observed)
{
    std::vector<std::string> differences;
    const auto compare = [&](const char *what, const std::optional<std::string> &want, const std::string &shown) {
        // An unset check is skipped; one set to an empty text is compared like the others.
        if (want && *want != shown)
            differences.push_back(std::string(what) + ": shown \"" + shown + "\", want \"" + *want + '"');
    };
    compare("code", expected.code, observed.code);
    compare("value", expected.value, observed.value);
    compare("said", expected.said, observed.said);
    compare("clipboard", expected.clipboard, observed.clipboard);
    compare("wayBack", expected.wayBack, observed.wayBack);
    compare("answer", expected.answer, observed.answer);
    // The first test asks whether the check was given, the second compares its value; a wanted
    // "no" is a set optional that holds false.
    if (expected.refused && *expected.refused != observed.refused)
        differences.push_back(std::string("refused: ") + (observed.refused ? "yes" : "no") + ", want " +
                              (*expected.refused ? "yes" : "no"));
    return differences;
}

std::string scenarioHeading(const Scenario &scenario, const std::string &view)
{
    return "scenario " + scenario.name + " (line " + std::to_string(scenario.line) + "), " + view + ": ";
}
