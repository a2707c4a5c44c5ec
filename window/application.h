#pragma once

// Names the application to the toolkit and the desktop: its name, version,
// organisation and desktop entry. Call before the QApplication is made.
void describeApplication();
