#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "window_model.h"

class ChartView;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class ReadableLabel;
class SeparatorWatch;

// The program's one window, a view of the window model: the value line, the
// capacitor badge with its code box, the reference chart and the credit line
// under five menus, all built from what the model says. Menu items, keys,
// paste and copy go to the model; its response is shown, and the focus goes
// where it says, so that a screen reader speaks what changed.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    SeparatorWatch *separatorWatch() const { return separatorSource; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void createControls();
    void createMenus();
    QMenu *addMenu(MenuId id);
    void showFirstState();
    void updateActions();
    // `focusTo`: where the focus goes after the change, whose name then says
    // it; neither that control nor the one the focus leaves has it read out
    void showTexts(std::optional<Control> focusTo = std::nullopt);
    void showSpokenNames();

    // shows what the model did; false when the event was not the window's
    // `inPlace`: an announcement is said without a focus event (speakAgainInPlace),
    // after a paste or a key the screen reader did not hear
    bool respond(const Response &response, bool inPlace = false);
    void itemChosen(MenuId menu, const QAction *item);
    // the window's keys, copy and paste; false for a key that is not the
    // window's, which its target then handles
    bool keyPressed(QKeyEvent *event, QWidget *target);
    // Left and Right in an open menu of the bar
    bool menuArrowPressed(QObject *menu, QKeyEvent *event);
    bool middleClickPasted(QMouseEvent *event);
    QWidget *widget(Control control) const;
    std::optional<Control> controlOf(const QWidget *focused) const;
    void focusLater(QWidget *changed, bool inPlace = false);
    void focusChanged();
    void showContextMenu(QWidget *control);
    void openFromKeyboard(QMenu *menu);
    void openWayBack();
    // the way back's choice, entered once the window is active again
    void enterChosen();

    SeparatorWatch *separatorSource = nullptr;
    WindowModel model;

    ReadableLabel *valueLine = nullptr;
    QLabel *badge = nullptr;
    ReadableLabel *codeBox = nullptr;
    ChartView *chart = nullptr;
    QLabel *credit = nullptr;
    std::array<QMenu *, 4> characterMenus{};
    std::vector<std::pair<MenuId, QMenu *>> barMenus;
    std::vector<std::pair<Control, QWidget *>> shownControls;
    QWidget *pendingFocus = nullptr;
    bool pendingInPlace = false; // said again without a focus event, if it stays
    QMenu *contextMenu = nullptr;
    QPointer<QWidget> contextTarget;          // the control the context menu is for
    bool contextChosen = false;               // an item of the context menu was chosen as it closed
    std::optional<std::string> chosenMarking; // the way back's, until it is entered
};
