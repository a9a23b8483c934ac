/*
 * Declares the containers that group controls: a frame with a chosen bevel and a box with a
 * caption.
 */
#pragma once
#include <QFrame>
#include <QGroupBox>

#include "Controls.h"

namespace ui {

enum class Bevel { None, Lowered, Raised };

class Panel : public QFrame {
  Q_OBJECT
 public:
  Panel(QWidget* parent, const Place& place, Bevel outer = Bevel::None);
};

class GroupBox : public QGroupBox {
  Q_OBJECT
 public:
  GroupBox(QWidget* parent, const Place& place, const QString& caption);
  QString Caption() const { return title(); }
};

}  // namespace ui
