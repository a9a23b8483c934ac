#pragma once
// verdanex-cli run in the test's process as a shell would run it, in a
// scratch folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ByteHelpers.h"
#include "SaveFileBuilder.h"

namespace clitest {

struct Outcome {
  int Code;
  std::string Out;
  std::string Err;
};

// `input` is what standard input holds.
Outcome Shell(const std::vector<std::string>& arguments, const std::string& input = {});

class CliTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::string WriteFile(const std::string& name, const fixture::Bytes& bytes) const;
  std::string WriteText(const std::string& name, const std::string& text) const;
  static fixture::Bytes ReadFile(const std::string& path);
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
  // The backups kept of the save `name`.
  std::vector<std::string> BackupsOf(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

// A character as SaveFile() builds one, with the signature and version of a
// first-release save, as storage wants before it reads one without a word.
inline fixture::SaveFile SignedSave() { return fixture::SaveFile().Dword(0, 0xAA55AA55).Dword(4, 71); }

inline std::string TextOf(const fixture::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
inline fixture::Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace clitest
