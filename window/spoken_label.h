#pragma once

class QLabel;

// Makes `label` a read-only status display for assistive technology (role
// StatusBar; a screen reader's "read the status bar" finds it). Call before
// anything asks for its accessible interface.
void makeSpokenLabel(QLabel *label);

// Has a screen reader speak the focused `label` again after its name changed.
// Orca 43 speaks focus changes, not name changes (it drops them for labels,
// and Qt 6.4 sends the object where the new name belongs), and a focus event
// for the object it already has in focus is ignored: so the label gets a new
// accessible object, which then takes the focus.
void speakAgain(QLabel *label);
