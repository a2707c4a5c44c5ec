/*
 * Hands out menu access keys greedily, then writes them into captions. The positions from
 * accessKeyPositions are byte indexes into the unescaped caption, which is what withMnemonic
 * expects.
 */
#include "menu_access_keys.h"

#include <set>

namespace {

// The key an item can take at c, upper-cased, or 0. The bytes of a UTF-8
// sequence are all >= 0x80 and never qualify.
char keyOf(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return c;
    return 0;
}

} // namespace

std::vector<std::size_t> accessKeyPositions(const std::vector<MenuCaption> &level)
{
    std::vector<std::size_t> positions;
    std::set<char> held;
    for (const MenuCaption &item : level) {
        std::size_t chosen = noAccessKey;
        if (!item.separator) {
            for (std::size_t i = 0; i < item.text.size(); ++i) {
                const char key = keyOf(item.text[i]);
                // insert reports false for a key already held, so "File" then "Find" get F and I.
                if (key && held.insert(key).second) {
                    chosen = i;
                    break;
                }
            }
        }
        // Separators get an entry too, so that the result lines up with `level` index by index.
        positions.push_back(chosen);
    }
    return positions;
}

std::string withMnemonic(std::string_view caption, std::size_t position)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // noAccessKey is larger than any index, so it never matches and no marker is written.
        if (i == position)
            text += '&';
        if (caption[i] == '&')
            text += '&';
        text += caption[i];
    }
    return text;
}
