/*
 * Looks up a part's case geometry and series constants for the model. Compute first sets
 * per-series constants: thickness limits, term band, MaxThickCheck and the lead flag. It then
 * fills length, width and effective area from the table for that series, picking the area cell by
 * cascade count. Nonzero extra fields in a chosen cell override the row's values. A zero area
 * marks a combination the tables do not cover, and Covered rejects it. HasCaseGeometry asks this
 * for any choice, while SetModelCoefficients copies the result for the current selection into the
 * globals and ends the program when it is not covered.
 */
#include "engine/ModelCoefficients.h"

#include <optional>

#include "catalogue/DesignState.h"
#include "catalogue/NumberHelpers.h"
#include "engine/CaseList.h"
#include "ui/Services.h"

#ifndef QUENTA_SUPPORT_ADDRESS
// Fallback wording for the error text when the build does not define the macro; it is pasted by
// string-literal concatenation, so any definition must be a string literal.
#define QUENTA_SUPPORT_ADDRESS "the maker's support"
#endif

namespace quenta {

namespace geometry {

namespace {

// A zero cell: choosing it leaves the area at 0, so Compute clears length and width and Covered
// reports the combination as not covered.
constexpr AreaCell kDash{};
// Its area holds the kAsOther marker, which tells CellFor to use the row's otherCounts cell
// instead of this one.
constexpr AreaCell kOther{kAsOther};

// Table 2: series 1, 2 and 12. The cascade count does not change the
// geometry. Case 7 has no 57 or 97 twin.
struct PlainRow {
  // A case list parsed by CaseListContains; a case matches the first row whose list contains it.
  std::string_view cases;
  double length;
  double width;
  double area;
};
// For example, case 52 matches the second row: length 0.935, width 1.825, area 1.54, whatever the
// cascade count.
constexpr PlainRow kLeadedStackRows[] = {
    {"1, 51, 91", 0.5, 2.25, 1.071},      {"2, 52, 92", 0.935, 1.825, 1.54},
    {"3, 53, 93", 0.5, 1.26, 0.528},      {"4, 54, 94", 0.44, 0.48, 0.1596},
    {"5, 55, 95", 0.27, 0.305, 0.06095},  {"6, 56, 96", 1.475, 2.45, 3.41},
    {"7", 0.365, 0.76, 0.234},
};

// Table 3: series 3, by cascade count 1, 2, 4 and 6; no other counts.
constexpr int kSeries3Counts[] = {1, 2, 4, 6};
// The areas run parallel to kSeries3Counts. Compute passes AreaCell{} as the other-count cell, so
// counts such as 3 or 5 get area 0 and are uncovered.
struct Series3Row {
  int caseIndex;
  double length;
  double width;
  std::array<AreaCell, 4> areas;
};
constexpr Series3Row kSeries3Rows[] = {
    {1, 2.5, 0.5, {{{1.073}, {0.2651}, {0.0646}, {0.0279}}}},
    {2, 1.825, 0.935, {{{1.529}, {0.3658}, {0.092073}, {0.04097}}}},
    {3, 1.26, 0.5, {{{0.519}, {0.1345}, {0.0314}, {0.01247}}}},
    {4, 0.48, 0.44, {{{0.156}, {0.03903}, {0.00935}, kDash}}},
    {5, 0.305, 0.27, {{{0.0609}, {0.0139}, {0.00282}, kDash}}},
    {6, 2.48, 1.475, {{{2.923}, {0.6841}, {0.1952}, {0.0868}}}},
};

// Table 4: series 4 and 5, cases in blocks of four. Series 5 always takes
// the one-cascade area; series 4 takes the cascade columns.
constexpr int kBlockCounts[] = {1, 2, 3, 4, 6, 8};
// Cases firstCase to lastCase inclusive share a row. The areas run parallel to kBlockCounts, and
// otherCounts serves cascade counts not listed there, such as 5 or 7.
struct BlockRow {
  int firstCase;
  int lastCase;
  double length;
  double width;
  float termBandSeries5;
  float termBandSeries4OneCascade;
  float termBandSeries4;
  std::array<AreaCell, 6> areas;
  AreaCell otherCounts;
};
// A case between ranges, such as 45 or 75, matches no row, so the geometry stays zero and is
// uncovered.
constexpr BlockRow kBlockRows[] = {
    {41, 44, 0.36, 0.39, 0.025f, 0.025f, 0.03f,
     {{{0.1054}, {0.022}, {0.00642}, {0.00424}, {0.00191}, kDash}}, kDash},
    {51, 54, 0.44, 0.48, 0.03f, 0.03f, 0.03f,
     {{{0.1596}, {0.03333, 0, 0, 0.131}, {0.01195}, {0.00707}, {0.00339}, {0.00171}}}, kDash},
    {61, 64, 0.663, 0.602, 0.04f, 0.03f, 0.03f,
     {{{0.30433}, {0.07317}, {0.02891}, {0.01409, 0, 0, 0.122}, {0.00669}, {0.00313}}}, kDash},
    {71, 74, 0.704, 0.96, 0.03f, 0.03f, 0.03f,
     {{{0.5796}, {0.5796}, {0.5796}, {0.5796}, {0.5796}, {0.5796}}}, {0.5796}},
    {76, 79, 0.964, 0.723, 0.04f, 0.03f, 0.03f,
     {{{0.56841}, {0.14017}, {0.05781}, {0.03045}, {0.01374, 0.96, 0.724, 0.125}, {0.00677, 0, 0.724}}},
     kDash},
    {81, 84, 0.48, 1.704, 0.04f, 0.04f, 0.04f,
     {{{0.6576}, {0.6576}, {0.6576}, {0.6576}, {0.6576}, {0.6576}}}, {0.6576}},
    {86, 89, 0.72, 1.705, 0.03f, 0.03f, 0.03f,
     {{{1.0857}, {1.0857}, {1.0857}, {1.0857}, {1.0857}, {1.0857}}}, {1.0857}},
    {91, 94, 0.96, 1.824, 0.03f, 0.03f, 0.03f,
     {{{1.5876}, {0.37017}, {0.1572}, {0.07925}, {0.04037}, {0.0191}}}, kDash},
};

// Table 5: series 6, 7, 9, 10 and 11. The cascade count does not change
// the geometry.
struct SeriesRow {
  // ListedRow needs both this list to contain the series and the case list to contain the case.
  std::string_view series;
  std::string_view cases;
  double length;
  double width;
  double area;
};
// Rows are searched in order and the first match wins. For example, series 9 case 4 takes the "7,
// 9" / "4" row: 0.365 by 0.37, area 0.113.
constexpr SeriesRow kSeriesRows[] = {
    {"6", "21, 22", 0.22, 0.308, 0.0505},    {"6", "31, 32", 0.277, 0.308, 0.06352},
    {"6", "41, 42", 0.36, 0.3, 0.072},       {"6", "51, 52", 0.44, 0.31, 0.09446},
    {"6", "61, 62", 0.663, 0.602, 0.30433},  {"7, 9", "1", 0.145, 0.17, 0.0123},
    {"7, 9", "3", 0.266, 0.3, 0.0587},       {"7, 9", "4", 0.365, 0.37, 0.113},
    {"7, 9", "5", 0.43, 0.48, 0.156},        {"7, 9", "6", 0.9, 0.6, 0.462},
    {"7", "7, 8", 1.13, 0.6, 0.578},         {"7", "9", 0.64, 0.56, 0.29},
    {"7", "10", 0.9, 0.75, 0.6055},          {"10, 11", "3", 0.5, 1.26, 0.528},
    {"10, 11", "4", 2.5, 0.5, 0.0646},       {"10, 11", "5", 0.27, 0.305, 0.06095},
};

// Table 6: series 8 (cases 1 to 17) and series 13 (cases 1 to 4, the same
// bodies as series 8 cases 13 to 16), by cascade count 1, 2, 4 and 6.
constexpr int kRadialCounts[] = {1, 2, 4, 6};
// Series 13 rows are found by series13Case, so series 13 case 2 uses the series 8 case 14 body.
// With 4 cascades, its kOther cell gives otherCounts, area 0.0058.
struct RadialRow {
  int series8Case;
  int series13Case;  // 0: none
  double length;
  double width;
  std::array<AreaCell, 4> areas;
  AreaCell otherCounts;
};
constexpr RadialRow kRadialRows[] = {
    {1, 0, 0.146, 0.1, {{{0.0055}, {0.0012}, {0.00026}, kDash}}, kDash},
    {2, 0, 0.214, 0.17, {{{0.0226}, {0.005}, {0.00083}, kDash}}, kDash},
    {3, 0, 0.275, 0.2, {{{0.0376}, {0.0083}, {0.00175}, {0.00059}}}, kDash},
    {4, 0, 0.304, 0.1, {{{0.01524}, {0.0034}, {0.00067}, {0.0002}}}, kDash},
    {5, 0, 0.396, 0.32, {{{0.0934}, {0.0216}, {0.0046}, {0.0017}}}, kDash},
    {6, 0, 0.426, 0.17, {{{0.0451}, {0.0106}, {0.0022}, {0.00086}}}, kDash},
    {7, 0, 0.52, 0.44, {{{0.1748}, {0.0408}, {0.0087}, {0.0034}}}, kDash},
    {8, 0, 0.64, 0.56, {{{0.29}, {0.0687}, {0.0153}, {0.0062}}}, kDash},
    {9, 0, 0.762, 0.71, {{{0.456}, {0.109}, {0.0248}, {0.0099}}}, kDash},
    {10, 0, 1.036, 0.44, {{{0.371}, {0.0898}, {0.021}, {0.0088}}}, kDash},
    {11, 0, 1.28, 0.56, {{{0.61}, {0.1487}, {0.0353}, {0.0149}}}, kDash},
    {12, 0, 1.524, 0.71, {{{0.951}, {0.233}, {0.0558}, {0.0237}}}, kDash},
    {13, 1, 0.266, 0.3, {{{0.0588}, {0.0135}, {0.0028}, {0.00095}}}, {0.00285}},
    {14, 2, 0.365, 0.39, {{{0.1134}, {0.0262}, kOther, {0.0022}}}, {0.0058}},
    {15, 3, 0.435, 0.48, {{{0.156}, {0.0391}, {0.00933}, {0.0032}}}, {0.00321}},
    {16, 4, 0.9, 0.6, {{{0.4617}, {0.1116}, {0.0259}, kOther}}, {0.0106}},
    {17, 0, 0.925, 0.76,
     {{{0.6055}, {0.150875, 0, 0.762}, {0.0355, 0, 0.764}, {0.0138, 0, 0.764}}},
     {0.014792, 0, 0.766}},
};

// Table 7: the single-chip series 14 to 22, any case, by cascade count 1,
// 2, 4 and 6.
constexpr int kChipCounts[] = {1, 2, 4, 6};
// Only the series is matched; the case index plays no part in choosing the row.
struct ChipRow {
  int series;
  double length;
  double width;
  std::array<AreaCell, 4> areas;
  AreaCell otherCounts;
};
constexpr ChipRow kChipRows[] = {
    {14, 0.096, 0.06, {{{0.00135}, {0.0003}, kOther, kOther}}, {0.00135}},
    {15, 0.145, 0.073, {{{0.00468}, {0.0009, 0, 0.074}, kOther, kOther}}, {0.00019, 0, 0.074}},
    {16, 0.145, 0.115, {{{0.0093}, {0.00175, 0, 0.116}, {0.0003, 0, 0.116}, kOther}},
     {0.00037, 0, 0.116}},
    {17, 0.214, 0.096, {{{0.0096}, {0.00215}, kOther, kOther}}, {0.00037}},
    {18, 0.205, 0.15, {{{0.01815}, {0.0039, 0, 0.152}, kOther, kOther}}, {0.00077, 0, 0.152}},
    {19, 0.215, 0.3, {{{0.0455}, {0.01, 0, 0.302}, kOther, kOther}}, {0.0018, 0, 0.304}},
    {20, 0.248, 0.23, {{{0.04551}, {0.0106, 0.276, 0.265}, {0.0022, 0, 0.265}, kOther}},
     {0.00204, 0, 0.265}},
    {21, 0.27, 0.305, {{{0.06095}, {0.0135, 0.268}, {0.0028, 0.269}, kOther}},
     {0.00282, 0.269}},
    {22, 0.44, 0.48,
     {{{0.1596}, {0.03903, 0, 0.482}, {0.00875, 0, 0.479}, {0.00259, 0, 0.486, 0, 0.03f}}},
     {0.00935, 0, 0.479}},
};

// Table 8: series 23, 24 and 25. The cascade count does not change the
// geometry.
struct StyleRow {
  std::string_view series;
  std::string_view cases;
  double length;
  double width;
  double area;
  // Replaces the series constant after the row is taken, since TakeRow does not touch thickness.
  double maxThickness;
};
constexpr StyleRow kStyleRows[] = {
    {"23, 25", "109", 0.248, 0.265, 0.059, 0.1},
    {"23, 25", "110", 0.15, 0.205, 0.02, 0.1},
    {"23, 25", "112", 0.1, 0.125, 0.01, 0.09},
    {"24", "any", 0.248, 0.265, 0.059, 0.11},
};

// The area cell of a row for a cascade count.
template <std::size_t N>
AreaCell CellFor(const int (&counts)[N], const std::array<AreaCell, N>& areas,
                 const AreaCell& otherCounts, int cascades) {
  // An exact count match picks that column; a count not in the list, such as 3 against {1, 2, 4,
  // 6}, falls through to otherCounts.
  for (std::size_t i = 0; i < N; ++i) {
    if (counts[i] == cascades) return areas[i].area == kAsOther ? otherCounts : areas[i];
  }
  return otherCounts;
}

}  // namespace

}  // namespace geometry

namespace {

using geometry::AreaCell;

// The defaults stand for any series whose constants leave them alone; for example, the term band
// stays 0.02 unless a series or cell sets one.
struct Geometry {
  double length = 0;
  double width = 0;
  float termBand = 0.02f;
  int maxThickCheck = 1;
  double maxThickness = 0.11;
  double minThickness = 0.01;
  double area = 0;
  bool leadFlag = false;
};

// The case digit of the leaded stacks: the last decimal digit of the case,
// with 6 to 9 counted as 1 to 4.
int CaseDigit(int caseIndex) {
  // For example, 57 gives 7 and then 2, while 44 gives 4. A negative index is taken by its
  // absolute digit.
  int digit = caseIndex % 10;
  if (digit < 0) digit = -digit;
  return digit >= 6 ? digit - 5 : digit;
}

// The area is always replaced, even by 0. The other fields replace only when nonzero, so a zero
// field keeps the row's or series' value. Callers set the row's length and width first so that a
// cell can override them.
void TakeCell(Geometry& g, const AreaCell& cell) {
  g.area = cell.area;
  if (cell.length != 0) g.length = cell.length;
  if (cell.width != 0) g.width = cell.width;
  if (cell.maxThickness != 0) g.maxThickness = cell.maxThickness;
  if (cell.termBand != 0) g.termBand = cell.termBand;
}

// A row whose geometry does not change with the cascade count.
template <class Row>
void TakeRow(Geometry& g, const Row& row) {
  // Leaves the term band and thickness from the series constants untouched.
  g.length = row.length;
  g.width = row.width;
  g.area = row.area;
}

// A row's body and its area cell for the cascade count.
template <class Row, std::size_t N>
void TakeRow(Geometry& g, const Row& row, const int (&counts)[N], const AreaCell& otherCounts,
             int cascades) {
  g.length = row.length;
  g.width = row.width;
  TakeCell(g, geometry::CellFor(counts, row.areas, otherCounts, cascades));
}

// The first row of a table laid out by series list and case list, or null.
template <class Row, std::size_t N>
const Row* ListedRow(const Row (&rows)[N], int series, int caseIndex) {
  // Linear search in table order, returning a pointer into the static table.
  for (const Row& row : rows) {
    if (CaseListContains(row.series, series) && CaseListContains(row.cases, caseIndex))
      return &row;
  }
  return nullptr;
}

// The series switch runs before the table switch because table rows and cells may overwrite its
// term band and thickness. A series named in neither switch falls to the chip table and,
// unmatched, stays uncovered.
Geometry Compute(int series, int caseIndex, int dielectric, int cascadesIn) {
  using namespace geometry;
  // A count of 0 or below is looked up, and sets the lead flag, as one cascade.
  const int cascades = cascadesIn <= 1 ? 1 : cascadesIn;
  Geometry g;

  // Table 1: the series constants.
  switch (series) {
    case 1:
    case 2:
    case 12:
      g.maxThickCheck = 5;
      g.maxThickness = dielectric == kN1500 ? 0.11 : 0.13;
      // These cases take 0.11 whatever the dielectric.
      if (IsOneOf(caseIndex, {4, 5, 54, 55, 94, 95})) g.maxThickness = 0.11;
      g.minThickness = 0.04;
      // Set only for stacks of more than one cascade.
      g.leadFlag = cascades > 1;
      break;
    case 3:
      g.maxThickCheck = 5;
      g.maxThickness = 0.13;
      g.minThickness = 0.04;
      break;
    case 4:
    case 5:
      // For example, case 47 gives a check value of 2.
      g.maxThickCheck = CaseDigit(caseIndex);
      g.maxThickness = 0.13;
      g.minThickness = 0.04;
      g.leadFlag = series == 5;
      break;
    case 6:
      // For example, case 62 gives 2, and the first switch's term band for 61 and 62 is 0.03.
      g.maxThickCheck = caseIndex % 10;
      g.maxThickness = 0.13;
      g.minThickness = 0.04;
      if (caseIndex >= 21 && caseIndex <= 52) g.termBand = 0.025f;
      if (caseIndex == 61 || caseIndex == 62) g.termBand = 0.03f;
      break;
    case 7:
      g.maxThickCheck = caseIndex == 8 ? 2 : 1;
      g.maxThickness = caseIndex == 1 ? 0.125 : 0.121;
      g.minThickness = 0.03;
      break;
    case 8:
    case 13:
      g.maxThickness = 0.125;
      g.minThickness = 0.03;
      break;
    case 9:
      g.maxThickness = caseIndex == 1 ? 0.125 : 0.12;
      g.minThickness = 0.03;
      break;
    case 10:
    case 11:
      g.maxThickCheck = 5;
      g.maxThickness = 0.11;
      g.minThickness = 0.04;
      break;
    case 14:
    case 15:
      g.maxThickness = 0.06;
      g.termBand = 0.015f;
      break;
    case 16:
      g.maxThickness = 0.067;
      g.termBand = 0.015f;
      break;
    case 17:
      g.maxThickness = 0.08;
      break;
    case 18:
    case 19:
    case 20:
    case 21:
      g.maxThickness = 0.1;
      break;
    case 22:
      g.maxThickness = 0.12;  // TermBand 0.03 for 6 cascades: table 7
      break;
    case 23:
    case 25:
      g.maxThickCheck = 10;
      g.maxThickness = 0.1;  // 0.09 for case 112: table 8
      g.minThickness = 0.05;
      g.termBand = 0.01f;
      break;
    case 24:
      g.maxThickness = 0.11;
      g.termBand = 0.01f;
      break;
    // Unlisted series keep every default of Geometry.
    default:
      break;
  }

  // Tables 2 to 8: the geometry by case and cascade count.
  switch (series) {
    case 1:
    case 2:
    case 12:
      for (const PlainRow& row : kLeadedStackRows) {
        if (CaseListContains(row.cases, caseIndex)) {
          TakeRow(g, row);
          break;
        }
      }
      break;
    case 3:
      for (const Series3Row& row : kSeries3Rows) {
        if (row.caseIndex == caseIndex) {
          // AreaCell{} as the other-count cell leaves unlisted counts with no area.
          TakeRow(g, row, kSeries3Counts, AreaCell{}, cascades);
          break;
        }
      }
      break;
    case 4:
    case 5:
      for (const BlockRow& row : kBlockRows) {
        if (caseIndex < row.firstCase || caseIndex > row.lastCase) continue;
        // Series 5 always takes the first, one-cascade cell, after setting its own term band, so a
        // nonzero term band in that cell would still win.
        if (series == 5) {
          g.length = row.length;
          g.width = row.width;
          g.termBand = row.termBandSeries5;
          TakeCell(g, row.areas[0]);
        } else {
          // The term band is set before TakeRow so that a term band carried by the chosen cell
          // overrides it.
          g.termBand = cascades == 1 ? row.termBandSeries4OneCascade : row.termBandSeries4;
          TakeRow(g, row, kBlockCounts, row.otherCounts, cascades);
        }
        break;
      }
      break;
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
      if (const SeriesRow* row = ListedRow(kSeriesRows, series, caseIndex)) TakeRow(g, *row);
      break;
    case 8:
    case 13:
      for (const RadialRow& row : kRadialRows) {
        const int rowCase = series == 8 ? row.series8Case : row.series13Case;
        // A zero series 13 case marks a row series 13 lacks, so case 0 can never match it.
        if (rowCase == 0 || rowCase != caseIndex) continue;
        TakeRow(g, row, kRadialCounts, row.otherCounts, cascades);
        break;
      }
      break;
    case 23:
    case 24:
    case 25:
      if (const StyleRow* row = ListedRow(kStyleRows, series, caseIndex)) {
        TakeRow(g, *row);
        g.maxThickness = row->maxThickness;
      }
      break;
    default:
      // Series 14 to 22 find their row here; any other series matches none and stays zeroed.
      for (const ChipRow& row : kChipRows) {
        if (row.series != series) continue;
        TakeRow(g, row, kChipCounts, row.otherCounts, cascades);
        break;
      }
      break;
  }
  // A count the row does not cover leaves the row's values unset.
  if (g.area == 0) {
    g.length = 0;
    g.width = 0;
  }
  return g;
}

// All three must be nonzero; one zero is what the error text reports.
bool Covered(const Geometry& g) { return g.length != 0 && g.width != 0 && g.area != 0; }

}  // namespace

// Lines are joined with CRLF, and the series number is labelled "Type".
std::string UnrecoverableErrorText(int series, int caseIndex, int cascades) {
  const std::string crlf = "\r\n";
  return "An error in program logic led to one of 3 critical variables having a value of zero." +
         crlf + "Program cannot continue." + crlf +
         "Please email the following info to " QUENTA_SUPPORT_ADDRESS + crlf +
         "Type = " + std::to_string(series) + crlf + "Case = " + std::to_string(caseIndex) + crlf +
         "Cascade = " + std::to_string(cascades);
}

bool HasCaseGeometry(int series, int caseIndex, int cascades) {
  // Dielectric 0 is passed because the dielectric only changes maxThickness, never length, width
  // or area, so coverage does not depend on it.
  return Covered(Compute(series, caseIndex, 0, cascades));
}

// Uses the current selection's series, case and dielectric with the chip's cascade count, and
// writes every field even for an uncovered choice before reporting it.
void SetModelCoefficients() {
  const Geometry g = Compute(gSelection.SeriesIndex, gSelection.CaseIndex,
                             gSelection.DielectricIndex, gChip.Cascades);
  gCaseGeometry.CaseLength = g.length;
  gCaseGeometry.CaseWidth = g.width;
  gCaseGeometry.TermBand = g.termBand;
  // Narrowed to int16_t; Compute produces small values, at most 10.
  gCaseGeometry.MaxThickCheck = static_cast<int16_t>(g.maxThickCheck);
  gCaseGeometry.MaxThickness = g.maxThickness;
  gCaseGeometry.MinThickness = g.minThickness;
  gCaseGeometry.EffArea = g.area;
  // Worked out afresh for every design, so that a part gives the same
  // results whatever was designed before it.
  gResults.LeadFlag = g.leadFlag ? 1 : 0;

  // After the message box is dismissed, endProgram is called, so an uncovered choice never returns
  // to a normal design run.
  if (!Covered(g)) {
    ui::msgBox(UnrecoverableErrorText(gSelection.SeriesIndex, gSelection.CaseIndex, gChip.Cascades),
               ui::MsgButtons::Ok, "Unrecoverable Error", ui::MsgIcon::None);
    ui::endProgram();
  }
}

}  // namespace quenta
