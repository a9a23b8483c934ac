#pragma once
// The saves the game wrote, read at test time from the folder the build was
// configured with (VERDANEX_REAL_SAVES); they are never copied into the project.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ByteHelpers.h"

namespace fixture {

inline std::filesystem::path RealSavesFolder() { return VERDANEX_REAL_SAVES; }

inline bool HaveRealSaves() { return std::filesystem::is_directory(RealSavesFolder()); }

inline Bytes RealSave(const std::string& name) {
  std::ifstream in(RealSavesFolder() / name, std::ios::binary);
  if (!in) throw std::runtime_error("no real save " + name);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace fixture

// Skips the test on a machine without the real saves.
#define REQUIRE_REAL_SAVES()                                                   \
  if (!fixture::HaveRealSaves()) GTEST_SKIP() << "no real saves at " << fixture::RealSavesFolder()
