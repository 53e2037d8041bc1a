// The Plot command: snaps the range to whole decades, prepares the part's
// model from the last calculation's design and sweeps the chosen graph
// through it, keeps the model and the points in the plot data (the
// readouts and the printed page evaluate that model), titles the window,
// programs the graph control and places the cursor.
#pragma once

#include <string>

#include "engine/Electrical.h"

namespace quenta {

void F_QuentaGrafForm_GPlot_Click();

// Tells the user that a range was refused: "End value must be greater
// than Start value.".
void ShowRangeRefused();

// The part as the graph names it: the PIN in the military entry modes,
// else the maker part number.
std::string GraphPartNumber();
// "Quenta10 Graph " & part & "   " & ambient & " °C Amb.    " & internal &
// " °C Internal    ": the graph window's caption.
std::string GraphCaption();

// The model at frequency f (Hz) at the operating point's internal
// temperature and rise, as the frequency graphs show it.
ModelPoint GraphPointAt(const PartModel& m, double f);

// The current (A rms) that raises the part by `rise` degrees at the
// operating frequency, with the ESR at ambient plus that rise in single
// precision, or at a temperature of the caller's (the printed page takes
// ambient plus rise as a whole number).
double GraphCurrentAtRise(const PartModel& m, double rise);
double GraphCurrentAtRise(const PartModel& m, double rise, float temperature);

// The snapping of the range boxes of the frequency graphs: the text a
// start value becomes and the cursor frequency (Hz) it sets, nothing for a
// value between the rows; and the text an end value becomes.
struct StartSnap {
  const char* text;
  float cursorFrequency;
  const char* endText;  // the end box's text when it is at most the start
  double endAtMost;
};
const StartSnap* SnapStart(double kilohertz);
const char* SnapEnd(double kilohertz);

}  // namespace quenta
