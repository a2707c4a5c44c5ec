#pragma once

class QIcon;

// Names the application to the toolkit and the desktop: its name, version,
// organisation and desktop entry. Call before the QApplication is made.
void describeApplication();

// The window icon: the icon's drawing (icon.h) at each size a window icon
// offers, each drawn when first asked for. Needs the QGuiApplication.
QIcon applicationIcon();
