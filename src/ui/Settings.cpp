#include "Settings.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <future>
#include <optional>
#include <utility>

namespace ui {

namespace {

// How long the settings stay quiet before they are written.
constexpr int IdleMilliseconds = 1000;

// A key's new value, or nothing for a key removed.
using Changes = QHash<QString, std::optional<QVariant>>;

void Write(const Changes& changes) {
  QSettings settings;
  for (auto change = changes.begin(); change != changes.end(); ++change) {
    if (change.value()) settings.setValue(change.key(), *change.value());
    else settings.remove(change.key());
  }
  settings.sync();
}

class Store {
 public:
  std::optional<QVariant> Changed(const QString& key) {
    Collect();
    if (auto found = pending_.find(key); found != pending_.end()) return found.value() ? *found.value() : QVariant();
    if (auto found = writing_.find(key); found != writing_.end()) return found.value() ? *found.value() : QVariant();
    return std::nullopt;
  }

  void Change(const QString& key, std::optional<QVariant> value) {
    pending_.insert(key, std::move(value));
    if (!QCoreApplication::instance()) return;  // no event loop to wait in: written at exit
    if (!timer_) {
      timer_ = new QTimer(QCoreApplication::instance());
      timer_->setSingleShot(true);
      timer_->setInterval(IdleMilliseconds);
      QObject::connect(timer_, &QTimer::timeout, [this] { StartWriting(); });
    }
    timer_->start();
  }

  // The file's value. While a write is on its way the file is not touched,
  // since reading it would wait for that write: the values read from it
  // before serve instead.
  QVariant FromFile(const QString& key) {
    if (Writing()) return read_.value(key);
    if (read_.isEmpty()) {
      const QSettings settings;
      for (const QString& each : settings.allKeys()) read_.insert(each, settings.value(each));
    }
    QVariant value = QSettings().value(key);
    read_.insert(key, value);
    return value;
  }

  void WriteNow() {
    if (timer_) timer_->stop();
    FinishWriting();
    if (pending_.isEmpty()) return;
    Write(pending_);
    pending_.clear();
  }

 private:
  // One write at a time, so that a later value never lands before an earlier one.
  void StartWriting() {
    FinishWriting();
    writing_ = std::exchange(pending_, {});
    writer_ = std::async(std::launch::async, [changes = writing_] { Write(changes); });
  }

  void FinishWriting() {
    if (writer_.valid()) writer_.get();
    writing_.clear();
  }

  bool Writing() const {
    return writer_.valid() && writer_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }

  // A write that has finished leaves its values to the settings file.
  void Collect() {
    if (writer_.valid() && writer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishWriting();
  }

  Changes pending_;  // not yet handed to a write
  Changes writing_;  // being written now
  QHash<QString, QVariant> read_;  // as last read from the file
  std::future<void> writer_;
  QPointer<QTimer> timer_;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

QVariant Setting(const QString& key) {
  if (std::optional<QVariant> changed = TheStore().Changed(key)) return *changed;
  return TheStore().FromFile(key);
}

void SetSetting(const QString& key, const QVariant& value) { TheStore().Change(key, value); }

void RemoveSetting(const QString& key) { TheStore().Change(key, std::nullopt); }

void WriteSettingsNow() { TheStore().WriteNow(); }

}  // namespace ui
