/*
 * Keeps no copy of the text: the sunken label both stores and shows it, so reading returns what
 * was last set. The plain-text format makes markup in a message appear as typed.
 */
#include "StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui {

StatusBar::StatusBar(QWidget* parent, const char* name, int height) : QFrame(parent), text_(new QLabel(this)) {
  setObjectName(QString::fromLatin1(name));
  resize(width(), height);
  text_->setTextFormat(Qt::PlainText);
  text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text_->setLineWidth(1);
  text_->setIndent(2);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->addWidget(text_);
}

QString StatusBar::SimpleText() const { return text_->text(); }

void StatusBar::SetSimpleText(const QString& text) { text_->setText(text); }

}  // namespace ui
