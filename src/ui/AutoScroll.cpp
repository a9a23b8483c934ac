#include "AutoScroll.h"

#include <QCloseEvent>

#include "Form.h"

namespace ui {

AutoScroll::AutoScroll(Form* form) {
  setFrameShape(QFrame::NoFrame);
  // Only the form's controls take the focus, never the area around them.
  setFocusPolicy(Qt::NoFocus);
  // A larger window stretches the form; a smaller one scrolls it.
  setWidgetResizable(true);
  setWidget(form);
}

Form* AutoScroll::Content() const { return qobject_cast<Form*>(widget()); }

void AutoScroll::closeEvent(QCloseEvent* event) {
  event->setAccepted(widget()->close());
}

namespace {
bool TakesTab(const QWidget* control, const QWidget* form) {
  return form->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() &&
         control->isEnabled() && control->isVisibleTo(form);
}
}  // namespace

// The focus order runs through the whole main window; from the form's last
// control Qt's own step would land on the frame window, which then hands the
// focus on: the edit left would see no control of its form take over.
bool AutoScroll::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  const Form* form = Content();
  if (!from || !form || !form->isAncestorOf(from)) return QScrollArea::focusNextPrevChild(next);
  QWidget* to = from;
  do {
    to = next ? to->nextInFocusChain() : to->previousInFocusChain();
  } while (to != from && !TakesTab(to, form));
  if (to != from) to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  ensureWidgetVisible(to);
  return true;
}

}  // namespace ui
