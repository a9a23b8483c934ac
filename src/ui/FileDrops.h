#pragma once
// Files dropped on a window: those it takes are handed over once the drop is
// done; a drag that carries any other file is refused, so the cursor shows
// it, also over a control that would take the file's name as text.
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

void AcceptFileDrops(QWidget* window, std::function<bool(const QString& path)> takes,
                     std::function<void(const QStringList& paths)> onDrop);

}  // namespace ui
