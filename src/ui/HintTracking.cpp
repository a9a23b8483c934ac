#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Application.h"
#include "Form.h"
#include "Hint.h"
#include "Tracking.h"

namespace ui {

namespace {
// The long hint of the nearest control from `control` up to its form or
// window that has a hint; empty when none has.
QString LongHintUnder(const QWidget* control) {
  for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
    const QString hint = HintOf(widget);
    if (!hint.isEmpty()) return LongHint(hint);
    if (widget->isWindow() || qobject_cast<const Form*>(widget)) break;
  }
  return QString();
}

// Qt sends Enter to each control the mouse comes into, outermost first, and
// Leave to each it goes out of, innermost first; the control last entered, or
// the parent of the one just left, is the one under the mouse. The hint
// follows once the events have settled: a menu or list that opens takes the
// mouse from the control under it, and while it is open its highlighted item
// has the say.
class HintTracker : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter) {
      Follow(widget);
    } else if (event->type() == QEvent::Leave) {
      Follow(widget->isWindow() ? nullptr : widget->parentWidget());
    }
    return false;
  }

 private:
  void Follow(QWidget* underMouse) {
    underMouse_ = underMouse;
    if (!pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, &HintTracker::Settle);
    }
  }

  void Settle() {
    pending_ = false;
    if (QApplication::activePopupWidget()) return;
    Application().SetHint(LongHintUnder(underMouse_));
  }

  QPointer<QWidget> underMouse_;
  bool pending_ = false;
};
}  // namespace

void TrackHints() { qApp->installEventFilter(new HintTracker(qApp)); }

}  // namespace ui
