#include "Edit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <memory>
#include <algorithm>

namespace ui {

namespace {
constexpr int kUnlimited = 32767;  // QLineEdit's own default limit

bool IsUndoOrRedo(const QKeyEvent* key) { return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo); }

bool IsPlainEscape(const QKeyEvent* key) { return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier; }
}  // namespace

Edit::Edit(QWidget* parent, const Place& place, int maxLength) : QLineEdit(parent), maxLength_(maxLength) {
  setFocusPolicy(Qt::StrongFocus);
  FollowLimit();
  Position(this, parent, place);
  connect(this, &QLineEdit::textChanged, this, [this] {
    FollowLimit();
    Fire(this, OnChange);
  });
  connect(this, &QLineEdit::returnPressed, this, &Edit::Commit);
}

void Edit::SetText(const QString& text) {
  // Text placed by the program may be longer than the person may type.
  if (maxLength_ > 0 && text.size() > maxLength()) setMaxLength(static_cast<int>(text.size()));
  storedText_ = text;
  SetRefused(false);
  setText(text);
}

Edit::~Edit() { SetRefused(false); }

void Edit::SetRefused(bool refused) {
  if (refused == refused_) return;
  refused_ = refused;
  refusedCount_ += refused ? 1 : -1;
}

// The text counts as refused from the moment OnExit fails, so that whatever
// is worked out once the action is over (a window's modified mark) sees it.
bool Edit::Commit() {
  if (!OnExit) return true;
  const bool taken = Fire(this, [this] {
    SetRefused(true);
    OnExit();
    SetRefused(false);
  });
  if (!taken) selectAll();
  return taken;
}

void Edit::PutBackStoredText() {
  Fire(this, [this] { SetText(storedText_); });
  selectAll();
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

// Not claiming the keys before the shortcuts are looked up lets the menu's
// Undo and Redo have them.
bool Edit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsUndoOrRedo(key)) return QWidget::event(event);
    // Escape on a refused text is the edit's, before any shortcut of the window.
    if (refused_ && IsPlainEscape(key)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

// With the window's Undo disabled the key arrives here, and does nothing.
void Edit::keyPressEvent(QKeyEvent* event) {
  if (IsUndoOrRedo(event)) {
    event->ignore();
    return;
  }
  if (refused_ && IsPlainEscape(event)) {
    PutBackStoredText();
    return;
  }
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    Paste();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// A writable edit's standard menu: Undo, Redo, a separator, Cut, Copy, Paste...
void Edit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (!isReadOnly()) {
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions.first(3)) menu->removeAction(action);
    QAction* paste = actions[5];
    paste->disconnect();
    connect(paste, &QAction::triggered, this, &Edit::Paste);
  }
  menu->exec(event->globalPos());
}

// The selection goes first, as the first key typed would take it, so the
// limit that holds is the one of the text left.
void Edit::Paste() {
  if (isReadOnly()) return;
  if (hasSelectedText()) del();
  paste();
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
