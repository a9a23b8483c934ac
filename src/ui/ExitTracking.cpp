#include <QApplication>
#include <QMenu>
#include <QMenuBar>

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
}  // namespace

void TrackEditExits() {
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
    auto* edit = qobject_cast<Edit*>(old);
    if (edit && LeavesForControlOfSameForm(edit, now)) Fire(edit, edit->OnExit);
  });
}

}  // namespace ui
