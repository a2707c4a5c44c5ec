#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One entry of a menu level, in order. A separator takes no key.
struct MenuCaption {
    std::string_view text; // UTF-8
    bool separator = false;
};

inline constexpr std::size_t noAccessKey = static_cast<std::size_t>(-1);

// The automatic access keys of one menu level: each item, in order, takes the
// first character of its caption that is A-Z or 0-9 (case-insensitively) and
// that no earlier item holds. The result is that character's byte index in
// the caption, or noAccessKey when the item gets none. Accented letters
// never qualify.
std::vector<std::size_t> accessKeyPositions(const std::vector<MenuCaption> &level);

// The caption with '&' before the key at `position` (or none for
// noAccessKey) and each literal '&' doubled, as Qt and Windows menus take it.
std::string withMnemonic(std::string_view caption, std::size_t position);
