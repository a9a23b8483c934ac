#pragma once
// Every modal question the program asks goes through one interface, so the
// windows can be driven in tests by a scripted implementation.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ui {

// None for the first release's own boxes; the standard icons for those added
// since: Warning for a refusal, Information for what is only told.
enum class MessageIcon { None, Stop, Warning, Information };

enum class DialogKind { Open, Save };

struct FileDialogOptions {
  QString Title = {};
  QString Filter = {};      // "description|pattern|description|pattern"
  QString DefaultExt = {};  // added to a typed name that has none, e.g. "d2s"
  QString FileName = {};    // the name the dialog starts with
  QString Folder = {};      // where it starts when FileName names no folder
  bool FileMustExist = false;
  bool PathMustExist = false;
  bool OverwritePrompt = false;
  bool ReadOnlyBoxChecked = false;  // shown and ticked; its state is ignored
  bool MultipleFiles = false;       // an open dialog that takes several files at once
};

// The buttons a question can offer; each is shown with its accelerator letter.
enum class Answer { Yes, No, Save, Discard, Reload, Cancel };

struct Question {
  QString Text;
  QString Caption;
  std::vector<Answer> Buttons;
  Answer Default;  // also the answer when the box is closed or Escape is pressed without a Cancel
};

// A list of entries to choose one from, each a row of column texts.
struct ListChoice {
  QString Caption = {};
  QString Text = {};  // above the list
  QStringList Columns = {};
  std::vector<QStringList> Rows = {};
  QString ChooseButton = {};  // with its accelerator, e.g. "&Load"
  // A button for the list as a whole beside ChooseButton, e.g. "&Fix"; none when empty.
  QString OtherButton = {};
  bool OtherEnabled = true;
  QString CancelButton = QStringLiteral("&Cancel");
};

// What the person did with a list: chose a row (ChooseButton, Return or a
// double click), pressed OtherButton, or neither (Cancel, Escape).
struct ListAnswer {
  std::optional<int> Row = {};
  bool Other = false;
  friend bool operator==(const ListAnswer&, const ListAnswer&) = default;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  // A modal box with an OK button.
  virtual void Message(const QString& text, const QString& caption, MessageIcon icon) = 0;
  // A modal question; the button the person chose.
  virtual Answer Ask(const Question& question) = 0;
  // A modal list; the row chosen, or nothing when the person cancels.
  virtual std::optional<int> Choose(const ListChoice& choice) = 0;
  // The same for a list with OtherButton.
  virtual ListAnswer ChooseOrAct(const ListChoice& choice) = 0;
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<QString> OpenFileName(const FileDialogOptions& options) = 0;
  // Every chosen path of a dialog that takes several files; empty when the user cancels.
  virtual QStringList OpenFileNames(const FileDialogOptions& options) {
    const std::optional<QString> one = OpenFileName(options);
    return one ? QStringList{*one} : QStringList{};
  }
  virtual std::optional<QString> SaveFileName(const FileDialogOptions& options) = 0;
};

}  // namespace ui
