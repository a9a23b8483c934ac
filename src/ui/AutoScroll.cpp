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

}  // namespace ui
