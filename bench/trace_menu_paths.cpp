// One File > Open and one File > Save of a save of the given number of items,
// through the main window's actions, each between two marks that a system
// call trace shows (a stat of "/verdanex-mark/<name>-begin" and "-end"), so
// that scripts/trace-menu-paths.sh can count the calls of each path alone.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "SaveFileBuilder.h"
#include "ScratchSettings.h"
#include "forms/Main.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/ScriptedPrompts.h"

namespace {

void Mark(const std::string& name) {
  struct stat ignored;
  ::stat(("/verdanex-mark/" + name).c_str(), &ignored);
}

void Trigger(const std::string& name, ui::MenuItem* item) {
  Mark(name + "-begin");
  item->Action()->trigger();
  QCoreApplication::processEvents();
  Mark(name + "-end");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  person::KeepSettingsInScratchFolder();
  const int items = argc > 1 ? std::atoi(argv[1]) : 1000;
  ui::Application().Initialize(argc, argv);
  auto prompts = std::make_unique<ui::ScriptedPrompts>();
  ui::ScriptedPrompts& answers = *prompts;
  ui::Application().SetPrompts(std::move(prompts));
  auto* main = ui::CreateForm<TMainForm>();
  ui::Application().SetMainForm(main);
  QCoreApplication::processEvents();

  QTemporaryDir folder(QDir::currentPath() + "/trace-XXXXXX");  // on the disk the program saves to
  const QString path = folder.filePath("hero.d2s");
  const fixture::Bytes bytes = fixture::SaveFile().Items(items).Build();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  file.close();

  // A first open and save fill the caches every later one shares (fonts, the settings file).
  for (const char* round : {"warm", "path"}) {
    answers.AnswerNextDialog(path);
    Trigger(std::string(round) + "-open", main->FileOpenItem);
    Trigger(std::string(round) + "-save", main->FileSaveItem);
    main->MdiFrame->ActiveChild()->Close();
    QCoreApplication::processEvents();
  }
  ui::Application().Finalize();
  return 0;
}
