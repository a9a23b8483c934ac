/*
 * Wraps the prompts in use in a decorator that writes message texts to a stream and passes each
 * call on. The guard object installs it when built and puts the former prompts back when
 * destroyed, so several guards have to end in the reverse order of their start.
 */
#include "EchoedMessages.h"

#include "Application.h"
#include "Prompts.h"

namespace ui {
namespace {

class Echoing final : public Prompts {
 public:
  Echoing(Prompts& shown, std::FILE* stream, QString program)
      : shown_(shown), stream_(stream), program_(std::move(program)) {}
  void Message(const QString& text, const QString& caption, MessageIcon icon) override {
    std::fputs((program_ + QStringLiteral(": ") + text + QLatin1Char('\n')).toLocal8Bit().constData(), stream_);
    // Flushed first, so the line is out while the box still waits for an answer.
    std::fflush(stream_);
    shown_.Message(text, caption, icon);
  }
  Answer Ask(const Question& question) override { return shown_.Ask(question); }
  std::optional<int> Choose(const ListChoice& choice) override { return shown_.Choose(choice); }
  ListAnswer ChooseOrAct(const ListChoice& choice) override { return shown_.ChooseOrAct(choice); }
  std::optional<QString> OpenFileName(const FileDialogOptions& options) override { return shown_.OpenFileName(options); }
  QStringList OpenFileNames(const FileDialogOptions& options) override { return shown_.OpenFileNames(options); }
  std::optional<QString> SaveFileName(const FileDialogOptions& options) override { return shown_.SaveFileName(options); }

 private:
  Prompts& shown_;
  std::FILE* stream_;
  QString program_;
};

}  // namespace

EchoedMessages::EchoedMessages(std::FILE* stream, QString program) {
  Prompts& current = Application().CurrentPrompts();
  // The wrapper holds only a reference to the former prompts; shown_ has to own them for as long
  // as it is installed.
  shown_ = Application().SetPrompts(std::make_unique<Echoing>(current, stream, std::move(program)));
}

EchoedMessages::~EchoedMessages() { Application().SetPrompts(std::move(shown_)); }

}  // namespace ui
