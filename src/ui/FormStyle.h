#pragma once
// The application's one style: Fusion, with group boxes drawn as the windows
// were designed. A style sheet on each group box would give the same look, but
// every widget under it would then carry the sheet, nearly doubling what a
// window costs in memory.
#include <QProxyStyle>

namespace ui {

class FormStyle : public QProxyStyle {
  Q_OBJECT
 public:
  FormStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace ui
