#include "Edit.h"

#include <QFocusEvent>
#include <algorithm>

namespace ui {

namespace {
constexpr int kUnlimited = 32767;  // QLineEdit's own default limit
}

Edit::Edit(QWidget* parent, const Place& place, int maxLength) : QLineEdit(parent), maxLength_(maxLength) {
  setFocusPolicy(Qt::StrongFocus);
  FollowLimit();
  Position(this, parent, place);
  connect(this, &QLineEdit::textChanged, this, [this] {
    FollowLimit();
    Fire(OnChange);
  });
  connect(this, &QLineEdit::returnPressed, this, &Edit::Commit);
}

void Edit::SetText(const QString& text) {
  // Text placed by the program may be longer than the person may type.
  if (maxLength_ > 0 && text.size() > maxLength()) setMaxLength(static_cast<int>(text.size()));
  setText(text);
}

// A click places the cursor; coming back from a menu keeps the selection.
void Edit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      break;
    default:
      selectAll();
  }
}

int Edit::MaxLength() const { return maxLength_; }

void Edit::SetMaxLength(int maxLength) {
  maxLength_ = maxLength;
  FollowLimit();
}

// The limit bounds typing only: a longer text already there stays, and can be
// shortened but not lengthened, until it fits the limit again.
// QLineEdit puts the cursor at the end whenever its limit changes.
void Edit::FollowLimit() {
  const int limit = std::max(maxLength_ > 0 ? maxLength_ : kUnlimited, static_cast<int>(text().size()));
  if (limit == maxLength()) return;
  const int cursor = cursorPosition();
  setMaxLength(limit);
  setCursorPosition(cursor);
}

}  // namespace ui
