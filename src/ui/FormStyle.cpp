#include "FormStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace ui {

namespace {
// A group box is a one-pixel frame starting half a line down; its caption sits
// on the frame's top line, a little in from the left, with a gap either side.
constexpr int kFrameTop = 6;
constexpr int kFrameLine = 1;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionGap = 2;

// The caption's text is centred in the room of itself and one space.
QRect CaptionRect(const QStyleOptionGroupBox& box) {
  const QFontMetrics& metrics = box.fontMetrics;
  return {box.rect.left() + kCaptionLeft + kCaptionGap, box.rect.top(),
          metrics.size(Qt::TextShowMnemonic, box.text + QLatin1Char(' ')).width(), metrics.height()};
}

// The frame line as four filled edges, so it covers whole pixels at any scale.
void DrawFrameLine(QPainter* painter, const QRect& frame, const QColor& color) {
  painter->fillRect(frame.left(), frame.top(), frame.width(), kFrameLine, color);
  painter->fillRect(frame.left(), frame.bottom() - kFrameLine + 1, frame.width(), kFrameLine, color);
  painter->fillRect(frame.left(), frame.top(), kFrameLine, frame.height(), color);
  painter->fillRect(frame.right() - kFrameLine + 1, frame.top(), kFrameLine, frame.height(), color);
}
}  // namespace

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) return QProxyStyle::subControlRect(control, option, part, widget);
  const QRect frame = box->rect.adjusted(0, kFrameTop, 0, 0);
  switch (part) {
    case SC_GroupBoxFrame:
      return frame;
    case SC_GroupBoxContents:
      return frame.adjusted(kFrameLine, kFrameLine, -kFrameLine, -kFrameLine);
    case SC_GroupBoxLabel:
      return CaptionRect(*box);
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) return QProxyStyle::drawComplexControl(control, option, painter, widget);
  const QRect caption = CaptionRect(*box);
  painter->save();
  if (!box->text.isEmpty())
    painter->setClipRegion(QRegion(box->rect) - caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0));
  DrawFrameLine(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), box->palette.color(QPalette::Mid));
  painter->restore();
  if (box->text.isEmpty()) return;
  int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!styleHint(SH_UnderlineShortcut, option, widget)) alignment |= Qt::TextHideMnemonic;
  drawItemText(painter, caption, alignment, box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
}

}  // namespace ui
