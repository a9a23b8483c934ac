#pragma once
// While one lives, every message box the program shows is written to a
// stream too ("verdanex: <text>"): for what the person asked for from a shell,
// such as the saves named on the command line.
#include <QString>
#include <cstdio>
#include <memory>

namespace ui {

class Prompts;

class EchoedMessages {
 public:
  EchoedMessages(std::FILE* stream, QString program);
  ~EchoedMessages();
  EchoedMessages(const EchoedMessages&) = delete;
  EchoedMessages& operator=(const EchoedMessages&) = delete;

 private:
  // The prompts in use before; they show everything still.
  std::unique_ptr<Prompts> shown_;
};

}  // namespace ui
