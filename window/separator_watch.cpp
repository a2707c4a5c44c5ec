#include "separator_watch.h"

#include <utility>

#include "decimal_separator.h"
#include "separator_watch_platform.h"

SeparatorWatch::SeparatorWatch(QObject *parent)
    : QObject(parent)
    , current(environmentDecimalSeparator())
{
}

// Once the system has announced its settings, they are the defaults under
// the program's own LC_ALL and LC_NUMERIC, not the LANG it started with.
void SeparatorWatch::reread()
{
    adopt(systemDefaults ? systemDecimalSeparator(systemDefaults->numeric, systemDefaults->lang)
                         : environmentDecimalSeparator());
}

void SeparatorWatch::watchSystemBus()
{
    watching = followSystemLocale(this, [this](std::string numeric, std::string lang) {
        systemDefaults = SystemDefaults{std::move(numeric), std::move(lang)};
        reread();
    });
}

void SeparatorWatch::adopt(std::string separator)
{
    if (separator == current)
        return;
    current = std::move(separator);
    emit changed();
}
