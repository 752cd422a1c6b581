// Dialogue pieces of the aqueous salt-solution programs.
#include "Tavins/Frames/AQUEOUS.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Globals/NUMDEF.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Aqueous;

// Keeps the salt records as they were.
class AqueousPieces : public ::testing::Test {
protected:
    void SetUp() override { saved_ = NaCl; }
    void TearDown() override { NaCl = saved_; }

private:
    Salt saved_;
};

TEST_F(AqueousPieces, SalinityInEitherUnitFillsBothFieldsOfTheRecord)
{
    {
        Dialogue d("10\n");
        Ask_Salinity(Mass_Percent, NaCl, "\tNaCl = ");
        EXPECT_EQ(d.Text(), "\tNaCl = 10\n");
    }
    EXPECT_EQ(NaCl.Weight, 10.0);
    EXPECT_NEAR(NaCl.Molality, 1000.0 * 10.0 / (90.0 * NaCl.Mole_Weight), 1e-12);   // 1.9012
    {
        Dialogue d("2\n");
        Ask_Salinity(Molality, NaCl, "\tmass% NaCl = ", "\tm(NaCl) = ");
        EXPECT_EQ(d.Text(), "\tm(NaCl) = 2\n");
    }
    EXPECT_EQ(NaCl.Molality, 2.0);
    EXPECT_NEAR(NaCl.Weight, 100.0 * 2.0 * NaCl.Mole_Weight / (1000.0 + 2.0 * NaCl.Mole_Weight), 1e-12);
    {
        NaCl.Weight = NaCl.Molality = 0.0;
        Dialogue d("");
        Ask_Salinity(3, NaCl, "\tNaCl = ");   // no unit chosen: nothing asked
        EXPECT_EQ(d.Text(), "");
    }
    EXPECT_EQ(NaCl.Weight, 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
}

TEST_F(AqueousPieces, ImpossibleSalinitiesAreAskedAgain)
{
    Dialogue d("-1\n100\n25\n");
    Ask_Salinity(Mass_Percent, NaCl, "\tNaCl = ");
    EXPECT_EQ(d.Text(),
              "\tNaCl = -1\n\n\tERROR: a salinity cannot be negative"
              "\n\tNaCl = 100\n\n\tERROR: a salt makes less than 100 mass% of a solution"
              "\n\tNaCl = 25\n");
    EXPECT_EQ(NaCl.Weight, 25.0);
}

// A number that names no item of a menu is refused on either side of the list, and
// the question asked again: it is never taken as a system, unit or field without results.
TEST(AqueousMenus, NumbersOutsideAListAreRefused)
{
    const std::string prompt = "\n\t\t\t\t\t\t\tchoose number: ";
    {
        Dialogue d("3\n0\n-1\n2\n");
        EXPECT_EQ(Fluid_System(1, {"\t(1)  H2O-NaCl", "\t(2)  H2O-KCl"}), 2);
        const auto refused = [](const char* n) {
            return std::string("\nERROR: \"") + n + "\" is not one of the choices 1 or 2\n";
        };
        EXPECT_EQ(d.Text(), "\nFluid system:\n\n\t(1)  H2O-NaCl\n\t(2)  H2O-KCl\n" + prompt + "3\n" + refused("3") +
                                prompt + "0\n" + refused("0") + prompt + "-1\n" + refused("-1") + prompt + "2\n");
    }
    {
        Dialogue d("0\n3\n2\n");
        EXPECT_EQ(Salinity_Unit(), Molality);
        EXPECT_EQ(d.Text(), "\nSalinities are introduced as: \n\n\t(1) Mass percentages"
                            "\n\t(2) Molality (mol salt / kg H2O)\n" +
                                prompt + "0\n\nERROR: \"0\" is not one of the choices 1 or 2\n" + prompt +
                                "3\n\nERROR: \"3\" is not one of the choices 1 or 2\n" + prompt + "2\n");
    }
    {
        // The fields of H2O-KCl: ice and sylvite, numbered 1 and 4.
        Dialogue d("2\n10\n4\n");
        EXPECT_EQ(Console::AskChoice(2, Menu_Prompt, std::vector<int>{Ice, Sylvite}), Sylvite);
        EXPECT_EQ(d.Text(), "\n" + prompt + "2\n\nERROR: \"2\" is not one of the choices 1 or 4\n" + prompt +
                                "10\n\nERROR: \"10\" is not one of the choices 1 or 4\n" + prompt + "4\n");
    }
}

// Below the homogenisation temperature the inclusion holds liquid and vapour: no point
// of its isochore lies there, down to absolute zero; the homogenisation point itself is one.
TEST(AqueousMenus, IsochoreTemperatureBelowHomogenisationIsRefused)
{
    const double Th = 200.0 + 273.15;
    Dialogue d("150\n1e-300\n-300\n200\n");
    EXPECT_EQ(Ask_Isochore_Temperature(2, "\tT = ", Th), Th);
    const std::string refused = "\n\tERROR: Temperature must be higher than total homogenisation\n";
    EXPECT_EQ(d.Text(), "\n\n\tT = 150\n" + refused + "\n\tT = 1e-300\n" + refused + "\n\tT = -300\n" + refused +
                            "\n\tT = 200\n");
}

TEST(AqueousMenus, MeltingTemperatureIsTypedInCelsiusWithTheDegreeByte)
{
    Dialogue d("-21.2\n");
    EXPECT_DOUBLE_EQ(Ask_Melting_Temperature(Hydrohalite), 273.15 - 21.2);
    EXPECT_EQ(d.Text(), "\tTm(hydrohalite) in \xB0" "C = -21.2\n");
    EXPECT_EQ(d.Text().find('\xC2'), std::string::npos);
}

TEST(AqueousLines, ResultLinesAndStabilityLimits)
{
    const std::vector<Limit_Text> limits = {{1, 0, "-21.2 to 0 \xB0" "C", {-21.2, 0.0}},
                                            {2, 4, "-10.7 to 770 \xB0" "C", {-10.7, 770.0}}};
    Dialogue d("");
    Salinity_Line(1, "Hall et al. (1987)\tNaCl: ", 13.9505, 2.77405);
    Temperature_Line(1, "\tTm(ice) = ", 266.532);
    Stability_Limits("\tStability limits: ", limits, 1, 3);   // any field of system 1
    Stability_Limits("\tStability limits: ", limits, 2, 1);   // no text: the label alone
    Stability_Limits("\tStability limits: ", limits, 2, 4);
    EXPECT_EQ(d.Text(),
              "\nHall et al. (1987)\tNaCl: 13.9505 mass% (2.77405 molality)"
              "\n\tTm(ice) = -6.618 \xB0" "C (266.532 K)"
              "\n\n\tStability limits: -21.2 to 0 \xB0" "C"
              "\n\n\tStability limits: "
              "\n\n\tStability limits: -10.7 to 770 \xB0" "C");
}

// Results outside a correlation's field are named as such, never printed as numbers.
TEST(AqueousLines, ResultsOutsideTheFieldGiveTheErrorLines)
{
    Dialogue d("");
    Salinity_Result(1, "\t", "", 7.86, " mass% NaCl (", 1.45);
    Salinity_Result(1, "\t", "", 0.0, " mass% NaCl (", 0.0);
    Salinity_Result(1, "Hall et al. (1987)\t", "NaCl: ", -3.4, " mass% (", 0.0);
    Temperature_Result(1, "\t", "Tm(ice) = ", 268.15);
    Temperature_Result(1, "Sterner et al. (1988)\t", "Tm(hydrohalite) = ", 0.0);
    EXPECT_EQ(d.Text(),
              "\n\t7.86 mass% NaCl (1.45 molality)"
              "\n\t0 mass% NaCl (0 molality)"
              "\nHall et al. (1987)\tError Calculation, temperature does not fit in chosen field"
              "\n\tTm(ice) = -5 \xB0" "C (268.15 K)"
              "\nSterner et al. (1988)\tError Calculation, salinity does not fit in chosen field");
}

// A melting temperature outside the field a program prints, or at or below absolute
// zero, gives the error line in both directions, whatever the correlation returned.
TEST(AqueousLines, MeltingTemperaturesOutsideTheStabilityLimits)
{
    const std::vector<Limit_Text> limits = {{1, 0, "-21.2 to 0 \xB0" "C", {-21.2, 0.0}}};
    struct Case {
        double TC;
        bool fits;
    };
    // The ends as typed (-21.2 + 273.15 is not exact in binary), inside, beyond each end,
    // and absolute zero under a span without a lower end.
    for (const Case& c : {Case{-21.2, true}, Case{0.0, true}, Case{-10.0, true}, Case{-21.21, false},
                          Case{0.01, false}, Case{-30.0, false}, Case{-300.0, false}})
        EXPECT_EQ(Fits(limits, 1, Ice, c.TC + 273.15), c.fits) << c.TC;
    EXPECT_FALSE(Fits(limits, 2, Ice, 263.15));              // no limits for that system
    EXPECT_FALSE(Fits(Span{-273.15, 500.0}, 0.0));            // no liquid at absolute zero
    EXPECT_TRUE(Fits(Span{-273.15, 500.0}, 1.0));

    Dialogue d("");
    Salinity_Result(1, "Bodnar (1993)\t\t", "NaCl: ", 28.2, " mass% (", 6.7, false);
    Salinity_Result(1, "\t", "", 242.568, " mass% KCl (", -22.8);   // beyond 100 mass%
    Salinity_Result(1, "\t", "", 10.0, " mass% KCl (", -1.0);       // a negative molality
    Temperature_Result(1, "Hall et al. (1987)\t", "Tm(ice) = ", 211.803, false);
    EXPECT_EQ(d.Text(),
              "\nBodnar (1993)\t\tError Calculation, temperature does not fit in chosen field"
              "\n\tError Calculation, temperature does not fit in chosen field"
              "\n\tError Calculation, temperature does not fit in chosen field"
              "\nHall et al. (1987)\tError Calculation, salinity does not fit in chosen field");
}

void AskOneTemperature() { Ask_Melting_Temperature(Ice); }

TEST(AqueousClosing, EndOfInputGivesTheClosingLinesAndStatusOne)
{
    const std::string rule(79, '_');
    {
        Dialogue d("");
        EXPECT_EQ(Aqueous::Run("test", Ending{3, true}, AskOneTemperature), 1);
        EXPECT_EQ(d.Text(), "\tTm(ice) in \xB0" "C = \n\n\n" + rule + "\nEnd of program\n");
    }
    {
        Dialogue d("");
        Closing(Ending{2, false});
        EXPECT_EQ(d.Text(), "\n\n" + rule + "\nEnd of program");
    }
}

}  // namespace
