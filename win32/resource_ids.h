#pragma once

// Ids shared by the resource script and the code. #define, not enum: the
// resource compiler reads this file too.

// resources
#define IDR_CHART 201    // the chart at 96 dpi, its pixels as a bitmap
#define IDR_CHART_2X 202 // the same chart at twice the size, from 144 dpi

// controls, named as on Linux in comments: IDC_FIRST_CONTROL and on, in the
// make-up's painting order (makeUp::controls)
#define IDC_FIRST_CONTROL 101
#define IDC_VALUE_LINE 101 // Label1
#define IDC_BADGE 102      // Kep
#define IDC_CODE_BOX 103   // Label4
#define IDC_CHART 104      // Image1
#define IDC_CREDIT 105     // Label2

// the way back's small window
#define IDC_WAY_BACK_LABEL 111
#define IDC_WAY_BACK_ENTRY 112
#define IDC_WAY_BACK_LINES 113

// menu items: one block of IDM_MENU_STRIDE per menu, in bar order, each item
// its index in its menu added (separators count)
#define IDM_MENU_ITEMS 1000
#define IDM_MENU_STRIDE 100
#define IDM_CLEAR 1000        // rls2, MENÜ's first item
#define IDM_VOLTAGE 1100      // k1ke .. k1H: + row index 0..8
#define IDM_FIRST_DIGIT 1200  // k21 .. k29: + digit - 1
#define IDM_SECOND_DIGIT 1300 // k30 .. k39: + digit
#define IDM_EXPONENT 1400     // k40 .. k49: + digit
