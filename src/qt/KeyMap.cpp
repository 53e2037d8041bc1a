/*
 * Turns a Qt key event into a KeyInput in three independent steps: modifier bits, a key code and a
 * character. The key code tries the keypad table first when Qt marks the key as from the keypad,
 * then falls back to the general table, so keys the keypad table lacks still get a code. The
 * character is chosen by the first matching case, with the Ctrl-letter case ahead of the typed
 * text.
 */
#include "qt/KeyMap.h"

#include <QKeyEvent>

namespace qtui {

namespace {

// Keypad digits map by offset, so Key_5 gives 96 + 5 = 101; any other key gives 0, which tells
// translateKey to try virtualKey.
int keypadCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Comma: return 108;  // the keypad separator
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;  // the keypad decimal point
    case Qt::Key_Slash: return 111;
    default: return 0;
  }
}

// Letters and digits pass through because Qt's codes for them equal the target codes; F1-F24 count
// up from 112, so F3 gives 114. Unmapped keys give 0.
int virtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // same codes, 65-90
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48-57
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Punctuation by the key that carries it on a US keyboard.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon:
    // A shifted sign and its unshifted partner share one code, since they sit on one key.
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

}  // namespace

// Requiring text that starts at code 32 or above leaves out Alt with a key that types nothing
// printable.
bool isAccessKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event.text().isEmpty() &&
         event.text().front() >= QChar(32);
}

KeyInput translateKey(const QKeyEvent& event) {
  KeyInput in;
  const int key = event.key();
  const Qt::KeyboardModifiers mods = event.modifiers();
  // The bits add up: Ctrl+Shift gives shift 3.
  if (mods & Qt::ShiftModifier) in.shift |= 1;
  if (mods & Qt::ControlModifier) in.shift |= 2;
  if (mods & Qt::AltModifier) in.shift |= 4;

  in.keyCode = 0;
  // Keypad Enter is not in the keypad table, so it gets 0 here and then 13 from virtualKey.
  if (mods & Qt::KeypadModifier) in.keyCode = keypadCode(key);
  if (in.keyCode == 0) in.keyCode = virtualKey(key);

  // The character of the key press.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
      key <= Qt::Key_Z) {
    // Ctrl+A gives 1 and Ctrl+Z gives 26. Ctrl+Alt is left out so that AltGr, which arrives as
    // Ctrl+Alt, reaches the typed-text case.
    in.character = key - Qt::Key_A + 1;
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    in.character = 13;
  } else if (key == Qt::Key_Escape) {
    in.character = 27;
  } else if (key == Qt::Key_Backspace) {
    in.character = 8;
  } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    in.character = 0;  // Tab moves the focus; no character reaches a control
  } else if (isAccessKey(event)) {
    // An access key gets no character, so it types nothing into the focused box.
    in.character = 0;
  } else {
    // Only the first code point counts. Control characters and 127 leave the character at 0.
    const QList<uint> text = event.text().toUcs4();
    if (!text.isEmpty() && text.front() >= 32 && text.front() != 127)
      in.character = static_cast<int>(text.front());
  }
  return in;
}

}  // namespace qtui
