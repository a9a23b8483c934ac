#include "Removals.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace storage {
namespace {

// One thread, started at the first removal and joined at exit, after it has
// removed everything asked for.
class Remover {
 public:
  ~Remover() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    asked_.notify_one();
    if (worker_.joinable()) worker_.join();
  }

  void Add(std::vector<std::string> paths) {
    {
      const std::lock_guard lock(mutex_);
      for (std::string& path : paths) queue_.push_back(std::move(path));
      if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    asked_.notify_one();
  }

  void Finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !removing_; });
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      asked_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, with nothing left to remove
      const std::string path = std::move(queue_.front());
      queue_.pop_front();
      removing_ = true;
      lock.unlock();
      ::unlink(path.c_str());
      lock.lock();
      removing_ = false;
      if (queue_.empty()) done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable asked_, done_;
  std::deque<std::string> queue_;
  bool removing_ = false;
  bool stopping_ = false;
  std::thread worker_;  // last, so that it is joined before the rest goes
};

Remover& TheRemover() {
  static Remover remover;
  return remover;
}

}  // namespace

void RemoveLater(std::vector<std::string> paths) {
  if (!paths.empty()) TheRemover().Add(std::move(paths));
}

void FinishRemovals() { TheRemover().Finish(); }

}  // namespace storage
