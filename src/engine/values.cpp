/*
 * Turns attribute text into typed values. Each Parse returns whether the text was valid, and may
 * leave its value partly written when it was not. Compound types such as Vec2 split their text and
 * hand the pieces to simpler overloads, while references are looked up from the binding's node
 * outward through its parents.
 */
#include "engine/values.h"

#include <charconv>

namespace engine {
namespace {

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus, which a length such as "50%+10" needs.
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // The whole text has to be used up, so "12px" fails.
  return error == std::errc() && stop == end;
}

// A length is a share plus pixels: "50%-10" gives share 0.5 and pixels -10, "fill" gives share 1,
// and a bare number gives pixels alone.
bool ParseLength(std::string_view text, Length& length) {
  length = {.automatic = text == "auto"};
  if (length.automatic) return true;
  if (text == "fill") text = "100%";
  const std::size_t percent = text.find('%');
  if (percent == text.npos) return Parse(text, length.pixels);
  if (!Parse(text.substr(0, percent), length.share)) return false;
  length.share /= 100;
  return percent + 1 == text.size() || Parse(text.substr(percent + 1), length.pixels);
}

/// The nodes at `path`, where the first name may also be the scope's own.
std::vector<Node*> FindFrom(Node& scope, std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  // For "shop/coin", a scope named "shop" is first searched with "/coin", then with the whole path
  // if that finds nothing.
  if (scope.name() == first) {
    if (std::vector<Node*> found = scope.FindAll(path.substr(first.size())); !found.empty()) return found;
  }
  return scope.FindAll(path);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
    // The last piece may have no separator after it, so the step past one is held to the text's
    // end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::vector<std::string_view> SplitList(std::string_view text) {
  // With a comma present, spaces belong to the entries: "a b, c" is "a b" and "c".
  return text.find(',') == text.npos ? Split(text) : Split(text, ",");
}

std::vector<Node*> Lookup(std::string_view reference, const Binding& binding) {
  // Table records are read without a node, so references in them find nothing.
  if (!binding.node) return {};
  if (reference.starts_with('.')) return binding.node->FindAll(reference);
  if (!reference.starts_with('#')) return {};
  // The search stops at the top of the scene: the stage above it holds other, persistent trees.
  for (Node* scope = binding.node; scope->parent(); scope = scope->parent()) {
    // The nearest scope with a match wins, hiding the same path further out.
    if (std::vector<Node*> found = FindFrom(*scope, reference.substr(1)); !found.empty()) return found;
  }
  return {};
}

bool Parse(std::string_view text, bool& value, const Binding&) {
  value = text == "true" || text == "1";
  return value || text == "false" || text == "0";
}

bool Parse(std::string_view text, int& value, const Binding&) { return ParseNumber(text, value); }

bool Parse(std::string_view text, float& value, const Binding&) {
  // from_chars also reads "inf" and "nan", which are refused here.
  return ParseNumber(text, value) && std::isfinite(value);
}

bool Parse(std::string_view text, std::string& value, const Binding&) {
  value = text;
  return true;
}

bool Parse(std::string_view text, Vec2& value, const Binding&) {
  const std::vector<std::string_view> numbers = Split(text);
  return numbers.size() == 2 && Parse(numbers[0], value.x) && Parse(numbers[1], value.y);
}

bool Parse(std::string_view text, Scale& value, const Binding&) {
  // For "2 3" the single number fails at the space. The cast then picks the Vec2 overload; without
  // it this function would call itself without end.
  if (!Parse(text, value.x)) return Parse(text, static_cast<Vec2&>(value));
  value.y = value.x;
  return true;
}

bool Parse(std::string_view text, Anchor& value, const Binding&) {
  // Both "top-left" and "left-top" give x = -0.5 and y = 0.5. An axis that no side names keeps its
  // default.
  value = {};
  for (std::string_view side : Split(text, "-")) {
    if (side == "left" || side == "right") {
      value.x = side == "left" ? -0.5f : 0.5f;
    } else if (side == "bottom" || side == "top") {
      value.y = side == "bottom" ? -0.5f : 0.5f;
    } else if (side != "centre") {
      return false;
    }
  }
  return true;
}

bool Parse(std::string_view text, Extent& value, const Binding&) {
  const std::vector<std::string_view> sides = Split(text);
  return (sides.size() == 1 || sides.size() == 2) && ParseLength(sides.front(), value.width) &&
         ParseLength(sides.back(), value.height);
}

bool Parse(std::string_view text, Color& value, const Binding&) {
  if (!text.starts_with('#')) return false;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
  // One digit is divided by 15 and a pair by 255, so "#f80" gives r = 15/15, g = 8/15 and b = 0.
  const std::size_t digits = text.size() < 6 ? 1 : 2;
  value = {};
  for (float* channel : {&value.r, &value.g, &value.b, &value.a}) {
    // Three or six digits leave no text for alpha, which keeps its default.
    if (text.empty()) break;
    unsigned level = 0;
    if (!ParseNumber(text.substr(0, digits), level, 16)) return false;
    *channel = level / (digits == 1 ? 15.f : 255.f);
    text.remove_prefix(digits);
  }
  return true;
}

bool Parse(std::string_view text, Clock& value, const Binding&) {
  value = text == "real" ? Clock::kReal : Clock::kGame;
  return text == "real" || text == "game";
}

bool Parse(std::string_view text, Sprite& value, const Binding&) {
  value.name = text;
  // A picture of a malformed sheet passes here, so that the sheet's one line is all that is said.
  return Exists(value) || InMalformedSheet(value);
}

bool Parse(std::string_view text, SoundClip& value, const Binding&) {
  value.name = text;
  return Exists(value);
}

}  // namespace engine
