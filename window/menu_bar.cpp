#include "menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <functional>
#include <utility>

#include "colour_contrast.h"

namespace {

class DisabledMenuKeys : public QObject {
public:
    DisabledMenuKeys(QMenuBar *bar, std::function<void()> pressed)
        : QObject(bar)
        , bar(bar)
        , pressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == bar && event->type() == QEvent::Shortcut) {
            const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
            for (const QAction *action : bar->actions()) {
                if (!action->isEnabled() && QKeySequence::mnemonic(action->text()) == key) {
                    pressed();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar *bar;
    std::function<void()> pressed;
};

// Escape in an open menu closes it but leaves the bar holding the keyboard,
// with no title drawn highlighted: the keys typed next would go to the bar's
// access keys ("2" reopening a menu, "4" lost on a disabled one). Once no
// other menu has opened in its place, the bar lets go, as at a second Escape.
void letGoWhenClosed(QMenuBar *bar, QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToHide, bar, [bar] {
        QMetaObject::invokeMethod(
            bar,
            [bar] {
                if (QApplication::activePopupWidget() || !bar->activeAction())
                    return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &escape);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void readableHighlight(QWidget *menu)
{
    QPalette palette = menu->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = palette.color(group, QPalette::Highlight);
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const Rgb made = readableBackground({highlight.red(), highlight.green(), highlight.blue()},
                                            {text.red(), text.green(), text.blue()});
        palette.setColor(group, QPalette::Highlight, QColor(made.red, made.green, made.blue));
    }
    menu->setPalette(palette);
}

void finishMenuBar(QMenuBar *bar, std::function<void()> disabledMenuKey)
{
    readableHighlight(bar);
    for (const QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu()) {
            menu->setFont(bar->font());
            readableHighlight(menu);
            letGoWhenClosed(bar, menu);
        }
    }
    bar->installEventFilter(new DisabledMenuKeys(bar, std::move(disabledMenuKey)));
}
