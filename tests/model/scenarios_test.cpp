// The window's scenarios (tests/scenarios/window.scenarios) through the model
// alone, with a stand-in for what a toolkit does: its menus open on a
// menu's access key and take the next key for their items, a clipboard, and
// "Visszafelé…"'s small window over the window.

#include "window_model.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "scenario_table.h"
#include "way_back_model.h"

namespace {

// The characters of UTF-8 `text`, each as one key's text.
std::vector<std::string> characters(const std::string &text)
{
    // A UTF-8 byte of the form 10xxxxxx continues a character and is added to the key before it,
    // so the two bytes of "é" make one key. Such a byte at the very start has no key to join and
    // becomes one of its own, as back() needs a vector that is not empty.
    std::vector<std::string> keys;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xc0) == 0x80 && !keys.empty())
            keys.back() += c;
        else
            keys.emplace_back(1, c);
    }
    return keys;
}

// What the toolkit around the model holds: the focus, the open menu, the
// clipboard, and whether the last step was refused.
class Toolkit {
public:
    WindowModel model{","};
    std::optional<Control> focus = makeUp::tabOrder()[0];
    std::optional<MenuId> open;
    std::string clipboard = scenarioClipboardAtStart;
    bool refused = false;
    std::optional<WayBackModel> wayBack; // while "Visszafelé…"'s small window is open

    // The model is told of the starting focus at once, so that both sides agree on it before the
    // first step.
    Toolkit() { model.focusMoved(focus); }

    void respond(const Response &response)
    {
        // Overwritten by each response, so after a step of several keys it tells whether the last
        // of them was refused.
        refused = response.beep;
        // The model only asks for a focus; the toolkit takes it and reports it back through
        // focusMoved, as a real one would. A response without a focus leaves it where it is.
        if (response.focus) {
            focus = response.focus;
            model.focusMoved(focus);
        }
        if (response.clipboardText)
            clipboard = *response.clipboardText;
        if (response.openMenu)
            open = response.openMenu;
        if (response.openWayBack)
            wayBack.emplace(",");
    }

    void respond(const WayBackResponse &response)
    {
        refused = response.beep;
        if (response.clipboardText)
            clipboard = *response.clipboardText;
        // When the response asks for the entry line, focusLine is empty, and passing it on tells
        // the model that no answer line has the focus.
        if (response.focusLine || response.focusEntry)
            wayBack->focusMoved(response.focusLine);
        if (response.close) {
            // The small window is gone before the paste is answered, so the paste's response acts
            // on the main window and decides `refused`. A close without a chosen marking, as by
            // Escape, pastes nothing.
            const std::optional<std::string> chosen = response.chosen;
            wayBack.reset();
            // entered as a paste of it
            if (chosen)
                respond(model.paste(*chosen));
        }
    }

    // A step in the small window; false for one the stand-in does not know.
    bool wayBackStep(const ScenarioStep &step)
    {
        if (step.target != "wayBack" || !wayBack)
            return false;
        if (step.verb == "type") {
            // Each character is sent as the whole entry text with that character at its end, read
            // afresh each time, so typing "4,7" gives the model "4", "4,", "4,7".
            for (const std::string &c : characters(step.argument))
                respond(wayBack->edited(wayBack->entryText() + c));
            return true;
        }
        const struct {
            const char *name;
            WayBackKey key;
        } keys[] = {{"Enter", WayBackKey::enter}, {"Escape", WayBackKey::escape}, {"Up", WayBackKey::up},
                    {"Down", WayBackKey::down},   {"Home", WayBackKey::home},     {"End", WayBackKey::end},
                    {"Ctrl+C", WayBackKey::copy}};
        for (const auto &known : keys) {
            if (step.verb == "key" && step.argument == known.name) {
                respond(wayBack->keyPressed(known.key));
                return true;
            }
        }
        return false;
    }

    // An item of the open menu by its access key, as a toolkit's menu takes it.
    void menuKey(const std::string &key)
    {
        refused = false;
        // For a longer name such as "Backspace" this is merely its first byte; the size check in
        // the loop keeps it from choosing an item. A key that no item has leaves the menu open.
        const char upper = key.size() == 1 && key[0] >= 'a' && key[0] <= 'z' ? char(key[0] - 'a' + 'A') : key[0];
        const std::vector<MenuEntry> &items = makeUp::menu(*open).items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (key.size() == 1 && !items[i].separator && items[i].accessKey == upper) {
                // The id is kept because the menu is closed before the response is taken. Closing
                // it afterwards would also close a menu that the response opens.
                const MenuId id = *open;
                open.reset();
                respond(model.chooseItem(id, i));
                return;
            }
        }
    }

    // false for a key the stand-in does not know
    bool key(const std::string &argument)
    {
        const ScenarioKey key = scenarioKey(argument);
        // An open menu has the first claim on a key. Escape closes it, and any other key without
        // Ctrl or Alt ends here even if no item takes it, so it never reaches the code box. A
        // chord closes the menu and then goes on below as if none had been open.
        if (open) {
            if (key.key == "Escape" && !key.ctrl && !key.alt) {
                open.reset();
                refused = false;
                return true;
            }
            if (!key.ctrl && !key.alt) {
                menuKey(key.key);
                return true;
            }
            open.reset(); // a chord closes the menu first
        }
        KeyPress press;
        press.held.ctrl = key.ctrl;
        press.held.alt = key.alt;
        // Copy and paste are the toolkit's own commands, so they go straight to the model's
        // methods and not through keyPressed.
        if (key.ctrl && key.key == "C") {
            respond(model.copy());
            return true;
        }
        if (key.ctrl && key.key == "V") {
            respond(model.paste(clipboard));
            return true;
        }
        // The model is asked first. Only a key it leaves unhandled is looked up here among the
        // menu titles, where a disabled menu does not open; the step counts as known even if
        // nothing opens.
        if (key.alt && key.key.size() == 1) {
            const Response response = model.menuAccessKey(static_cast<unsigned char>(key.key[0]));
            if (response.handled) {
                respond(response);
                return true;
            }
            refused = false;
            const char upper = key.key[0] >= 'a' && key.key[0] <= 'z' ? char(key.key[0] - 'a' + 'A') : key.key[0];
            for (const Menu &menu : makeUp::menus()) {
                // The id is the menu's place in the list. This needs menus() to give the same list
                // at each call, since the two pointers must lie in one array, and its order to be
                // that of MenuId.
                const auto id = static_cast<MenuId>(&menu - makeUp::menus().data());
                if (menu.title.accessKey == upper && model.menuEnabled(id))
                    open = id;
            }
            return true;
        }
        // Text of one to four bytes is passed on as typed, four being the most one UTF-8 character
        // takes. A longer name that no case here matches makes the step unknown.
        if (key.key == "Backspace")
            press.key = Key::backspace;
        else if (key.key == "Escape")
            press.key = Key::escape;
        else if (key.key == "Space")
            press.text = " ";
        else if (key.key.size() >= 1 && key.key.size() <= 4)
            press.text = key.key;
        else
            return false;
        respond(model.keyPressed(press));
        return true;
    }

    // false for a name no menu item has
    bool choose(const std::string &objectName)
    {
        // The item is found by its name in whichever menu holds it, enabled or not; what choosing
        // it does is left to the model.
        open.reset();
        for (const Menu &menu : makeUp::menus()) {
            for (std::size_t i = 0; i < menu.items.size(); ++i) {
                if (menu.items[i].objectName == objectName) {
                    respond(model.chooseItem(static_cast<MenuId>(&menu - makeUp::menus().data()), i));
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace

TEST(WindowScenarios, EveryScenarioThroughTheModel)
{
    std::string error;
    // An unreadable table stops the test here, and so does an empty one, which would otherwise
    // pass without checking anything.
    const std::vector<Scenario> scenarios = readScenarios(PELVORA_SCENARIOS, error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(scenarios.empty()) << PELVORA_SCENARIOS;
    for (const Scenario &scenario : scenarios) {
        const std::string heading = scenarioHeading(scenario, "model");
        // A new one for each scenario, so no code, clipboard or open menu is carried over from the
        // one before.
        Toolkit toolkit;
        bool known = true;
        for (const ScenarioStep &step : scenario.steps) {
            // The target is looked at before the verb, because "type" and "key" exist for both
            // windows. A step without a target goes to the main window even while the small one is
            // open.
            if (!step.target.empty())
                known = toolkit.wayBackStep(step);
            else if (step.verb == "type")
                for (const std::string &key : characters(step.argument))
                    known = known && toolkit.key(key == " " ? "Space" : key);
            else if (step.verb == "key")
                known = toolkit.key(step.argument);
            else if (step.verb == "paste") {
                // The text is put on the clipboard and pasted by the chord, so it is still there
                // when the clipboard is compared at the end.
                toolkit.clipboard = step.argument;
                known = toolkit.key("Ctrl+V");
            } else if (step.verb == "choose")
                known = toolkit.choose(step.argument);
            else
                known = false;
            // The rest of the scenario is given up after a step that cannot be done, and its
            // result is not compared, since the state is that of a scenario half done.
            if (!known) {
                ADD_FAILURE() << heading << "line " << step.line << ": the model's driver cannot do " << step.verb
                              << (step.target.empty() ? "" : "@" + step.target) << ": " << step.argument;
                break;
            }
        }
        if (!known)
            continue;
        ScenarioObserved observed;
        observed.code = toolkit.model.text(Control::codeBox);
        observed.value = toolkit.model.text(Control::valueLine);
        observed.said = toolkit.focus ? toolkit.model.spokenName(*toolkit.focus) : std::string();
        observed.clipboard = toolkit.clipboard;
        observed.refused = toolkit.refused;
        // While the small window is open it has the focus, so its spoken name replaces the main
        // window's; the code and the value are still the main window's.
        if (const std::optional<WayBackModel> &wayBack = toolkit.wayBack) {
            observed.said = wayBack->spokenName(wayBack->focusedLine());
            observed.wayBack.clear();
            for (const AnswerLine &line : wayBack->lines())
                observed.wayBack += (observed.wayBack.empty() ? "" : "\n") + line.text;
            observed.answer = wayBack->spokenAnswer();
        }
        for (const std::string &difference : scenarioDifferences(scenario.expected, observed))
            ADD_FAILURE() << heading << difference;
    }
}
