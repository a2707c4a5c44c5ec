/*
 * Builds the window's menus once and hands out const references to them. Each level passes through
 * withAccessKeys as a whole, so its access keys are worked out with all the captions in view: the
 * bar's titles are one level, each menu's items another. Position carries meaning throughout: a
 * voltage item has the index of its row in VoltageCodes, a digit item the index of its digit
 * counted from the position's first. WindowModel::chooseItem turns an index back into a choice by
 * the same rule.
 */
#include "window_make_up.h"

#include <cassert>
#include <utility>

#include "menu_access_keys.h"
#include "object_names.h"
#include "spoken_words.h"
#include "way_back_model.h"

namespace {

// A menu level with its access keys: `entries` as (name, caption), a
// separator with an empty caption.
std::vector<MenuEntry> withAccessKeys(std::vector<MenuEntry> entries)
{
    // Separators go in as well, so that positions[i] belongs to entries[i].
    std::vector<MenuCaption> level;
    for (const MenuEntry &entry : entries)
        level.push_back({entry.caption, entry.separator});
    const std::vector<std::size_t> positions = accessKeyPositions(level);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        MenuEntry &entry = entries[i];
        if (entry.separator)
            continue;
        entry.markedCaption = withMnemonic(entry.caption, positions[i]);
        if (positions[i] != noAccessKey) {
            const char c = entry.caption[positions[i]];
            // Kept in upper case, 'k' as 'K', because menuAccessKey and menuItemKey raise the
            // typed key before they compare. A digit stays as it is.
            entry.accessKey = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return entries;
}

MenuEntry plainEntry(std::string_view name, std::string_view caption, std::string spoken = {},
                     MenuCommand command = MenuCommand::none)
{
    // Filled by position, so the order of MenuEntry's members matters here. An empty `spoken`
    // means that the caption is said as it stands.
    return MenuEntry{
        std::string(name), std::string(caption), {}, 0, false, spoken.empty() ? std::string(caption) : spoken, command};
}

std::vector<Menu> makeMenus()
{
    using namespace objectNames;
    // "MENÜ" in capitals would be spelled out; "1. karakter" is read as an ordinal
    std::vector<MenuEntry> titles{plainEntry(mainMenu, "MENÜ", "Menü"),
                                  plainEntry(characterMenus[0], "1.karakter", "1. karakter menü"),
                                  plainEntry(characterMenus[1], "2.karakter", "2. karakter menü"),
                                  plainEntry(characterMenus[2], "3.karakter", "3. karakter menü"),
                                  plainEntry(characterMenus[3], "4.karakter", "4. karakter menü")};
    titles = withAccessKeys(std::move(titles));

    std::vector<Menu> menus(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // The index becomes the id, so the titles above must stand in MenuId's order.
        menus[i].id = static_cast<MenuId>(i);
        menus[i].title = titles[i];
    }
    MenuEntry separator = plainEntry(menuSeparator, "");
    // Must be set before withAccessKeys, which skips an entry by this flag.
    separator.separator = true;
    menus[0].items = withAccessKeys(
        {plainEntry(clearItem, "Törlés", {}, MenuCommand::clear),
         plainEntry(wayBackMakeUp::menuItemObjectName(), "Visszafelé…", "Visszafelé", MenuCommand::wayBack), separator,
         plainEntry(exitItem, "Kilépés", {}, MenuCommand::exit)});

    std::vector<MenuEntry> voltages;
    for (const TVoltageCode &row : VoltageCodes)
        voltages.push_back(plainEntry(row.itemName, row.caption,
                                      spokenCharacter(static_cast<unsigned char>(row.letter)) + ", " +
                                          spokenVoltage(row.voltageText)));
    menus[1].items = withAccessKeys(std::move(voltages));

    for (const MenuId id : {MenuId::firstDigit, MenuId::secondDigit, MenuId::exponent}) {
        const DigitPosition &position = makeUp::digitPosition(id);
        std::vector<MenuEntry> digits;
        // `last` is included. With a first of 1, item 0 is the digit 1 and item 4 the digit 5.
        for (int d = position.first; d <= position.last; ++d) {
            const std::string digit = std::to_string(d);
            digits.push_back(plainEntry(std::string(position.itemPrefix) + digit, digit));
        }
        menus[static_cast<std::size_t>(id)].items = withAccessKeys(std::move(digits));
    }
    return menus;
}

} // namespace

namespace makeUp {

const std::vector<Menu> &menus()
{
    // Built at the first call and kept until the program ends, so references to a menu or its
    // items stay valid.
    static const std::vector<Menu> all = makeMenus();
    return all;
}

// The bar's menus are in MenuId's order.
const Menu &menu(MenuId id)
{
    return menus()[static_cast<std::size_t>(id)];
}

std::array<MenuId, 4> characterMenus()
{
    return {MenuId::voltage, MenuId::firstDigit, MenuId::secondDigit, MenuId::exponent};
}

const DigitPosition &digitPosition(MenuId id)
{
    // In the order of the three digit ids, which must be consecutive in MenuId: secondDigit less
    // firstDigit gives 1, SecondDigits.
    static const DigitPosition *const positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    assert(id == MenuId::firstDigit || id == MenuId::secondDigit || id == MenuId::exponent);
    return *positions[static_cast<std::size_t>(id) - static_cast<std::size_t>(MenuId::firstDigit)];
}

} // namespace makeUp

const std::vector<MenuEntry> &makeUp::contextMenuItems()
{
    static const std::vector<MenuEntry> items =
        withAccessKeys({plainEntry("copyItem", "Másolás"), plainEntry("selectAllItem", "Az összes kijelölése")});
    return items;
}
