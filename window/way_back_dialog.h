#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "way_back_model.h"

class QLabel;
class QLineEdit;
class QListWidget;

// "Visszafelé…": the small window that finds the marking for a capacitance
// and a voltage, a view of WayBackModel. The answer follows the entry line as
// the user types; a chosen marking is the main window's to enter once the
// dialog has closed.
class WayBackDialog : public QDialog {
    Q_OBJECT

public:
    WayBackDialog(const std::string &decimalSeparator, QWidget *parent);
    ~WayBackDialog() override;

    // the marking chosen; none when the dialog was closed without one
    const std::optional<std::string> &chosen() const { return choice; }
    void decimalSeparatorChanged(const std::string &decimalSeparator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void respond(const WayBackResponse &response);
    void showLines();
    void showSpokenNames();
    void focusChanged(QWidget *now);
    // the focused part spoken again with what it says now
    void speakFocusedAgain();

    WayBackModel model;
    QLabel *label = nullptr;
    QLineEdit *entry = nullptr;
    QListWidget *lines = nullptr;
    std::optional<std::string> choice;
};
