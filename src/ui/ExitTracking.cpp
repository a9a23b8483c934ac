#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "Edit.h"
#include "Form.h"
#include "Tracking.h"

namespace ui {

namespace {
// The nearest form around the control within its window; a dialog's
// controls belong to no form.
const Form* FormOf(const QWidget* control) {
  for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
    if (auto* form = qobject_cast<const Form*>(widget)) return form;
    if (widget->isWindow()) break;
  }
  return nullptr;
}

// Another window, a message box or a menu taking the focus is no exit: the
// focus comes back to the edit. Nor is the form itself taking it, which is
// how a form is left with no focused control.
bool LeavesForControlOfSameForm(const QWidget* old, const QWidget* now) {
  if (!now || qobject_cast<const QMenuBar*>(now) || qobject_cast<const QMenu*>(now)) return false;
  const Form* form = FormOf(old);
  return form && now != form && form == FormOf(now);
}

// While the focus goes back to a refused edit, the control it passed through
// was never really reached: it is not left (no OnExit).
bool returningFocus = false;

// A refused text keeps the focus, its text selected, so that the next keys put it right.
void ReturnFocus(Edit* edit) {
  returningFocus = true;
  edit->setFocus(Qt::OtherFocusReason);
  returningFocus = false;
}
}  // namespace

void TrackEditExits() {
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
    if (returningFocus) return;
    const QPointer<Edit> edit = qobject_cast<Edit*>(old);
    if (edit && LeavesForControlOfSameForm(edit, now) && !edit->Commit()) {
      if (edit) ReturnFocus(edit);
      return;
    }
  });
}

}  // namespace ui
