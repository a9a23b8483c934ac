#pragma once
#include <QLineEdit>

#include "Controls.h"
#include "Events.h"

namespace ui {

// OnChange fires on every change of the text, typed or set by code. OnExit
// fires when the focus leaves it for another control of the same form; not
// when another window, a menu or a message box takes the focus; and on
// Return, which commits the text as leaving does. Reached by
// the keyboard or by the program, its text is selected, so typing replaces it.
// Cut, Copy and Paste work on the clipboard with the standard keys; Undo and
// Redo are the window's commands, not the edit's own: their keys go past it to
// the window's menu, and its context menu leaves them out.
// A text whose OnExit failed is refused: the edit keeps it, and keeps the focus
// with the text selected, until OnExit takes a text or Escape puts back the
// text the program set last (the value stored).
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  Edit(QWidget* parent, const Place& place, int maxLength = 0);
  ~Edit() override;
  QString Text() const { return text(); }
  void SetText(const QString& text);
  int MaxLength() const;  // 0 = no limit
  void SetMaxLength(int maxLength);
  // Puts the clipboard's text in as typing it would: over the selection, and
  // bound by the limit as typing is (Paste keys and the context menu too).
  void Paste();
  // Commits the text as leaving the edit does; false when OnExit failed,
  // which leaves the text refused and selected.
  bool Commit();
  // Whether the edit holds a text that OnExit refused.
  bool Refused() const { return refused_; }
  // Whether any edit at all holds one: mostly none does, and a form need not
  // look through its controls for it.
  static bool AnyRefused() { return refusedCount_ > 0; }
  // Whether it shows a text the program did not set: typed and not yet
  // committed, or refused.
  bool Pending() const { return refused_ || text() != storedText_; }

  Handler OnChange;
  Handler OnExit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FollowLimit();
  // Escape on a refused text: the text set last by the program comes back.
  void PutBackStoredText();
  void SetRefused(bool refused);
  static inline int refusedCount_ = 0;
  int maxLength_ = 0;
  QString storedText_;
  bool refused_ = false;
};

}  // namespace ui
