#pragma once

#include <array>
#include <string_view>

namespace zaffrin {

// Font families in order of preference. A language whose script the first lacks leads with another, so that one
// word is never set in two faces.
inline constexpr char fontDefaut[] = "M PLUS 2, Roboto, Noto Sans CJK JP";
inline constexpr char fontVN[] = "M PLUS 2, Roboto";
inline constexpr char kFontCyrillic[] = "Roboto, M PLUS 2, Noto Sans CJK JP";
inline constexpr char kFontChinese[] = "Noto Sans CJK SC, M PLUS 2, Roboto";
inline constexpr char kFontKorean[] = "Noto Sans CJK KR, M PLUS 2, Roboto";

struct GameLanguage {
  std::string_view name;  ///< Its column's title in the text table.
  std::string_view code;  ///< As in a locale.
  std::string_view font = fontDefaut;
  bool bold = false;
};

/// By `PublicData::currentLanguage`.
inline constexpr std::array<GameLanguage, 12> kLanguages{{
    {"English", "en"},
    {"French", "fr"},
    {"Japanese", "ja", fontDefaut, true},
    {"Korean", "ko", kFontKorean, true},
    {"Vietnamese", "vi", fontVN},
    {"Chinese", "zh", kFontChinese, true},
    {"Dutch", "nl"},
    {"German", "de"},
    {"Italian", "it"},
    {"Portuguese", "pt"},
    {"Russian", "ru", kFontCyrillic, true},
    {"Spanish", "es"},
}};

}  // namespace zaffrin
