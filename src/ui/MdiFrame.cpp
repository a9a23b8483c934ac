#include "MdiFrame.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include "Application.h"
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
}  // namespace

void MdiFrame::Adopt(Form* form) {
  auto* window = new QMdiSubWindow;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setWindowIcon(NoIcon());
  window->setWidget(form);
  window->setWindowTitle(form->windowTitle());
  form->subWindow_ = window;
  form->ApplyDesignSize();
  addSubWindow(window);
  window->move(DefaultPosition(window->size()));
  // Counted once the child is gone, so the handler sees the frame without it.
  connect(window, &QObject::destroyed, this, &MdiFrame::ReportActiveChildChange, Qt::QueuedConnection);
  form->RunCreate();
  if (form->IsClosing()) return;
  window->show();
  setActiveSubWindow(window);
}

// Each new child a step lower and to the right of the one before, starting
// again at the top left when it would not fit.
QPoint MdiFrame::DefaultPosition(QSize size) const {
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const int earlier = static_cast<int>(Children().size()) - 1;
  const QSize room = viewport()->size();
  const int fitting = std::max(1, std::min((room.width() - size.width()) / step, (room.height() - size.height()) / step) + 1);
  const int offset = step * (std::max(earlier, 0) % fitting);
  return QPoint(offset, offset);
}

Form* MdiFrame::ActiveChild() const {
  QMdiSubWindow* window = currentSubWindow();
  auto* form = window ? qobject_cast<Form*>(window->widget()) : nullptr;
  return form && !form->IsClosing() ? form : nullptr;
}

int MdiFrame::ChildCount() const { return static_cast<int>(Children().size()); }

Form* MdiFrame::Child(int index) const { return Children().at(static_cast<std::size_t>(index)); }

std::vector<Form*> MdiFrame::Children() const {
  std::vector<Form*> children;
  for (QMdiSubWindow* window : subWindowList(QMdiArea::CreationOrder)) {
    auto* form = qobject_cast<Form*>(window->widget());
    if (form && !form->IsClosing()) children.push_back(form);
  }
  return children;
}

void MdiFrame::BringToFront(Form* child) {
  setActiveSubWindow(child->SubWindow());
  child->SubWindow()->raise();
}

void MdiFrame::Cascade() { cascadeSubWindows(); }

void MdiFrame::Tile() {
  const std::vector<Form*> children = Children();
  if (children.empty()) return;
  const QSize room = viewport()->size();
  const int count = static_cast<int>(children.size());
  const int height = room.height() / count;
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = children[static_cast<std::size_t>(i)]->SubWindow();
    if (window->isMinimized() || window->isMaximized()) window->showNormal();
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
