#include "ButtonAccelerators.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

namespace ui {

namespace {

// The texts of QPlatformTheme's standard buttons that come without a letter.
constexpr struct {
  const char* Plain;
  const char* WithLetter;
} StandardButtons[] = {
    {"OK", "&OK"},         {"Cancel", "&Cancel"}, {"Close", "&Close"}, {"Open", "&Open"},
    {"Save", "&Save"},     {"Discard", "&Discard"}, {"Apply", "&Apply"}, {"Reset", "R&eset"},
    {"Help", "&Help"},     {"Abort", "&Abort"},   {"Retry", "&Retry"}, {"Ignore", "&Ignore"},
};

// A translator that knows only those texts; every other one stays Qt's.
class StandardButtonTexts final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0) return {};
    for (const auto& button : StandardButtons)
      if (std::strcmp(sourceText, button.Plain) == 0) return QString::fromLatin1(button.WithLetter);
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

void GiveStandardButtonsAccelerators() {
  QCoreApplication::installTranslator(new StandardButtonTexts(QCoreApplication::instance()));
}

}  // namespace ui
