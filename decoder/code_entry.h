#pragma once

#include <string>

#include "exact_capacitance.h"

struct TVoltageCode;

// Which character of the marking is expected next.
enum class TDecodeStage { dsVoltage, dsFirstDigit, dsSecondDigit, dsExponent, dsDone };

// The marking being entered, one character at a time, strictly in order.
// Each operation has its stage as precondition (asserted); front ends keep it
// by offering only what the current stage accepts.
struct TCodeEntry {
    int Mantissa = 0;             // the two significant digits, 10 to 99
    ExactCapacitance Capacitance; // set by the fourth character, exactly; zero before
    std::string VoltageText;      // e.g. " 10V"
    std::string CodeText;         // the characters chosen since the last clear, at most four
    TDecodeStage Stage = TDecodeStage::dsVoltage;

    // dsVoltage -> dsFirstDigit; CodeText becomes the row's letter.
    void ChooseVoltage(const TVoltageCode &row);
    // dsFirstDigit -> dsSecondDigit; d in 1..9, Mantissa = 10 * d.
    void ChooseFirstDigit(int d);
    // dsSecondDigit -> dsExponent; d in 0..9, Mantissa += d.
    void ChooseSecondDigit(int d);
    // dsExponent -> dsDone; d in 0..9, sets Capacitance.
    void ChooseExponent(int d);
    // Any stage -> dsVoltage. VoltageText is kept: ChooseVoltage replaces it
    // before it is read again.
    void Clear();
};

// A fresh entry that was given the four characters in order, as the menus
// give them. Preconditions as for the operations.
TCodeEntry enteredCode(const TVoltageCode &row, int first, int second, int exponent);
