#pragma once

#include <QMainWindow>
#include <vector>

#include "code_entry.h"

class ChartView;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class SeparatorWatch;

// The program's one window: the value line, the capacitor badge with its code
// box, the reference chart and the credit line under five menus. It owns the
// one code entry; each menu's items share one handler. Typing, Backspace,
// Escape and paste are shortcuts into the same menu items (trigger()), so
// they run the same handlers; after each change the focus goes to the
// control that changed, so that a screen reader speaks it.
class TELEKT : public QMainWindow {
    Q_OBJECT

public:
    explicit TELEKT(QWidget *parent = nullptr);

    const TCodeEntry &codeEntry() const { return entry; }
    SeparatorWatch *separatorWatch() const { return separator; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void createControls();
    void createMenus();
    QMenu *addMenuToBar(const QString &name, const QString &caption);
    void FormCreate();
    void updateActions();
    void showCodeAndNames();

    // the character keys, Backspace, Escape, copy and paste; false for a key
    // that is not the window's, which its target then handles
    bool enterKey(QKeyEvent *event, QWidget *target);
    QAction *itemForTyped(QChar typed) const;
    void replay(const QString &characters);
    void takeBack();
    void paste(const QString &text);
    void copyResult();
    bool middleClickPasted(QMouseEvent *event);
    bool pickedInStage(const std::vector<QAction *> &items, const QAction *sender, TDecodeStage stage, int &index);
    void characterChosen(QWidget *changed);
    void focusLater(QWidget *changed);
    void focusChanged();

    void Sav1Click(QAction *sender);
    void Sav2Click(QAction *sender);
    void Sav3Click(QAction *sender);
    void Sav4Click(QAction *sender);
    void ClearClick();
    void ExitClick();

    TCodeEntry entry;
    SeparatorWatch *separator = nullptr;

    QLabel *Label1 = nullptr;
    QLabel *Kep = nullptr;
    QLabel *Label4 = nullptr;
    ChartView *Image1 = nullptr;
    QLabel *Label2 = nullptr;

    QAction *clearItem = nullptr;
    QWidget *pendingFocus = nullptr;
    bool replaying = false;
    QMenu *ka1 = nullptr;
    QMenu *ka2 = nullptr;
    QMenu *ka3 = nullptr;
    QMenu *ka4 = nullptr;
    // the items of ka1 .. ka4, in table order
    std::vector<QAction *> voltageItems, firstDigitItems, secondDigitItems, exponentItems;
};
