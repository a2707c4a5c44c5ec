/*
 * Gives marked labels an accessible object with the status bar role and a read-only, selectable
 * state. makeSpokenLabel sets a property on the label, and the factory it installs looks for that
 * property when Qt asks for an accessible interface.
 */
#include "spoken_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char spokenProperty[] = "pelvoraSpoken";

class SpokenLabelAccessible : public QAccessibleWidget {
public:
    explicit SpokenLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StatusBar)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
};

// Returning null for other objects leaves them to Qt's remaining factories.
QAccessibleInterface *spokenLabelFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object); label && label->property(spokenProperty).toBool())
        return new SpokenLabelAccessible(label);
    return nullptr;
}

} // namespace

void makeSpokenLabel(QLabel *label)
{
    // The static initialiser runs once, so marking several labels installs one factory.
    static const bool installed = [] {
        QAccessible::installFactory(spokenLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(spokenProperty, true);
}

void speakAgain(QLabel *label)
{
    if (!QAccessible::isActive() || !label->hasFocus())
        return;
    // The old object must go before the event is sent, since delivering the event looks up the
    // label's interface and so creates the new one.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(label, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
