/*
 * Keeps numbered property values in a map, the points of up to 16 curves, a list of cursor lines
 * and an ordered record of calls. Each setter records its call first and then changes state;
 * property and point writes also mark the cached axes stale. computeAxes builds both axes lazily
 * from the style, the written ends and the drawn points, and keeps them in mutable members until
 * the next such write. Reads of property 172, unit conversion, baseEdge and pointer events all go
 * through that cache. ticks and the label helpers turn an axis into grid marks whose labels share
 * one number style.
 */
#include "ui/GraphControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ui {

namespace {

// The record keeps at most this many calls; older ones are dropped in one
// block when it grows past it (a whole plot takes about 6000).
constexpr std::size_t kMaxCalls = 100000;
// Point indices and curve numbers the control holds.
constexpr int kMaxIndex = 32767;
constexpr int kMaxCurves = 16;
// How far a value may lie off a decade and still count as on it: values
// written in single precision miss the decade in their last digits.
constexpr double kDecadeTolerance = 1e-5;

// A property value as a whole number within [low, high]; one that is not
// a number counts as low.
int wholeWithin(double v, int low, int high) {
  // Written as a negated test so NaN also falls to low; in-range values are truncated, so
  // wholeWithin(2.9, 1, 16) gives 2.
  if (!(v >= low)) return low;
  if (v > high) return high;
  return static_cast<int>(v);
}

// Gives the fallback for a property never written, so each reader picks its own default.
double valueOr(const std::map<int, double>& values, int number, double fallback) {
  auto it = values.find(number);
  return it == values.end() ? fallback : it->second;
}

// The decades around the positive values of a curve coordinate.
void decadesOf(const std::vector<double>& values, double& lo, double& hi) {
  // Non-positive and non-finite values are skipped, since a logarithmic axis cannot place them.
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0;
  for (double v : values) {
    if (!(v > 0) || !std::isfinite(v)) continue;
    smallest = std::min(smallest, v);
    largest = std::max(largest, v);
  }
  // With no positive value the range is 10^0 to 10^1, that is 1 to 10.
  if (!(largest > 0)) {
    lo = 0;
    hi = 1;
    return;
  }
  // For values 0.03 and 450 this gives lo = floor(-1.52) = -2 and hi = ceil(2.65) = 3, so 0.01 to
  // 1000. The tolerance keeps a single-precision 0.1 or 1000.0001 on its own decade.
  lo = std::floor(std::log10(smallest) + kDecadeTolerance);
  hi = std::ceil(std::log10(largest) - kDecadeTolerance);
  // A lone value on a decade, such as 10, gives lo = hi = 1; the axis then spans 10 to 100.
  if (hi <= lo) hi = lo + 1;
}

// A step of 1, 2 or 5 times a power of ten that cuts the range into at most
// ten parts.
double niceStep(double range) {
  // For range 37: raw is 3.7 and magnitude 1; 1 and 2 are too small, so the step is 5.
  const double raw = range / 10;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * magnitude >= raw * (1 - 1e-9)) return m * magnitude;
  return 10 * magnitude;
}

}  // namespace

const char* valueTypeName(ValueType type) {
  switch (type) {
    case ValueType::Int16: return "int16";
    case ValueType::Int32: return "int32";
    case ValueType::Single: return "single";
    case ValueType::Double: return "double";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

namespace {

// Whether a number shows as plain decimals: 0, and 0.001 to below 1000000.
bool plainNumber(double value) {
  const double a = std::fabs(value);
  // The slack lets 0.001 computed a hair low still show as plain.
  return a == 0 || (a >= 1e-3 * (1 - 1e-9) && a < 1e6);
}

std::string labelText(double value, bool plain) {
  // Non-finite values are shown as 0.
  if (value == 0 || !std::isfinite(value)) return "0";
  char buffer[32];
  if (plain) {
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
  }
  // For 2.5e6 the exponent is 6 and the mantissa 2.5, giving "2.5E6"; the tolerance keeps 1e-4 at
  // exponent -4 with mantissa 1.
  const int exponent =
      static_cast<int>(std::floor(std::log10(std::fabs(value)) + kDecadeTolerance));
  const double mantissa = value / std::pow(10.0, exponent);
  std::snprintf(buffer, sizeof buffer, "%.3gE%d", mantissa, exponent);
  return buffer;
}

// Labels the major marks of an axis in one number style: plain decimals
// where every one of them shows so, else the exponent style for all.
void labelInOneStyle(std::vector<GraphTick>& ticks) {
  // Only major ticks decide the style and get labels. For ticks 0, 500000 and 1000000 the last is
  // not plain, so all become exponent style ("5E5", "1E6"); 0 stays "0".
  const bool plain = std::all_of(ticks.begin(), ticks.end(), [](const GraphTick& t) {
    return !t.major || plainNumber(t.value);
  });
  for (GraphTick& t : ticks)
    if (t.major) t.label = labelText(t.value, plain);
}

}  // namespace

std::string axisLabel(double value) { return labelText(value, plainNumber(value)); }

GraphControl::GraphControl(Form& form, std::string name, int index)
    : Control(form, Kind::Graph, std::move(name), index) {}

void GraphControl::record(const GraphCall& call) {
  // At 100000 calls the oldest 50000 are dropped at once, so the record then holds between 50001
  // and 100000 calls.
  if (calls_.size() >= kMaxCalls)
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kMaxCalls / 2));
  calls_.push_back(call);
}

void GraphControl::newGraph() {
  // Curves keep their slots and look; only their points go.
  for (Curve& c : curves_) {
    c.x.clear();
    c.y.clear();
  }
  // Removing the axis ends and scale mode puts the next axes back on their defaults; style, counts
  // and curve selection stay.
  for (int number : {kXMax, kXMin, kYMax, kYMin, kYScale}) values_.erase(number);
  overlay_.clear();
}

std::size_t GraphControl::selectedCurveNumber() const {
  // Unwritten selection means curve 1; 0 becomes 1 and 20 becomes 16.
  return static_cast<std::size_t>(wholeWithin(valueOr(values_, kCurveSelect, 1), 1, kMaxCurves));
}

GraphControl::Curve& GraphControl::selectedCurve() {
  const std::size_t n = selectedCurveNumber();
  // Writing to a curve creates it and any lower-numbered ones, empty.
  if (curves_.size() < n) curves_.resize(n);
  return curves_[n - 1];
}

const GraphControl::Curve* GraphControl::selectedCurveIfAny() const {
  const std::size_t n = selectedCurveNumber();
  // Unlike selectedCurve, a read never creates a curve.
  return curves_.size() < n ? nullptr : &curves_[n - 1];
}

void GraphControl::setProperty(int number, double value, ValueType type) {
  // Recorded before anything else, so the record shows every write in order.
  record({GraphCall::What::Write, number, 0, value, type});
  values_[number] = value;
  // Only the value 0 starts a new graph; the 0 itself stays stored under 115.
  if (number == kNewGraph && value == 0) newGraph();
  // The look goes to the curve selected at the moment of the write.
  if (number == kCurveLook) selectedCurve().look = value;
  axesChanged();
  changed(Prop::Drawing);
}

void GraphControl::setIndexed(int number, int index, double value, ValueType type) {
  record({GraphCall::What::IndexedWrite, number, index, value, type});
  // The call is already recorded, so rejected writes still appear in the record.
  if (index < 0 || index > kMaxIndex || (number != kPointY && number != kPointX)) return;
  Curve& curve = selectedCurve();
  std::vector<float>& points = number == kPointY ? curve.y : curve.x;
  const auto i = static_cast<std::size_t>(index);
  // Gaps fill with zeros: writing index 5 into an empty curve gives six points, 0 to 4 zero.
  // Values are stored in single precision.
  if (points.size() <= i) points.resize(i + 1, 0.0f);
  points[i] = static_cast<float>(value);
  axesChanged();
  changed(Prop::Drawing);
}

double GraphControl::property(int number, int index) const {
  if (number == kPointY || number == kPointX) {
    const Curve* curve = selectedCurveIfAny();
    // A curve that does not exist or a negative index reads 0.
    if (!curve || index < 0) return 0;
    const std::vector<float>& points = number == kPointY ? curve->y : curve->x;
    const auto i = static_cast<std::size_t>(index);
    return i < points.size() ? points[i] : 0.0;
  }
  if (number == kAxes) {
    const GraphAxis x = xAxis();
    const GraphAxis y = yAxis();
    // Indices 5 to 7 are the fixed plot geometry; 8 depends on the vertical axis.
    switch (index) {
      case 1: return x.max;
      case 2: return x.min;
      case 3: return y.max;
      case 4: return y.min;
      case 5: return kPlotWidth;
      case 6: return kPlotHeight;
      case 7: return kPlotLeft;
      case 8: return baseEdge();
      default: return 0;
    }
  }
  return valueOr(values_, number, 0);
}

// Unwritten reads 0 (linear); NaN becomes -1.
int GraphControl::style() const { return wholeWithin(property(kStyle), -1, 1 << 30); }

int GraphControl::pointCount() const {
  // 0 when unwritten, so nothing is drawn until 66 is written.
  return wholeWithin(valueOr(values_, kPointCount, 0), 0, kMaxIndex);
}

int GraphControl::curveCount() const {
  // 1 when unwritten, at most 16.
  return wholeWithin(valueOr(values_, kCurveCount, 1), 0, kMaxCurves);
}

int GraphControl::drawnCurves() const {
  // Curves never written are not drawn even if 67 counts them.
  return std::min(curveCount(), static_cast<int>(curves_.size()));
}

int GraphControl::lastDrawnPoint(const Curve& curve) const {
  // The highest index written in both coordinates: with 11 x values and 8 y values this is 7;
  // pointCount then caps it. An empty curve gives -1, raised to 0.
  const int written = static_cast<int>(std::min(curve.x.size(), curve.y.size())) - 1;
  return std::max(0, std::min(pointCount(), written));
}

// ---- Axes ------------------------------------------------------------------

void GraphControl::computeAxes() const {
  if (axesValid_) return;
  const int s = style();
  auto drawnValues = [&](bool horizontal) {
    std::vector<double> values;
    for (int c = 0; c < drawnCurves(); ++c) {
      const Curve& curve = curves_[static_cast<std::size_t>(c)];
      const std::vector<float>& points = horizontal ? curve.x : curve.y;
      // Point 0 is never drawn; only points 1 to the last drawn point count.
      for (int i = 1; i <= lastDrawnPoint(curve); ++i)
        values.push_back(points[static_cast<std::size_t>(i)]);
    }
    return values;
  };
  auto logAxis = [&](bool horizontal, int maxNumber, int minNumber) {
    GraphAxis a;
    a.logarithmic = true;
    double lo = 0, hi = 1;
    decadesOf(drawnValues(horizontal), lo, hi);
    a.min = std::pow(10.0, lo);
    a.max = std::pow(10.0, hi);
    // An end written by the program holds where the axis can take it (an
    // unwritten end reads 0, which it never can).
    if (const double low = valueOr(values_, minNumber, 0); low > 0) a.min = low;
    // The maximum holds only above the resulting minimum, else the decade stays.
    if (const double high = valueOr(values_, maxNumber, 0); high > a.min) a.max = high;
    return a;
  };
  auto linearAxis = [&](int maxNumber, int minNumber) {
    GraphAxis a;
    // Linear axes ignore the data: unwritten ends give 0 to 1.
    a.min = valueOr(values_, minNumber, 0);
    a.max = valueOr(values_, maxNumber, 0);
    if (!std::isfinite(a.min)) a.min = 0;
    // Ends that are reversed, equal or not finite get a range of 1 above the minimum, as min 10
    // and max 5 giving 10 to 11.
    if (!(a.max > a.min) || !std::isfinite(a.max)) a.max = a.min + 1;
    return a;
  };

  // Style 16 makes only x logarithmic; y is logarithmic only under style 15.
  const bool logX = s == kStyleLogLog || s == kStyleLogX;
  x_ = logX ? logAxis(true, kXMax, kXMin) : linearAxis(kXMax, kXMin);
  if (s == kStyleLogLog) {
    y_ = logAxis(false, kYMax, kYMin);
  } else if (valueOr(values_, kYScale, 0) == kYScaleSymmetric) {
    // A scale symmetric about zero: the phase graph's degrees.
    y_ = GraphAxis{false, -100, 100};
  } else {
    y_ = linearAxis(kYMax, kYMin);
  }
  axesValid_ = true;
}

GraphAxis GraphControl::xAxis() const {
  computeAxes();
  return x_;
}

GraphAxis GraphControl::yAxis() const {
  computeAxes();
  return y_;
}

double axisFraction(const GraphAxis& a, double value) {
  // On a logarithmic axis 1 to 1000, the value 10 lies at 1/3.
  if (a.logarithmic) {
    if (!(value > 0)) return std::numeric_limits<double>::quiet_NaN();
    return (std::log10(value) - std::log10(a.min)) / (std::log10(a.max) - std::log10(a.min));
  }
  return (value - a.min) / (a.max - a.min);
}

namespace {

double valueAt(const GraphAxis& a, double fraction) {
  if (a.logarithmic)
    return std::pow(10.0, std::log10(a.min) + fraction * (std::log10(a.max) - std::log10(a.min)));
  // The inverse of axisFraction, used to turn a pointer position back into data.
  return a.min + fraction * (a.max - a.min);
}

}  // namespace

double GraphControl::xToUnits(double x) const {
  // On an x axis 0 to 10, the value 2.5 lands at 200 + 1000 * 0.25 = 450.
  return kPlotLeft + kPlotWidth * axisFraction(xAxis(), x);
}

double GraphControl::yToUnits(double y) const {
  return kPlotBottom + kPlotHeight * axisFraction(yAxis(), y);
}

double GraphControl::baseEdge() const {
  const GraphAxis y = yAxis();
  // A linear axis from -50 to 0 gives 622, the top edge, where the zero line lies.
  if (!y.logarithmic && y.max == 0 && y.min < 0) return kPlotBottom + kPlotHeight;
  return kPlotBottom;
}

std::vector<GraphTick> GraphControl::ticks(const GraphAxis& axis) {
  std::vector<GraphTick> out;
  if (axis.logarithmic) {
    const int lo = static_cast<int>(std::floor(std::log10(axis.min) + kDecadeTolerance));
    const int hi = static_cast<int>(std::ceil(std::log10(axis.max) - kDecadeTolerance));
    // Over 40 decades the axis gets no marks at all.
    if (hi - lo > 40) return out;
    // An axis of one decade is labelled at 2 and 5 times it too.
    const bool oneDecade = hi - lo <= 1;
    for (int k = lo; k <= hi; ++k) {
      const double decade = std::pow(10.0, k);
      // For an axis 5 to 1000 the decade 1 is skipped and 10, 100 and 1000 are major.
      if (decade >= axis.min * (1 - kDecadeTolerance) && decade <= axis.max * (1 + kDecadeTolerance))
        out.push_back({decade, true, {}});
      // Minor marks stop at the top decade.
      if (k == hi) break;
      for (int j = 2; j <= 9; ++j) {
        const double v = j * decade;
        // Minor values must lie strictly inside the ends; for an axis 1 to 10, 2 and 5 are major
        // as well.
        if (v > axis.min && v < axis.max) out.push_back({v, oneDecade && (j == 2 || j == 5), {}});
      }
    }
    labelInOneStyle(out);
    return out;
  }
  const double range = axis.max - axis.min;
  if (!(range > 0) || !std::isfinite(range)) return out;
  const double step = niceStep(range);
  // For an axis -3 to 37, the step is 5 and the first mark falls on 0, giving 0, 5, ..., 35.
  const double first = std::ceil(axis.min / step - 1e-9);
  for (double k = first;; k += 1) {
    double v = k * step;
    if (v > axis.max + step * 1e-9) break;
    // A value within a billionth of a step of zero is stored as exactly 0.
    if (std::fabs(v) < step * 1e-9) v = 0;
    out.push_back({v, true, {}});
    // Stops at 101 marks whatever the step.
    if (out.size() > 100) break;
  }
  labelInOneStyle(out);
  return out;
}

// ---- Drawing library ---------------------------------------------------------

long GraphControl::setRop(long mode) {
  // The mode goes in the number field of the record; the old mode is returned so a caller can
  // restore it.
  record({GraphCall::What::SetRop, static_cast<int>(mode)});
  const long old = rop_;
  rop_ = mode;
  return old;
}

long GraphControl::lineAbs(double x1, double y1, double x2, double y2, long, long, long) {
  record({GraphCall::What::Line, 0, 0, 0, ValueType::Int16, x1, y1, x2, y2});
  // The line's mode is the one current when it is drawn.
  const OverlayLine line{x1, y1, x2, y2, rop_ == kRopXor};
  // Equality covers all four coordinates and the mode, so only an identical exclusive-or line is
  // removed; copy lines always accumulate.
  auto same = std::find(overlay_.begin(), overlay_.end(), line);
  if (line.exclusiveOr && same != overlay_.end())
    overlay_.erase(same);
  else
    overlay_.push_back(line);
  changed(Prop::Drawing);
  return 1;
}

// ---- Pointer and buttons -------------------------------------------------------

void GraphControl::pointerMove(double h, double v) {
  // Inverse of xToUnits and yToUnits: h = 450 on an x axis 0 to 10 gives x = 2.5.
  const double x = valueAt(xAxis(), (h - kPlotLeft) / kPlotWidth);
  const double y = valueAt(yAxis(), (v - kPlotBottom) / kPlotHeight);
  // Without a handler the move has no effect.
  if (onPointerMove) onPointerMove(h, v, x, y);
}

void GraphControl::pointerAt(double x, double y) {
  // Converts the data point to drawing units so the handler gets both forms.
  if (onPointerMove) onPointerMove(xToUnits(x), yToUnits(y), x, y);
}

void GraphControl::buttonDown(int button) {
  // Without a handler the button press has no effect.
  if (onButton) onButton(button);
}

}  // namespace ui
