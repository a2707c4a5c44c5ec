#pragma once

// The window's scenarios (window.scenarios, laid out in README.md), read for
// a driver that runs them through its view. Standard C++ only: the model's
// test, the Qt window's and the Windows test program share it.

#include <optional>
#include <string>
#include <vector>

// The clipboard's text at the start of each scenario.
inline constexpr const char *scenarioClipboardAtStart = "unchanged";
// `wayBack:` when the small window is not open
inline constexpr const char *scenarioWayBackClosed = "closed";

struct ScenarioStep {
    std::string verb;     // "type", "key", "paste", "choose"
    std::string target;   // after '@': another window's control; empty for the window's focus
    std::string argument; // quotes and escapes resolved
    int line = 0;
};

// What must hold after the steps; a check the scenario leaves out is not made.
struct ScenarioChecks {
    std::optional<std::string> code, value, said, clipboard;
    std::optional<bool> refused;
    // "Visszafelé…": its answer lines joined by '\n', or "closed"; and the
    // answer in words
    std::optional<std::string> wayBack, answer;
};

struct Scenario {
    std::string name;
    int line = 0;
    std::vector<ScenarioStep> steps;
    ScenarioChecks expected;
};

// A key of a `key:` step: a chord's modifiers and its key, "Backspace",
// "Escape", "Space" or one character (UTF-8).
struct ScenarioKey {
    bool ctrl = false;
    bool alt = false;
    std::string key;
};

// The table at `path`; an unreadable file or a malformed line leaves `error`
// saying where, and what was read before it.
std::vector<Scenario> readScenarios(const std::string &path, std::string &error);

ScenarioKey scenarioKey(const std::string &argument);

// What a view showed after the steps, in the table's terms.
struct ScenarioObserved {
    std::string code, value, said, clipboard;
    bool refused = false;
    std::string wayBack = scenarioWayBackClosed, answer;
};

// Each check that does not hold, as "code: shown X, want Y"; none when all do.
std::vector<std::string> scenarioDifferences(const ScenarioChecks &expected, const ScenarioObserved &observed);

// "scenario NAME (line N), VIEW: " for a failure message
std::string scenarioHeading(const Scenario &scenario, const std::string &view);
