#include "access_keys.h"

#include <QAction>
#include <QMenu>
#include <set>

namespace {

// The key an item can take at c, upper-cased, or 0. Only ASCII letters
// qualify: an accented letter such as "Ü" does not.
char16_t keyOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return static_cast<char16_t>(u - u'a' + u'A');
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return u;
    return 0;
}

} // namespace

std::vector<qsizetype> accessKeyPositions(const std::vector<MenuCaption> &level)
{
    std::vector<qsizetype> positions;
    std::set<char16_t> held;
    for (const MenuCaption &item : level) {
        qsizetype chosen = -1;
        if (!item.separator) {
            for (qsizetype i = 0; i < item.text.size(); ++i) {
                const char16_t key = keyOf(item.text.at(i));
                if (key && held.insert(key).second) {
                    chosen = i;
                    break;
                }
            }
        }
        positions.push_back(chosen);
    }
    return positions;
}

QString withMnemonic(const QString &caption, qsizetype position)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == position)
            text += u'&';
        if (caption.at(i) == u'&')
            text += u'&';
        text += caption.at(i);
    }
    return text;
}

void assignAccessKeys(const QList<QAction *> &level)
{
    std::vector<MenuCaption> captions;
    for (const QAction *action : level)
        captions.push_back({action->text(), action->isSeparator()});
    const std::vector<qsizetype> positions = accessKeyPositions(captions);
    for (qsizetype i = 0; i < level.size(); ++i) {
        QAction *action = level[i];
        if (!action->isSeparator())
            action->setText(withMnemonic(action->text(), positions[static_cast<std::size_t>(i)]));
        if (QMenu *submenu = action->menu())
            assignAccessKeys(submenu->actions());
    }
}
