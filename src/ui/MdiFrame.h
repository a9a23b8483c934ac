#pragma once
// The multiple-document frame: child forms (each in a frame window that scrolls
// it when smaller than its design), the active child, arrangement and
// the Window menu's list of children.
#include <QMdiArea>
#include <vector>

#include "Events.h"
#include "Form.h"

namespace ui {

class MenuItem;

class MdiFrame : public QMdiArea {
  Q_OBJECT
 public:
  explicit MdiFrame(QWidget* parent);
  ~MdiFrame() override;

  // Creates a child form: constructs it, places it in a frame window at the
  // default place, runs its FormCreate hidden, and shows it unless it closed itself.
  template <typename F, typename... A>
  F* CreateChild(A&&... args) {
    auto* form = new F(std::forward<A>(args)...);
    Adopt(form);
    return form;
  }

  // The active child (also while the main window itself is inactive), or nothing.
  Form* ActiveChild() const;
  int ChildCount() const;
  // Children in the frame's order (creation order).
  Form* Child(int index) const;
  void BringToFront(Form* child);

  void Cascade();      // overlapping, each child at its designed size
  void Tile();         // side by side, without overlap
  void ArrangeIcons(); // minimised children along the bottom
  void MinimizeAll();  // from the last child to the first

  // Lists the open children under `menu`, after a separator; picking one activates it.
  void SetWindowMenu(MenuItem* menu);

  // Fires after the active child changed, and after a child was destroyed;
  // not while the frame is hidden (its window closing).
  Handler OnActiveChildChange;

 private:
  void Adopt(Form* form);
  std::vector<Form*> Children() const;
  QPoint CascadePosition(int index, QSize size) const;
  // Restores the minimised and maximised ones among `children`.
  void ShowNormal(const std::vector<Form*>& children);
  void ListChildrenInWindowMenu();
  void ReportActiveChildChange();
  MenuItem* windowMenu_ = nullptr;
  std::vector<QAction*> windowEntries_;
};

}  // namespace ui
