#include "platform/random.h"

#include "platform/desktop/services.h"

// The standard fixes the generator's numbers but not those of its distributions, so the ranges are cut here.
namespace platform {

void SeedRandom(std::uint64_t seed) { Current().random.seed(seed); }

int RandomInt(int low, int highExclusive) {
  if (highExclusive <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{highExclusive} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Current().random() % span));
}

float RandomFloat(float low, float high) {
  constexpr int kFloatBits = 24;
  const float fraction = static_cast<float>(Current().random() >> (64 - kFloatBits)) / (1 << kFloatBits);
  return low + (high - low) * fraction;
}

}  // namespace platform
