#pragma once
// Writes built files into a corpus folder, so that a fuzzer starts from files
// its reader accepts.
#include <cstdio>
#include <span>
#include <string>

#include "ByteHelpers.h"

namespace seeds {

inline bool WriteSeed(const std::string& path, const fixture::Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

// The whole program: `name CORPUS-FOLDER`; exits 2 on a wrong call, 3 when a seed cannot be written.
inline int WriteSeeds(int argc, char** argv, const std::string& prefix, std::span<const fixture::Bytes> files) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  int index = 0;
  for (const fixture::Bytes& file : files)
    if (!WriteSeed(folder + "/" + prefix + std::to_string(index++), file)) {
      std::fprintf(stderr, "cannot write a seed in %s\n", folder.c_str());
      return 3;
    }
  return 0;
}

}  // namespace seeds
