// Makes the README's screenshots from the real windows: the application and
// its main window started as the program starts them, sample characters
// written to a scratch folder and opened, the windows driven by mouse and
// keyboard, and each picture grabbed from its window.
//   verdanex_screenshots OUTPUT_FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <iostream>
#include <stdexcept>
#include <string>

#include "PersonInput.h"
#include "SampleCharacters.h"
#include "ScratchSettings.h"
#include "forms/ChildWin.h"
#include "forms/Main.h"
#include "forms/itemedit.h"
#include "ui/Application.h"

namespace {

constexpr int Nightmare = 1;
constexpr int ActIV = 3;
constexpr int ActIVQuest = 1;

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error(what);
}

// The captions show the saves' paths: one fixed folder keeps every picture the
// same from run to run, so that two runs can be compared pixel by pixel.
class ScratchFolder {
 public:
  ScratchFolder() : folder_(QDir::temp().filePath("verdanex-screenshots")) {
    folder_.removeRecursively();
    Require(folder_.mkpath("."), "no scratch folder");
  }
  ~ScratchFolder() { folder_.removeRecursively(); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  QString filePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QDir folder_;
};

QString WriteSave(const ScratchFolder& scratch, const QString& name, const fixture::Bytes& bytes) {
  const QString path = scratch.filePath(name);
  QFile file(path);
  Require(file.open(QIODevice::WriteOnly), "cannot write " + path.toStdString());
  const auto size = static_cast<qint64>(bytes.size());
  Require(file.write(reinterpret_cast<const char*>(bytes.data()), size) == size, "cannot write " + path.toStdString());
  return path;
}

void SavePicture(QWidget* window, const QDir& folder, const QString& name) {
  person::ProcessEvents();
  const QString path = folder.filePath(name);
  Require(window->grab().save(path), "cannot save " + path.toStdString());
  std::cout << path.toStdString() << "\n";
}

TMDIChild* Open(TMainForm* main, const QString& path) {
  main->CreateCharacterWindow(path);
  person::ProcessEvents();
  auto* window = qobject_cast<TMDIChild*>(main->MdiFrame->ActiveChild());
  Require(window != nullptr, "no character window for " + path.toStdString());
  return window;
}

// Window > Tile stacks the windows in the frame; the main window grows until
// each of two gets the height its window was designed with.
void MakeRoomForTwoStacked(TMainForm* main, const TMDIChild* window) {
  const int missing = 2 * window->SubWindow()->height() - main->MdiFrame->viewport()->height();
  if (missing > 0) main->resize(main->width(), main->height() + missing);
  person::ProcessEvents();
}

void Shoot(const QDir& folder) {
  const ScratchFolder scratch;
  const QString amazon = WriteSave(scratch, "Aerwyn.d2s", samples::NightmareAmazon());
  const QString barbarian = WriteSave(scratch, "Torvald.d2s", samples::HellBarbarian());
  const QString carrier = WriteSave(scratch, "Wanderer.d2s", samples::ItemCarrier());

  auto* main = ui::CreateForm<TMainForm>();
  ui::Application().SetMainForm(main);
  main->resize(1000, 760);
  person::Activate(main);

  MakeRoomForTwoStacked(main, Open(main, amazon));
  Open(main, barbarian);
  person::ClickMenuItem(main->Window1, main->WindowTileItem);
  SavePicture(main, folder, "main-window.png");

  TMDIChild* acts = Open(main, amazon);
  person::PickWithKeyboard(acts->ActDifficultyComboBox, Nightmare);
  SavePicture(acts->SubWindow(), folder, "character-act1.png");
  person::PickWithKeyboard(acts->ActComboBox, ActIV);
  SavePicture(acts->SubWindow(), folder, "character-act4.png");
  person::PickWithKeyboard(acts->QuestSelectionComboBox, ActIVQuest);
  SavePicture(acts->SubWindow(), folder, "character-quest.png");

  TMDIChild* owner = Open(main, carrier);
  person::Click(owner->ItemEditButton);
  Require(owner->ItemEditWindow != nullptr, "the item editor did not open");
  person::Click(qobject_cast<TItemEditForm*>(owner->ItemEditWindow)->ChestShape);
  SavePicture(owner->ItemEditWindow->SubWindow(), folder, "item-editor.png");
}

}  // namespace

int main(int argc, char** argv) {
  person::KeepSettingsInScratchFolder();  // the windows start as on a first run
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle("Verdanex");
  const QStringList arguments = QCoreApplication::arguments();
  int code = 0;
  if (arguments.size() != 2 || !QDir(arguments[1]).exists()) {
    std::cerr << "usage: verdanex_screenshots OUTPUT_FOLDER (an existing folder)\n";
    code = 2;
  } else {
    try {
      Shoot(QDir(arguments[1]));
    } catch (const std::exception& error) {
      std::cerr << "verdanex_screenshots: " << error.what() << "\n";
      code = 1;
    }
  }
  ui::Application().Finalize();
  return code;
}
