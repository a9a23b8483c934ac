#pragma once
// Qt's standard buttons (OK, Cancel, Close... in every message box and dialog,
// Qt's own About Qt and file dialog among them) get an accelerator letter, as
// the program's own buttons have.
namespace ui {

// Once the QApplication exists.
void GiveStandardButtonsAccelerators();

}  // namespace ui
