// Typing into a text box: the headless window layer, which the scripted
// sessions run on, ends with the same text and caret as the real widget;
// and numbers typed key by key into the boxes that write themselves back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DesignState.h"
#include "mainwindow/Calculate.h"
#include "mainwindow/Commands.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/Program.h"
#include "qt/Binder.h"
#include "qt/FrontEnd.h"
#include "qt/QtTestSupport.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

struct Edit {
  std::string text;
  int selStart;
  int selLength;
  std::string keys;  // '\b' is backspace
  bool focusLeaves = false;  // the focus goes elsewhere and comes back first
};

TEST(Typing, HeadlessTextBoxTypesAsTheRealOneDoes) {
  quenta::ResetForms();
  quenta::MainForm& form = quenta::F_QuentaMainForm();
  std::unique_ptr<QWidget> window;
  std::unique_ptr<qtui::Binder> binder;
  qttest::BindWindow(form, window, binder);
  ui::TextBox& box = form.T_Capacitance;
  box.onChange = nullptr;
  box.onGotFocus = nullptr;
  box.setVisible(true);
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* edit = qobject_cast<QLineEdit*>(binder->widgetFor(box));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QCoreApplication::processEvents();

  QWidget* elsewhere = binder->widgetFor(form.T_TempRise);
  ui::Form headlessForm("F");
  ui::TextBox headless(headlessForm, "T");
  ui::TextBox headlessElsewhere(headlessForm, "U");
  headless.setFocus();

  const Edit edits[] = {
      {"3", 0, 1, "x"},                // focus selected the whole text
      {"4.7", 1, 0, "5"},              // caret inside the text
      {"4.7", 1, 2, "\b"},             // backspace removes the selection
      {"4.7", 2, 0, "\b\b\b"},         // then characters before the caret
      {"2\xC2\xB5" "F", 1, 1, "n"},    // a two-byte character selected
      {"100", 3, 0, "P"},
      {"3", 0, 1, " ", true},          // a selection ends with the focus
  };
  for (const Edit& e : edits) {
    for (ui::TextBox* b : {&box, &headless}) {
      b->setText(e.text);
      b->setSelStart(e.selStart);
      b->setSelLength(e.selLength);
    }
    if (e.focusLeaves) {
      elsewhere->setFocus();
      QCoreApplication::processEvents();
      edit->setFocus();
      QCoreApplication::processEvents();
      headlessElsewhere.setFocus();
      headless.setFocus();
    }
    for (char key : e.keys) {
      if (key == '\b') {
        QTest::keyClick(edit, Qt::Key_Backspace);
        headless.receiveChar(8);
      } else {
        QTest::keyClicks(edit, QString(QChar(key)));
        headless.receiveChar(key);
      }
    }
    EXPECT_EQ(headless.text(), edit->text().toStdString()) << e.text << " " << e.keys;
    EXPECT_EQ(box.text(), headless.text()) << e.text << " " << e.keys;
    EXPECT_EQ(headless.selStart(), edit->cursorPosition()) << e.text << " " << e.keys;
  }
  binder.reset();
  window.reset();
  quenta::ResetForms();
}

// Real keys into the rise, ambient and voltage boxes of the running
// program: the program never writes a box while it is typed in, so the next
// key goes on from what was typed, and each key counts as the text's
// leading whole number. Leaving the box, or Print by its access key,
// shows the number in use, widget and layer alike; the page names it.
TEST(Typing, ANumberTypedKeyByKeyIsTheNumberTyped) {
  ui::HeadlessServices services;
  const ui::ScopedServices scope(services);
  quenta::ResetForms();
  quenta::MainForm& f = quenta::F_QuentaMainForm();
  std::unique_ptr<QWidget> window;
  std::unique_ptr<qtui::Binder> binder;
  qttest::BindWindow(f, window, binder);
  quenta::SetProgramFolder(QUENTA_PROGRAM_FOLDER);
  quenta::Main();
  for (auto [list, text] : {std::pair{&f.CB_Type, "KD"}, {&f.CB_Case, "05"}, {&f.CB_Volt, "100"},
                            {&f.CB_Dielectric, "X7R"}, {&f.CB_Cap, " 2.2 \u00B5F"}})
    list->setText(text);
  ASSERT_TRUE(quenta::Command1_Click());
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  auto edit = [&](ui::TextBox& box) { return qobject_cast<QLineEdit*>(binder->widgetFor(box)); };
  // Selects the box's text in the widget and types the keys over it, one
  // at a time: after each the box holds exactly what was typed.
  auto typeOver = [&](ui::TextBox& box, const std::string& keys) {
    QLineEdit* e = edit(box);
    e->setFocus();
    QCoreApplication::processEvents();
    e->selectAll();
    for (std::size_t n = 1; n <= keys.size(); ++n) {
      QTest::keyClicks(e, QString::fromStdString(keys.substr(n - 1, 1)));
      QCoreApplication::processEvents();
      EXPECT_EQ(box.text(), keys.substr(0, n)) << keys;
      EXPECT_EQ(e->text().toStdString(), box.text()) << keys;
      EXPECT_EQ(e->cursorPosition(), box.selStart()) << keys;
    }
  };
  const struct {
    ui::TextBox* box;
    const char* keys;
    int value;
  } typed[] = {{&f.T_TempRise, "3,5", 3},     {&f.T_TempRise, "-12", 0},
               {&f.T_TempRise, "2.5", 2},     {&f.T_TempRise, "1e2", 100},
               {&f.T_TempAmbient, "-05", -5}, {&f.T_TempAmbient, "-0.5", -1}};
  for (const auto& t : typed) {
    const bool rise = t.box == &f.T_TempRise;
    typeOver(*t.box, t.keys);
    EXPECT_EQ(rise ? quenta::gTemps.TempRise : quenta::gTemps.TempAmbient, t.value) << t.keys;
    // Leaving the box for the frequency box.
    edit(f.T_Frequency)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.box->text(), std::to_string(t.value)) << t.keys;
    EXPECT_EQ(edit(*t.box)->text().toStdString(), t.box->text()) << t.keys;
  }

  // Print by Alt+P leaves the focus in the box: the page names the
  // temperature designed, and so does the box.
  const auto printed = [&](ui::TextBox& box, const char* keys) {
    typeOver(box, keys);
    const std::size_t before = services.recordingPrinter().documents().size();
    QTest::keyClick(edit(box), Qt::Key_P, Qt::AltModifier);
    // The access key presses the button for a moment, then clicks it.
    QTest::qWait(300);
    EXPECT_EQ(window->focusWidget(), edit(box)) << keys;
    EXPECT_EQ(edit(box)->text().toStdString(), box.text()) << keys;
    const auto& documents = services.recordingPrinter().documents();
    EXPECT_EQ(documents.size(), before + 1) << keys;
    return documents.empty() ? std::vector<std::string>{} : documents.back();
  };
  auto has = [](const std::vector<std::string>& page, const std::string& op) {
    return std::find(page.begin(), page.end(), op) != page.end();
  };
  EXPECT_TRUE(has(printed(f.T_TempRise, "2."), "text 4200,2484 \"2 \u00B0C\""));
  EXPECT_EQ(f.T_TempRise.text(), "2");
  const std::vector<std::string> page = printed(f.T_TempAmbient, "60.5");
  EXPECT_TRUE(has(page, "text 4200,2760 \"60 \u00B0C\""));
  EXPECT_TRUE(has(page, "text 4200,2208 \"62 \u00B0C\""));  // internal: 60 + 2
  EXPECT_EQ(f.T_TempAmbient.text(), "60");
  // Typing a frequency clears the results and disables Print: Alt+P then
  // presses nothing and types nothing.
  typeOver(f.T_Frequency, "3.5");
  ASSERT_FALSE(f.Command2.enabled());
  QTest::keyClick(edit(f.T_Frequency), Qt::Key_P, Qt::AltModifier);
  QTest::qWait(300);
  EXPECT_EQ(f.T_Frequency.text(), "3.5");
  EXPECT_EQ(edit(f.T_Frequency)->text().toStdString(), "3.5");

  // 100 V is the end of the curve: "100e" waits as typed, and "100e-1"
  // reads 10 V.
  typeOver(f.Text2, "100e-1");
  const std::string change = f.Text3.text();
  f.Text2.setText("10");
  EXPECT_EQ(f.Text3.text(), change);

  // A click into the frequency box showing "100" as at start-up, nothing
  // typed, then one click on Print or Graph, held as a person holds it: the
  // press that takes the focus from the box writes "100.000", which leaves
  // the frequency in use as it was and clears nothing, so the button stays
  // enabled under the press and its release is taken.
  for (ui::CommandButton* button : {&f.Command2, &f.Command3}) {
    f.T_Frequency.setText("100");
    ASSERT_TRUE(quenta::Command1_Click());
    edit(f.T_Frequency)->setFocus();
    QCoreApplication::processEvents();
    QWidget* widget = binder->widgetFor(*button);
    const std::size_t pages = services.recordingPrinter().documents().size();
    QTest::mousePress(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.T_Frequency.text(), "100.000");
    // Graph calculates before it opens its window (not bound here).
    const unsigned runs = quenta::CalculationsStarted();
    QTest::qWait(80);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (button == &f.Command2)
      EXPECT_EQ(services.recordingPrinter().documents().size(), pages + 1);
    else
      EXPECT_EQ(quenta::CalculationsStarted(), runs + 1);
  }
  binder.reset();
  window.reset();
  quenta::ResetForms();
}

}  // namespace
