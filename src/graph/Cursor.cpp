#include "graph/Cursor.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/DesignState.h"
#include "catalogue/NumberHelpers.h"
#include "catalogue/NumberText.h"
#include "engine/CapVoltage.h"
#include "engine/Electrical.h"
#include "graph/GraphForm.h"
#include "graph/GraphPlotData.h"
#include "graph/Plot.h"
#include "mainwindow/MainForm.h"
#include "ui/Services.h"

namespace quenta {

namespace {

constexpr double kCursorStartRise = 20;   // degrees C
constexpr double kCursorStartVolts = 25;  // V

// The graph control's axes and plot area (kAxes), in single precision.
float P(int n) { return ToSingle(F_QuentaGrafForm().GSGraf.property(ui::GraphControl::kAxes, n)); }

// The cursor belongs to the graph on show: nothing moves while the graph
// drawn is not of the kind chosen.
bool CursorApplies(const GraphForm& f) {
  return gGraph.PlottedKind >= 0 && f.GrafName.listIndex() == gGraph.PlottedKind;
}

// The cursor line of a kind at coordinate c.
void DrawCursorLine(ui::GraphControl& g, int kind, double c) {
  const float L = P(7), W = P(5), H = P(6), B = P(8);
  switch (kind) {
    case kTemperatureRise: g.lineAbs(L, c, L + W, c); break;
    case kPhaseAngle: g.lineAbs(c, H + 122, c, P(3) + 23); break;
    case kCapacitanceChange: g.lineAbs(c, B, c, B - H); break;
    default: g.lineAbs(c, B, c, B + H); break;
  }
}

// Erases the line now drawn, if any, and draws the kind's line at c.
void MoveCursorLine(int kind, double c) {
  ui::GraphControl& g = F_QuentaGrafForm().GSGraf;
  g.setRop(ui::GraphControl::kRopXor);
  if (gGraph.CursorLineShown) DrawCursorLine(g, kind, gGraph.CursorLineX);
  gGraph.CursorLineX = c;
  DrawCursorLine(g, kind, c);
  g.setRop(ui::GraphControl::kRopCopy);
}

// The drawing coordinate of a position on the graph's axis.
double MarkerCoordinate(int kind, double v) {
  if (kind == kTemperatureRise) return P(8) + (P(6) / 100) * 100 * (v - P(4)) / (P(3) - P(4));
  if (kind == kCapacitanceChange) return P(7) + (P(5) / 100) * 100 * (v - P(2)) / (P(1) - P(2));
  return P(7) + (P(5) / 100) * 100 * (Log10(v) - Log10(P(2))) / (Log10(P(1)) - Log10(P(2)));
}

// Draws the marker at the position in the first readout box.
void DrawMarker(int kind) {
  const double c = MarkerCoordinate(kind, LeadingNumber(F_QuentaGrafForm().Text2[0].text()));
  if (!std::isfinite(c)) return;
  MoveCursorLine(kind, c);
  gGraph.CursorLineShown = true;
}

// The range of the first readout box: the horizontal axis of the frequency
// graphs and of the capacitance-change graph (0 V to the curve's end), the
// vertical one of the temperature-rise graph.
bool ReadoutRange(int kind, float& min, float& max) {
  if (IsFrequencyKind(kind) || kind == kCapacitanceChange) {
    max = P(1);
    min = P(2);
    return true;
  }
  if (kind == kTemperatureRise) {
    max = P(3);
    min = P(4);
    return true;
  }
  return false;
}

// A start position held within the range: the value to evaluate and the
// text for the first box, which reads back within the range too.
struct StartPosition {
  double value;
  std::string text;
};
StartPosition HeldWithin(double v, float min, float max) {
  if (v > max) v = max;
  if (v < min) v = min;
  std::string text = RoundSig3Text(v);
  const float shown = ToSingle(LeadingNumber(text));
  if (shown > max) text = SingleText(max);
  if (shown < min) text = SingleText(min);
  return {v, text};
}

void SetReadout(int box, double value) { F_QuentaGrafForm().Text2[box].setText(RoundSig3Text(value)); }

// The readouts at a position of the graph's abscissa: kHz for the
// frequency graphs, degrees C of rise, or volts. Box 0 is not written.
void WriteValuesAt(int kind, double v) {
  if (kind == kCapacitanceChange) {
    const MainForm& m = F_QuentaMainForm();
    const CapVoltagePoint p =
        CapVoltageAt(v, DielectricThicknessTotal(), m.Label8.caption(), m.OB_MIL123.value());
    SetReadout(1, p.change);
    if (p.leftKnown) SetReadout(2, p.left);
    return;
  }
  const PartModel& model = gGraph.Model;
  if (kind == kTemperatureRise) {
    SetReadout(1, GraphCurrentAtRise(model, v));
    return;
  }
  const ModelPoint p = GraphPointAt(model, v * 1000);
  switch (kind) {
    case kEsrImpedance:
      SetReadout(1, p.Esr * 1000 / 1000);
      SetReadout(2, p.Impedance * 1000 / 1000);
      break;
    case kMaxCurrent: SetReadout(1, p.MaxCurrent); break;
    case kMaxRipple: SetReadout(1, p.MaxRipple); break;
    default: SetReadout(1, p.Phase); break;
  }
}

// "0.###": at least one digit before the point, at most three after it,
// rounded; the point is always written.
std::string UpToThreeDecimals(double v) {
  std::string text = FormatFixed(v, 3);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

// The temperature limit in a caption: a whole number after a sign place.
std::string SignPlace(int v) {
  std::string text(1, v < 0 ? '-' : ' ');
  return text.append(std::to_string(std::abs(v)));
}

// The temperature-rise graph's warning at a rise: shown, with the first
// readout white on red, when the rise passes the series' rise limit or
// ambient plus rise passes the overall limit; else hidden, black on white.
void ShowRiseWarning(double rise) {
  GraphForm& f = F_QuentaGrafForm();
  const OperatingTemps& temps = gTemps;
  const bool overall = temps.TempAmbient + rise > temps.TempTotalMax;
  if (rise > temps.TempRiseMax || overall) {
    f.Label11.setVisible(true);
    f.Label11.setCaption(overall ? "Overall Temp. Exceeded " + SignPlace(temps.TempTotalMax) + "\u00B0C"
                                 : "Temp. Rise Exceeded " + SignPlace(temps.TempRiseMax) + "\u00B0C");
    f.Text2[0].setForeColor(ui::colors::white);
    f.Text2[0].setBackColor(ui::colors::red);
  } else {
    f.Label11.setCaption(std::string(27, ' '));
    f.Label11.setVisible(false);
    f.Text2[0].setForeColor(ui::colors::black);
    f.Text2[0].setBackColor(ui::colors::white);
  }
}

// One point of the plotted arrays, when it is there.
double PointOf(const std::vector<double>& values, long i, bool& ok) {
  if (i < 0 || static_cast<std::size_t>(i) >= values.size()) {
    ok = false;
    return 0;
  }
  return values[static_cast<std::size_t>(i)];
}

// Guards the clamp of the first readout box against running again inside
// the change its own write raises.
bool gClamping = false;

// The number the first readout box shows, when its text is one as a
// whole; one beyond the double range reads as an infinity of its sign.
// An empty box, a lone point and any other text are no number.
bool ShownNumber(const GraphForm& f, double& v) {
  const std::string& t = f.Text2[0].text();
  switch (ParseWholeNumber(t, v)) {
    case NumberStatus::Ok: return true;
    case NumberStatus::OutOfRange: v = LeadingNumber(t); return true;
    default: return false;
  }
}

// The number in the first readout box while it is typed, when it is one to
// judge: 0 is a step of typing one ("0.2") and is let be until the box is
// left.
bool TypedPosition(const GraphForm& f, double& v) { return ShownNumber(f, v) && v != 0; }

// Whether the first readout box holds a position below the graph's range,
// whose minimum it then gives.
bool TypedBelowGraph(const GraphForm& f, float& min) {
  double v = 0;
  float max = 0;
  return TypedPosition(f, v) && ReadoutRange(f.GrafName.listIndex(), min, max) &&
         ToSingle(v) < min;
}

}  // namespace

void ShowGraphCursor() {
  GraphForm& f = F_QuentaGrafForm();
  const int kind = f.GrafName.listIndex();
  if (!CursorApplies(f)) return;
  f.Text2[0].setBackColor(ui::colors::white);
  f.Text2[0].setForeColor(ui::colors::black);

  double start = gGraph.GraphMaxFrequency / 1000.0;
  if (kind == kTemperatureRise) start = kCursorStartRise;
  if (kind == kCapacitanceChange) start = kCursorStartVolts;
  float min = 0, max = 0;
  ReadoutRange(kind, min, max);
  const StartPosition held = HeldWithin(start, min, max);
  // Box 0 first. The program writes it: its change is no position typed.
  f.ManualChange = false;
  f.Text2[0].setText(held.text);
  WriteValuesAt(kind, held.value);
  // The warning agrees with the readouts at the start position.
  if (kind == kTemperatureRise) ShowRiseWarning(held.value);
  DrawMarker(kind);
  // From the window's first plot on, a position typed into the first box
  // moves the cursor there: the row never names one position beside the
  // values of another.
  f.ManualChange = true;
}

void MoveGraphCursor() {
  GraphForm& f = F_QuentaGrafForm();
  const int kind = f.GrafName.listIndex();
  if (!CursorApplies(f)) return;
  const double position = LeadingNumber(f.Text2[0].text());
  WriteValuesAt(kind, position);
  // A typed rise warns as the pointer at that rise does.
  if (kind == kTemperatureRise) ShowRiseWarning(position);
  DrawMarker(kind);
}

void F_QuentaGrafForm_Text2_Change(int index) {
  // Only the first box's own change judges the position it shows: a
  // readout written beside it (a plot of a newly chosen graph writes one
  // before the cursor's start replaces the last graph's position) leaves
  // it be.
  if (index != 0) return;
  GraphForm& f = F_QuentaGrafForm();
  if (!CursorApplies(f)) return;
  double v = 0;
  if (!TypedPosition(f, v)) return;

  float min = 0, max = 0;
  if (!gClamping && ReadoutRange(f.GrafName.listIndex(), min, max) && ToSingle(v) > max) {
    gClamping = true;
    struct Done {
      ~Done() { gClamping = false; }
    } done;
    // More digits never bring a value above the graph back into it.
    ui::msgBox("The entered value is greater than the graph maximum.", ui::MsgButtons::Ok,
               "Quenta10");
    f.Text2[0].setText(SingleText(max));
  }
  // A value below the graph may be the first digits of one within it
  // ("4" of "400"): it waits, the cursor staying where it is, until more
  // digits bring it in or the box is left.
  if (TypedBelowGraph(f, min)) return;
  if (f.ManualChange) MoveGraphCursor();
}

void F_QuentaGrafForm_Text2_LostFocus(int index) {
  if (index != 0) return;
  GraphForm& f = F_QuentaGrafForm();
  double v = 0;
  float min = 0, max = 0;
  if (!CursorApplies(f) || !ShownNumber(f, v) || !ReadoutRange(f.GrafName.listIndex(), min, max))
    return;
  if (ToSingle(v) < min) {
    ui::msgBox("The entered value is less than the graph minimum.", ui::MsgButtons::Ok,
               "Quenta10");
    // The change this raises moves the cursor to the minimum; a minimum
    // of 0, which the change lets be, is moved to here.
    f.Text2[0].setText(SingleText(min));
    if (!TypedPosition(f, v)) MoveGraphCursor();
    return;
  }
  // A 0 the typing let be is the position once the box is left: the
  // readouts beside it are those of 0, not of the position before.
  if (v == 0) MoveGraphCursor();
}

void F_QuentaGrafForm_Text2_KeyDown(int, int, int) { F_QuentaGrafForm().LockGraf = true; }

void F_QuentaGrafForm_GSGraf_ButtonEvent(int button) {
  if (button == 1) F_QuentaGrafForm().LockGraf = !F_QuentaGrafForm().LockGraf;
}

void F_QuentaGrafForm_GSGraf_PointerMoveEvent(double h, double v, double x, double y) {
  GraphForm& f = F_QuentaGrafForm();
  if (f.LockGraf || !CursorApplies(f)) return;
  f.ManualChange = false;
  const float xMin = P(2), xMax = P(1), yMin = P(4), yMax = P(3);
  const bool numbers = std::isfinite(h) && std::isfinite(v) && std::isfinite(x) && std::isfinite(y);
  if (!numbers || x < xMin || x > xMax || y < yMin || y > yMax) {
    f.ManualChange = true;
    return;
  }
  f.Text2[0].setForeColor(ui::colors::black);
  f.Text2[0].setBackColor(ui::colors::white);

  const int kind = f.GrafName.listIndex();
  // The first box names the pointer's abscissa: the rise, the frequency
  // (to three decimals on the ESR and impedance graph) or the voltage; left
  // of the capacitance-change plot, the curve's first voltage.
  if (kind == kTemperatureRise) {
    SetReadout(0, y);
  } else if (kind == kEsrImpedance) {
    f.Text2[0].setText(UpToThreeDecimals(x));
  } else if (kind == kCapacitanceChange && h < P(7)) {
    bool ok = true;
    const double first = PointOf(gGraph.GraphY1, 1, ok);
    f.Text2[0].setText(RoundSig3DecimalText(ok ? first : x));
  } else {
    SetReadout(0, x);
  }
  if (kind != kTemperatureRise && kind != kCapacitanceChange) f.Label11.setVisible(false);
  MoveCursorLine(kind, kind == kTemperatureRise ? v : h);

  // The values beside it are those of the abscissa it names, as typing that
  // number into the box gives them, not those of a plotted point nearby.
  const double named = LeadingNumber(f.Text2[0].text());
  if (kind == kTemperatureRise) ShowRiseWarning(named);
  WriteValuesAt(kind, named);
  gGraph.CursorLineShown = true;
  f.ManualChange = true;
}

}  // namespace quenta
