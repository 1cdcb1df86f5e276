/*
 * Replaces each braced formula in a text with a variable's value or a computed number. Substitute
 * cuts the text at the braces and hands each formula to Fill, which looks it up whole as a
 * variable name and only then lets Sum work it out. Sum is a recursive-descent parser whose
 * methods share and shorten one view, so the order of their calls is the grammar. Failures travel
 * up as NAN until Fill reports them.
 */
#include "engine/internal/template_text.h"

#include <cctype>
#include <cmath>

#include "engine/values.h"

namespace engine {
namespace {

/// Reads a sum from left to right. Anything wrong with it makes the result not a number.
class Sum {
 public:
  Sum(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  float Value() {
    const float value = Terms();
    return Trim(rest_).empty() ? value : NAN;
  }

 private:
  bool Take(char sign) {
    rest_ = Trim(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Factors takes in whole products first, so they bind tighter: "10 - 4 / 2 * 3" subtracts 6 from
  // 10 and gives 4.
  float Terms() {
    for (float value = Factors();;) {
      if (Take('+')) {
        value += Factors();
      } else if (Take('-')) {
        value -= Factors();
      } else {
        return value;
      }
    }
  }

  float Factors() {
    for (float value = Operand();;) {
      if (Take('*')) {
        value *= Operand();
      } else if (Take('/')) {
        value /= Operand();
      } else if (Take('%')) {
        value = std::fmod(value, Operand());
      } else {
        return value;
      }
    }
  }

  float Operand() {
    if (Take('-')) return -Operand();
    if (Take('(')) {
      const float value = Terms();
      return Take(')') ? value : NAN;
    }
    // The failed Take calls above have already trimmed rest_, so the word starts at its first
    // character.
    const auto end =
        std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
    std::string_view word(rest_.begin(), end);
    rest_.remove_prefix(word.size());
    if (const auto variable = variables_.find(word); variable != variables_.end()) word = variable->second;
    float value = 0;
    return Parse(word, value) ? value : NAN;
  }

  std::string_view rest_;
  const Variables& variables_;
};

std::string Fill(std::string_view formula, const Variables& variables, Source source) {
  // Looking up the whole formula first lets a variable hold text that is no number.
  if (const auto variable = variables.find(formula); variable != variables.end()) return variable->second;
  const std::size_t colon = formula.find(':');
  int digits = 0;
  const float value = Sum(formula.substr(0, colon), variables).Value();
  // isfinite also catches a division by zero, which gives infinity rather than NAN.
  if (!std::isfinite(value) || (colon != formula.npos && (!Parse(formula.substr(colon + 1), digits) || digits < 1))) {
    ReportProblem(source, fmt::format("{{{}}} is neither a parameter nor a sum", formula));
    return {};
  }
  // With i at 7, "{i:2}" gives "07". Adding 0.f turns a negative zero into plain 0, so no "-0" is
  // printed.
  return digits > 0 ? fmt::format("{:0{}}", std::lround(value), digits) : fmt::format("{}", value + 0.f);
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables, Source source) {
  std::string result;
  for (;;) {
    const std::size_t open = text.find('{');
    // Without an opening brace the search starts at npos and fails too, so one test covers both
    // cases.
    const std::size_t close = text.find('}', open);
    if (close == text.npos) return result.append(text);
    result.append(text.substr(0, open)).append(Fill(text.substr(open + 1, close - open - 1), variables, source));
    text.remove_prefix(close + 1);
  }
}

}  // namespace engine
