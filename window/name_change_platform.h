#pragma once

class QWidget;

// Tells a screen reader that the accessible name of `widget` changed, with
// the new name in the event. Qt 6.4's AT-SPI bridge sends a name change with
// the object in place of the name, which Orca cannot speak; the event goes
// out on the bridge's own connection, so that it comes from the object it
// names. False when there is no such connection (accessibility off, another
// platform): the caller then says the name another way. The platform's part
// of the window, one file per platform (name_change_linux.cpp).
bool reportNameChange(QWidget *widget);
