#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why `marking` is not a marking the menus could form, in Hungarian, or
// nothing when it is one. Any bytes may come in.
std::optional<std::string> markingProblem(std::string_view marking);
