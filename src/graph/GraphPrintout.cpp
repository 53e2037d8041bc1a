/*
 * Prints the drawn page for graph kinds 0 to 3. DrawGraphPage runs a PageDrawer over the printer,
 * then restores the printer's settings afterwards, even when a printer error ends the page. The
 * drawer sizes the plot box from the page and draws the horizontal grid. It then asks the page's
 * model callback to fill its point buffers, scales the value axis from those points, and draws the
 * curves, clipped to the box, and the cursor line. That order matters: the grid functions store
 * the decades or rise axis that computePoints reads, and the value axis needs the computed points.
 */
#include "graph/GraphPrintout.h"

#include <algorithm>
#include <cmath>

#include "catalogue/NumberHelpers.h"
#include "catalogue/NumberText.h"
#include "engine/TempLimits.h"
#include "graph/GraphPlotData.h"

namespace quenta {

namespace {

constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
constexpr ui::Color kRed = ui::rgb(255, 0, 0);
constexpr ui::Color kBlue = ui::rgb(0, 0, 255);
constexpr ui::Color kCursorGreen = ui::rgb(0, 255, 0);
constexpr ui::Color kCursorFore = ui::rgb(0, 0x80, 0);
constexpr ui::Color kGrey = ui::rgb(0x70, 0x70, 0x70);
constexpr ui::Color kDarkGrey = ui::rgb(0x40, 0x40, 0x40);
constexpr ui::Color kLightGrey = ui::rgb(0x80, 0x80, 0x80);

constexpr int kGridWidth = 4;
constexpr int kLegendWidth = 5;
constexpr int kCurveWidth = 12;

// Equal ends span one decade (low 2, high 2 gives 1), and a reversed pair clamps to 1, so every
// later division by the count has a nonzero divisor.
int DecadeCount(int low, int high) {
  const int n = high > low ? high - low : high + 1 - low;
  return std::max(n, 1);
}

// An index outside the buffer reads as 0, which the curve drawing treats as a point not to draw.
double At(const std::vector<double>& values, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)]
                                                                : 0.0;
}

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of
// it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, const PlotBox& box) {
  // Each edge k keeps the part of the line where p[k]·t ≤ q[k]. For example, x from 0 to 200 with
  // left 100 gives t0 = 0.5, so x1 becomes 100.
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
  for (int k = 0; k < 4; ++k) {
    // A segment parallel to this edge is either wholly outside it (q < 0) or not limited by it.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The start is saved because x1 and y1 are overwritten before x2 and y2 are worked out from it.
  const double sx = x1, sy = y1;
  x1 = sx + t0 * dx;
  y1 = sy + t0 * dy;
  x2 = sx + t1 * dx;
  y2 = sy + t1 * dy;
  return true;
}

class PageDrawer {
 public:
  PageDrawer(ui::Printer& printer, const GraphPage& page) : p_(printer), page_(page) {}

  void draw() {
    // The page size is read at scale 1, the unit PlotBoxFor divides by kPageUnitTwips, before the
    // page's own unit is set.
    ui::startFromOwnSettings(p_);
    p_.setScale(1);
    p_.setOrientation(ui::Orientation::Landscape);
    box_ = PlotBoxFor(p_.pageWidth(), p_.pageHeight());
    p_.setScale(kPageUnitTwips);
    p_.setFontName("Arial");
    p_.setFontSize(12);
    p_.setDrawWidth(kGridWidth);
    at(10, 10);
    p_.print(page_.header);

    p_.box(box_.left, box_.top, box_.right, box_.bottom, kBlack);
    if (page_.banner) {
      p_.setScale(1440);  // inches
      p_.paintPicture(*page_.banner, 6.85, 0.15, 2.687, 0.38);
      p_.setScale(kPageUnitTwips);
    }

    // The grid comes first: it stores frequencyDecades_ or riseAxis_, which computePoints uses for
    // its sweep.
    if (page_.kind == kTemperatureRise)
      riseGrid();
    else
      frequencyGrid();
    texts();
    computePoints();
    // The value axis depends on the computed points, so it can only be scaled after computePoints.
    const ValueRange values = ScanValues(page_.kind, points_.y1, points_.y2, count_);
    if (page_.kind == kTemperatureRise) {
      currentAxis_ = CurrentAxisFor(values.high);
      currentGrid();
    } else {
      valueDecades_ = ValueDecades(values.low, values.high);
      valueGrid();
    }
    curves();
    cursor();
    p_.endDoc();
  }

 private:
  void at(double x, double y) {
    p_.setCurrentX(x);
    p_.setCurrentY(y);
  }
  double height() const { return box_.bottom - box_.top; }

  // Vertical decade lines and their labels along the bottom, in kilohertz.
  void frequencyGrid() {
    frequencyDecades_ = FrequencyDecades(page_.range);
    const Decades& d = frequencyDecades_;
    at(box_.right - 150, box_.bottom + 150);
    p_.print(RoundSig3Text(std::pow(10.0, d.high) / 1000));
    at(box_.left - 150, box_.bottom + 150);
    p_.print(RoundSig3Text(std::pow(10.0, d.low) / 1000));
    at(0, 0);
    const int n = d.count;
    // The width of one decade: 800 points and 4 decades give 8000 / 4 = 2000 units each.
    const float w = static_cast<float>(box_.points * 10) / static_cast<float>(n);
    for (int s = 1; s <= n; ++s) {
      p_.setDrawWidth(kGridWidth);
      for (int j = 2; j <= 9; ++j) {
        // A minor line sits at log10(j) of the decade, so j = 2 falls 0.301 × 2000 ≈ 602 units
        // into it.
        const double x = Log10(j) * w + (s - 1) * w + box_.left;
        p_.line(x, box_.top, x, box_.bottom, kGrey);
      }
      p_.setDrawWidth(kGridWidth);
      const double x = static_cast<double>(s) * w + box_.left;
      p_.line(x, box_.top, x, box_.bottom, kBlack);
      // The last decade line is the right edge, already labelled with the high end above.
      if (s != n) {
        // Each label from its own decade, so no rounding error of a
        // repeated product shows ("0.01", not "0.00999").
        at(x - 150, box_.bottom + 150);
        p_.print(RoundSig3Text(std::pow(10.0, d.low + s) / 1000));
      }
    }
  }

  // Horizontal lines every 10 °C (and every degree for fewer than five
  // steps), labelled along the left edge.
  void riseGrid() {
    riseAxis_ = RiseAxisFor(page_.range);
    at(0, 0);
    const int n = riseAxis_.steps;
    // Each step is 10 °C high, so 0.1·h below is one degree.
    const float h = static_cast<float>(height()) / static_cast<float>(n);
    for (int s = 1; s <= n; ++s) {
      if (n < 5) {
        p_.setDrawWidth(kGridWidth);
        for (int j = 1; j <= 9; ++j) {
          const double y = box_.bottom - ((s - 1) * h + j * 0.1 * h);
          p_.line(box_.left, y, box_.right, y, kGrey);
        }
      }
      // Labels read s × 10, set just left of the box and nudged down to centre on the line.
      at(box_.left - 400, box_.bottom - static_cast<double>(h) * s - 75);
      p_.print(AxisLabelText(s * 10));
      p_.setDrawWidth(kGridWidth);
      const double y = box_.bottom - static_cast<double>(h) * s;
      p_.line(box_.left, y, box_.right, y, kBlack);
    }
  }

  void texts() {
    const int kind = page_.kind;
    at(box_.left, box_.top - 500);
    p_.setFontName("Arial");
    p_.print(PageTitle(kind));
    if (kind == kEsrImpedance) {
      p_.setDrawWidth(kLegendWidth);
      p_.line(box_.left, box_.top - 300, box_.left + 500, box_.top - 300, kRed);
      p_.setDrawWidth(kLegendWidth);
      p_.line(box_.left + 1050, box_.top - 300, box_.left + 1550, box_.top - 300, kBlue);
    }
    // The caption is centred under the box, less a fixed offset per kind.
    at((box_.right - box_.left) / 2.0 + box_.left - PageCaptionOffset(kind), box_.bottom + 350);
    p_.print(PageCaption(kind));
    p_.setCurrentY(box_.top - 200);
    p_.setCurrentX(box_.left);
    p_.print(PageReadoutLine(kind, page_.readouts));
  }

  // The part's model fills buffers of the page's own, one point per ten
  // units across (frequency graphs) or up (temperature-rise graph).
  void computePoints() {
    PageSweep sweep;
    sweep.kind = page_.kind;
    if (page_.kind == kTemperatureRise) {
      // One point every 10 units up: a 6000-unit box gives 600 points.
      sweep.count = static_cast<int>(std::floor(height() / 10.0));
      sweep.riseTop = riseAxis_.top;
    } else {
      sweep.count = box_.points;
      sweep.decades = frequencyDecades_;
    }
    count_ = std::max(sweep.count, 0);
    // The buffers hold count_ + 1 entries so that points 1 to count_ index directly and element 0
    // stays unused.
    points_.y1.assign(static_cast<std::size_t>(count_) + 1, 0.0);
    points_.y2.assign(static_cast<std::size_t>(count_) + 1, 0.0);
    // Without a model the buffers stay 0, and no curve is drawn.
    if (page_.model) page_.model(sweep, points_);
    // A point the model could not compute is 0, and is not drawn.
    for (auto* values : {&points_.y1, &points_.y2}) {
      // The size is set again in case the callback changed it, so At and the loops below stay
      // within count_.
      values->resize(static_cast<std::size_t>(count_) + 1, 0.0);
      for (double& v : *values)
        if (!std::isfinite(v)) v = 0;
    }
  }

  // Horizontal decade lines of the values, labelled at the right edge (in
  // ohms for the milliohms of kEsrImpedance).
  void valueGrid() {
    const Decades& d = valueDecades_;
    const int n = d.count;
    const double divisor = page_.kind == kEsrImpedance ? 1000 : 1;
    auto label = [&](int s) {
      // Label s sits at the bottom line of decade s, and label(n + 1) at the top. For example, low
      // −1 and n = 3 give 0.1, 1, 10 and 100, each divided by 1000 for kind 0.
      at(box_.right + 50, (box_.bottom - 50) - height() / n * (s - 1));
      p_.print(AxisLabelText(std::pow(10.0, d.low + s - 1) / divisor));
    };
    for (int s = 1; s <= n; ++s) {
      const double h = height() / n;
      p_.setDrawWidth(kGridWidth);
      for (int j = 2; j <= 9; ++j) {
        const double y = box_.bottom - (Log10(j) * h + (s - 1) * h);
        p_.line(box_.left, y, box_.right, y, kGrey);
      }
      p_.setDrawWidth(kGridWidth);
      const double y = box_.bottom - s * h;
      p_.line(box_.left, y, box_.right, y, kBlack);
      label(s);
    }
    label(n + 1);
  }

  // Vertical current lines and their labels along the bottom.
  void currentGrid() {
    const CurrentAxis& a = currentAxis_;
    // Each current step is an equal share of the box's width.
    const double w = static_cast<double>(box_.right - box_.left) / a.steps;
    for (int s = 1; s <= a.steps; ++s) {
      if (a.minorLines) {
        p_.setDrawWidth(kGridWidth);
        for (int j = 1; j <= 9; ++j) {
          const double x = (s - 1) * w + j * 0.1 * w + box_.left;
          p_.line(x, box_.top, x, box_.bottom, a.minorColor);
        }
      }
      p_.setDrawWidth(kGridWidth);
      const double x = s * w + box_.left;
      p_.line(x, box_.top, x, box_.bottom, a.stepColor);
      at(x - 150, box_.bottom + 50);
      p_.print(AxisLabelText(s * a.labelStep));
    }
    at(box_.left - 150, box_.bottom + 50);
    p_.print("0.0");
  }

  void segment(double x1, double y1, double x2, double y2, ui::Color color) {
    if (!ClipSegment(x1, y1, x2, y2, box_)) return;
    p_.line(x1, y1, x2, y2, color);
  }

  void curves() {
    p_.setDrawWidth(kCurveWidth);
    if (page_.kind == kTemperatureRise) {
      const double top = currentAxis_.top;
      // A current is placed by its share of the axis top across the width. Point i stands 10·i
      // units above the bottom, matching the sweep of one point per ten units.
      auto x = [&](double v) { return v / top * (box_.right - box_.left) + box_.left; };
      for (int i = 2; i <= count_; ++i) {
        segment(x(At(points_.y1, i - 1)), box_.bottom - 10.0 * (i - 1), x(At(points_.y1, i)),
                box_.bottom - 10.0 * i, kRed);
      }
      return;
    }
    const Decades& d = valueDecades_;
    // A value's decade offset from the bottom decade sets its height: low 0 and count 2 put 10
    // halfway up.
    auto y = [&](double v) { return box_.bottom - height() * (Log10(v) - d.low) / d.count; };
    // A value of 0 or less has no place on a logarithmic axis.
    auto logSegment = [&](const std::vector<double>& values, int i, ui::Color color) {
      const double a = At(values, i - 1), b = At(values, i);
      if (!(a > 0) || !(b > 0)) return;
      // Point i lies 10·i units across, matching box_.points of one point per ten units.
      segment(box_.left + 10.0 * (i - 1), y(a), box_.left + 10.0 * i, y(b), color);
    };
    for (int i = 2; i <= count_; ++i) {
      logSegment(points_.y1, i, kRed);
      if (page_.kind == kEsrImpedance) logSegment(points_.y2, i, kBlue);
    }
  }

  // The cursor line where the readout stands, placed by its share of the
  // graph control's axis; none when the readout is not a number.
  void cursor() {
    p_.setForeColor(kCursorFore);
    p_.setDrawWidth(kCurveWidth);
    double value = 0;
    // The readout must parse as a number, or no cursor line is drawn.
    if (ParseWholeNumber(page_.readouts[0], value) != NumberStatus::Ok) return;
    const auto& q = page_.axes;
    double share = 0;
    if (page_.kind == kTemperatureRise) {
      // The rise cursor takes its share between axis values q[3] and q[2] as read from the graph
      // control.
      share = (value - q[3]) / (static_cast<double>(q[2]) - q[3]) * 100;
    } else {
      // A frequency cursor takes the logarithmic share between axis values q[1] and q[0].
      share = (Log10(value) - Log10(q[1])) / (Log10(q[0]) - Log10(q[1])) * 100;
    }
    // Equal axis ends, or a logarithm of a value of 0 or less, leave no finite share, and then no
    // line is drawn.
    if (!std::isfinite(share)) return;
    if (page_.kind == kTemperatureRise) {
      const double y = box_.bottom - share * height() / 100;
      p_.line(box_.right, y, box_.left, y, kCursorGreen);
    } else {
      const double x = share * (box_.right - box_.left) / 100 + box_.left;
      p_.line(x, box_.bottom, x, box_.top, kCursorGreen);
    }
  }

  ui::Printer& p_;
  const GraphPage& page_;
  PlotBox box_;
  Decades frequencyDecades_;
  RiseAxis riseAxis_;
  Decades valueDecades_;
  CurrentAxis currentAxis_;
  PagePoints points_;
  int count_ = 0;
};

}  // namespace

// The box leaves 10% of the width on each side, 12% at the top and 10% at the bottom. A 10000-unit
// width gives left 1000, right 9000 and 800 points.
PlotBox PlotBoxFor(double printableWidthTwips, double printableHeightTwips) {
  PlotBox box;
  box.width = static_cast<float>(printableWidthTwips / kPageUnitTwips);
  box.height = static_cast<float>(printableHeightTwips / kPageUnitTwips);
  box.right = static_cast<int>(std::floor(box.width * 0.9));
  box.left = static_cast<int>(std::floor(box.width * 0.1));
  box.bottom = static_cast<int>(std::floor(box.height * 0.9));
  box.top = static_cast<int>(std::floor(box.height * 0.12));
  box.points = (box.right - box.left) / 10;
  return box;
}

// Kinds without a drawn page get a default-constructed range.
PageRange PageRangeFor(int kind, const std::string& startText, const std::string& endText) {
  if (!HasDrawnPage(kind)) return PageRange{};
  PageRange r;
  // The boxes hold kilohertz, so the values are scaled to hertz and rounded to whole numbers.
  r.start = std::nearbyint(LeadingNumber(startText) * 1000);  // halves to even
  r.end = std::nearbyint(LeadingNumber(endText) * 1000);
  if (IsFrequencyKind(kind)) {
    // A frequency range starts at 5 Hz or above and ends at no more than 1e10 Hz.
    if (r.start < 5) r.start = 5;
    if (r.end > 1e10) r.end = 1e10;
  } else {
    // The rise graph: the first box alone, its value rounded up to a
    // multiple of 10 °C.
    r.end = std::nearbyint(r.start / 1000);
    // Rounds up to ten with a tolerance. For example, "63" gives 63000, then 63, then floor(6.3 +
    // 0.9999…) × 10 = 70.
    r.end = std::floor(r.end / 10 + 0.9999999999999) * 10;
    r.start = 0;
  }
  return r;
}

Decades FrequencyDecades(const PageRange& range) {
  Decades d;
  // The top rounds the logarithm up, with a tolerance so an exact decade stays: an end of 100000
  // gives 5, and a start of 5 gives floor(log10 5.5) = 0.
  d.high = static_cast<int>(std::floor(Log10(range.end) + 0.99999999));
  d.low = static_cast<int>(std::floor(Log10(range.start + 0.5)));
  d.count = DecadeCount(d.low, d.high);
  return d;
}

Decades ValueDecades(float lowest, float highest) {
  Decades d;
  // A range with a bound of 0 or less, or an infinite top, is drawn as one decade from 1 to 10.
  if (!(highest > 0) || !(lowest > 0) || !std::isfinite(highest)) {
    d.low = 0;
    d.high = 1;
    d.count = 1;
    return d;
  }
  // For example, lowest 0.02 and highest 350 give low −2, high 3 and count 5.
  d.high = static_cast<int>(std::floor(Log10(highest) + 0.999999999));
  d.low = static_cast<int>(std::floor(Log10(lowest)));
  d.count = DecadeCount(d.low, d.high);
  return d;
}

RiseAxis RiseAxisFor(const PageRange& range) {
  // The scale lies within 0 to the rise limit: the range is held there
  // before it becomes whole degrees, whatever the boxes held.
  const auto held = [](double v) {
    // A value that is not a number fails both tests and becomes 0.
    return v > kRiseLimit ? static_cast<double>(kRiseLimit) : v > 0 ? v : 0.0;
  };
  const double start = held(range.start), end = held(range.end);
  RiseAxis a;
  // The bottom rounds down to ten. The top rounds to the nearest ten, or becomes the limit within
  // 10 of it. There is always at least one step.
  a.low = start < 10 ? 0 : static_cast<int>(std::floor(start / 10)) * 10;
  a.top = end > kRiseLimit - 10 ? kRiseLimit : static_cast<int>(std::floor(end / 10 + 0.5)) * 10;
  a.steps = std::max((a.top - a.low) / 10, 1);
  return a;
}

CurrentAxis CurrentAxisFor(float largest) {
  // With no current above zero (or none that is a number) the axis runs
  // to 1 A; a scale of more than a million steps is none.
  const double y =
      largest > 0 && std::isfinite(largest) ? std::min(static_cast<double>(largest), 1e6) : 1.0;
  CurrentAxis a;
  a.stepColor = kBlack;
  // Above 10 A the steps are tens: 23.4 gives a top of 30 with 3 steps. Between 1 and 10 A they
  // are whole amperes: 4.2 gives 5 steps with minor lines. At or below 1 A they are tenths: 0.37
  // gives 0.4 with 4 steps.
  if (y > 10) {
    a.top = std::floor(y / 10 + 0.99999999999) * 10;
    a.steps = static_cast<int>(std::lround(a.top / 10));
    a.labelStep = 10;
    a.stepColor = kDarkGrey;
  } else if (y > 1) {
    a.top = std::floor(y + 0.99999999999);
    a.steps = static_cast<int>(std::lround(a.top));
    a.labelStep = 1;
    a.minorLines = a.steps < 6;
    a.minorColor = kGrey;
  } else {
    a.top = std::floor(y * 10 + 0.99999999999) / 10;
    a.steps = static_cast<int>(std::lround(a.top * 10));
    a.labelStep = 0.1;
    a.minorLines = a.steps < 6;
    a.minorColor = kLightGrey;
  }
  a.steps = std::max(a.steps, 1);
  return a;
}

ValueRange ScanValues(int kind, std::span<const double> y1, std::span<const double> y2,
                      int count) {
  // The minima start at 100, so a curve lying wholly above 100 reports a low of 100.
  float max1 = 0, min1 = 100, max2 = 0, min2 = 100;
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float a = k < y1.size() ? static_cast<float>(y1[k]) : 0.0f;
    const float b = k < y2.size() ? static_cast<float>(y2[k]) : 0.0f;
    if (a > max1) max1 = a;
    if (a < min1) min1 = a;
    if (b > max2) max2 = b;
    if (b < min2) min2 = b;
  }
  // The floor keeps the axis bottom's logarithm defined, as curves of zeros would otherwise give a
  // low of 0.
  if (min1 < 0.0001f) min1 = 0.0001f;
  if (kind == kEsrImpedance) {
    if (min2 < min1) min1 = min2;
    if (max2 > max1) max1 = max2;
    // The second curve's lowest value needs the same floor: the logarithm
    // of the axis' bottom must exist.
    if (min1 < 0.0001f) min1 = 0.0001f;
  }
  return {min1, max1};
}

std::string AxisLabelText(double value) {
  // The leading zero is dropped ("0.5" becomes ".5", "-0.5" becomes "-.5"), and a value of 0 or
  // more gets a blank in the sign position.
  std::string text = FormatGeneral(value);
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return value < 0 ? text : " " + text;
}

std::string PageTitle(int kind) {
  switch (kind) {
    case kEsrImpedance: return "ESR (Ohms) & Impedance (Ohms) VS Frequency (kHz)";
    case kTemperatureRise: return "Temperature Rise (deg. C) VS Applied Current (Amps RMS)";
    case kMaxCurrent: return "Maximum Current (Amps RMS) VS Frequency (kHz)";
    case kMaxRipple: return "Maximum Ripple Voltage (Volts RMS) VS Frequency (kHz)";
    default: return "";
  }
}

std::string PageCaption(int kind) {
  return kind == kTemperatureRise ? "Applied Current (Amps RMS)" : "Frequency (kHz)";
}

int PageCaptionOffset(int kind) { return kind == kTemperatureRise ? 750 : 500; }

std::string PageReadoutLine(int kind, const std::array<std::string, 3>& t) {
  switch (kind) {
    case kEsrImpedance: return "Frequency: " + t[0] + ",  ESR: " + t[1] + ",  Impedance: " + t[2];
    case kTemperatureRise: return "Temperature Rise: " + t[0] + ",  Applied Current: " + t[1];
    case kMaxCurrent: return "Frequency: " + t[0] + ",  Maximum Current: " + t[1];
    case kMaxRipple: return "Frequency: " + t[0] + ",  Maximum Ripple Voltage: " + t[1];
    default: return "";
  }
}

void DrawGraphPage(ui::Printer& printer, const GraphPage& page) {
  // A kind without a drawn page, or a refused range, prints nothing and leaves the printer
  // untouched.
  if (!HasDrawnPage(page.kind) || page.range.refused()) return;
  const ui::Orientation orientation = printer.orientation();
  const double scale = printer.scale();
  const int drawWidth = printer.drawWidth();
  const ui::Color foreColor = printer.foreColor();
  // The next printout (the results report, say) finds the printer as it
  // was: portrait or landscape, in twips, with thin black lines and text.
  auto restore = [&] {
    ui::passOverPrinterFailure([&] { printer.setOrientation(orientation); });
    ui::passOverPrinterFailure([&] { printer.setScale(scale); });
    ui::passOverPrinterFailure([&] { printer.setDrawWidth(drawWidth); });
    ui::passOverPrinterFailure([&] { printer.setForeColor(foreColor); });
    // The current position returns to the page's origin.
    printer.setCurrentX(0);
    printer.setCurrentY(0);
  };
  try {
    PageDrawer(printer, page).draw();
  } catch (const ui::PrinterError&) {
    // Failures while cancelling the document are passed over, so the original error is the one
    // rethrown to the caller after the settings are restored.
    ui::passOverPrinterFailure([&] { printer.killDoc(); });
    restore();
    throw;
  }
  restore();
}

}  // namespace quenta
