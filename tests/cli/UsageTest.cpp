// The command line itself: --help on every command, and usage errors.
#include <gtest/gtest.h>

#include "AppInfo.h"
#include "CliRun.h"

namespace clitest {
namespace {

// The parameter holds the command words without --help; the empty list stands for the tool called
// with no command.
class Help : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(Help, IsPrintedOnStandardOutput) {
  // GetParam gives a const reference, so the words are copied before --help is added.
  std::vector<std::string> arguments = GetParam();
  arguments.push_back("--help");
  const Outcome help = Shell(arguments);
  EXPECT_EQ(help.Code, 0);
  EXPECT_EQ(help.Err, "");
  EXPECT_NE(help.Out.find("Usage:"), std::string::npos) << help.Out;

  // "help COMMAND" says the same.
  std::vector<std::string> asked{"help"};
  // The words follow "help" in the same order, so {"item", "export"} becomes "help item export",
  // and the empty list becomes "help" alone, which must print the same text as "--help".
  asked.insert(asked.end(), GetParam().begin(), GetParam().end());
  const Outcome word = Shell(asked);
  EXPECT_EQ(word.Code, 0);
  EXPECT_EQ(word.Err, "");
  EXPECT_EQ(word.Out, help.Out);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, Help,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"show"},
                                         std::vector<std::string>{"dump"}, std::vector<std::string>{"build"},
                                         std::vector<std::string>{"diff"}, std::vector<std::string>{"set"},
                                         std::vector<std::string>{"check"}, std::vector<std::string>{"item"},
                                         std::vector<std::string>{"item", "export"},
                                         std::vector<std::string>{"item", "import"}));

// The parameterised tests run under the suite name EveryCommand/Help, so a plain TEST may use Help
// without mixing two fixture classes in one suite.
TEST(Help, NamesTheExitCodes) {
  EXPECT_NE(Shell({"--help"})
                .Out.find("Exit codes: 0 done, or no differences; 1 differences or findings; 2 usage "
                          "error; 3 a file that cannot be read or written."),
            std::string::npos);
}

TEST(Version, IsPrintedOnStandardOutput) {
  const Outcome version = Shell({"--version"});
  EXPECT_EQ(version.Code, 0);
  // The number comes from app::Version, so a new release needs no edit here.
  EXPECT_EQ(version.Out, std::string("verdanex-cli ") + app::Version + "\n");
}

class UsageErrors : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageErrors, ExitWithTwoAndSayWhyOnStandardError) {
  const Outcome outcome = Shell(GetParam());
  EXPECT_EQ(outcome.Code, 2);
  EXPECT_EQ(outcome.Out, "");
  // The wording differs between the cases, so only the presence of a message is checked; the next
  // test pins one message in full.
  EXPECT_NE(outcome.Err, "");
}

// The same message is expected at both levels: for "item frobnicate" only the word that failed is
// named, not the words before it.
TEST(UsageErrors, AWordThatIsNoCommandIsNamed) {
  for (const std::vector<std::string>& line : {std::vector<std::string>{"frobnicate"},
                                               std::vector<std::string>{"item", "frobnicate"}}) {
    const Outcome outcome = Shell(line);
    EXPECT_EQ(outcome.Code, 2);
    EXPECT_EQ(outcome.Err, "verdanex-cli: frobnicate is not a command\nRun with --help for more information.\n");
  }
}

// The lines cover no command, an unknown one, too few or too many files, an unknown option, set
// without an edit, and build and item export without -o. No test here creates a.d2s, so exit code
// 2 rather than 3 shows that the command line is judged before any file is opened.
INSTANTIATE_TEST_SUITE_P(CommandLines, UsageErrors,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"frobnicate"},
                                         std::vector<std::string>{"show"},
                                         std::vector<std::string>{"show", "a.d2s", "b.d2s"},
                                         std::vector<std::string>{"build", "a.json"},
                                         std::vector<std::string>{"dump", "a.d2s", "--colour"},
                                         std::vector<std::string>{"set", "a.d2s"}, std::vector<std::string>{"item"},
                                         std::vector<std::string>{"item", "export", "a.d2s", "belt:0,0"}));

}  // namespace
}  // namespace clitest
