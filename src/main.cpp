// Start-up: the application object, its title, the main window, the message loop.
#include "forms/Main.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle("Verdanex");
  ui::Application().SetMainForm(ui::CreateForm<TMainForm>());
  ui::Application().Run();
  return 0;
}
