#include "Application.h"

#include <QApplication>
#include <QFont>
#include <QPointer>

#include "ButtonAccelerators.h"
#include "Form.h"
#include "FormStyle.h"
#include "QtPrompts.h"
#include "Settings.h"
#include "Tracking.h"

namespace ui {

namespace {
// Stands in for the designed MS Sans Serif 8 point / Arial -11: same metrics.
constexpr char kFontFamily[] = "Liberation Sans";
constexpr int kFontPixelSize = 11;
constexpr int kFontStretch = 95;  // percent
}  // namespace

ApplicationObject::ApplicationObject() : prompts_(std::make_unique<QtPrompts>()) {}

ApplicationObject::~ApplicationObject() = default;

void ApplicationObject::Initialize(int& argc, char** argv) {
  qtApplication_ = std::make_unique<QApplication>(argc, argv);
  // The application ends when its main form is destroyed, not when the last window hides.
  QApplication::setQuitOnLastWindowClosed(false);
  auto* style = new FormStyle;
  QApplication::setStyle(style);  // the application owns it
  QApplication::setPalette(style->standardPalette());
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixelSize);
  // FreeType lays Liberation Sans out a little wider than the designed
  // windows' font was at this size; narrowed, the designed captions fit.
  font.setStretch(kFontStretch);
  QApplication::setFont(font);
  GiveStandardButtonsAccelerators();
  prompts_ = std::make_unique<QtPrompts>();
  TrackEditExits();
  TrackHints();
}

void ApplicationObject::SetTitle(const QString& title) {
  title_ = title;
  QApplication::setApplicationName(title);
}

int ApplicationObject::Run() {
  if (!mainForm_) {
    Finalize();
    return 0;
  }
  QObject::connect(mainForm_, &QObject::destroyed, qApp, &QCoreApplication::quit);
  mainForm_->show();
  const int code = QApplication::exec();
  Finalize();
  return code;
}

void ApplicationObject::DestroyWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
  for (const QPointer<QWidget>& window : windows) delete window.data();
}

void ApplicationObject::Finalize() {
  if (!qtApplication_) return;
  DestroyWindows();
  mainForm_ = nullptr;
  WriteSettingsNow();  // the windows leave their places there as they go
  qtApplication_.reset();
}

void ApplicationObject::SetHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Fire(OnHint);
}

void ApplicationObject::ShowException(const std::exception& error) {
  // The model's texts are 8-bit Latin-1.
  CurrentPrompts().Message(QString::fromLatin1(error.what()) + QLatin1Char('.'), Title(), MessageIcon::Stop);
}

std::unique_ptr<Prompts> ApplicationObject::SetPrompts(std::unique_ptr<Prompts> prompts) {
  std::swap(prompts, prompts_);
  return prompts;
}

ApplicationObject& Application() {
  static ApplicationObject application;
  return application;
}

}  // namespace ui
