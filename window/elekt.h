#pragma once

#include <QMainWindow>
#include <vector>

#include "code_entry.h"

class ChartView;
class QAction;
class QLabel;
class QMenu;
class SeparatorWatch;

// The program's one window: the value line, the capacitor badge with its code
// box, the reference chart and the credit line under five menus. It owns the
// one code entry; each menu's items share one handler.
class TELEKT : public QMainWindow {
    Q_OBJECT

public:
    explicit TELEKT(QWidget *parent = nullptr);

    const TCodeEntry &codeEntry() const { return entry; }
    SeparatorWatch *separatorWatch() const { return separator; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void createMenus();
    QMenu *addCharacterMenu(const QString &name, const QString &caption);
    void FormCreate();
    void updateActions();
    void showCode();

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

    QMenu *ka1 = nullptr;
    QMenu *ka2 = nullptr;
    QMenu *ka3 = nullptr;
    QMenu *ka4 = nullptr;
    // the items of ka1 .. ka4, in table order
    std::vector<QAction *> voltageItems, firstDigitItems, secondDigitItems, exponentItems;
};
