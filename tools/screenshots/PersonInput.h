#pragma once
// Driving the windows through real input, as a person would, for the
// screenshots. A step that does not take effect throws, so that no picture of
// the wrong state is ever written.
class QWidget;

namespace ui {
class ComboBox;
class MenuItem;
}  // namespace ui

namespace input {

// Lets queued events (deferred deletes, repaints, activation) run.
void Settle();
// Shows the window of `control` and makes it the active one.
void Activate(QWidget* control);
// A left click at the centre of `control`.
void Click(QWidget* control);
// Picks item `index` of a drop-down list with the keyboard.
void Pick(ui::ComboBox* combo, int index);
// Opens the item's drop-down menu by its title in the menu bar and clicks the item.
void ClickMenuItem(ui::MenuItem* menu, ui::MenuItem* item);

}  // namespace input
