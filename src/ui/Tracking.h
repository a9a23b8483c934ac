#pragma once
// Application-wide watchers that turn Qt's focus and mouse traffic into the
// events of the layer. Installed once, by the application object.

namespace ui {

// Edit.OnExit: the focus left an edit for another control of the same form.
void TrackEditExits();
// Application hint: the long hint of the control under the mouse.
void TrackHints();

}  // namespace ui
