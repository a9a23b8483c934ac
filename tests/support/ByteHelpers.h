#pragma once
// Small byte helpers for fixtures: byte lists, little-endian numbers at named
// offsets, slices, and the offsets at which two images differ.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

namespace fixture {

using Bytes = std::vector<std::uint8_t>;
using Offsets = std::vector<std::size_t>;

inline Bytes ByteList(std::initializer_list<int> values) {
  Bytes bytes;
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

// Appends the low `width` bytes of `value`, lowest first.
inline void PutLE(Bytes& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Overwrites `width` bytes at `offset` with `value`, lowest first.
inline void StoreLE(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The little-endian number of `width` bytes at `offset`; an offset past the end throws.
inline std::uint32_t LoadLE(std::span<const std::uint8_t> bytes, std::size_t offset, int width) {
  if (offset + static_cast<std::size_t>(width) > bytes.size()) throw std::out_of_range("LoadLE past the end");
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[offset + static_cast<std::size_t>(i)]) << (8 * i);
  return value;
}

inline Bytes Slice(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// The offsets at which two images differ; bytes only one of them has count as differing.
inline Offsets ChangedOffsets(const Bytes& before, const Bytes& after) {
  Offsets changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i)
    if (i >= before.size() || i >= after.size() || before[i] != after[i]) changed.push_back(i);
  return changed;
}

}  // namespace fixture
