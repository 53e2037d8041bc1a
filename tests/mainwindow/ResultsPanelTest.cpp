// The results panel: units chosen by magnitude, the three-digit cut, the
// maximum boxes, and boxes left blank for values that are not finite.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "catalogue/DesignState.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/Results.h"
#include "ui/Headless.h"

namespace quenta {
namespace {

// Each test installs fresh headless services and resets the forms and the global results and chip
// design, because ShowResults reads values such as Phase, RippleVoltage and Weight from gResults
// as well as from the operating point it is given.
class ResultsPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scope is held in an optional so that it can begin here and end in TearDown, rather than
    // living for the whole fixture object.
    scope_.emplace(services);
    ResetForms();
    gResults = ElectricalResults{};
    gChip = ChipDesign{};
  }
  void TearDown() override {
    // The forms are reset while the headless services are still installed; the services scope ends
    // last.
    ResetForms();
    scope_.reset();
  }
  static MainForm& f() { return F_QuentaMainForm(); }

  // A plain result set, with the values under test replaced.
  struct Values {
    float current = 1.5f, maxCurrent = 3.25f, esr = 0.05f, esrRes = 0.002f;
    float esl = 1.5e-9f, thermal = 20.0f, srf = 5e6f;
    float power = 0.1125f, maxPower = 2.5f;
  };
  // Each field of Values is copied into its place in the operating point: under at, under model,
  // or on the point itself. Fields not named here keep OperatingPoint's defaults.
  static void show(const Values& v) {
    OperatingPoint op;
    op.at.CurrentAtRise = v.current;
    op.at.MaxCurrent = v.maxCurrent;
    op.at.Esr = v.esr;
    op.EsrAtResonance = v.esrRes;
    op.model.Esl = v.esl;
    op.model.ThermalRes = v.thermal;
    op.model.SelfResonantFrequency = v.srf;
    op.Power = v.power;
    op.MaxPower = v.maxPower;
    ShowResults(op);
  }

  ui::HeadlessServices services;

 private:
  std::optional<ui::ScopedServices> scope_;
};

// A value stays in a unit up to 1000 of it. 0.9999 ohms is cut to "999" mOhms rather than rounded
// up to 1000, and 1000 ohms stays "1000" Ohms. The next unit starts only above 1000, so 2500 ohms
// becomes "2.5" kOhms and 2e6 becomes "2" MOhms.
TEST_F(ResultsPanel, EsrAtTheOperatingFrequencyTakesTheUnitOfItsSize) {
  const struct {
    float ohms;
    const char* shown;
    const char* unit;
  } cases[] = {
      {0.05f, "50", "mOhms"},  {0.9999f, "999", "mOhms"}, {1.0f, "1", "Ohms"},
      {1000.0f, "1000", "Ohms"}, {2500.0f, "2.5", "kOhms"}, {1e6f, "1000", "kOhms"},
      {2e6f, "2", "MOhms"},
  };
  for (const auto& c : cases) {
    Values v;
    v.esr = c.ohms;
    show(v);
    EXPECT_EQ(f().T_FreqSpecs[0].text(), c.shown) << c.ohms;
    EXPECT_EQ(f().Label1[4].caption(), std::string("ESR at Oper. Freq. (") + c.unit + ")")
        << c.ohms;
  }
}

// The same rule holds for hertz. 1001 Hz is shown as 1.001 kHz cut to "1", and 850.5 Hz is cut to
// "850" with no rounding.
TEST_F(ResultsPanel, SelfResonanceTakesTheUnitOfItsSize) {
  const struct {
    float hertz;
    const char* shown;
    const char* unit;
  } cases[] = {
      {1000.0f, "1000", "Hz"}, {1001.0f, "1", "kHz"}, {1e6f, "1000", "kHz"},
      {12.34e6f, "12.3", "MHz"}, {850.5f, "850", "Hz"},
  };
  for (const auto& c : cases) {
    Values v;
    v.srf = c.hertz;
    show(v);
    EXPECT_EQ(f().T_Specs[1].text(), c.shown) << c.hertz;
    EXPECT_EQ(f().L_Specs[0].caption(), std::string("Self-Resonance Freq. (") + c.unit + ")")
        << c.hertz;
  }
}

// The figures are cut toward zero, not rounded. The phase -89.987 becomes "-89.9", the ripple
// 12.345 becomes "12.3", and the shown ripple 24.99 becomes "24.9".
TEST_F(ResultsPanel, WritesEveryBoxCutToThreeDigits) {
  gResults.Phase = -89.987;
  gResults.RippleVoltage = 12.345;
  gResults.RippleVoltageShown = 24.99f;
  gResults.Weight = 1.45;
  show(Values{});
  EXPECT_EQ(f().T_Specs[2].text(), "2");       // milliohms
  EXPECT_EQ(f().T_Specs[3].text(), "1.5");     // nanohenries
  EXPECT_EQ(f().T_Specs[4].text(), "20");
  EXPECT_EQ(f().weight_tb[5].text(), "1.45");
  EXPECT_EQ(f().phase[0].text(), "-89.9");
  EXPECT_EQ(f().T_TempSpecs[0].text(), "1.5");
  EXPECT_EQ(f().T_TempSpecs[1].text(), "0.112");
  EXPECT_EQ(f().T_TempSpecs[3].text(), "3.25");
  EXPECT_EQ(f().T_TempSpecs[4].text(), "2.5");
  EXPECT_EQ(f().T_TempSpecs[5].text(), "12.3");
  EXPECT_EQ(f().T_TempSpecs[6].text(), "24.9");
  // Boxes 3, 4 and 6 are the maximum boxes. They stay white while a maximum current exists.
  for (int i : {3, 4, 6}) EXPECT_EQ(f().T_TempSpecs[i].backColor(), ui::colors::white) << i;
}

// A maximum current of -1 blanks box 3 and colours it red. Boxes 4 and 6 turn grey but keep their
// values. The last call, with defaults, shows that these colours are set again on each call rather
// than left over from the one before.
TEST_F(ResultsPanel, AMaximumCurrentOfMinusOneMeansThereIsNone) {
  Values v;
  v.maxCurrent = -1;
  gResults.RippleVoltageShown = 5;
  show(v);
  EXPECT_EQ(f().T_TempSpecs[3].text(), "");
  EXPECT_EQ(f().T_TempSpecs[3].backColor(), ui::colors::red);
  EXPECT_EQ(f().T_TempSpecs[4].backColor(), ui::colors::lightGrey);
  EXPECT_EQ(f().T_TempSpecs[6].backColor(), ui::colors::lightGrey);
  EXPECT_EQ(f().T_TempSpecs[4].text(), "2.5");
  EXPECT_EQ(f().T_TempSpecs[6].text(), "5");

  show(Values{});
  for (int i : {3, 4, 6}) EXPECT_EQ(f().T_TempSpecs[i].backColor(), ui::colors::white) << i;
}

// A thermal resistance of 0 is finite and is still shown as "0". The current, left at 1.5, shows
// that only the boxes whose values are NaN or infinite are blanked.
TEST_F(ResultsPanel, ValuesThatAreNotFiniteLeaveTheirBoxesBlank) {
  const float inf = std::numeric_limits<float>::infinity();
  Values v;
  v.thermal = 0;
  v.maxPower = inf;
  v.esr = std::numeric_limits<float>::quiet_NaN();
  v.power = v.esr;
  v.maxCurrent = inf;
  v.srf = inf;
  show(v);
  EXPECT_EQ(f().T_TempSpecs[4].text(), "");
  EXPECT_EQ(f().T_FreqSpecs[0].text(), "");
  EXPECT_EQ(f().T_TempSpecs[1].text(), "");
  EXPECT_EQ(f().T_TempSpecs[3].text(), "");
  EXPECT_EQ(f().T_Specs[1].text(), "");
  EXPECT_EQ(f().T_Specs[4].text(), "0");
  EXPECT_EQ(f().T_TempSpecs[0].text(), "1.5");
}

// Clearing drops the unit suffix that ShowResults added to the captions and empties the boxes.
TEST_F(ResultsPanel, ClearingRestoresTheCaptionsWithoutUnits) {
  show(Values{});
  ClearResults();
  EXPECT_EQ(f().Label1[4].caption(), "ESR at Oper. Freq.");
  EXPECT_EQ(f().L_Specs[0].caption(), "Self-Resonance Freq.");
  EXPECT_EQ(f().T_FreqSpecs[0].text(), "");
  EXPECT_EQ(f().T_Specs[0].text(), "");
}

}  // namespace
}  // namespace quenta
