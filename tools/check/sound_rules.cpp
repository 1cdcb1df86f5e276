// What the game assumes of its music: seven looping tracks, each long enough not to tire the ear.

#include <cstdint>
#include <fstream>
#include <iterator>

#include "app/folders.h"
#include "check/check.h"
#include "engine/assets.h"

namespace zaffrin {
namespace {

constexpr double kShortestTrack = 30;
constexpr const char* kTracks[] = {"music/title",  "music/level",  "music/world0", "music/world1",
                                   "music/world2", "music/world3", "music/world4"};

std::uint64_t LittleEndian(const std::string& bytes, size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// The length in seconds of an Ogg Vorbis file, from its sample rate and the last page's sample position; 0 if it
/// cannot be read.
double OggSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // The first page holds the identification header: a packet type, "vorbis", the version, channels, then the rate.
  const size_t header = bytes.find("\x01vorbis");
  const size_t last = bytes.rfind("OggS");
  if (header == bytes.npos || last == bytes.npos || bytes.size() < header + 16 || bytes.size() < last + 14) return 0;
  const std::uint64_t rate = LittleEndian(bytes, header + 12, 4);
  const std::uint64_t samples = LittleEndian(bytes, last + 6, 8);
  return rate == 0 ? 0 : static_cast<double>(samples) / static_cast<double>(rate);
}

void CheckMusic(Report& report) {
  for (const char* track : kTracks) {
    const std::filesystem::path file = SoundFolder() / (std::string(track) + ".ogg");
    report.Expect(engine::Exists(engine::SoundClip{track}), "assets/sound/{}.abc: the track is missing", track);
    const double seconds = OggSeconds(file);
    report.Expect(seconds >= kShortestTrack, "assets/sound/{}.abc: the track lasts {:.1f} s, under {} s", track,
                  seconds, kShortestTrack);
    ++report.figures["music"];
  }
}

const AssetRule kSoundRules[] = {AssetRule(CheckMusic)};

}  // namespace
}  // namespace zaffrin
