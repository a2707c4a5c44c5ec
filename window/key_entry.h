#pragma once

#include <QString>
#include <optional>

struct TVoltageCode;

// The voltage row a typed character names: the row with that letter; where
// the table has the letter in one case only, either case picks it (a and A
// are the 10V row), while e and E stay the two rows they are. nullptr for a
// character that names no row.
const TVoltageCode *voltageForTyped(QChar typed);

// The digit a typed character is (main row or keypad give the same text), or -1.
int digitForTyped(QChar typed);

// Pasted text after trimming blanks, if it is a marking or the start of one:
// 1 to 4 characters in the order the menus give them, the letter in its own
// case. Anything else, longer text included, gives nullopt.
std::optional<QString> pastedMarking(const QString &text);

// What copying a decoded marking puts on the clipboard: the line the
// command-line decoder prints for it, without the line end.
QString copiedLine(const QString &code, const QString &valueLine);
