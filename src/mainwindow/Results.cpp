/*
 * Fills and clears the main window's results panel. ClearResults blanks every result box and hides
 * the panel's labels whenever a choice or a typed input replaces the calculated part. ShowResults
 * writes a finished calculation from an OperatingPoint and the shared results record, choosing
 * units by magnitude. ShowCurrentWarnings then recolours the current and ripple cells. ShowResults
 * sets only background colours, so a warning's text colour comes from ShowCurrentWarnings or from
 * the last ClearResults.
 */
#include "mainwindow/Results.h"

#include <string>

#include "catalogue/DesignState.h"
#include "catalogue/NumberHelpers.h"
#include "catalogue/PartNumber.h"

#include "mainwindow/MainForm.h"
#include "mainwindow/UiState.h"
#include "mainwindow/VoltagePanel.h"

namespace quenta {

void ClearResults() {
  MainForm& f = F_QuentaMainForm();
  f.weight_tb[5].setText("");
  f.phase[0].setText("");
  f.T_TempSpecs[0].setText("");
  f.T_TempSpecs[1].setText("");
  f.Label2.setVisible(false);
  f.L_NonStandard.setVisible(false);
  // Cells 3, 2, 4, 5 and 6 are blanked here; cells 0 and 1 were blanked just above, so all seven
  // cells end up empty.
  for (int i : {3, 2, 4, 5, 6}) f.T_TempSpecs[i].setText("");
  // A warning colour goes with its value: a blank box is black on white.
  for (int i = 0; i <= 6; ++i) {
    f.T_TempSpecs[i].setBackColor(ui::colors::white);
    f.T_TempSpecs[i].setForeColor(ui::colors::black);
  }
  for (int i : {0, 2, 3}) f.T_Specs[i].setText("");
  f.T_FreqSpecs[0].setText("");
  f.Label1[4].setCaption("ESR at Oper. Freq.");
  f.T_Specs[4].setText("");
  f.T_Specs[1].setText("");
  f.L_Specs[0].setCaption("Self-Resonance Freq.");
  f.Command4.setEnabled(false);
  f.Command3.setEnabled(false);
  f.Command2.setEnabled(false);
  f.Frame26.setVisible(false);
  ClearVoltagePanel();
  // The flag is read and then reset, so Label3 shows once per invalid combination: the next clear
  // hides it unless another check sets the flag again.
  if (gUiState.InvalidCombination != 0) {
    gUiState.InvalidCombination = 0;
    f.Label3.setVisible(true);
  } else {
    f.Label3.setVisible(false);
  }
}

namespace {

// A number as the panel shows it: cut to three significant digits.
void Show(ui::TextBox& box, double value) { box.setText(RoundSig3Text(value)); }

}  // namespace

void BuildPartNumber() {
  MainForm& f = F_QuentaMainForm();
  f.T_Specs[0].setText(ComposePartNumber(f.CB_Type.text(), f.CB_Case.text()));
}

void ShowResults(const OperatingPoint& op) {
  MainForm& f = F_QuentaMainForm();
  BuildPartNumber();

  // Each figure is narrowed to single precision before any unit is chosen, so the unit limits
  // compare the rounded values.
  const float currentAtRise = ToSingle(op.at.CurrentAtRise);
  const float maxCurrent = ToSingle(op.at.MaxCurrent);
  const float esrOperating = ToSingle(op.at.Esr);
  const float thermalRes = ToSingle(op.model.ThermalRes);
  const float selfResonance = ToSingle(op.model.SelfResonantFrequency);

  // The ESR at the operating frequency in the unit that suits its size.
  const float milliohms = esrOperating * 1000;
  double esrShown = 0;
  const char* esrUnit = "";
  // Worked examples: 0.0042 Ohm gives 4.2 milliohms and shows "4.2" in mOhms; 1.5 Ohm gives 1500
  // milliohms and shows "1.5" in Ohms. Exactly 1000 milliohms already falls into Ohms.
  if (milliohms < 1000) {
    esrShown = milliohms;
    esrUnit = "mOhms";
  } else if (milliohms <= 1000000) {
    esrShown = esrOperating;
    esrUnit = "Ohms";
  } else if (milliohms <= 1000000000) {
    esrShown = esrOperating / 1000;
    esrUnit = "kOhms";
  } else {
    // The widening to double makes the division by a million happen in double precision.
    esrShown = static_cast<double>(esrOperating) / 1000000;
    esrUnit = "MOhms";
  }

  Show(f.weight_tb[5], gResults.Weight);
  Show(f.phase[0], gResults.Phase);

  Show(f.T_TempSpecs[0], currentAtRise);
  Show(f.T_TempSpecs[5], gResults.RippleVoltage);
  Show(f.T_TempSpecs[1], op.Power);
  // The -1 is compared after narrowing, which holds it exactly in single precision.
  if (maxCurrent == -1) {
    f.T_TempSpecs[3].setBackColor(ui::colors::red);
    f.T_TempSpecs[4].setBackColor(ui::colors::lightGrey);
    f.T_TempSpecs[6].setBackColor(ui::colors::lightGrey);
    f.T_TempSpecs[3].setText("");
  } else {
    for (int i : {3, 4, 6}) f.T_TempSpecs[i].setBackColor(ui::colors::white);
    Show(f.T_TempSpecs[3], maxCurrent);
  }
  Show(f.T_TempSpecs[6], gResults.RippleVoltageShown);
  Show(f.T_TempSpecs[4], op.MaxPower);

  Show(f.T_Specs[2], ToSingle(op.EsrAtResonance) * 1000);
  // Henries are scaled by 10^9, the nanohenries that the report's " nH" unit names.
  Show(f.T_Specs[3], static_cast<double>(ToSingle(op.model.Esl)) * 1000000000);
  Show(f.T_FreqSpecs[0], esrShown);
  f.Label1[4].setCaption(std::string("ESR at Oper. Freq. (") + esrUnit + ")");
  Show(f.T_Specs[4], thermalRes);

  // The self-resonant frequency in the unit that suits its size.
  if (selfResonance <= 1000) {
    Show(f.T_Specs[1], selfResonance);
    f.L_Specs[0].setCaption("Self-Resonance Freq. (Hz)");
  } else if (selfResonance <= 1000000) {
    Show(f.T_Specs[1], selfResonance / 1000);
    f.L_Specs[0].setCaption("Self-Resonance Freq. (kHz)");
  } else {
    Show(f.T_Specs[1], static_cast<double>(selfResonance) / 1000000);
    f.L_Specs[0].setCaption("Self-Resonance Freq. (MHz)");
  }
}

void ShowCurrentWarnings(const CurrentWarnings& warnings) {
  MainForm& f = F_QuentaMainForm();
  // Cells 0 and 5 hold the current and the ripple voltage at the chosen rise.
  for (int cell : {0, 5}) {
    ui::TextBox& box = f.T_TempSpecs[cell];
    box.setBackColor(warnings.overLimit ? ui::colors::red : ui::colors::white);
    box.setForeColor(warnings.overLimit ? ui::colors::white : ui::colors::black);
  }
  f.Label2.setVisible(warnings.excessiveVoltage);
}

}  // namespace quenta
