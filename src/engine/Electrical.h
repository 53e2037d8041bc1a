// The part's electrical model: self-resonance, ESR at frequency and
// temperature, reactances, impedance, phase, and the current and ripple
// limits. It is prepared once from the design and then evaluated at any
// frequency, temperature and rise given as arguments, writing nothing.
// Calculate evaluates it at the operating point and writes the results it
// shows; the graph window's sweeps, its printed page and its readouts
// evaluate the same model.
#pragma once

#include <cstdint>

namespace quenta {

// Runs the procedures whose results the model rests on, on the design in
// the design state: the thermal resistance, the lead inductance (0 for a
// part without leads), the ESL and the ESR temperature coefficients at
// InternalTemp.
void CalcModelInputs();

// The rise the thermal current limit may use (degrees C) and the hottest
// internal temperature the series allows at the present ambient: the
// series' rise, or what is left below its limit of ambient plus rise
// (never below 0).
struct RiseAllowance {
  int16_t AllowedRise = 0;
  float MaxInternalTemp = 0;
};
RiseAllowance AllowedRiseAtAmbient();

// The model of one part: what it takes from the design state, and what it
// works out once.
struct PartModel {
  double Capacitance = 0;  // F
  double Esl = 0;          // H
  double ThermalRes = 0;   // degrees C per W
  int Dielectric = 0;
  // The ESR temperature law: 10^(a + b T), else the cubic in EsrPoly
  // giving the change in per cent.
  bool LogLinearLaw = false;
  // The pair the design state holds, kept for a dielectric without a pair
  // of its own (EsrLogLinearPair).
  double EsrTcA = 0, EsrTcB = 0;
  double EsrPoly[4] = {0, 0, 0, 0};
  double VoltageLimit = 0;  // V: the rated voltage of the curve times its derating
  RiseAllowance Allowance;

  double EsrTcC = 0, EsrTcD = 0;  // the pair at Allowance.MaxInternalTemp
  double SelfResonantFrequency = 0;  // Hz
  double DissipationFactor = 0;
  // The resonance correction 10^(log10(x) - ResonanceShift) + 1 of the ESR
  // law, at x = ResonanceScale x SRF / f below the self-resonance (at it
  // too) and 5 f / SRF above it.
  double ResonanceScale = 0;
  double ResonanceShift = 0;
  double EsrBase = 0;       // ohms: the ESR at 1 kHz taken back through the correction
  double EsrBaseAbove = 0;  // ohms: 0.93 EsrBase, the scale of the law above the resonance
};

// Prepares the model from the design state as the model's procedures
// (CalcModelInputs) left it, with the rise allowance of the calculation.
PartModel PreparePartModel(const RiseAllowance& allowance);

// The model at one frequency f (Hz), internal temperature T (degrees C)
// and temperature rise (degrees C). A value the inputs leave undefined (a
// zero capacitance, ESL or ESR, say) comes out as infinity or NaN.
struct ModelPoint {
  double EsrAt25 = 0;      // ohms, at 25 degrees C
  double Esr = 0;          // ohms, at T
  double EsrHot = 0;       // ohms, at the hottest internal temperature allowed
  double ReactanceC = 0;   // ohms
  double ReactanceL = 0;   // ohms
  double PhaseRatio = 0;   // (ReactanceL - ReactanceC) / Esr
  double PhaseRadians = 0;
  double Phase = 0;        // degrees, negative below the self-resonance
  double Impedance = 0;    // ohms
  double CurrentAtRise = 0;      // A rms that raises the part by the rise, with the ESR at T
  double RippleAtRise = 0;       // V rms: CurrentAtRise across Impedance, within the limit
  double MaxCurrentThermal = 0;  // A rms: the allowed rise, with the ESR at its hottest
  double MaxCurrentVoltage = 0;  // A rms: the voltage limit across Impedance (LimitCurrent)
  double MaxCurrent = 0;         // A rms: the smaller of the two
  double MaxRipple = 0;          // V rms: MaxCurrent across Impedance, within the limit
};
ModelPoint EvaluatePartModel(const PartModel& m, double f, double T, double rise);

// The ESR (ohms) at the self-resonance at internal temperature T.
double EsrAtResonance(const PartModel& m, double T);

// Runs the model at the operating point (Frequency, InternalTemp,
// TempRise) and writes its results to the design state: the shared
// electrical results, the part's weight among them, and the hot-side
// temperature pair. Needs the results of CalcModelInputs and CurveVoltMax /
// VoltageDerate of the same calculation.
struct OperatingPoint {
  PartModel model;
  ModelPoint at;
  double EsrAtResonance = 0;  // ohms, at InternalTemp
  // W: the power the current at the rise dissipates in the ESR, and the
  // most the allowed rise lets the thermal resistance carry away, worked
  // in single precision from the current, ESR and thermal resistance as
  // the results show them.
  float Power = 0;
  float MaxPower = 0;
};
OperatingPoint CalcElectricalResults(const RiseAllowance& allowance);

// The largest current the part may carry at one frequency: the thermal
// limit or the voltage limit, whichever is smaller, and the ripple voltage
// across the impedance at that current.
struct CurrentLimit {
  // A: the largest current whose voltage across the impedance stays below
  // the voltage limit, so that no current up to it raises the voltage
  // warning.
  double byVoltage = 0;
  double max = 0;     // A
  double ripple = 0;  // V: never above the voltage limit
};
CurrentLimit LimitCurrent(double thermal, double voltageLimit, double impedance);

// The warnings of the results at the chosen rise, as CalcElectricalResults
// wrote them.
struct CurrentWarnings {
  // The current exceeds MaxCurrent or the ripple reaches the voltage limit.
  bool overLimit = false;
  // The ripple reaches the voltage limit: "Excessive Voltage!".
  bool excessiveVoltage = false;
};
CurrentWarnings SetCurrentWarnings();

// A double narrowed to single precision, as the results are shown. A
// magnitude beyond the single range gives an infinity of its sign (a plain
// conversion would be undefined); NaN stays NaN.
float ToSingle(double x);

}  // namespace quenta
