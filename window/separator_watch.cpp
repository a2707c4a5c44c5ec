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
    adopt(environmentDecimalSeparator());
}

void SeparatorWatch::watchSystemBus()
{
    watching = followSystemLocale(this, [this](std::string separator) { adopt(std::move(separator)); });
}

void SeparatorWatch::adopt(std::string separator)
{
    if (separator == current)
        return;
    current = std::move(separator);
    emit changed();
}
