// Start-up: the command line, the application object, its title, the main
// window (or the running one, which takes the files), the saves named on the
// command line, the message loop.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "AppInfo.h"
#include "CommandLine.h"
#include "forms/Main.h"
#include "ui/Application.h"
#include "ui/SingleInstance.h"

int main(int argc, char** argv) {
  const StartRequest request = ReadCommandLine(argc, argv);
  if (request.ExitCode) return *request.ExitCode;

  // The settings file is named after these two: ~/.config/Verdanex/Verdanex.conf.
  QCoreApplication::setOrganizationName(QString::fromLatin1(app::Name));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(app::Version));
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle(app::Name);
  // One Verdanex per user and display: a running one opens the files instead.
  ui::SingleInstance instance(ui::SingleInstance::KeyForThisDisplay());
  if (!request.NewInstance && instance.HandOver(request.Files)) {
    ui::Application().Finalize();
    return 0;
  }
  // The desktop pairs the windows with the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(app::Id));
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(app::Id)));
  auto* mainForm = ui::CreateForm<TMainForm>();
  ui::Application().SetMainForm(mainForm);
  if (!request.NewInstance && instance.Listen())
    instance.OnFiles = [mainForm](const QStringList& files) {
      mainForm->BringToFront();
      mainForm->OpenFiles(files);
    };
  // Opened once the main window shows, so that their messages have a window to sit on.
  QTimer::singleShot(0, mainForm, [mainForm, files = request.Files] { mainForm->OpenCommandLineFiles(files); });
  ui::Application().Run();
  return 0;
}
