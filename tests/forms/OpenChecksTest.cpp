// What File > Open does with files that are not first-release saves: a save
// storage does not read is refused with its reason, strangers are asked
// about, non-files and huge files are never read.
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sys/stat.h>

#include "MainWindowFixture.h"

using fixture::SaveFile;

namespace {

// Runs File > Open on real files in a test folder and checks the three possible outcomes: a
// refusal with one message, a question before opening, or a silent open. The helpers make files
// that cannot be written as plain bytes, a named pipe and a file stretched to a chosen size.
// Answers are queued in Prompts() before each Open, and its recorded messages and questions are
// cleared between cases, because they add up over a whole test. ChildCount() tells whether a
// character window appeared.
class OpenChecksTest : public MainWindowTest {
 protected:
  QString Fifo(const QString& name) {
    const QString path = PathOf(name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
  }
  // The length is set by resizing, with no content written, so a file of nearly two megabytes
  // costs the test little.
  QString Sparse(const QString& name, qint64 size) {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size));
    return file.fileName();
  }
};

// Only the version field changes. A file of version 96 is therefore refused for its layout, not
// its number: the message names the tag missing at byte 765.
fixture::Bytes OfVersion(std::uint32_t version) { return SaveFile().Dword(fixture::VersionOffset, version).Build(); }

TEST_F(OpenChecksTest, EachBadFileGetsItsMessageAndNoWindow) {
  struct Case {
    const char* what;
    QString path;
    QString text;
    QString caption;
    ui::MessageIcon icon = ui::MessageIcon::Warning;  // the refusals added since the first release
  };
  // Storage says why it reads no image of the file.
  const auto refused = [this](std::uint32_t version, const QString& reason) {
    const QString path = WriteFile(QString("v%1.d2s").arg(version), OfVersion(version));
    return Case{"a save storage does not read", path, path + " was not opened. " + reason, "Save not read"};
  };
  // One byte over the limit of 1,770,136, so the size check alone has to stop it.
  const QString huge = Sparse("huge.d2s", 1770137);
  // A pipe without a writer would block a plain open for reading, and /dev/zero never ends, so the
  // kind of file must be settled before any read. /proc/self/mem passes as a regular file and
  // fails only when read, which reaches the separate read error.
  const Case cases[] = {
      refused(105, "Saves of version 105 (Diablo II: Resurrected, Reign of the Warlock) are not read."),
      refused(104, "Saves of version 104 are not read."),
      // the first release's layout under a later version
      refused(96, "No stats tag \"gf\" at byte 765."),
      {"a FIFO with no writer", Fifo("pipe.d2s"), "Failed to open file " + PathOf("pipe.d2s") + ": it is not a regular file.",
       "Error", ui::MessageIcon::None},
      {"a device", "/dev/zero", "Failed to open file /dev/zero: it is not a regular file.", "Error",
       ui::MessageIcon::None},
      {"a read error", "/proc/self/mem", "Failed to open file /proc/self/mem: reading it failed (Input/output error).",
       "Error", ui::MessageIcon::None},
      {"one byte past the largest save", huge,
       huge + " is 1,770,137 bytes, too large to be a character save (at most 1,770,136 bytes). It was not opened.",
       "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // Each case expects exactly one message, so those of the previous case have to go first.
    Prompts().Messages.clear();
    Open(c.path);
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], c.text, c.caption, c.icon);
    EXPECT_TRUE(Prompts().Questions.empty());
    EXPECT_EQ(ChildCount(), 0);
  }
}

TEST_F(OpenChecksTest, AFileOfAnotherKindIsOpenedOnlyWhenThePersonSaysSo) {
  constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The 700 bytes are more than the 581-byte header, so the question comes from the content and
  // not from the length.
  fixture::Bytes png(700, 0x42);
  std::copy(std::begin(signature), std::end(signature), png.begin());
  const QString path = WriteFile("picture.d2s", png);
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    Prompts().Questions.clear();
    // The answer is queued before Open, which asks its question while it runs.
    Prompts().AnswerNextQuestion(answer);
    Open(path);
    ASSERT_EQ(Prompts().Questions.size(), 1u);
    const ui::Question& question = Prompts().Questions[0];
    EXPECT_EQ(question.Text, path + " does not look like a first-release character save. Open it anyway?");
    EXPECT_EQ(question.Caption, "Unknown file");
    EXPECT_EQ(question.Buttons, (std::vector{ui::Answer::Yes, ui::Answer::No}));
    EXPECT_EQ(question.Default, ui::Answer::No);
    EXPECT_TRUE(Messages().empty());
  }
  // Both passes use the same path, so this is the total after a No and a Yes; 0 would mean that
  // even the Yes opened nothing.
  EXPECT_EQ(ChildCount(), 1) << "only the Yes opened a window";
}

// A save shorter than its header and the fields its flags announce gets the
// question other strange files get, saying where it ends; No is the default.
TEST_F(OpenChecksTest, ACutShortSaveIsOpenedOnlyWhenThePersonSaysSo) {
  // The whole save has 676 bytes: 581 of header, 4 of stash gold, 28 of vitals, 2 of skills tag,
  // 30 of skills, 2 of items tag, 2 of item count and 27 of one item. Without the item that leaves
  // the 649 named in the messages.
  const fixture::Bytes whole = SaveFile().Dword(fixture::VersionOffset, 71).With(fixture::Optional::GoldInStash, 9).Items(1).Build();
  // The sizes sit on both sides of each limit: 580 is the last length inside the header, 581 the
  // first past it, and 648 is one byte short of 649.
  const struct {
    std::size_t Size;
    QString Where;
  } cases[] = {
      {8, "it ends after 8 bytes, inside its 581-byte header"},
      {580, "it ends after 580 bytes, inside its 581-byte header"},
      {581, "it ends after 581 bytes, but its header and the fields it announces take 649"},
      {648, "it ends after 648 bytes, but its header and the fields it announces take 649"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    const QString path = WriteFile(QString("cut%1.d2s").arg(c.Size), fixture::Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.Size)));
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
      Prompts().Questions.clear();
      Prompts().AnswerNextQuestion(answer);
      // Windows opened by a Yes stay open through the later cases, so the count is compared with
      // the one just before this Open.
      const int before = ChildCount();
      Open(path);
      ASSERT_EQ(Prompts().Questions.size(), 1u);
      const ui::Question& question = Prompts().Questions[0];
      EXPECT_EQ(question.Text, path + " is cut short: " + c.Where + ". Open it anyway?");
      EXPECT_EQ(question.Caption, "File cut short");
      EXPECT_EQ(question.Buttons, (std::vector{ui::Answer::Yes, ui::Answer::No}));
      EXPECT_EQ(question.Default, ui::Answer::No);
      EXPECT_EQ(ChildCount(), before + (answer == ui::Answer::Yes)) << "only the Yes opens a window";
    }
  }
  EXPECT_TRUE(Messages().empty());
  Prompts().Questions.clear();
  // Dropping the last 27 bytes removes the item and leaves exactly 649 bytes. The item count still
  // says one, so missing items alone must not raise the question.
  Open(WriteFile("whole.d2s", fixture::Bytes(whole.begin(), whole.end() - 27)));
  EXPECT_TRUE(Prompts().Questions.empty()) << "a save without items is whole";
}

TEST_F(OpenChecksTest, ShortFilesAndFirstReleaseSavesOpenWithoutAWord) {
  // The second file has seven bytes, one fewer than the shortest cut save that gets a question
  // above. An empty file opens silently as well.
  for (const fixture::Bytes& bytes : {fixture::Bytes{}, fixture::Bytes{0x55, 0xAA, 0x55, 0xAA, 96, 0, 0},
                                      SaveFile().Build(), SaveFile().Dword(fixture::VersionOffset, 71).Items(3).Build()})
    Open(WriteFile(QString("hero-%1.d2s").arg(ChildCount()), bytes));
  EXPECT_EQ(ChildCount(), 4);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Prompts().Questions.empty());
}

}  // namespace
