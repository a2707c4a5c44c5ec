#include "separator_watch.h"

#include <utility>

#include "decimal_separator.h"
#include "separator_watch_platform.h"

SeparatorWatch::SeparatorWatch(QObject *parent)
    : QObject(parent)
    , current(environmentDecimalSeparator())
{
}

void SeparatorWatch::reread()
{
    current = environmentDecimalSeparator();
}

void SeparatorWatch::watchSystemBus()
{
    watching = followSystemLocale(this, [this](std::string separator) { current = std::move(separator); });
}
