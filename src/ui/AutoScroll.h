#pragma once
// The form designer's AutoScroll, which every child form was designed with: a
// frame window smaller than its form's design scrolls the form, so that no
// control is cut off out of reach. Tab and Shift+Tab go round the form's
// controls, never stopping on the frame window, and scroll to the one reached.
#include <QScrollArea>

namespace ui {

class Form;

class AutoScroll : public QScrollArea {
  Q_OBJECT
 public:
  explicit AutoScroll(Form* form);
  Form* Content() const;

 protected:
  // The frame window's close box asks the form, which decides.
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
};

}  // namespace ui
