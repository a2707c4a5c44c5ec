#pragma once

#include <functional>
#include <string>

class QObject;

// The platform's half of SeparatorWatch, one file per platform: starts
// following the system's notices that its regional settings changed, in
// objects owned by `owner`, and hands each notice's new defaults to `adopt`:
// the system's LC_NUMERIC and LANG, either empty. False when there is nothing
// to follow (no system bus, say); the separator then changes only with
// QEvent::LocaleChange.
bool followSystemLocale(QObject *owner, std::function<void(std::string numeric, std::string lang)> adopt);
