#pragma once

#include <QObject>
#include <string>

class QDBusPendingCallWatcher;

// The decimal separator the value line uses: the locale's, read at start and
// again whenever the system says its regional settings changed.
class SeparatorWatch : public QObject {
    Q_OBJECT

public:
    explicit SeparatorWatch(QObject *parent);

    const std::string &separator() const { return current; }

    // Reads the separator from the environment again (on QEvent::LocaleChange).
    void reread();
    // Takes the system locale's assignments ("LANG=hu_HU.UTF-8", ...) as the
    // new defaults; LC_ALL in the environment still overrides them.
    void applySystemLocale(const QStringList &assignments);
    // Follows org.freedesktop.locale1 on the system bus, where there is one.
    void watchSystemBus();
    bool watchingSystemBus() const { return watching; }

private slots:
    void systemPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                 const QStringList &invalidated);

private:
    void fetchSystemLocale();

    std::string current;
    bool watching = false;
};
