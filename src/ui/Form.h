#pragma once
// A window as a form designer writes it: named controls as members, behaviour
// in handlers. A form is hidden while its creation handler runs; one that
// closes itself during creation is gone before the person could see it.
#include <QWidget>

#include "Events.h"

class QMdiSubWindow;

namespace ui {

class MdiFrame;

// How a control sits in its parent, as the form designer's Align property:
// None keeps its designed place; Top/Bottom take the full width; Client fills the rest.
enum class Align { None, Top, Bottom, Client };
void SetAlign(QWidget* control, Align align);

class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // Qt's modified mark after the caption (the [*] convention), in the title
  // bar and in the frame's Window menu. A form shows no mark until told one.
  void SetModifiedMark(bool modified);
  // The caption as the title bar shows it, with the mark when there is one.
  QString MarkedCaption() const;

  // The designed outer size; for a child window the size of its frame.
  void SetDesignSize(int width, int height);
  // Leaves the first size of a top-level window to the window system, as a
  // default placement does: three quarters of the screen's free area, never
  // less than the designed size.
  void SetSystemSize() { systemSize_ = true; }

  // The control that has, or had last, the keyboard focus in this form.
  QWidget* ActiveControl() const;
  // Moves the focus as a person would: the edit that loses it fires OnExit.
  void SetActiveControl(QWidget* control);
  // Leaves the form with no focused control; fires no OnExit.
  void ClearActiveControl();
  // Commits the text being typed in the focused edit, as leaving it would.
  // False when its handler failed (the failure has been reported).
  bool CommitActiveControl();
  // Whether an edit of the form holds a text its OnExit refused (Edit::Refused).
  bool HoldsRefusedEntry() const;
  // Whether an edit of the form shows a text being typed (Edit::Pending).
  bool HoldsPendingEntry() const;
  // Commits such an edit again, focused or not, as text still being typed;
  // false when it is refused again (reported; the focus is back in it).
  bool CommitRefusedEntry();

  // True when this is the active child of its frame (or the active top-level window).
  bool IsActive() const;

  // Asks the form to close: asks OnCloseQuery, runs OnClose, then destroys it
  // once control is back in the event loop. During creation the form is never
  // shown, and nothing is asked. True when the form is closing.
  bool Close();
  bool IsClosing() const { return closing_; }

  // False keeps the form open (the person cancelled); a failing one too.
  std::function<bool()> OnCloseQuery;  // FormCloseQuery
  Handler OnClose;                     // FormClose

  // The frame's window for a child form, or nothing.
  QMdiSubWindow* SubWindow() const { return subWindow_; }
  // The frame a child form lives in, or nothing.
  MdiFrame* Frame() const;

 protected:
  // The creation handler; runs once, hidden, when the form is created through
  // CreateForm or MdiFrame::CreateChild.
  virtual void FormCreate() {}

  void resizeEvent(QResizeEvent* event) override;
  // A window's frame is known once it shows; the designed outer size is kept then.
  void showEvent(QShowEvent* event) override;
  // The close box of the window asks the form to close, as Close does.
  void closeEvent(QCloseEvent* event) override;
  // A form draws no sign of its focus; Qt would repaint it whole, every
  // control on it, each time it took or lost the focus (as a save does).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 private:
  friend class MdiFrame;
  template <typename F, typename... A>
  friend F* CreateForm(A&&... args);
  void RunCreate();  // FormCreate with the report of what escapes it
  bool CloseAllowed();
  void ApplyTitle();
  void LayOutAligned();
  void ApplyDesignSize();
  friend void SetAlign(QWidget* control, Align align);

  QMdiSubWindow* subWindow_ = nullptr;
  QString caption_;
  bool marked_ = false;
  bool closing_ = false;
  bool created_ = false;
  bool creating_ = false;
  bool systemSize_ = false;
  QSize designSize_;
};

// Creates a top-level form: constructs it hidden, runs FormCreate, shows it
// unless it closed itself.
template <typename F, typename... A>
F* CreateForm(A&&... args) {
  auto* form = new F(std::forward<A>(args)...);
  form->RunCreate();
  if (!form->IsClosing()) form->show();
  return form;
}

}  // namespace ui
