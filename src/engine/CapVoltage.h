// Capacitance change against applied DC voltage.
#pragma once

#include <string>
#include <vector>

namespace quenta {

// The rated voltage of the capacitance-change curve by voltage index, for
// the indices 1 to `lastIndex`; any other index leaves it as it was.
void SetCurveVoltMax(int voltageIndex, int lastIndex);

// The number of steps of the capacitance-change curve.
constexpr int kCapVoltageSteps = 500;

// The curve's steps, indices 1 to 500 (index 0 stays 0): 500 evenly spaced
// voltages from CurveVoltMax / 500 up to CurveVoltMax, the change of
// capacitance at each (percent, never above 0) from the fit the design
// flags and the rated voltage choose, and the capacitance left in the unit
// whose letter the main window shows beside the capacitance ("p", "n" or
// "µ"; in MIL-PRF-123 entry the unit of CapacitanceText). In a unit that is
// not known the capacitance left is 0 at every step: it is not known, and
// nothing of an earlier part stands in for it. `cut` is the first step
// whose field in the dielectric passes its limit (0 for none), `lastField`
// the field at the last step.
struct CapVoltageSteps {
  std::vector<double> volts;
  std::vector<double> left;
  std::vector<double> change;
  int cut = 0;
  double lastField = 0;
};
CapVoltageSteps CapVoltageCurveSteps(const std::string& unitLetter, bool mil123Entry);

// Computes the curve of CapVoltageCurve from CapVoltageCurveSteps (in the
// entry mode of gSelection.Mil123Entry): GraphY1..3 hold its voltages,
// capacitances left and changes, the fields after them its last step, and
// CurveLastPoint the last point the voltage panel offers, the first beyond
// the field limit (500 when none is).
void CalcCapVoltageCurve(const std::string& unitLetter);

// 0.72 times the dielectric thickness, the layer multiplier and the
// cascades of the chip design: the thickness the curve's field is worked
// over.
double DielectricThicknessTotal();

// The curve at one voltage: the field, the change of capacitance (percent,
// never above 0) and the capacitance left, in the unit whose letter the
// main window shows ("p", "n" or "µ"; in MIL-PRF-123 entry the unit of
// CapacitanceText). Without a usable thickness the field is unbounded and
// the change 0. leftKnown is false for a unit that is not known.
struct CapVoltagePoint {
  double field = 0;
  double change = 0;
  bool leftKnown = false;
  double left = 0;
};
CapVoltagePoint CapVoltageAt(double volts, double dielThickTotal, const std::string& unitLetter,
                             bool mil123Entry);

// The capacitance the curve starts from, unchanged by any voltage, in the
// unit whose letter the main window shows (in MIL-PRF-123 entry the unit of
// CapacitanceText). False, leaving c alone, for a unit that is not known:
// the curve's capacitance left is then 0 at every step.
bool NominalCapacitance(const std::string& unitLetter, bool mil123Entry, double& c);

// The change of capacitance in percent at field F (volts per unit of the
// total dielectric thickness) and voltage V under the chosen fit, before
// clamping to 0 or below. The design flags 4 and 5 have fits for some
// rated voltages only; at any other the default fit applies.
double CapChangeFit(double field, double volts);

}  // namespace quenta
