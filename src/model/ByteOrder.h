#pragma once
// Little-endian access to a byte image. Every multi-byte field of the save and
// item files goes through these two helpers, so no code depends on host order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace model {

template <typename T>
  requires std::is_integral_v<T>
T LoadLE(std::span<const std::uint8_t> bytes, std::size_t offset) {
  using U = std::make_unsigned_t<T>;
  U value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value = static_cast<U>(value | static_cast<U>(U(bytes[offset + i]) << (8 * i)));
  return static_cast<T>(value);
}

template <typename T>
  requires std::is_integral_v<T>
void StoreLE(std::span<std::uint8_t> bytes, std::size_t offset, T value) {
  using U = std::make_unsigned_t<T>;
  const U bits = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace model
