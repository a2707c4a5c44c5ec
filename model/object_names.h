#pragma once

#include <array>
#include <string_view>

// The fixed names that tests and automation find the window's parts by (Qt's
// objectName), once for every front-end and test. The character menus' items
// are named by the decoder's tables: VoltageCodes' itemName, and a
// DigitPosition's itemPrefix followed by the digit.
namespace objectNames {

inline constexpr std::string_view window = "ELEKT";
inline constexpr std::string_view client = "client";
inline constexpr std::string_view menuBar = "Menu";
inline constexpr std::string_view valueLine = "Label1";
inline constexpr std::string_view badge = "Kep";
inline constexpr std::string_view codeBox = "Label4";
inline constexpr std::string_view chart = "Image1";
inline constexpr std::string_view credit = "Label2";
inline constexpr std::string_view mainMenu = "MEN1";
inline constexpr std::string_view clearItem = "rls2";
inline constexpr std::string_view menuSeparator = "N1";
inline constexpr std::string_view exitItem = "Kilps1";
// 1.karakter to 4.karakter
inline constexpr std::array<std::string_view, 4> characterMenus{"ka1", "ka2", "ka3", "ka4"};

} // namespace objectNames
