#include "engine/Electrical.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "catalogue/DesignState.h"
#include "catalogue/NumberHelpers.h"
#include "engine/Inductance.h"
#include "engine/TempLimits.h"
#include "engine/Thermal.h"

namespace quenta {

float ToSingle(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (x > kMax) return std::numeric_limits<float>::infinity();
  if (x < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(x);
}

namespace {

// 10^(log10(x) - c) + 1, the resonance correction of the ESR law, formed
// as the model has always formed it.
double ResonanceFactor(double x, double c) { return std::pow(10.0, Log10(x) - c) + 1; }

// The ESR's temperature factor at T under the part's law, with the
// log-linear pair (a, b) where the law is the power one.
double TemperatureFactor(const PartModel& m, double a, double b, double T) {
  if (m.LogLinearLaw) return std::pow(10.0, a + b * T);
  const double* p = m.EsrPoly;
  return (100 + p[0] + p[1] * T + p[2] * T * T + p[3] * T * T * T) / 100;
}

// The factor at T with the dielectric's own pair for T.
double TemperatureFactor(const PartModel& m, double T) {
  double a = m.EsrTcA, b = m.EsrTcB;
  EsrLogLinearPair(m.Dielectric, T, a, b);
  return TemperatureFactor(m, a, b, T);
}

}  // namespace

void CalcModelInputs() {
  CalcThermalResistance();
  gResults.LeadInductance = 0;
  if (gResults.LeadFlag != 0) CalcLeadInductance();
  CalcEsl();
  SetTempCoefficients();
}

RiseAllowance AllowedRiseAtAmbient() {
  const OperatingTemps& t = gTemps;
  RiseAllowance allowance;
  allowance.AllowedRise = t.TempRiseMax;
  allowance.MaxInternalTemp = static_cast<float>(t.TempAmbient + t.TempRiseMax);
  if (t.TempAmbient + t.TempRiseMax > t.TempTotalMax) {
    allowance.MaxInternalTemp = t.TempTotalMax;
    const int rise = t.TempTotalMax - t.TempAmbient;
    allowance.AllowedRise = static_cast<int16_t>(rise < 0 ? 0 : rise);
  }
  return allowance;
}

CurrentLimit LimitCurrent(double thermal, double voltageLimit, double impedance) {
  CurrentLimit limit;
  double current = voltageLimit / impedance;
  // Rounding can put current x impedance on the limit or a hair above it,
  // where the warning would show at the limit current itself.
  if (current > 0 && std::isfinite(current)) {
    // The next double below a positive one, without the cost of nextafter
    // (the graph sweeps call this at every point).
    while (current * impedance >= voltageLimit)
      current = std::bit_cast<double>(std::bit_cast<uint64_t>(current) - 1);
  }
  limit.byVoltage = current;
  const bool byVoltage = current < thermal;
  limit.max = byVoltage ? current : thermal;
  limit.ripple = byVoltage ? voltageLimit : thermal * impedance;
  if (limit.ripple > voltageLimit) limit.ripple = voltageLimit;
  return limit;
}

PartModel PreparePartModel(const RiseAllowance& allowance) {
  PartModel m;
  m.Capacitance = gSelection.Capacitance;
  m.Esl = gResults.Esl;
  m.ThermalRes = gResults.ThermalRes;
  m.Dielectric = gSelection.DielectricIndex;
  m.LogLinearLaw = gResults.DielBPFlag != 0 || gResults.DielBXFlag != 0;
  m.EsrTcA = gEsrTc.EsrTcA;
  m.EsrTcB = gEsrTc.EsrTcB;
  m.EsrPoly[0] = gEsrTc.EsrPoly0;
  m.EsrPoly[1] = gEsrTc.EsrPoly1;
  m.EsrPoly[2] = gEsrTc.EsrPoly2;
  m.EsrPoly[3] = gEsrTc.EsrPoly3;
  m.VoltageLimit = gCurve.CurveVoltMax * gResults.VoltageDerate;
  m.Allowance = allowance;

  // Hot-side pair, for the hottest internal temperature allowed.
  m.EsrTcC = gEsrTc.EsrTcC;
  m.EsrTcD = gEsrTc.EsrTcD;
  EsrLogLinearPair(m.Dielectric, allowance.MaxInternalTemp, m.EsrTcC, m.EsrTcD);

  const double C = m.Capacitance;
  m.SelfResonantFrequency = 1 / (2 * Pi * std::sqrt(C * m.Esl));

  // ESR at 1 kHz from the dissipation factor, corrected for resonance.
  m.DissipationFactor = gChip.DielectricK < 100 ? 0.0015 : 0.025;
  if (gChip.DielectricK == 598) m.DissipationFactor = 0.018;
  const double esr1k = 1 / (2 * Pi * 1000 * C) * m.DissipationFactor;
  const bool series9 = gSelection.SeriesIndex == 9;
  m.ResonanceScale = series9 ? 2.5 : 2.0;
  m.ResonanceShift = series9 ? 1.9 : 1.6;
  m.EsrBase = esr1k / ResonanceFactor(m.ResonanceScale * m.SelfResonantFrequency / 1000,
                                      m.ResonanceShift);
  m.EsrBaseAbove = 0.93 * m.EsrBase;
  return m;
}

ModelPoint EvaluatePartModel(const PartModel& m, double f, double T, double rise) {
  ModelPoint p;
  const double srf = m.SelfResonantFrequency;
  if (f <= srf) {
    p.EsrAt25 = m.EsrBase * ResonanceFactor(m.ResonanceScale * srf / f, m.ResonanceShift);
  } else {
    p.EsrAt25 = m.EsrBaseAbove * ResonanceFactor(5 * f / srf, m.ResonanceShift);
  }
  // Temperature: log-linear for C0G, X7R and N1500, cubic for Z5U.
  p.Esr = p.EsrAt25 * TemperatureFactor(m, T);
  const double hottest = m.Allowance.MaxInternalTemp;
  p.EsrHot = p.EsrAt25 * TemperatureFactor(m, m.EsrTcC, m.EsrTcD, hottest);

  // Reactances and phase.
  p.ReactanceC = 1 / (2 * Pi * f * m.Capacitance);
  p.ReactanceL = 2 * Pi * f * m.Esl;
  p.PhaseRatio = (p.ReactanceL - p.ReactanceC) / p.Esr;
  p.PhaseRadians = std::atan(p.PhaseRatio);
  p.Phase = p.PhaseRadians * 180 / Pi;

  // Currents and voltages.
  p.CurrentAtRise = std::sqrt((rise / p.Esr) / m.ThermalRes);
  p.MaxCurrentThermal = std::sqrt((m.Allowance.AllowedRise / p.EsrHot) / m.ThermalRes);
  const double reactance = p.ReactanceC - p.ReactanceL;
  p.Impedance = std::sqrt(std::fabs(p.Esr * p.Esr + reactance * reactance));
  p.RippleAtRise = p.Impedance * p.CurrentAtRise;
  if (p.RippleAtRise > m.VoltageLimit) p.RippleAtRise = m.VoltageLimit;

  const CurrentLimit limit = LimitCurrent(p.MaxCurrentThermal, m.VoltageLimit, p.Impedance);
  p.MaxCurrentVoltage = limit.byVoltage;
  p.MaxCurrent = limit.max;
  p.MaxRipple = limit.ripple;
  return p;
}

double EsrAtResonance(const PartModel& m, double T) {
  return m.EsrBase * ResonanceFactor(2, m.ResonanceShift) * TemperatureFactor(m, T);
}

OperatingPoint CalcElectricalResults(const RiseAllowance& allowance) {
  OperatingPoint op;
  op.model = PreparePartModel(allowance);
  const double T = gTemps.InternalTemp;
  op.at = EvaluatePartModel(op.model, gSelection.Frequency, T, gTemps.TempRise);
  op.EsrAtResonance = EsrAtResonance(op.model, T);

  gEsrTc.EsrTcC = op.model.EsrTcC;
  gEsrTc.EsrTcD = op.model.EsrTcD;
  ElectricalResults& r = gResults;
  const ModelPoint& p = op.at;
  r.ReactanceL = p.ReactanceL;
  r.PhaseRatio = p.PhaseRatio;
  r.PhaseWork = p.PhaseRadians;
  r.Phase = p.Phase;
  r.CurrentAtTempRise = p.CurrentAtRise;
  r.MaxCurrentThermal = p.MaxCurrentThermal;
  r.VoltageLimit = op.model.VoltageLimit;
  r.Impedance = p.Impedance;
  r.RippleVoltage = p.RippleAtRise;
  r.MaxCurrentVoltage = p.MaxCurrentVoltage;
  r.MaxCurrent = p.MaxCurrent;
  r.RippleVoltageShown = ToSingle(p.MaxRipple);

  const float current = ToSingle(p.CurrentAtRise);
  op.Power = current * current * ToSingle(p.Esr);
  op.MaxPower = static_cast<float>(allowance.AllowedRise) / ToSingle(op.model.ThermalRes);
  // The weight (g) from the case's scaled size, the lead coefficients and
  // the chip's volume factor.
  r.Weight = r.LeadCoef2 * (r.LengthScaled * r.WidthScaled) * (gChip.VolumeFactor * r.LeadCoef1);
  return op;
}

CurrentWarnings SetCurrentWarnings() {
  CurrentWarnings warnings;
  warnings.excessiveVoltage = gResults.RippleVoltage >= gResults.VoltageLimit;
  warnings.overLimit = gResults.CurrentAtTempRise > gResults.MaxCurrent || warnings.excessiveVoltage;
  return warnings;
}

}  // namespace quenta
