#include "FileDrops.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace ui {

namespace {

class FileDropFilter : public QObject {
 public:
  FileDropFilter(QWidget* window, std::function<bool(const QString&)> takes,
                 std::function<void(const QStringList&)> onDrop)
      : QObject(window), window_(window), takes_(std::move(takes)), onDrop_(std::move(onDrop)) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != window_) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls()) return false;  // text dragged between controls
    const std::optional<QStringList> paths = TakenPaths(drop->mimeData()->urls());
    if (!paths) {
      drop->ignore();
      return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Opening may ask questions; the program that dragged should not wait for them.
    if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, files = *paths] { onDrop_(files); });
    return true;
  }

 private:
  // The local files of the drag, when the window takes every one.
  std::optional<QStringList> TakenPaths(const QList<QUrl>& urls) const {
    QStringList paths;
    for (const QUrl& url : urls) {
      if (!url.isLocalFile() || !takes_(url.toLocalFile())) return std::nullopt;
      paths.append(url.toLocalFile());
    }
    return paths;
  }

  QWidget* window_;
  std::function<bool(const QString&)> takes_;
  std::function<void(const QStringList&)> onDrop_;
};

}  // namespace

void AcceptFileDrops(QWidget* window, std::function<bool(const QString& path)> takes,
                     std::function<void(const QStringList& paths)> onDrop) {
  // Qt offers a drag to the nearest widget that accepts drops; the window is the last resort.
  window->setAcceptDrops(true);
  qApp->installEventFilter(new FileDropFilter(window, std::move(takes), std::move(onDrop)));
}

}  // namespace ui
