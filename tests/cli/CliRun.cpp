/*
 * Runs the command line's entry point in the test's own process with string streams for its three
 * standard streams, and gives each test a temporary folder for its files. SetUp makes the folder
 * and TearDown deletes it with all it holds, so the paths handed out by the helpers are good only
 * between the two. Text is written through the same binary path as bytes, so line ends reach the
 * disk unchanged.
 */
#include "CliRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Cli.h"

namespace clitest {

Outcome Shell(const std::vector<std::string>& arguments, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunCli(arguments, {in, out, err});
  return {code, out.str(), err.str()};
}

void CliTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "verdanex-cli-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and `pattern` names
  // the real folder only after this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
}

void CliTest::TearDown() { std::filesystem::remove_all(folder_); }

std::string CliTest::WriteFile(const std::string& name, const fixture::Bytes& bytes) const {
  std::ofstream file(PathOf(name), std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return PathOf(name);
}

std::string CliTest::WriteText(const std::string& name, const std::string& text) const {
  return WriteFile(name, BytesOf(text));
}

fixture::Bytes CliTest::ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> CliTest::BackupsOf(const std::string& name) const {
  std::vector<std::string> backups;
  const auto folder = folder_ / "backups";
  if (!std::filesystem::exists(folder)) return backups;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(name + ".")) backups.push_back(entry.path().string());
  return backups;
}

}  // namespace clitest
