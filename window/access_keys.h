#pragma once

#include <QList>
#include <QString>
#include <vector>

class QAction;

// One level of a menu, in order. A separator takes no key.
struct MenuCaption {
    QString text;
    bool separator = false;
};

// The automatic access keys of one menu level: each item, in order, takes the
// first character of its caption that is A-Z or 0-9 (case-insensitively) and
// that no earlier item holds. The result is that character's index in the
// caption, or -1 when the item gets none.
std::vector<qsizetype> accessKeyPositions(const std::vector<MenuCaption> &level);

// The caption as Qt shows it with the key at `position` underlined: '&' before
// that character, literal ampersands doubled.
QString withMnemonic(const QString &caption, qsizetype position);

// Gives each menu's captions their access keys, one level at a time, down
// through the submenus.
void assignAccessKeys(const QList<QAction *> &level);
