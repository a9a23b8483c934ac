#pragma once
// An item's description: one pointer while it is empty, as it is for every
// item read from a save (only item files carry one). Reads as a std::string.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace model {

class ItemText {
 public:
  ItemText() = default;
  ItemText(std::string text) { *this = std::move(text); }
  ItemText(const char* text) : ItemText(std::string(text)) {}
  ItemText(const ItemText& other) : ItemText(other.Text()) {}
  ItemText(ItemText&&) noexcept = default;
  ItemText& operator=(const ItemText& other) { return *this = other.Text(); }
  ItemText& operator=(ItemText&&) noexcept = default;
  ItemText& operator=(const char* text) { return *this = std::string(text); }
  ItemText& operator=(std::string text) {
    text_ = text.empty() ? nullptr : std::make_unique<std::string>(std::move(text));
    return *this;
  }

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }
  operator std::string_view() const { return Text(); }
  bool empty() const { return !text_; }
  std::size_t size() const { return Text().size(); }
  const char* data() const { return Text().data(); }

  friend bool operator==(const ItemText& a, std::string_view b) { return std::string_view(a.Text()) == b; }
  friend std::ostream& operator<<(std::ostream& out, const ItemText& text);

 private:
  std::unique_ptr<std::string> text_;
};

}  // namespace model
