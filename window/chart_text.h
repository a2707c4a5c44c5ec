#pragma once

#include <QString>

// The reference chart in words, for a screen reader: its title, the units,
// the voltage letters with their voltages (from the decoder's table) and the
// three worked examples, in the order the picture shows them.
QString chartText();
