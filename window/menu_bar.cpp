#include "menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace {

class DisabledMenuKeys : public QObject {
public:
    explicit DisabledMenuKeys(QMenuBar *bar)
        : QObject(bar)
        , bar(bar)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == bar && event->type() == QEvent::Shortcut) {
            const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
            for (const QAction *action : bar->actions()) {
                if (!action->isEnabled() && QKeySequence::mnemonic(action->text()) == key)
                    return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar *bar;
};

} // namespace

void finishMenuBar(QMenuBar *bar)
{
    for (const QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu())
            menu->setFont(bar->font());
    }
    bar->installEventFilter(new DisabledMenuKeys(bar));
}
