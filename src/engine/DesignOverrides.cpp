/*
 * Applies per-series exceptions to the chip formulation: the dielectric constant, thickness,
 * multiplier, cascades, effective area and design flags. It works from the selected series, case,
 * voltage, dielectric and working capacitance. ApplySpecialDesignTable dispatches on the
 * dielectric: Z5U only raises a flag, and C0G consults the group rows of chip-size series. X7R
 * first sets a constant of 475, then applies either the group rows or the fixed series rules in
 * X7rSeriesRows. Each rule writes only the values it names, so everything else keeps the value it
 * had before the call.
 */
#include "engine/DesignOverrides.h"

#include <string>

#include "catalogue/DesignState.h"

namespace quenta {

namespace special_designs {

namespace {

// Bounds pass through this, so they compare with the float capacitance after the same
// single-precision rounding. For example, 4.7e6 pF becomes 4.7 µF as a float.
float BoundUf(double picofarads) { return static_cast<float>(picofarads / 1000000.0); }

// The construction values a rule names; zero leaves a value alone.
struct Formulation {
  // Brace lists fill k, t, m, c, a in order: {941, 1.6} sets the constant and the thickness only,
  // and {448} sets the constant alone.
  int k = 0;
  double t = 0;
  int m = 0;
  int c = 0;
  double a = 0;
};

// Setting a thickness also clears DielThicknessIsSingle.
void Set(const Formulation& f) {
  if (f.k != 0) gChip.DielectricK = f.k;
  if (f.t != 0) {
    gChip.DielThickness = f.t;
    gChip.DielThicknessIsSingle = false;
  }
  if (f.m != 0) gChip.Mult = f.m;
  if (f.c != 0) gChip.Cascades = f.c;
  if (f.a != 0) gCaseGeometry.EffArea = f.a;
}

// Flags are only ever raised here, never cleared, and a zero minEffectives keeps the present
// value.
void Apply(const Row& row) {
  Set({row.k, row.t, row.m, row.c, row.a});
  if (row.minEffectives != 0) gChip.MinEffectives = static_cast<int16_t>(row.minEffectives);
  if (row.flags & kF1) gChip.DesignFlag1 = 1;
  if (row.flags & kF2) gChip.DesignFlag2 = 1;
}

// The first group of this series and dielectric whose voltages list the voltage decides. Its first
// row whose mode applies and whose capacitance matches is applied. If no row matches, nothing is
// written and later groups are not tried; groups that don't list the voltage are skipped.
void ApplyChipRows(int series, int dielectric, int voltage, float capacitanceUf, bool mil123) {
  for (const Group& group : ChipGroups()) {
    if (group.series != series || group.dielectric != dielectric) continue;
    bool hasVoltage = false;
    // A zero voltage entry never matches, so a voltage index of 0 finds no group.
    for (std::int8_t v : group.voltages) hasVoltage = hasVoltage || (v != 0 && v == voltage);
    if (!hasVoltage) continue;
    for (const Row& row : group.rows) {
      if (AppliesIn(row.mode, mil123) && CapacitanceMatches(row, capacitanceUf)) {
        Apply(row);
        return;
      }
    }
    return;
  }
}

// The listed capacitance text, while the pick-list is the capacitance in use.
bool ListedCapacitanceIs(const char* text) {
  // False whenever the capacitance was entered by hand, whatever the listed text holds.
  return !gSelection.ManualCapEntry && gSelection.ListedCapText == text;
}

// X7R of series 1 at 50 V with the Commercial box ticked (and series 2
// after its own formulation).
void CommercialRows(int caseIndex, int voltage) {
  // Only at voltage index 2 with the box ticked; cases outside the two lists leave the design as
  // it is.
  if (voltage != 2 || !gSelection.CommercialTicked) return;
  switch (caseIndex) {
    case 3: case 53: case 93:
      Set({941, 1.6});
      gChip.DesignFlag1 = 1;
      break;
    case 4: case 54: case 94: case 5: case 55: case 95:
      Set({941, 1.4});
      gChip.DesignFlag1 = 1;
      break;
    default:
      break;
  }
}

// The thickness of a voltage index 1 to 3 (25, 50, 100 V), 0 for others.
double ByVoltage(int voltage, double at25, double at50, double at100) {
  return voltage == 1 ? at25 : voltage == 2 ? at50 : voltage == 3 ? at100 : 0;
}

// The X7R rules of the series outside the chip sizes.
void X7rSeriesRows(int series, int caseIndex, int voltage, float cap) {
  // Bounds given in µF go to picofarads and back through BoundUf, so they round the way the table
  // bounds in CapacitanceMatches do.
  auto within = [cap](double fromUf, double toUf) {
    return cap >= BoundUf(fromUf * 1e6) && cap <= BoundUf(toUf * 1e6);
  };
  switch (series) {
    case 1:
      CommercialRows(caseIndex, voltage);
      break;
    case 2:
      // 448 is set before CommercialRows, so a matching commercial rule's 941 replaces it.
      Set({448});
      gChip.DesignFlag2 = 1;
      CommercialRows(caseIndex, voltage);
      break;
    case 6: {
      // The flag is raised even when the case and voltage give no thickness.
      gChip.DesignFlag4 = 1;
      double t = 0;
      if (caseIndex == 21) {
        // At 25 V, 3.3 µF gives 0.7, 6.8 µF gives 0.6, and 15 µF falls outside both ranges and
        // gives 0.4.
        if (voltage == 1) t = within(2.2, 4.7) ? 0.7 : within(5.6, 10) ? 0.6 : 0.4;
        else if (voltage == 2) t = within(2.2, 4.7) ? 0.7 : 0.6;
        else if (voltage == 3) t = 0.7;
      } else if (caseIndex == 22) {
        t = ByVoltage(voltage, 0.4, 0.6, 0.7);
      }
      // A zero thickness (a case other than 21 or 22, or a voltage outside 1 to 3) writes neither
      // the thickness nor the constant.
      if (t != 0) Set({598, t, 1});
      break;
    }
    case 7: {
      Set({448});
      const double t = ByVoltage(voltage, 1.4, 1.8, 2.0);
      if (t != 0) {
        Set({941, t});
        gChip.DesignFlag1 = 1;
      }
      break;
    }
    case 8:
    case 12:
    case 13:
      Set({448});
      gChip.DesignFlag2 = 1;
      break;
    case 9:
    case 10:
    case 11:
      Set({941});
      gChip.DesignFlag1 = 1;
      break;
    case 24: {
      gChip.DesignFlag4 = 1;
      const double t = ByVoltage(voltage, 0.4, 0.6, 0.7);
      if (t != 0) Set({598, t, 1});
      break;
    }
    case 23:
    case 25:
      if (caseIndex == 109) {
        gChip.DesignFlag4 = 1;
        const double t = ByVoltage(voltage, 0.4, 0.6, 0.9);
        // Case 109 at 50 V writes constant 598, thickness 0.6, multiplier 1, cascades 1 and
        // effective area 0.052.
        if (t != 0) Set({598, t, 1, 1, 0.052});
      } else if (caseIndex == 110 || caseIndex == 112) {
        gChip.DesignFlag4 = 1;
        if (voltage == 1) {
          Set({680, 0.15, 1, 1, 0.01});
          // At 25 V the listed 82 µF part moves from DesignFlag4 to DesignFlag5 but keeps the
          // formulation set just above.
          if (ListedCapacitanceIs("82 \u00B5F")) {
            gChip.DesignFlag4 = 0;
            gChip.DesignFlag5 = 1;
          }
        } else if (voltage == 2) {
          if (ListedCapacitanceIs("39 \u00B5F")) {
            Set({800, 0.25, 1, 1, 0.01});
            gChip.DesignFlag4 = 0;
            gChip.DesignFlag5 = 1;
          } else {
            Set({598, 0.5, 1, 1, 0.01});
          }
        } else if (voltage == 3) {
          Set({598, 0.7, 1, 1, 0.018});
        }
      }
      break;
    default:
      // Series 3, 4 and 5 keep the standard formulation.
      break;
  }
}

}  // namespace

// Row bounds are in picofarads, and each test compares against them after BoundUf. Exactly needs
// the float capacitance to equal the converted bound bit for bit.
bool CapacitanceMatches(const Row& row, float capacitanceUf) {
  switch (row.test) {
    case CapTest::Any: return true;
    case CapTest::Below: return capacitanceUf < BoundUf(row.fromPf);
    case CapTest::Range:
      return capacitanceUf >= BoundUf(row.fromPf) && capacitanceUf <= BoundUf(row.toPf);
    case CapTest::Above: return capacitanceUf > BoundUf(row.fromPf);
    case CapTest::From: return capacitanceUf >= BoundUf(row.fromPf);
    case CapTest::Exactly: return capacitanceUf == BoundUf(row.fromPf);
  }
  // Reached only for a test value outside the listed enumerators.
  return false;
}

}  // namespace special_designs

void ApplySpecialDesignTable(float workingCapacitanceUf) {
  using namespace special_designs;
  const int series = gSelection.SeriesIndex;
  const int caseIndex = gSelection.CaseIndex;
  const int voltage = gSelection.VoltageIndex;
  const bool chipSize = ChipSizeSeries(series);

  // Dielectrics other than Z5U, C0G and X7R are left untouched, and C0G has rules only for
  // chip-size series.
  switch (gSelection.DielectricIndex) {
    case kZ5u:
      gChip.DesignFlag3 = 1;
      break;
    case kC0g:
      if (chipSize)
        ApplyChipRows(series, kC0g, voltage, workingCapacitanceUf, gSelection.Mil123Entry);
      break;
    case kX7r:
      // Set before the branch so that the group rows and X7rSeriesRows, which write a constant
      // only where they name one, can replace it. Series the switch in X7rSeriesRows doesn't list
      // keep 475.
      gChip.DielectricK = 475;
      if (chipSize) {
        ApplyChipRows(series, kX7r, voltage, workingCapacitanceUf, gSelection.Mil123Entry);
      } else {
        X7rSeriesRows(series, caseIndex, voltage, workingCapacitanceUf);
      }
      break;
    default:
      break;
  }
}

}  // namespace quenta
