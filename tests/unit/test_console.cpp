#include "Console/CONSOLE.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

namespace {

// Runs a piece of dialogue on typed answers and keeps what it wrote.
class Dialogue : public ::testing::Test {
protected:
    void Type(const std::string& answers, bool echo = true)
    {
        input.str(answers);
        input.clear();
        Console::Reset();
        Console::SetEcho(echo);
    }
    void SetUp() override
    {
        oldIn = std::cin.rdbuf(input.rdbuf());
        oldOut = std::cout.rdbuf(output.rdbuf());
    }
    void TearDown() override
    {
        std::cin.rdbuf(oldIn);
        std::cout.rdbuf(oldOut);
        std::cin.clear();
        Console::Reset();
    }
    std::istringstream input;
    std::ostringstream output;
    std::streambuf* oldIn = nullptr;
    std::streambuf* oldOut = nullptr;
};

TEST(ConsoleTokens, NumbersAreWholeFiniteDecimalTokens)
{
    struct Case { const char* token; bool ok; double value; };
    const Case cases[] = {
        {"25", true, 25.0},     {"-3.5", true, -3.5},   {"+0.25", true, 0.25},
        {"1e3", true, 1000.0},  {".5", true, 0.5},      {"2.", true, 2.0},
        {"abc", false, 0},      {"1,5", false, 0},      {"2x", false, 0},
        {"nan", false, 0},      {"inf", false, 0},      {"-inf", false, 0},
        {"1e999", false, 0},    {"0x10", false, 0},     {"+-1", false, 0},
        {"+", false, 0},        {"-", false, 0},        {"1e", false, 0},
    };
    for (const Case& c : cases) {
        double v = -99.0;
        EXPECT_EQ(Console::IsNumber(c.token, &v), c.ok) << c.token;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.token;
        }
    }
}

TEST(ConsoleTokens, IntegersAreWholeNumbersWithinRange)
{
    int v = 0;
    EXPECT_TRUE(Console::IsInteger("7", &v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(Console::IsInteger("-1", &v));
    EXPECT_EQ(v, -1);
    EXPECT_FALSE(Console::IsInteger("1.5", &v));
    EXPECT_FALSE(Console::IsInteger("99999999999", &v));
    EXPECT_FALSE(Console::IsInteger("x", &v));
}

TEST_F(Dialogue, NonNumberIsRefusedAndTheQuestionAskedAgain)
{
    Type("abc\n25\n");
    double t = Console::AskNumber(1, "T = ");
    EXPECT_EQ(t, 25.0);
    EXPECT_EQ(output.str(), "\nT = abc\nERROR: \"abc\" is not a number\nT = 25\n");
}

TEST_F(Dialogue, AnswersMayShareALineAndARefusalDropsTheRestOfIt)
{
    Type("1 2x 3\n4\n");
    EXPECT_EQ(Console::AskNumber(0, "a = "), 1.0);
    EXPECT_EQ(Console::AskNumber(0, "b = "), 4.0);
    EXPECT_EQ(output.str(), "a = 1 2x 3\nb = \nERROR: \"2x\" is not a number\nb = 4\n");
}

// Editors save a file of answers with a UTF-8 byte-order mark: it is dropped at the start
// of input, from the answer and its echo, and nowhere else. Bytes that do not print are
// shown in a refusal, so an answer that looks right on the screen is refused visibly.
TEST_F(Dialogue, ByteOrderMarkIsDroppedAndBytesThatDoNotPrintAreShown)
{
    Type("\xEF\xBB\xBF" "3 -1\xC2\xA0\n\xEF\xBB\xBF" "4\n2\x01\n5\n");
    EXPECT_EQ(Console::AskInteger(1, "n = "), 3);
    EXPECT_EQ(Console::AskNumber(1, "T = "), 5.0);
    EXPECT_EQ(output.str(), "\nn = 3 -1\xC2\xA0\n\nT = \nERROR: \"-1\\xC2\\xA0\" is not a number\nT = \xEF\xBB\xBF" "4\n"
                            "ERROR: \"\\xEF\\xBB\\xBF" "4\" is not a number\nT = 2\x01\n"
                            "ERROR: \"2\\x01\" is not a number\nT = 5\n");
    // Each new input starts anew: its mark is dropped too.
    Type("\xEF\xBB\xBF" "7\n");
    output.str("");
    EXPECT_EQ(Console::AskInteger(0, "n = "), 7);
    EXPECT_EQ(output.str(), "n = 7\n");
}

// A menu number outside the menu is refused by name, in one wording for every menu, and
// the prompt asked again after a blank line.
TEST_F(Dialogue, MenuRefusalsNameTheNumberAndTheChoices)
{
    const int least = std::numeric_limits<int>::min();
    struct Case { int number, low, high; const char* text; };
    const Case ranges[] = {
        {5, 0, 1, "ERROR: \"5\" is not one of the choices 0 or 1"},
        {-1, 1, 2, "ERROR: \"-1\" is not one of the choices 1 or 2"},
        {7, 1, 4, "ERROR: \"7\" is not one of the choices 1 to 4"},
        {7, least, 3, "ERROR: \"7\" is not one of the choices: at most 3"},
    };
    for (const Case& c : ranges) EXPECT_EQ(Console::NotAChoice(c.number, c.low, c.high), c.text);
    EXPECT_EQ(Console::NotAChoice(2, std::vector<int>{4, 1}), "ERROR: \"2\" is not one of the choices 1 or 4");
    EXPECT_EQ(Console::NotAChoice(2, std::vector<int>{1, 3, 4}), "ERROR: \"2\" is not one of the choices 1, 3 or 4");
    EXPECT_EQ(Console::NotAChoice(9, std::vector<int>{3, 1, 2}), "ERROR: \"9\" is not one of the choices 1 to 3");
    EXPECT_EQ(Console::NotAChoice(2, std::vector<int>{1}), "ERROR: \"2\" is not one of the choices: only 1");

    Type("5\n-2 1\n");
    EXPECT_EQ(Console::AskChoice(2, "choose number: ", 0, 1, "\t"), 1);
    EXPECT_EQ(output.str(), "\n\nchoose number: 5\n\n\tERROR: \"5\" is not one of the choices 0 or 1\n\n"
                            "choose number: -2 1\n\n\tERROR: \"-2\" is not one of the choices 0 or 1\n\nchoose number: ");
    // A menu whose every number up to its last means something takes 0 and below.
    Type("4\n-5\n");
    output.str("");
    EXPECT_EQ(Console::AskChoice(0, "n: ", least, 3), -5);
    EXPECT_EQ(output.str(), "n: 4\n\nERROR: \"4\" is not one of the choices: at most 3\n\nn: -5\n");
}

TEST_F(Dialogue, NoEchoAtATerminal)
{
    Type("5\n", false);
    EXPECT_EQ(Console::AskInteger(2, "choose number: "), 5);
    EXPECT_EQ(output.str(), "\n\nchoose number: ");
}

TEST_F(Dialogue, YesNoTakesTheTwoLettersInEitherCaseAndNothingElse)
{
    Type("yes\nx\nY\n");
    EXPECT_EQ(Console::AskYesNo(2, "Q (y/n) : ", 1, "Please answer"), 'y');
    EXPECT_EQ(output.str(), "\n\nQ (y/n) : yes\n\nPlease answer\n\nQ (y/n) : x\n\nPlease answer\n\nQ (y/n) : Y\n");
    struct Case { const char* token; bool ok; char answer; };
    const Case cases[] = {{"y", true, 'y'}, {"Y", true, 'y'}, {"n", true, 'n'}, {"N", true, 'n'},
                          {"yes", false, 0}, {"no", false, 0}, {"", false, 0}, {"1", false, 0}, {"j", false, 0}};
    for (const Case& c : cases) {
        char answer = '\0';
        EXPECT_EQ(Console::IsYesNo(c.token, &answer), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(answer, c.answer) << c.token;
        }
    }
}

TEST_F(Dialogue, AnEmptyLineTakesTheDefaultThePromptNames)
{
    const std::string prompt = "fraction (default=0.5) = ";
    // An empty line (also one of blanks) gives the default; a typed value or one on the
    // same line as earlier answers wins; a refused token leaves the default open.
    Type("\n  \n0.3 0.7\nabc\n\n");
    EXPECT_EQ(Console::AskNumber(1, prompt), 0.5);
    EXPECT_EQ(Console::AskNumber(1, prompt), 0.5);
    EXPECT_EQ(Console::AskNumber(1, prompt), 0.3);
    EXPECT_EQ(Console::AskNumber(1, prompt), 0.7);
    EXPECT_EQ(Console::AskNumber(1, prompt), 0.5);
    Type("\n");
    EXPECT_EQ(Console::AskNumber(1, "\tNew Precision (default is 1e-12) = "), 1e-12);
    // A prompt without a default skips empty lines, as before.
    Type("\n\n4\n");
    EXPECT_EQ(Console::AskNumber(1, "T = "), 4.0);
}

TEST_F(Dialogue, EndOfInputEndsTheRunWithStatusOneAndTheClosingLines)
{
    Type("1\n");
    int asked = 0;
    int rc = Console::Run(
        "Test",
        [&] {
            for (;;) {  // a dialogue that would ask forever
                Console::AskNumber(1, "x = ");
                ++asked;
            }
        },
        [] { Console::Item(2) << "End of program"; });
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(output.str(), "\nx = 1\n\nx = \n\nEnd of program");
}

TEST_F(Dialogue, CompleteDialogueReturnsZeroWithoutClosingTwice)
{
    Type("y\n");
    int closings = 0;
    int rc = Console::Run(
        "Test", [] { Console::AskYesNo(0, "? ", 1, "again"); }, [&] { ++closings; });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(closings, 0);
}

TEST_F(Dialogue, RangeWarningOnlyOutsideTheRange)
{
    Type("");
    const Console::Range water{0.0, 1000.0, 1000.0};
    EXPECT_FALSE(Console::Range_Warning(1, water, 298.15, 0.1));
    EXPECT_FALSE(Console::Range_Warning(1, water, 273.15, 1000.0));  // bounds are inside
    EXPECT_EQ(output.str(), "");
    EXPECT_TRUE(Console::Range_Warning(1, water, 298.15, 1500.0));
    EXPECT_EQ(output.str(), "\nWarning: outside the range of the equation (0 to 1000 \xB0" "C, up to 1000 MPa)");
    output.str("");
    const Console::Range noPressure{-56.558, 1100.0, 0.0};
    EXPECT_TRUE(Console::Outside(noPressure, 200.0, 1.0));
    EXPECT_FALSE(Console::Outside(noPressure, 300.0, 1e6));
    EXPECT_TRUE(Console::Range_Warning(1, noPressure, 100.0, 1.0));
    EXPECT_EQ(output.str(), "\nWarning: outside the range of the equation (-56.558 to 1100 \xB0" "C)");
    output.str("");
    const Console::Range highPressure{100.0, 1000.0, 1000.0, 200.0};
    EXPECT_FALSE(Console::Outside(highPressure, 773.15, 200.0));
    EXPECT_TRUE(Console::Range_Warning(1, highPressure, 773.15, 150.0));
    EXPECT_EQ(output.str(), "\nWarning: outside the range of the equation (100 to 1000 \xB0" "C, 200 to 1000 MPa)");
}

}  // namespace
