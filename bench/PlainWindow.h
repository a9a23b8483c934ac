#pragma once
// The floor of a window: the same widgets, of the same Qt kinds, with the
// same texts and places, built and shown by plain Qt code; owner-drawn grids
// and shapes as plain widgets that paint the same cells and figures.
#include <QIcon>
#include <QMdiSubWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/Shape.h"

namespace bench {

enum class Kind { Label, Edit, ComboBox, CheckBox, Button, GroupBox, Grid, Shape, Frame };

// One widget of a window as plain Qt would build it.
struct Part {
  Kind Type;
  int Parent;  // index of the parent part, -1 for the window itself
  QRect Place;
  QString Text;
  QStringList Items;
  std::vector<QRect> Cells;  // a grid's
  ui::ShapeKind Figure = ui::ShapeKind::Rectangle;
};

// The controls of a window, as data.
std::vector<Part> Blueprint(const QWidget& window);

// A plain-Qt window of the blueprint's widgets, shown in the frame as the
// editor shows a form: in a scroll area, in a window of the same place, size
// and caption and, as the editor's, a blank icon.
struct PlainWindow {
  std::vector<Part> Parts;
  QRect Place;
  QString Caption;
  QIcon Icon;

  explicit PlainWindow(const ui::Form& prototype)
      : Parts(Blueprint(prototype)),
        Place(prototype.SubWindow()->geometry()),
        Caption(prototype.SubWindow()->windowTitle()),
        Icon(prototype.SubWindow()->windowIcon()) {}

  QMdiSubWindow* Show(ui::MdiFrame& frame) const;
};

}  // namespace bench
