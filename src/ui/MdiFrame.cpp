#include "MdiFrame.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <algorithm>

#include "Application.h"
#include "AutoScroll.h"
#include "Menu.h"

namespace ui {

MdiFrame::MdiFrame(QWidget* parent) : QMdiArea(parent) {
  setObjectName(QStringLiteral("MdiFrame"));
  // A child larger than the frame can still be reached, as in a classic MDI client.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(this, &QMdiArea::subWindowActivated, this, &MdiFrame::ReportActiveChildChange);
}

// A frame that is hidden is closing with its window: its children go
// without anyone to tell.
void MdiFrame::ReportActiveChildChange() {
  if (isVisible()) Fire(OnActiveChildChange);
}

// The children go down with the frame; nothing may run on a half-destroyed frame.
MdiFrame::~MdiFrame() {
  disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
  for (QMdiSubWindow* window : subWindowList()) disconnect(window, nullptr, this, nullptr);
}

namespace {
// The program has no icon; without one a frame window would show Qt's.
QIcon NoIcon() {
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

// The form a frame window shows, or nothing while it shows none.
Form* FormIn(const QMdiSubWindow* window) {
  auto* scroll = window ? qobject_cast<AutoScroll*>(window->widget()) : nullptr;
  return scroll ? scroll->Content() : nullptr;
}
}  // namespace

void MdiFrame::Adopt(Form* form) {
  auto* window = new QMdiSubWindow;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setWindowIcon(NoIcon());
  // The frame window's own Close keys would clash with the main menu's File > Close.
  for (QAction* action : window->systemMenu()->actions()) action->setShortcuts({});
  window->setWidget(new AutoScroll(form));
  window->setWindowTitle(form->windowTitle());
  form->subWindow_ = window;
  addSubWindow(window);
  form->ApplyDesignSize();
  window->move(CascadePosition(ChildCount() - 1, window->size()));
  // Counted once the child is gone, so the handler sees the frame without it.
  connect(window, &QObject::destroyed, this, &MdiFrame::ReportActiveChildChange, Qt::QueuedConnection);
  form->RunCreate();
  if (form->IsClosing()) return;
  window->show();
  setActiveSubWindow(window);
}

// Place `index` of a cascade: a step lower and to the right of the place
// before, starting again at the top left when a window of `size` would not fit.
QPoint MdiFrame::CascadePosition(int index, QSize size) const {
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QSize room = viewport()->size();
  const int fitting = std::max(1, std::min((room.width() - size.width()) / step, (room.height() - size.height()) / step) + 1);
  const int offset = step * (index % fitting);
  return QPoint(offset, offset);
}

Form* MdiFrame::ActiveChild() const {
  Form* form = FormIn(currentSubWindow());
  return form && !form->IsClosing() ? form : nullptr;
}

int MdiFrame::ChildCount() const { return static_cast<int>(Children().size()); }

Form* MdiFrame::Child(int index) const { return Children().at(static_cast<std::size_t>(index)); }

std::vector<Form*> MdiFrame::Children() const {
  std::vector<Form*> children;
  for (QMdiSubWindow* window : subWindowList(QMdiArea::CreationOrder)) {
    Form* form = FormIn(window);
    if (form && !form->IsClosing()) children.push_back(form);
  }
  return children;
}

void MdiFrame::BringToFront(Form* child) {
  setActiveSubWindow(child->SubWindow());
  child->SubWindow()->raise();
}

// Maximised children first: while one is maximised, the frame maximises
// every child it activates, a restored one too.
void MdiFrame::ShowNormal(const std::vector<Form*>& children) {
  for (Form* child : children) {
    if (child->SubWindow()->isMaximized()) child->SubWindow()->showNormal();
  }
  for (Form* child : children) {
    if (child->SubWindow()->isMinimized()) child->SubWindow()->showNormal();
  }
}

// Every child at its designed size, each where a new one would open; the
// active child comes last, on top, so that no window hides a title bar.
void MdiFrame::Cascade() {
  std::vector<Form*> children = Children();
  Form* active = ActiveChild();
  std::ranges::stable_partition(children, [active](const Form* child) { return child != active; });
  ShowNormal(children);
  for (std::size_t i = 0; i < children.size(); ++i) {
    QMdiSubWindow* window = children[i]->SubWindow();
    children[i]->ApplyDesignSize();
    window->move(CascadePosition(static_cast<int>(i), window->size()));
    window->raise();
  }
  if (active) setActiveSubWindow(active->SubWindow());
}

void MdiFrame::Tile() {
  const std::vector<Form*> children = Children();
  if (children.empty()) return;
  const QSize room = viewport()->size();
  const int count = static_cast<int>(children.size());
  const int height = room.height() / count;
  ShowNormal(children);
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = children[static_cast<std::size_t>(i)]->SubWindow();
    const int bottom = i == count - 1 ? room.height() : (i + 1) * height;
    window->setGeometry(0, i * height, room.width(), bottom - i * height);
  }
}

void MdiFrame::ArrangeIcons() {
  const QSize room = viewport()->size();
  int x = 0, y = room.height();
  int rowHeight = 0;
  for (Form* child : Children()) {
    QMdiSubWindow* window = child->SubWindow();
    if (!window->isMinimized()) continue;
    const QSize icon = window->size();
    if (x > 0 && x + icon.width() > room.width()) {
      x = 0;
      y -= rowHeight;
      rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, icon.height());
    window->move(x, y - icon.height());
    x += icon.width();
  }
}

void MdiFrame::MinimizeAll() {
  const std::vector<Form*> children = Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SubWindow()->showMinimized();
}

void MdiFrame::SetWindowMenu(MenuItem* menu) {
  windowMenu_ = menu;
  connect(menu->SubMenu(), &QMenu::aboutToShow, this, &MdiFrame::ListChildrenInWindowMenu);
}

void MdiFrame::ListChildrenInWindowMenu() {
  for (QAction* entry : windowEntries_) delete entry;
  windowEntries_.clear();
  const std::vector<Form*> children = Children();
  if (children.empty()) return;
  QMenu* menu = windowMenu_->SubMenu();
  windowEntries_.push_back(menu->addSeparator());
  const Form* active = ActiveChild();
  for (std::size_t i = 0; i < children.size(); ++i) {
    QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(children[i]->MarkedCaption()));
    entry->setCheckable(true);
    entry->setChecked(children[i] == active);
    QPointer<Form> child = children[i];
    connect(entry, &QAction::triggered, this, [this, child] {
      if (child && !child->IsClosing()) BringToFront(child);
    });
    connect(entry, &QAction::hovered, this, [] { Application().SetHint(QString()); });
    windowEntries_.push_back(entry);
  }
}

}  // namespace ui
