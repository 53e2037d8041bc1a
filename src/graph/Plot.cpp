#include "graph/Plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "catalogue/DesignState.h"
#include "catalogue/NumberHelpers.h"
#include "catalogue/NumberText.h"
#include "engine/CapVoltage.h"
#include "engine/Electrical.h"
#include "engine/TempLimits.h"
#include "graph/Cursor.h"
#include "graph/GraphDataWindow.h"
#include "graph/GraphForm.h"
#include "graph/GraphPlotData.h"
#include "graph/GraphPrintout.h"
#include "mainwindow/MainForm.h"
#include "ui/Services.h"

namespace quenta {

namespace {

using ui::ValueType;

constexpr int kFrequencyPoints = 735;  // Int(7350 / 10)
constexpr int kRisePoints = 450;       // Int(4500 / 10)
// The capacitance-change graph's vertical scale ends (%).
constexpr int kChangeScaleLow = -70;
constexpr int kChangeScaleFull = -100;
constexpr const char* kRangeMessage = "End value must be greater than Start value.";

using G = ui::GraphControl;

// The writes that finish every plot, in order: settings of the program's
// own, which the control records and draws nothing from.
constexpr std::pair<int, int> kFinishingWrites[] = {{21, 2}, {92, 1},  {120, 1}, {113, 1}, {39, 7},
                                                    {38, 7}, {46, 3}, {5, 15}, {21, 2}};

const StartSnap kStartRows[] = {
    {"0.01", 100000, "0.1", 0.01},        {"0.01", 100000, "0.1", 0.01},
    {"0.1", 100000, "1", 0.1},            {"1", 100000, "10", 1},
    {"10", 100000, "100", 10},            {"100", 100000, "1000", 100},
    {"1000", 1000000, "10000", 1000},     {"10000", 10000000, "100000", 10000},
    {"100000", 100000000, "1000000", 100000},
};
// The bounds of the rows: value i of a row lies in [low[i], high[i]].
constexpr double kRowLow[] = {-HUGE_VAL, 0.01, 0.05, 0.5, 5, 50, 500, 5000, 50000, 500000};
constexpr double kRowHigh[] = {0.01, 0.049, 0.49, 4.99, 49, 499, 4999, 49999, 499999, 4999999};
const char* const kEndTexts[] = {"0.01", "0.01", "0.1",    "1",      "10",
                                 "100",  "1000", "10000", "100000", "1000000"};

bool InRow(double v, int row) {
  // The first row is "below 0.01", the rest include both bounds.
  if (row == 0) return v < kRowHigh[0];
  return v >= kRowLow[row] && v <= kRowHigh[row];
}

// A value that is not finite is kept as 0.
double FiniteOr0(double v) { return std::isfinite(v) ? v : 0; }

// A value for the graph control in single precision; one that is not finite
// goes as NaN, which the control does not draw.
double ForControl(double v) {
  return std::isfinite(v) ? static_cast<double>(ToSingle(v)) : std::numeric_limits<double>::quiet_NaN();
}

// The main window's inputs the titles use besides the caption.
struct TitleParts {
  std::string part, frequency, ratedVolts;
};
TitleParts TitlesFromMainWindow() {
  const MainForm& m = F_QuentaMainForm();
  return {GraphPartNumber(), m.T_Frequency.text(), FormatGeneral(gCurve.CurveVoltMax)};
}

template <typename T>
void AtLeast(std::vector<T>& v, std::size_t size) {
  if (v.size() < size) v.resize(size);
}

// The part's model for a plot: its inputs worked out again on the last
// calculation's design, with the rise allowance at its ambient.
PartModel PlotPartModel() {
  CalcModelInputs();
  return PreparePartModel(AllowedRiseAtAmbient());
}

}  // namespace

const StartSnap* SnapStart(double kilohertz) {
  for (int row = 0; row < 9; ++row)
    if (InRow(kilohertz, row)) return &kStartRows[row];
  return nullptr;
}

const char* SnapEnd(double kilohertz) {
  for (int row = 0; row < 10; ++row)
    if (InRow(kilohertz, row)) return kEndTexts[row];
  return nullptr;
}

void ShowRangeRefused() { ui::msgBox(kRangeMessage, ui::MsgButtons::Ok, "Quenta10"); }

std::string GraphPartNumber() {
  const MainForm& m = F_QuentaMainForm();
  if (m.OB_Mil_Prf.value() || m.OB_MIL123.value()) return m.T_Mil_Prf.text();
  return m.T_Specs[0].text();
}

std::string GraphCaption() {
  const MainForm& m = F_QuentaMainForm();
  return "Quenta10 Graph " + GraphPartNumber() + "   " + m.T_TempAmbient.text() +
         " \u00B0C Amb.    " + m.T_TempSpecs[2].text() + " \u00B0C Internal    ";
}

ModelPoint GraphPointAt(const PartModel& m, double f) {
  return EvaluatePartModel(m, f, gTemps.InternalTemp, gTemps.TempRise);
}

double GraphCurrentAtRise(const PartModel& m, double rise) {
  return GraphCurrentAtRise(m, rise, static_cast<float>(gTemps.TempAmbient + rise));
}

double GraphCurrentAtRise(const PartModel& m, double rise, float temperature) {
  return EvaluatePartModel(m, gSelection.Frequency, temperature, rise).CurrentAtRise;
}

void F_QuentaGrafForm_GPlot_Click() {
  GraphForm& f = F_QuentaGrafForm();
  GraphPlotData& g = gGraph;
  ui::GraphControl& graph = f.GSGraf;
  const int kind = f.GrafName.listIndex();

  // The frequency graphs' range snaps to whole decades.
  if (IsFrequencyKind(kind)) {
    if (const StartSnap* row = SnapStart(LeadingNumber(f.Text1[0].text()))) {
      g.GraphMaxFrequency = row->cursorFrequency;
      f.Text1[0].setText(row->text);
      if (LeadingNumber(f.Text1[1].text()) <= row->endAtMost) f.Text1[1].setText(row->endText);
    }
    if (const char* end = SnapEnd(LeadingNumber(f.Text1[1].text()))) f.Text1[1].setText(end);
  }

  int sweepPoints = kFrequencyPoints;
  f.setMousePointer(ui::MousePointer::Hourglass);
  for (int v = 1; v <= 26; ++v) graph.setProperty(G::kSetUp, v);

  // The sweep's bounds: hertz, or the first box's value for the rise and
  // voltage graphs.
  double sweepStart = LeadingNumber(f.Text1[0].text()) * 1000;
  double sweepEnd = LeadingNumber(f.Text1[1].text()) * 1000;
  if (IsFrequencyKind(kind)) {
    if (sweepStart < 10) sweepStart = 10;
    if (sweepEnd > 1e10) sweepEnd = 1e10;
  } else {
    sweepEnd = sweepStart / 1000;
    sweepEnd = 10 * std::floor(sweepEnd / 10 + 0.9999999999999);
    sweepStart = 0;
  }
  // The capacitance-change graph sweeps the rated voltage and uses no range
  // box: it plots whatever its hidden box holds.
  if (kind != kCapacitanceChange && !(sweepStart < sweepEnd)) {
    // A refused graph shows no curve, readout or graph data of another
    // graph under its headings: its plot stays empty, and the cursor and
    // the data window see no plot on show until one completes.
    if (g.PlottedKind != kind) {
      graph.setProperty(G::kNewGraph, 0);
      g.CursorLineShown = false;
      g.PlottedKind = -1;
      g.ShownKind = kind;
      for (int box = 0; box <= 2; ++box) f.Text2[box].setText("");
      ListNewPlotInOpenGraphData();
    }
    ShowRangeRefused();
    f.setMousePointer(ui::MousePointer::Default);
    return;
  }

  // The axis: whole decades of hertz, or the rise graph's scale in steps of
  // 10 °C, as the printed page takes them. The capacitance-change graph
  // needs neither: its hidden box may hold any number.
  const PageRange range{sweepStart, sweepEnd};
  const Decades decades = IsFrequencyKind(kind) ? FrequencyDecades(range) : Decades{};
  const double axisHigh = kind == kTemperatureRise ? RiseAxisFor(range).top : 0;

  g.Model = PlotPartModel();
  const PartModel& model = g.Model;

  // The sweep of the chosen kind, with the titles.
  const MainForm& main = F_QuentaMainForm();
  const TitleParts t = TitlesFromMainWindow();
  // The sweep's own frequencies, which the graph control draws against, and
  // the values as computed (the arrays keep 0 for one that is not finite).
  std::vector<double> sweep, raw1, raw2;
  if (IsFrequencyKind(kind) || kind == kTemperatureRise) {
    if (kind == kTemperatureRise) sweepPoints = kRisePoints;
    g.GraphY1.assign(static_cast<std::size_t>(sweepPoints) + 1, 0.0);
    if (kind == kEsrImpedance) {
      g.GraphY2.assign(kFrequencyPoints + 1, 0.0);
      g.GraphDataX.assign(kFrequencyPoints + 1, 0.0f);
      g.GraphDataY1.assign(kFrequencyPoints + 1, 0.0);
      g.GraphDataY2.assign(kFrequencyPoints + 1, 0.0);
    }
    // The data columns keep the size of the last ESR and impedance plot.
    AtLeast(g.GraphDataX, kFrequencyPoints + 1);
    AtLeast(g.GraphDataY1, kFrequencyPoints + 1);
    g.GraphTitle = GraphCaption();
    if (kind == kTemperatureRise) g.GraphTitle += t.frequency + " kHz";
    f.setCaption(g.GraphTitle);
    g.GraphPointCount = sweepPoints;
    sweep.assign(static_cast<std::size_t>(sweepPoints) + 1, 0.0);
    raw1 = sweep;
    raw2 = sweep;
    for (int i = 1; i <= sweepPoints; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (kind == kTemperatureRise) {
        raw1[at] = GraphCurrentAtRise(model, axisHigh * i / sweepPoints);
        g.GraphY1[at] = FiniteOr0(raw1[at]);
        g.GraphDataY1[at] = g.GraphY1[at];
        continue;
      }
      const double freq = std::pow(10.0, static_cast<double>(i) / sweepPoints * decades.count + decades.low);
      sweep[at] = freq;
      const ModelPoint p = GraphPointAt(model, freq);
      g.GraphDataX[at] = ToSingle(freq);
      switch (kind) {
        case kEsrImpedance:
          raw1[at] = p.Esr * 1000;
          raw2[at] = p.Impedance * 1000;
          break;
        case kMaxCurrent: raw1[at] = p.MaxCurrent; break;
        case kMaxRipple: raw1[at] = p.MaxRipple; break;
        default: raw1[at] = p.Phase; break;
      }
      g.GraphY1[at] = FiniteOr0(raw1[at]);
      if (kind == kEsrImpedance) {
        g.GraphY2[at] = FiniteOr0(raw2[at]);
        g.GraphDataY1[at] = g.GraphY2[at];
        g.GraphDataY2[at] = g.GraphY1[at];
      } else {
        g.GraphDataY1[at] = g.GraphY1[at];
      }
    }
  } else {
    f.Picture1.setVisible(true);
    f.Label12.setVisible(true);
    const std::string rated = "   25 \u00B0C Amb.    " + t.ratedVolts + " VDC Rated";
    const bool mil49470 = main.OB_Mil_Prf.value();
    g.GraphTitle = mil49470 ? t.part + rated : "Quenta10 Graph " + t.part + rated;
    f.setCaption("Quenta10 Graph " + t.part + rated);
    f.Label12.setCaption(t.part + rated);
    g.GraphY1.assign(kCapVoltageSteps + 1, 0.0);
    g.GraphY3.assign(kCapVoltageSteps + 1, 0.0);
    AtLeast(g.GraphY2, kCapVoltageSteps + 1);
    AtLeast(g.GraphDataX, kCapVoltageSteps + 1);
    AtLeast(g.GraphDataY1, kCapVoltageSteps + 1);
    const std::string unit = main.Label8.caption();
    const CapVoltageSteps curve = CapVoltageCurveSteps(unit, main.OB_MIL123.value());
    raw1 = curve.change;
    for (int i = 1; i <= kCapVoltageSteps; ++i) {
      const auto at = static_cast<std::size_t>(i);
      g.GraphY1[at] = curve.volts[at];
      g.GraphDataX[at] = ToSingle(curve.volts[at]);
      g.GraphY2[at] = FiniteOr0(curve.left[at]);
      g.GraphY3[at] = FiniteOr0(curve.change[at]);
      g.GraphDataY1[at] = g.GraphY3[at];
    }
    // The last point whose field stays within the limit.
    g.CurveLastPoint = curve.cut == 0 ? kCapVoltageSteps : curve.cut - 1;
    g.GraphPointCount = g.CurveLastPoint;
    f.Label3[1].setCaption("Capacitance " + unit + "F");
  }
  g.PlottedKind = kind;
  g.ShownKind = kind;

  // The graph control.
  graph.setProperty(G::kSetUp, 9, ValueType::Int32);
  graph.setProperty(G::kPointCount, sweepPoints);
  auto single = [](double v) { return static_cast<double>(ToSingle(v)); };
  switch (kind) {
    case kEsrImpedance:
      graph.setProperty(G::kNewGraph, 0);
      graph.setProperty(G::kStyle, G::kStyleLogLog, ValueType::Int32);
      graph.setProperty(G::kCurveCount, 2);
      graph.setIndexed(G::kPointY, 0, single(g.GraphY2[1]));
      for (int i = 1; i <= sweepPoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double x = single(sweep[at] / 1000);
        graph.setProperty(G::kCurveSelect, 1);
        graph.setProperty(G::kCurveLook, 60);
        graph.setIndexed(G::kPointY, i, ForControl(raw2[at] / 1000));
        graph.setIndexed(G::kPointX, i, x);
        graph.setProperty(G::kCurveSelect, 2);
        graph.setProperty(G::kCurveLook, 25);
        graph.setIndexed(G::kPointY, i, ForControl(raw1[at] / 1000));
        graph.setIndexed(G::kPointX, i, x);
      }
      break;
    case kTemperatureRise:
      graph.setProperty(G::kNewGraph, 0);
      if (sweepEnd > kRiseLimit) {
        sweepEnd = kRiseLimit;
        f.Text1[0].setText(std::to_string(kRiseLimit));
      }
      graph.setProperty(G::kYMax, sweepEnd, ValueType::Double);
      graph.setProperty(G::kXMin, 0);
      graph.setProperty(G::kXMax, std::floor(g.GraphY1[kRisePoints] + 1), ValueType::Double);
      graph.setProperty(G::kStyle, G::kStyleLinear, ValueType::Int32);
      graph.setProperty(G::kCurveCount, 1);
      graph.setIndexed(G::kPointY, 0, single(g.GraphY1[1]));
      graph.setProperty(G::kPointCount, sweepPoints - 1);
      for (int i = 1; i <= sweepPoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        graph.setProperty(G::kCurveSelect, 1);
        graph.setIndexed(G::kPointY, i, single(static_cast<double>(i) / sweepPoints * sweepEnd));
        g.GraphDataX[at] = static_cast<float>(graph.property(G::kPointY, i));
        graph.setIndexed(G::kPointX, i, ForControl(raw1[at]));
      }
      break;
    case kMaxCurrent:
    case kMaxRipple:
    case kPhaseAngle:
      graph.setProperty(G::kNewGraph, 0);
      graph.setProperty(G::kStyle, kind == kPhaseAngle ? G::kStyleLogX : G::kStyleLogLog,
                        ValueType::Int32);
      if (kind == kPhaseAngle)
        graph.setProperty(G::kYScale, G::kYScaleSymmetric, ValueType::Int32);
      graph.setProperty(G::kCurveCount, 1);
      graph.setIndexed(G::kPointY, 0, single(g.GraphY1[1]));
      for (int i = 1; i <= sweepPoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        graph.setProperty(G::kCurveSelect, 1);
        graph.setIndexed(G::kPointY, i, ForControl(raw1[at]));
        graph.setIndexed(G::kPointX, i, single(sweep[at] / 1000));
      }
      break;
    default: {
      graph.setProperty(G::kNewGraph, 0);
      graph.setProperty(G::kYMax, 0);
      // The scale runs down to -70 %, or to -100 % when the plotted curve
      // falls below -70 %, so that the whole curve lies within the plot.
      const bool belowScale =
          std::any_of(raw1.begin() + 1, raw1.begin() + 1 + std::max(0, g.CurveLastPoint),
                      [](double change) { return change < kChangeScaleLow; });
      graph.setProperty(G::kYMin, belowScale ? kChangeScaleFull : kChangeScaleLow);
      graph.setProperty(G::kXMin, 0);
      // The scale ends at the last plotted point's voltage: the rated
      // voltage, or where the curve was cut. The curve, the cursor and the
      // graph data then cover the same range.
      graph.setProperty(G::kXMax, single(g.GraphY1[static_cast<std::size_t>(g.CurveLastPoint)]),
                        ValueType::Double);
      graph.setProperty(G::kStyle, G::kStyleLinear, ValueType::Int32);
      graph.setProperty(G::kCurveCount, 1);
      graph.setIndexed(G::kPointY, 0, single(g.GraphY1[1]));
      graph.setProperty(G::kPointCount, g.CurveLastPoint);
      for (int i = 1; i <= g.CurveLastPoint; ++i) {
        const auto at = static_cast<std::size_t>(i);
        graph.setProperty(G::kCurveSelect, 1);
        graph.setIndexed(G::kPointY, i, ForControl(raw1[at]));
        graph.setIndexed(G::kPointX, i, single(g.GraphY1[at]));
      }
      // The third readout ends showing the last plotted point.
      if (g.CurveLastPoint >= 1)
        f.Text2[2].setText(RoundSig3Text(g.GraphY2[static_cast<std::size_t>(g.CurveLastPoint)]));
      break;
    }
  }
  // The rise graph's data column holds the rises as the control took
  // them, written above: only now is the plot's every column complete.
  ListNewPlotInOpenGraphData();

  g.CursorLineShown = false;
  for (auto [number, value] : kFinishingWrites) graph.setProperty(number, value);

  f.setMousePointer(ui::MousePointer::Default);
  f.LockGraf = false;
  ShowGraphCursor();
}

}  // namespace quenta
