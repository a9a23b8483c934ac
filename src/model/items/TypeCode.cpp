/*
 * Reads the four characters of a type code, either as plain bytes or bit by bit through the prefix
 * code. On failure the bits already read are not given back, so the reader is then somewhere
 * inside the code.
 */
#include "TypeCode.h"

#include <array>
#include <string_view>

namespace model::items {
namespace {

struct Symbol {
  char Letter;
  std::string_view Bits;  // the first character is the first bit read
};

// The Resurrected code table: no string is the start of another.
constexpr std::array<Symbol, 37> Huffman{{
    {' ', "10"},        {'0', "11111011"}, {'1', "1111100"},   {'2', "001100"},   {'3', "1101101"},
    {'4', "11111010"},  {'5', "00010110"}, {'6', "1101111"},   {'7', "01111"},    {'8', "000100"},
    {'9', "01110"},     {'a', "11110"},    {'b', "0101"},      {'c', "01000"},    {'d', "110001"},
    {'e', "110000"},    {'f', "010011"},   {'g', "11010"},     {'h', "00011"},    {'i', "1111110"},
    {'j', "000101110"}, {'k', "010010"},   {'l', "11101"},     {'m', "01101"},    {'n', "001101"},
    {'o', "1111111"},   {'p', "11001"},    {'q', "11011001"},  {'r', "11100"},    {'s', "0010"},
    {'t', "01100"},     {'u', "00001"},    {'v', "1101110"},   {'w', "00000"},    {'x', "00111"},
    {'y', "0001010"},   {'z', "11011000"},
}};
// The length of the string for 'j'; a longer string in the table would never match unless this
// grows too.
constexpr std::size_t LongestString = 9;
constexpr int Characters = 4;

std::optional<char> ReadSymbol(BitReader& reader) {
  std::string read;
  while (read.size() < LongestString) {
    const auto bit = reader.Read(1);
    if (!bit) return std::nullopt;
    read.push_back(*bit ? '1' : '0');
    // The first match is final, since no string starts another. The bits 1, 1, 1, 1, 0 match
    // nothing until the fifth, which gives 'a'.
    for (const Symbol& symbol : Huffman)
      if (symbol.Bits == read) return symbol.Letter;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadTypeCode(BitReader& reader, CodeCoding coding) {
  std::string code;
  // The prefix code makes the length vary: four symbols take from 8 bits (four spaces) to 36,
  // against a fixed 32 for letters.
  for (int i = 0; i < Characters; ++i) {
    if (coding == CodeCoding::Letters) {
      const auto letter = reader.Read(8);
      if (!letter) return std::nullopt;
      code.push_back(static_cast<char>(*letter));
    } else {
      const auto letter = ReadSymbol(reader);
      if (!letter) return std::nullopt;
      code.push_back(*letter);
    }
  }
  return code;
}

}  // namespace model::items
