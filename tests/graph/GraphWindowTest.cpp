// The graph window as the main window opens and closes it, its list of
// graphs by dielectric, the blinking Z5U notice, and the choice of graph:
// captions, inputs and the frequency range kept while the rise graph
// borrows the range boxes.
#include <string>
#include <vector>

#include "catalogue/DesignState.h"
#include "graph/GraphSession.h"

namespace quenta::test {
namespace {

// Fixture with nothing of its own; the tests use the helpers that GraphSession and the included
// headers provide.
class GraphWindow : public GraphSession {};

TEST_F(GraphWindow, GraphOpensOnTheCalculatedPartAndHidesTheMainWindow) {
  open();
  EXPECT_TRUE(g().shown());
  EXPECT_FALSE(f().shown());
  // The caption carries the part text and the ambient and internal temperatures, both 25 °C here.
  EXPECT_EQ(g().caption(),
            "Quenta10 Graph KD051C225M...   25 \u00B0C Amb.    25 \u00B0C Internal    ");
  EXPECT_EQ(g().GrafName.listIndex(), kEsrImpedance);
  EXPECT_EQ(g().Text1[0].text(), "1");
  EXPECT_EQ(g().Text1[1].text(), "100000");
  // The default range, 1 to 100000, is both shown in the boxes and stored in gGraph.
  EXPECT_EQ(gGraph.GraphMaxFrequency, 100000);
  EXPECT_TRUE(g().Picture1.visible());
  EXPECT_FALSE(g().Label12.visible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(GraphWindow, GraphDoesNotOpenWhenTheCalculationEndsWithoutResults) {
  calculate();
  // A frequency of "abc" makes the calculation end without results, so the Graph command leaves
  // the graph window unloaded and shows no message.
  f().T_Frequency.setText("abc");
  Command3_Click();
  EXPECT_FALSE(GraphFormLoaded());
  EXPECT_TRUE(f().shown());
  EXPECT_TRUE(messages.empty());
}

TEST_F(GraphWindow, CloseRecalculatesTheMainWindowTheCloseBoxOnlyShowsIt) {
  open();
  g().LockGraf = true;
  plot("10", "1000");
  f().T_Specs[0].setText("");
  g().unload();  // the close box
  EXPECT_TRUE(f().shown());
  // The emptied part box stays empty, so the close box showed the main window without
  // recalculating it.
  EXPECT_EQ(f().T_Specs[0].text(), "");
  EXPECT_FALSE(g().Timer1.enabled());

  // Opening again starts afresh.
  Command3_Click();
  // The range plotted before closing and the lock set on the old window are not carried into the
  // new one.
  EXPECT_EQ(g().Text1[0].text(), "1");
  EXPECT_EQ(g().GrafName.listIndex(), kEsrImpedance);
  EXPECT_FALSE(g().LockGraf);
  f().T_Specs[0].setText("");
  g().ExitGraph.click();
  EXPECT_FALSE(GraphFormLoaded());
  EXPECT_TRUE(f().shown());
  // The Exit button, unlike the close box, recalculated: the part text is back in the emptied box.
  EXPECT_EQ(f().T_Specs[0].text(), "KD051C225M...");
}

TEST_F(GraphWindow, PlottingLeavesTheMainWindowsResultsAlone) {
  calculate();
  // Snapshots taken before the graph window opens, compared after every graph kind has been
  // plotted and the pointer moved over the graph.
  const ElectricalResults results = gResults;
  const EsrTempCoefficients esr = gEsrTc;
  const std::vector<double> curve = gCurve.GraphY3;
  Command3_Click();
  // Kinds 0 to 5 are all six graphs that the X7R list offers.
  for (int kind = 0; kind <= 5; ++kind) choose(kind);
  graph().pointerAt(40, -5);
  g().unload();
  EXPECT_EQ(gResults.MaxCurrent, results.MaxCurrent);
  EXPECT_EQ(gResults.Phase, results.Phase);
  EXPECT_EQ(gResults.Impedance, results.Impedance);
  EXPECT_EQ(gResults.RippleVoltage, results.RippleVoltage);
  EXPECT_EQ(gResults.ThermalRes, results.ThermalRes);
  EXPECT_EQ(gResults.Esl, results.Esl);
  EXPECT_EQ(gEsrTc.EsrTcA, esr.EsrTcA);
  EXPECT_EQ(gEsrTc.EsrTcC, esr.EsrTcC);
  EXPECT_EQ(gCurve.GraphY3, curve);
}

TEST_F(GraphWindow, TheListOfGraphsAndTheNoticeByDielectric) {
  struct Case {
    const char* dielectric;
    int graphs;
    bool notice;
  };
  // C0G and N1500 offer five graphs, X7R and Z5U six, and only Z5U blinks its notice.
  for (const Case& c : {Case{"C0G", 5, false}, Case{"X7R", 6, false}, Case{"Z5U", 6, true},
                        Case{"N1500", 5, false}}) {
    open("50", c.dielectric, "");
    EXPECT_EQ(g().GrafName.listCount(), c.graphs) << c.dielectric;
    for (int kind = 0; kind < c.graphs; ++kind) EXPECT_EQ(g().GrafName.list(kind), kGraphNames[kind]);
    EXPECT_EQ(g().Timer1.enabled(), c.notice) << c.dielectric;
    EXPECT_EQ(g().Label14.visible(), c.notice) << c.dielectric;
    if (c.notice) {
      // Each 250 ms on the test clock flips the notice: hidden after the first step, shown again
      // after the second.
      services.clock().advance(250);
      EXPECT_FALSE(g().Label14.visible());
      services.clock().advance(250);
      EXPECT_TRUE(g().Label14.visible());
    }
    // Closing between cases makes each dielectric open a fresh window.
    g().ExitGraph.click();
  }
}

TEST_F(GraphWindow, ChoosingAGraphSetsItUpAndPlotsIt) {
  open();
  EXPECT_TRUE(g().Line1.visible());
  EXPECT_TRUE(g().Text2[2].visible());
  EXPECT_EQ(g().TitleText, "Impedance & ESR (Ohms)");
  EXPECT_EQ(g().TitleAngle, 90);
  // The axis title is drawn once, turned 90 degrees.
  ASSERT_EQ(g().picText.drawnTexts().size(), 1u);
  EXPECT_EQ(g().picText.drawnTexts()[0].text, "Impedance & ESR (Ohms)");
  EXPECT_EQ(g().picText.drawnTexts()[0].angle, 90);

  choose(kTemperatureRise);
  EXPECT_EQ(g().Label5[0].caption(), "Max Temp Rise");
  EXPECT_EQ(g().Label5[2].caption(), "\u00B0C");
  EXPECT_FALSE(g().Text1[1].visible());
  EXPECT_FALSE(g().Label5[1].visible());
  EXPECT_FALSE(g().Line1.visible());
  EXPECT_FALSE(g().Text2[2].visible());
  EXPECT_EQ(g().Label3[0].caption(), "Temperature Rise \u00B0C");
  EXPECT_EQ(g().Label3[2].caption(), "Applied Current(ARMS)");
  EXPECT_EQ(g().Text3[0].text(), "Applied Current (Amps RMS)");
  EXPECT_EQ(g().TitleText, "Temperature Rise (\u00B0C)");
  // After the switch the picture still holds only one drawn text.
  EXPECT_EQ(g().picText.drawnTexts().size(), 1u);
  EXPECT_EQ(gGraph.TempRiseGraphShown, 1);

  choose(kCapacitanceChange);
  EXPECT_FALSE(g().Text1[0].visible());
  EXPECT_FALSE(g().Text1[1].visible());
  EXPECT_TRUE(g().Text2[2].visible());
  EXPECT_FALSE(g().Label11.visible());
  EXPECT_EQ(g().Label3[0].caption(), "Applied Voltage (VDC)");
  EXPECT_EQ(g().Label1.caption(), "Typical Capacitance Change(%)");
  EXPECT_EQ(gGraph.PlottedKind, kCapacitanceChange);
}

TEST_F(GraphWindow, TheRiseGraphBorrowsTheRangeBoxesAndGivesThemBack) {
  open();
  plot("10", "1000");
  choose(kTemperatureRise);
  // The rise graph puts its own 60 in the lower box and empties the upper one, while the plotted
  // 10 to 1000 is kept aside.
  EXPECT_EQ(g().Text1[0].text(), "60");
  EXPECT_EQ(g().Text1[1].text(), "");
  plot("40");
  // A value plotted in the rise graph is not kept: choosing it again shows 60.
  choose(kTemperatureRise);
  EXPECT_EQ(g().Text1[0].text(), "60");
  choose(kMaxCurrent);
  EXPECT_EQ(g().Text1[0].text(), "10");
  EXPECT_EQ(g().Text1[1].text(), "1000");
  // The kept range also reaches p172, with 10 at index 2 and 1000 at index 1.
  EXPECT_DOUBLE_EQ(p172(2), 10);
  EXPECT_DOUBLE_EQ(p172(1), 1000);

  // Passing through the capacitance graph, which hides both boxes, still hands the kept range back
  // to the next frequency graph.
  choose(kTemperatureRise);
  choose(kCapacitanceChange);
  choose(kPhaseAngle);
  EXPECT_TRUE(g().Text1[0].visible());
  EXPECT_EQ(g().Text1[0].text(), "10");
  EXPECT_EQ(g().Text1[1].text(), "1000");
}

}  // namespace
}  // namespace quenta::test
