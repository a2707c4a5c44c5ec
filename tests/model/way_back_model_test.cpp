// The way back's small window without any window, beyond its rows in the
// scenario table (tests/scenarios/window.scenarios): what it answers (the
// answers themselves are the core's, tested there), its keys, what it says
// once and how few words it takes.

#include "way_back_model.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<std::string> shown(const WayBackModel &model)
{
    std::vector<std::string> texts;
    for (const AnswerLine &line : model.lines())
        texts.push_back(line.text);
    return texts;
}

// Words are what stands between blanks, so a comma inside a number does not split it: "A 4 7 5,
// 4,70 mikrofarad, 10 volt." counts as eight.
std::size_t words(const std::string &said)
{
    std::istringstream in(said);
    std::size_t count = 0;
    for (std::string word; in >> word;)
        ++count;
    return count;
}

// The whole request arrives as one edit, and the focus is still in the entry line afterwards.
WayBackModel answering(std::string_view request, std::string separator = ",")
{
    WayBackModel model(std::move(separator));
    model.edited(request);
    return model;
}

} // namespace

TEST(WayBackModel, AnswersAsTheUserTypes)
{
    const std::string noMarking = "4,75 uF nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között)";
    const struct {
        const char *request;
        std::vector<std::string> lines;
        std::vector<std::string> markings; // what choosing each line enters
        std::string said;
    } rows[] = {
        {"220 µF 16V", {"C223  Érték: 220,00 uF  16V"}, {"C223"}, "C 2 2 3, 220,00 mikrofarad, 16 volt."},
        {"4,75uF 10V",
         {noMarking, "A475  Érték: 4,70 uF  10V", "A485  Érték: 4,80 uF  10V"},
         {"", "A475", "A485"},
         "Nincs pontos, legközelebbi A 4 7 5, A 4 8 5."},
        // no voltage asked for: the nearest are digits alone, which no one can choose
        {"4,75uF",
         {noMarking, "…475  Érték: 4,70 uF", "…485  Érték: 4,80 uF"},
         {"", "", ""},
         "Nincs pontos, legközelebbi 4 7 5, 4 8 5."},
        {"", {}, {}, ""},
        {"  ", {}, {}, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.request);
        const WayBackModel model = answering(row.request);
        EXPECT_EQ(shown(model), row.lines);
        // An empty marking means that the line cannot be chosen, which is the case for a reason
        // and for digits without a voltage letter.
        std::vector<std::string> markings;
        for (const AnswerLine &line : model.lines())
            markings.push_back(line.marking);
        EXPECT_EQ(markings, row.markings);
        EXPECT_EQ(model.spokenAnswer(), row.said);
        EXPECT_EQ(model.focusedLine(), std::nullopt) << "the focus stays in the entry line";
    }
}

// An unreadable request shows the core's reason; the same request twice
// answers once; the separator follows the locale, in the answer and after a
// change.
TEST(WayBackModel, ReasonsAndTheSeparator)
{
    // The reason takes the place of an answer as the only line. On the clipboard it has the
    // request in front, since there it stands without the entry line.
    WayBackModel model = answering("4,7 zF");
    ASSERT_EQ(model.lines().size(), 1u);
    EXPECT_FALSE(model.lines()[0].text.empty());
    EXPECT_TRUE(model.lines()[0].marking.empty());
    EXPECT_EQ(model.lines()[0].copied, "„4,7 zF”: " + model.lines()[0].text) << "as --encode prints it";
    EXPECT_EQ(model.spokenAnswer(), "Nem érthető, írja így, 4,7 mikrofarad 10 volt.");
    EXPECT_FALSE(model.edited("4,7 zF").changed);

    EXPECT_EQ(shown(answering("4.7uF 10V", ".")), std::vector<std::string>{"A475  Érték: 4.70 uF  10V"});
    model.edited("4,7uF 10V");
    // The change of separator answers the standing request again without an edit: 4,70 becomes
    // 4.70, while the comma the user typed is still read.
    EXPECT_TRUE(model.decimalSeparatorChanged(".").changed);
    EXPECT_EQ(shown(model), std::vector<std::string>{"A475  Érték: 4.70 uF  10V"});
}

TEST(WayBackModel, KeysMoveThroughTheLinesAndChoose)
{
    // This request gives three lines: 0 is the reason, 1 is A475 and 2 is A485.
    WayBackModel model = answering("4,75uF 10V");
    EXPECT_FALSE(model.keyPressed(WayBackKey::up).handled) << "the entry line's own";
    EXPECT_FALSE(model.keyPressed(WayBackKey::home).handled);
    EXPECT_FALSE(model.keyPressed(WayBackKey::copy).handled) << "the entry line copies its own selection";
    EXPECT_EQ(model.keyPressed(WayBackKey::down).focusLine, 0u);
    EXPECT_EQ(model.keyPressed(WayBackKey::down).focusLine, 1u);
    EXPECT_EQ(model.keyPressed(WayBackKey::end).focusLine, 2u);
    EXPECT_EQ(model.keyPressed(WayBackKey::down).focusLine, 2u) << "stays on the last";
    EXPECT_EQ(model.keyPressed(WayBackKey::home).focusLine, 0u);
    // Up from the first line leaves the list for the entry line, which an empty focusedLine stands
    // for.
    const WayBackResponse back = model.keyPressed(WayBackKey::up);
    EXPECT_TRUE(back.focusEntry);
    EXPECT_EQ(model.focusedLine(), std::nullopt);

    // The focus can also be put on a line directly. Enter then closes the window and hands over
    // that line's marking.
    model.focusMoved(1);
    const WayBackResponse chosen = model.keyPressed(WayBackKey::enter);
    EXPECT_TRUE(chosen.close);
    EXPECT_EQ(chosen.chosen, "A475");

    // With no lines there is nowhere for Down to go, so the key is passed on and the focus stays
    // in the entry line.
    WayBackModel none = answering("");
    EXPECT_FALSE(none.keyPressed(WayBackKey::down).handled);
    const WayBackResponse escape = none.keyPressed(WayBackKey::escape);
    EXPECT_TRUE(escape.close);
    EXPECT_EQ(escape.chosen, std::nullopt) << "Escape enters nothing";
}

// A refusal is said once where the focus is, then the part says its own name.
TEST(WayBackModel, RefusalsAndEnterAreSaidWhereTheFocusIs)
{
    // Enter with nothing entered is refused, and the entry line says the refusal in place of its
    // name until the next edit.
    WayBackModel model(",");
    const WayBackResponse empty = model.keyPressed(WayBackKey::enter);
    EXPECT_TRUE(empty.beep);
    EXPECT_EQ(model.spokenName(std::nullopt), empty.announcement);
    model.edited("4");
    EXPECT_EQ(model.spokenName(std::nullopt), wayBackMakeUp::entryAccessibleName());

    // Here Enter is no refusal: the entry line says the answer itself, so it can be heard without
    // leaving the line.
    model.edited("4,7uF 10V");
    const WayBackResponse enter = model.keyPressed(WayBackKey::enter);
    EXPECT_FALSE(enter.beep);
    EXPECT_FALSE(enter.close) << "Enter in the entry line answers, it does not choose";
    EXPECT_EQ(model.spokenName(std::nullopt), "A 4 7 5, 4,70 mikrofarad, 10 volt.");

    // Two kinds of line that cannot be chosen: digits that lack a voltage letter, and a reason
    // that is no marking at all. Each has its own words.
    const struct {
        const char *request;
        std::size_t line;
        std::string said;
    } refused[] = {
        {"4,75uF", 1, "Feszültség nélkül nem választható, írjon feszültséget is."},
        {"4,7 zF", 0, "Ez a sor nem jelölés, válasszon jelölést."},
    };
    for (const auto &row : refused) {
        SCOPED_TRACE(row.request);
        WayBackModel m = answering(row.request);
        // The line is given by its number, without moving the focus there first, and the refusal
        // is then said by that very line.
        const WayBackResponse r = m.chooseLine(row.line);
        EXPECT_TRUE(r.beep);
        EXPECT_FALSE(r.close);
        EXPECT_EQ(r.announcement, row.said);
        EXPECT_EQ(m.spokenName(row.line), row.said);
        // The next key makes the model forget the refusal. In the second row Home leads to the
        // refused line itself, which now says its own name again.
        m.keyPressed(WayBackKey::home);
        EXPECT_EQ(m.spokenName(0), m.lines()[0].spokenName);
    }
}

// Units in words, the markings spelled, a dozen words at most, whatever the
// answer.
TEST(WayBackModel, SaysADozenWordsAtMost)
{
    // The requests cover exact and nearest answers, with and without a voltage, and ones that
    // cannot be read, as each builds its sentence differently.
    for (const char *request : {"4,7uF 10V", "0,1 µF", "990mF e", "990 mF", "4,75uF 10V", "4,75uF", "0,001pF e", "1F E",
                                "4,7 zF", "10 V", "0,1uF e"}) {
        SCOPED_TRACE(request);
        WayBackModel model = answering(request);
        EXPECT_LE(words(model.spokenAnswer()), 12u) << model.spokenAnswer();
        for (std::size_t i = 0; i < model.lines().size(); ++i) {
            EXPECT_LE(words(model.lines()[i].spokenName), 12u) << model.lines()[i].spokenName;
            // The search goes byte by byte, so each of the three bytes of "…" counts on its own.
            EXPECT_EQ(model.lines()[i].spokenName.find_first_of(":()+…"), std::string::npos)
                << "a synthesizer reads it out: " << model.lines()[i].spokenName;
        }
    }
    // The small e is said as "kis e" to tell it from the capital; with the digits apart this comes
    // to nine words.
    EXPECT_EQ(answering("990mF e").lines()[0].spokenName, "kis e 9 9 0, 990,00 millifarad, 2,5 volt");
}
