#include "mainwindow/OperatingInputs.h"

#include <cmath>

#include "catalogue/DesignState.h"
#include "catalogue/NumberHelpers.h"
#include "catalogue/NumberText.h"
#include "mainwindow/Calculate.h"
#include "mainwindow/Commands.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/Results.h"

namespace quenta {

namespace {

constexpr double kLogLowest = 1.698970004;  // log10 of 50 Hz
constexpr double kLogSpan = 6.301029996;    // decades from 50 Hz to 100 MHz
constexpr int kPositions = 500;
constexpr double kLowestKilohertz = 0.05;
constexpr double kHighestKilohertz = 100000;

// A temperature typed into a box: its leading number, rounded down and held
// within the range in floating point, before it becomes a whole number.
int TypedTemperature(const std::string& text, double lowest, double highest) {
  double t = std::floor(LeadingNumber(text));
  if (!(t <= highest)) t = highest;
  if (t < lowest) t = lowest;
  return static_cast<int>(t);
}

double FrequencyInRange(double kilohertz) {
  if (!(kilohertz >= kLowestKilohertz)) return kLowestKilohertz;
  return kilohertz > kHighestKilohertz ? kHighestKilohertz : kilohertz;
}

// Sets a flag for a scope, and puts it back as it was however the scope
// ends.
class ScopedFlag {
 public:
  ScopedFlag(bool& flag, bool value) : flag_(flag), saved_(flag) { flag = value; }
  ~ScopedFlag() { flag_ = saved_; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// Set while a box moves its bar for a text typed into it.
bool gKeepTypedText = false;
// Set while the frequency box, left with the frequency in use, writes it
// back in its own form: a write that changes no value clears nothing, so a
// button pressed to leave the box stays enabled under the press.
bool gFrequencyUnchanged = false;

void Colour(ui::Control& box, TempLevel level) {
  switch (level) {
    case TempLevel::Within:
      box.setBackColor(ui::colors::white);
      box.setForeColor(ui::colors::black);
      break;
    case TempLevel::TooLow:
      box.setBackColor(ui::colors::blue);
      box.setForeColor(ui::colors::white);
      break;
    case TempLevel::TooHigh:
      box.setBackColor(ui::colors::red);
      box.setForeColor(ui::colors::white);
      break;
  }
}

}  // namespace

void MoveBarForTypedText(ui::ScrollBar& bar, int position) {
  // Put back as it was however the move ends, or every later move would
  // leave its box alone.
  const ScopedFlag keep(gKeepTypedText, true);
  bar.setValue(position);
}

bool TypedTextKept() { return gKeepTypedText; }

double FrequencyAtPosition(int position) {
  const double exponent = static_cast<double>(position) / kPositions * kLogSpan + kLogLowest;
  return std::pow(10.0, exponent);
}

int PositionOfFrequency(double kilohertz) {
  return static_cast<int>(
      std::nearbyint((Log10(kilohertz * 1000) - kLogLowest) / kLogSpan * kPositions));
}

std::string FrequencyText(double kilohertz) { return FormatFixed(kilohertz, 3); }

double FrequencyAsLeft(double kilohertz) {
  double held = 0;
  ParseWholeNumber(FrequencyText(FrequencyInRange(kilohertz)), held);
  return held;
}

void HS_Frequency_Change() {
  MainForm& f = F_QuentaMainForm();
  f.T_Frequency.setText(FrequencyText(FrequencyAtPosition(f.HS_Frequency.value()) / 1000));
  double kilohertz = 0;
  if (ParseWholeNumber(f.T_Frequency.text(), kilohertz) == NumberStatus::Ok)
    gSelection.Frequency = kilohertz * 1000;
  Calculate();
}

void T_Frequency_Change() {
  MainForm& f = F_QuentaMainForm();
  // The same rule as the dielectric's own.
  f.LineFreqText.setVisible(VoltageDependentDielectric(gSelection.DielectricIndex));
  if (!gFrequencyUnchanged) ClearResults();
}

void T_Frequency_KeyPress(int& keyAscii) {
  if (keyAscii != ' ' && keyAscii != 'l') return;
  // The key only calculates: typed into the box it would clear the results
  // just shown.
  keyAscii = 0;
  CalculateByKey();
}

void T_Frequency_LostFocus() {
  MainForm& f = F_QuentaMainForm();
  double kilohertz = 0;
  // A text that is not a number gives way to the frequency in use.
  if (ParseWholeNumber(f.T_Frequency.text(), kilohertz) != NumberStatus::Ok ||
      !std::isfinite(kilohertz))
    kilohertz = gSelection.Frequency / 1000;
  kilohertz = FrequencyAsLeft(kilohertz);
  // The bar moves to the nearest position; the box then keeps the value
  // typed. Leaving the box calculates once, at that value.
  {
    const HeldCalculations held;
    const ScopedFlag unchanged(gFrequencyUnchanged,
                               kilohertz == FrequencyAsLeft(gSelection.Frequency / 1000));
    f.HS_Frequency.setValue(PositionOfFrequency(kilohertz));
    f.T_Frequency.setText(FrequencyText(kilohertz));
  }
  Calculate();
}

void HS_TempAmbient_Change() {
  if (TypedTextKept()) return;
  MainForm& f = F_QuentaMainForm();
  f.T_TempAmbient.setText(std::to_string(f.HS_TempAmbient.value() - kAmbientOffset));
}

void T_TempAmbient_Change() {
  MainForm& f = F_QuentaMainForm();
  const std::string text = f.T_TempAmbient.text();
  if (text == "-") return;  // a minus sign typed first
  // Held within the ambient bar's range, -75 to 200 degrees.
  gTemps.TempAmbient =
      static_cast<int16_t>(TypedTemperature(text, -kAmbientOffset, kAmbientHighest));
  {
    // The box keeps what was typed, so that the next key goes on from it
    // ("-0" of "-05" is not written back as "0"): one change, one
    // calculation.
    const HeldCalculations held;
    MoveBarForTypedText(f.HS_TempAmbient, gTemps.TempAmbient + kAmbientOffset);
  }
  Calculate();
}

void T_TempAmbient_LostFocus() { EndTemperatureTyping(); }

void HS_TempRise_Change() {
  if (TypedTextKept()) return;
  MainForm& f = F_QuentaMainForm();
  f.T_TempRise.setText(std::to_string(f.HS_TempRise.value()));
}

void T_TempRise_Change() {
  MainForm& f = F_QuentaMainForm();
  const int rise = TypedTemperature(f.T_TempRise.text(), 0, kRiseLimit);
  gTemps.TempRise = static_cast<int16_t>(rise);
  {
    // The box keeps what was typed ("3," of "3,5" is not written back as
    // "3", nor "-1" of "-12" as "0"): one change, one calculation.
    const HeldCalculations held;
    MoveBarForTypedText(f.HS_TempRise, rise);
  }
  Calculate();
}

void T_TempRise_LostFocus() { EndTemperatureTyping(); }

void EndTemperatureTyping() {
  // The temperatures in use are those calculated already: the writes
  // calculate nothing.
  const HeldCalculations held;
  HS_TempAmbient_Change();
  HS_TempRise_Change();
}

void T_Frequency_GotFocus() { F_QuentaMainForm().T_Frequency.selectAll(); }

void T_TempRise_GotFocus() { F_QuentaMainForm().T_TempRise.selectAll(); }

void TakeTemperaturesFromWindow() {
  const MainForm& f = F_QuentaMainForm();
  gTemps.TempAmbient = static_cast<int16_t>(f.HS_TempAmbient.value() - kAmbientOffset);
  gTemps.TempRise = static_cast<int16_t>(f.HS_TempRise.value());
}

TemperatureCheck CheckWindowTemperatures() {
  const MainForm& f = F_QuentaMainForm();
  return CheckTemperatureLimits(f.HS_TempAmbient.value(), f.HS_TempRise.value());
}

void ShowTemperatureLimits(const TemperatureCheck& check) {
  MainForm& f = F_QuentaMainForm();
  Colour(f.T_TempAmbient, check.ambient);
  Colour(f.T_TempRise, check.rise);
  ui::TextBox& internal = f.T_TempSpecs[2];
  internal.setText(std::to_string(gTemps.InternalTemp));
  Colour(internal, check.internal);
}

}  // namespace quenta
