/*
 * Checks how a text is cut into characters, words, sentences and lines for a screen reader.
 * Offsets and spans count code points, with the end not included. One test walks from piece to
 * piece and compares them with written lists; the other asks for each offset of texts taken from
 * the window model and checks the rules that hold for any text.
 */
#include "text_units.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "window_model.h"

namespace {

// The pieces of `unit` from the start to the end, each found from the one before.
std::vector<std::string> pieces(std::string_view text, TextUnit unit)
{
    std::vector<std::string> out;
    std::size_t offset = 0;
    const std::size_t count = codePointCount(text);
    while (offset < count) {
        const TextSpan span = unitAt(text, unit, offset);
        EXPECT_EQ(span.start, offset) << "the pieces must tile the text";
        EXPECT_GT(span.end, offset);
        // The expectation above reports an empty span but does not stop the loop, which would then
        // stay at the same offset forever.
        if (span.end <= offset)
            break;
        // the bytes of characters [start, end)
        std::size_t from = 0, to = 0, seen = 0;
        // `seen` is the number of the character that starts at byte i, and the text's end counts
        // as one more start. In "Ér" the starts are bytes 0, 2 and 3, so the span 0 to 1 becomes
        // the bytes 0 to 2. Without the extra step at the end, the last piece would never get its
        // `to`.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                if (seen == span.start)
                    from = i;
                if (seen == span.end)
                    to = i;
                ++seen;
            }
        }
        out.emplace_back(text.substr(from, to - from));
        offset = span.end;
    }
    return out;
}

// What a screen reader reads as one word, one sentence, one line.
TEST(TextUnits, PiecesOfTheWindowsTexts)
{
    struct Case {
        const char *pins;
        std::string text;
        TextUnit unit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a colon and two blanks join the word before; 4,70 is one word",
         "Érték: 4,70 uF  10V",
         TextUnit::word,
         {"Érték: ", "4,70 ", "uF  ", "10V"}},
        {"the code box's marking is one word", "A475", TextUnit::word, {"A475"}},
        {"what precedes the first word is a piece of its own",
         "  kis e, 2,5 volt",
         TextUnit::word,
         {"  ", "kis ", "e, ", "2,5 ", "volt"}},
        {"a hyphen inside a word and a point between digits keep it whole",
         "47-szer 0.5 - x",
         TextUnit::word,
         {"47-szer ", "0.5 - ", "x"}},
        {"an ordinal's point does not end a sentence, a capital after it does",
         "Az 1. karakter a betű. Kész! vége",
         TextUnit::sentence,
         {"Az 1. karakter a betű. ", "Kész! vége"}},
        {"a line's end ends a sentence",
         "Pelvora kód\n1 egyenlő 1 farad",
         TextUnit::sentence,
         {"Pelvora kód\n", "1 egyenlő 1 farad"}},
        {"a line holds its newline", "a\n\nb", TextUnit::line, {"a\n", "\n", "b"}},
        {"characters are code points, not bytes", "Ér", TextUnit::character, {"É", "r"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pins);
        EXPECT_EQ(pieces(c.text, c.unit), c.expected);
    }
}

// Every offset of every unit is answered, in the text or at its end: the
// window's own texts, at the start and with a marking entered.
TEST(TextUnits, EveryOffsetAnswered)
{
    WindowModel model(",");
    // The empty text is included for its one offset, 0, which is also its end.
    std::vector<std::string> texts{""};
    for (const Control control : {Control::valueLine, Control::codeBox, Control::chart})
        texts.push_back(model.accessibleText(control));
    for (const char *typed : {"A", "4", "7", "5"})
        model.typed(typed);
    for (const Control control : {Control::valueLine, Control::codeBox})
        texts.push_back(model.accessibleText(control));
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        const std::size_t count = codePointCount(text);
        for (const TextUnit unit : {TextUnit::character, TextUnit::word, TextUnit::sentence, TextUnit::line}) {
            for (std::size_t offset = 0; offset < count; ++offset) {
                const TextSpan span = unitAt(text, unit, offset);
                EXPECT_LE(span.start, offset);
                EXPECT_LT(offset, span.end);
                EXPECT_LE(span.end, count);
                // The character just before a piece must belong to a piece that ends where this
                // one starts, so neighbours neither overlap nor leave a gap.
                if (span.start > 0) {
                    EXPECT_EQ(unitAt(text, unit, span.start - 1).end, span.start);
                }
            }
            // At the end a word, sentence or line is still the last piece, while a character there
            // is an empty span. Beyond the end each unit gives the empty span at the end.
            const TextSpan atEnd = unitAt(text, unit, count);
            EXPECT_EQ(atEnd.end, count);
            EXPECT_EQ(atEnd.start == count, count == 0 || unit == TextUnit::character);
            EXPECT_EQ(unitAt(text, unit, count + 1), (TextSpan{count, count}));
        }
    }
}

} // namespace
