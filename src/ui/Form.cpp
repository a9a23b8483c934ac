#include "Form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include "Application.h"
#include "Edit.h"
#include "MdiFrame.h"

namespace ui {

namespace {
constexpr char kAlignProperty[] = "uiAlign";

Align AlignOf(const QWidget* control) {
  return static_cast<Align>(control->property(kAlignProperty).toInt());
}

// The height a Top or Bottom control keeps: its designed one; a menu bar its own.
int AlignedHeight(QWidget* control, int width) {
  if (auto* menuBar = qobject_cast<QMenuBar*>(control)) {
    const int wrapped = menuBar->heightForWidth(width);
    return wrapped > 0 ? wrapped : menuBar->sizeHint().height();
  }
  return control->height();
}
}  // namespace

void SetAlign(QWidget* control, Align align) {
  control->setProperty(kAlignProperty, static_cast<int>(align));
  if (auto* form = qobject_cast<Form*>(control->parentWidget())) form->LayOutAligned();
}

Form::Form(QWidget* parent) : QWidget(parent) {}

Form::~Form() {
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
}

void Form::SetCaption(const QString& caption) {
  caption_ = caption;
  ApplyTitle();
}

void Form::SetModifiedMark(bool modified) {
  if (!marked_) {
    marked_ = true;
    ApplyTitle();
  }
  // Qt repaints the whole window for every mark set, even an unchanged one.
  if (modified == isWindowModified()) return;
  setWindowModified(modified);
  if (subWindow_) subWindow_->setWindowModified(modified);
}

// A "[*]" of the caption's own is doubled, which Qt shows as itself.
void Form::ApplyTitle() {
  const QString title = marked_ ? QString(caption_).replace(QLatin1String("[*]"), QLatin1String("[*][*]")) +
                                      QLatin1String("[*]")
                                : caption_;
  setWindowTitle(title);
  if (subWindow_) subWindow_->setWindowTitle(title);
}

QString Form::MarkedCaption() const {
  return marked_ && isWindowModified() ? caption_ + QLatin1Char('*') : caption_;
}

void Form::SetDesignSize(int width, int height) {
  designSize_ = QSize(width, height);
  ApplyDesignSize();
}

void Form::ApplyDesignSize() {
  if (!designSize_.isValid()) return;
  if (subWindow_) {
    subWindow_->resize(designSize_);
    // The form keeps the room its design gives it; a smaller window scrolls it.
    const QSize frame = subWindow_->size() - subWindow_->contentsRect().size();
    setMinimumSize(designSize_ - frame);
  } else if (isWindow()) {
    QSize outer = designSize_;
    if (systemSize_ && screen()) outer = outer.expandedTo(screen()->availableSize() * 3 / 4);
    resize(outer - (frameGeometry().size() - size()));
  } else {
    resize(designSize_);
  }
}

QWidget* Form::ActiveControl() const {
  QWidget* control = focusWidget();
  return control == this ? nullptr : control;
}

void Form::SetActiveControl(QWidget* control) { control->setFocus(Qt::OtherFocusReason); }

// While the form has the keyboard, the form itself keeps it: with no focus
// at all, Qt would hand it to the first control of the first window.
void Form::ClearActiveControl() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (control->hasFocus()) {
    setFocus(Qt::OtherFocusReason);
  } else {
    control->clearFocus();
  }
}

bool Form::CommitActiveControl() {
  auto* edit = qobject_cast<Edit*>(ActiveControl());
  return !edit || edit->Commit();
}

namespace {
Edit* RefusedEntryOf(const Form& form) {
  if (!Edit::AnyRefused()) return nullptr;
  for (Edit* edit : form.findChildren<Edit*>())
    if (edit->Refused()) return edit;
  return nullptr;
}
}  // namespace

bool Form::HoldsRefusedEntry() const { return RefusedEntryOf(*this) != nullptr; }

bool Form::HoldsPendingEntry() const {
  for (const Edit* edit : findChildren<Edit*>())
    if (edit->Pending()) return true;
  return false;
}

bool Form::CommitRefusedEntry() {
  Edit* edit = RefusedEntryOf(*this);
  if (!edit || edit->Commit()) return true;
  edit->setFocus(Qt::OtherFocusReason);
  return false;
}

bool Form::IsActive() const {
  if (subWindow_) {
    const MdiFrame* frame = Frame();
    return frame && frame->currentSubWindow() == subWindow_;
  }
  return isActiveWindow();
}

bool Form::Close() {
  if (closing_) return true;
  if (!CloseAllowed()) return false;
  closing_ = true;
  Fire(OnClose);
  QWidget* window = subWindow_ ? static_cast<QWidget*>(subWindow_) : this;
  window->hide();
  window->deleteLater();
  return true;
}

bool Form::CloseAllowed() {
  if (creating_ || !OnCloseQuery) return true;
  bool allowed = false;
  Fire([&] { allowed = OnCloseQuery(); });
  return allowed;
}

MdiFrame* Form::Frame() const {
  return subWindow_ ? qobject_cast<MdiFrame*>(subWindow_->mdiArea()) : nullptr;
}

void Form::RunCreate() {
  if (created_) return;
  created_ = true;
  creating_ = true;
  Fire([this] { FormCreate(); });
  creating_ = false;
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutAligned();
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (isWindow() && !event->spontaneous()) ApplyDesignSize();
}

void Form::closeEvent(QCloseEvent* event) {
  event->ignore();
  Close();
}

// Menu bar first, then the Top controls stacked downwards and the Bottom ones
// upwards in the order they were made; a Client control fills what is left.
void Form::LayOutAligned() {
  std::vector<QWidget*> aligned;
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || AlignOf(control) == Align::None) continue;
    if (qobject_cast<QMenuBar*>(control)) {
      aligned.insert(aligned.begin(), control);
    } else {
      aligned.push_back(control);
    }
  }
  int top = 0, bottom = height();
  QWidget* client = nullptr;
  for (QWidget* control : aligned) {
    const int controlHeight = AlignedHeight(control, width());
    switch (AlignOf(control)) {
      case Align::Top:
        control->setGeometry(0, top, width(), controlHeight);
        top += controlHeight;
        break;
      case Align::Bottom:
        bottom -= controlHeight;
        control->setGeometry(0, bottom, width(), controlHeight);
        break;
      case Align::Client:
        client = control;
        break;
      case Align::None:
        break;
    }
  }
  if (client) client->setGeometry(0, top, width(), std::max(bottom - top, 0));
}

}  // namespace ui
