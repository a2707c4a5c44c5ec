#pragma once

#include <string>
#include <string_view>

// UTF-8 inside, UTF-16 at the Windows API's edge.
std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);
