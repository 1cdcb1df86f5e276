/*
 * Checks that bytes are a PNG or JPEG of limited size and can turn them into a JPEG. Both public
 * functions go through Decode, which reads the size from the header before SDL_image may allocate
 * a surface for the picture.
 */
#include "platform/picture.h"

#include <SDL_image.h>

#include <memory>

namespace platform {
namespace {

constexpr unsigned kLongestSide = 2048;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads up to `count` bytes, highest first, so 01 00 gives 256. Past the end it stops early and
// does not fail.
unsigned BigEndian(std::string_view bytes, size_t at, size_t count) {
  unsigned value = 0;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) value = value << 8 | static_cast<Uint8>(bytes[i]);
  return value;
}

/// Reads the size from the header alone: a few bytes can ask the decoder for gigabytes.
bool HasSensibleSize(std::string_view bytes) {
  const auto fits = [&](size_t at, size_t width) {
    return BigEndian(bytes, at, width) <= kLongestSide && BigEndian(bytes, at + width, width) <= kLongestSide;
  };
  // In a PNG the first chunk's type is at byte 12, its width at 16 and its height at 20, with four
  // bytes for each number.
  if (bytes.starts_with("\x89PNG")) return bytes.size() > 24 && bytes.substr(12, 4) == "IHDR" && fits(16, 4);
  if (!bytes.starts_with("\xFF\xD8")) return false;
  // A segment is a two-byte marker and a length that counts its own two bytes, so a length of 16
  // moves on by 18.
  for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const unsigned marker = BigEndian(bytes, at, 2);
    // Marker, length and precision take five bytes; height and width follow with two bytes each.
    if (marker >= 0xFFC0 && marker <= 0xFFC2) return fits(at + 5, 2);  // The start of the frame.
    const bool tableOrNote = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD || marker == 0xFFFE ||
                             (marker >= 0xFFE0 && marker <= 0xFFEF);
    if (!tableOrNote) return false;
  }
  return false;
}

Surface Decode(std::string_view bytes) {
  if (!HasSensibleSize(bytes)) return {nullptr, SDL_FreeSurface};
  // The 1 makes SDL_image close the stream, whether or not it can decode the bytes.
  return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface};
}

}  // namespace

bool IsPicture(std::string_view bytes) { return Decode(bytes) != nullptr; }

std::optional<std::string> EncodeAsJpeg(std::string_view bytes) {
  const Surface picture = Decode(bytes);
  if (!picture) return std::nullopt;
  constexpr size_t kHeaderRoom = 4096;
  // The memory stream cannot grow, so the buffer allows four bytes per pixel plus the header. At
  // 2048 by 2048 that is 16,781,312 bytes, which fits an int.
  std::string jpeg(static_cast<size_t>(picture->w) * picture->h * 4 + kHeaderRoom, '\0');
  SDL_RWops* stream = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
  const bool saved = IMG_SaveJPG_RW(picture.get(), stream, 0, kJpegQuality) == 0;
  // The position is the number of bytes written. It must be read before the close, which is why
  // the save was told with 0 to leave the stream open.
  jpeg.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) return std::nullopt;
  return jpeg;
}

}  // namespace platform
