#pragma once

#include <QObject>
#include <optional>
#include <string>

// The decimal separator the value line uses: the locale's, read at start and
// again whenever the system says its regional settings changed. How the system
// says so is the platform's affair (separator_watch_linux.cpp); this part is
// the same everywhere.
class SeparatorWatch : public QObject {
    Q_OBJECT

public:
    explicit SeparatorWatch(QObject *parent);

    const std::string &separator() const { return current; }

    // Reads the separator again (on QEvent::LocaleChange): from the
    // environment, under the system's settings once it has announced them.
    void reread();
    // Starts following the system's notices of a change where it gives them
    // (on Linux, org.freedesktop.locale1 on the system bus).
    void watchSystemBus();
    bool watchingSystemBus() const { return watching; }

signals:
    // the separator is another one now
    void changed();

private:
    struct SystemDefaults {
        std::string numeric; // the system's LC_NUMERIC; empty when unset
        std::string lang;
    };

    void adopt(std::string separator);

    std::string current;
    std::optional<SystemDefaults> systemDefaults;
    bool watching = false;
};
