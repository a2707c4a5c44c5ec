#include "chart_content.h"

#include "hungarian.h"
#include "marking_tables.h"

std::string chartDescription()
{
    std::string text(Chart.title);
    text += ". Mértékegységek: ";
    for (std::size_t i = 0; i < Chart.units.size(); ++i) {
        if (i > 0)
            text += "; ";
        text += std::string(Chart.units[i].left) + " = " + std::string(Chart.units[i].right);
    }
    text += ". Az 1. karakter a feszültség betűje: ";
    for (std::size_t i = 0; i < VoltageCodes.size(); ++i) {
        const TVoltageCode &row = VoltageCodes[i];
        if (i > 0)
            text += ", ";
        // the two e rows differ only in case, which is not heard
        text += row.letter == 'e'   ? std::string("kis e")
                : row.letter == 'E' ? std::string("nagy E")
                                    : std::string(1, row.letter);
        text += ' ';
        text += trimmedAscii(row.voltageText);
    }
    text += ". Példák:";
    for (const ChartExample &example : Chart.examples) {
        // the gap the drawing leaves after "*" is not heard
        std::string product(example.product);
        if (const std::size_t star = product.find("* "); star != std::string::npos)
            product.erase(star + 1, 1);
        text += ' ';
        text += std::string(example.code) + ": " + product + ' ' + withArticle(std::string(example.power) + '.') +
                " hatványon, " + std::string(example.value) + '.';
    }
    return text;
}
