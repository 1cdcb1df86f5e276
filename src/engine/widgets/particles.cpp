/*
 * Draws particles by formula and keeps no list of them. Play notes a start time and a seed, Stop
 * notes an end time, and Draw works out from the age which particle numbers can be in the air. The
 * burst has the first numbers and the stream those after it. Seed and number fix a particle's
 * rolls, so it looks the same from frame to frame as long as the rolls are made in the same order.
 */
#include "engine/widgets/particles.h"

#include "engine/draw/canvas.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

/// A particle's own run of numbers from 0 to 1. Looks never draw on the game's random source.
class Dice {
 public:
  Dice(unsigned seed, unsigned number) : state_(seed, number) {}
  float Next() {
    state_.Add(1);
    // A float holds 24 bits exactly, so the result stays below 1.
    return (state_.value() >> 40) / static_cast<float>(1 << 24);
  }
  float Within(Vec2 range) { return Mix(range.x, range.y, Next()); }
  template <class T>
  const T& Among(const std::vector<T>& choices) {
    // The product can round up to the size itself; the remainder keeps the index in range.
    return choices[static_cast<std::size_t>(Next() * choices.size()) % choices.size()];
  }

 private:
  Hash state_;
};

// Shares of a particle's life.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.35f;

}  // namespace

ENGINE_DESCRIBE(Particles) {
  FIELD(art_);
  OPTIONAL(colors_);
  OPTIONAL(burst_);
  OPTIONAL(rate_);
  OPTIONAL(duration_);
  OPTIONAL(life_);
  OPTIONAL(speed_);
  OPTIONAL(angle_);
  OPTIONAL(spin_);
  OPTIONAL(zoom_);
  OPTIONAL(grow_);
  OPTIONAL(gravity_);
  OPTIONAL(drag_);
  OPTIONAL(clock_);
  OPTIONAL(autoplay_);
  HANDLER(Play);
  HANDLER(Stop);
}

void Particles::OnEnable() {
  if (autoplay_) Play();
}

void Particles::Play() {
  if (!activeInScene()) return;
  started_at_ = Now(clock_);
  stopped_at_.reset();
  seed_ = Hash(FrameCount(), node().Path()).value();
}

void Particles::Stop() {
  // A second Stop keeps the first time, or the stream would seem to have run on.
  if (!stopped_at_) stopped_at_ = Now(clock_);
}

void Particles::Draw(Canvas& canvas) const {
  if (!started_at_) return;
  const double age = Now(clock_) - *started_at_;
  const float longest = std::max(life_.x, life_.y);
  for (int number = 0; age < longest && number < burst_; ++number) DrawParticle(canvas, number, age);
  if (rate_ <= 0) return;
  double streamed = stopped_at_ ? *stopped_at_ - *started_at_ : age;
  // A duration of 0 sets no limit.
  if (duration_ > 0) streamed = std::min<double>(streamed, duration_);
  // Particle `number` leaves at `number / rate_`. Numbers too old to be alive are skipped: at rate
  // 10, age 3 and a longest life of 1, the loop runs from 20 to 30.
  for (long number = std::max(0.0, (age - longest) * rate_); number <= streamed * rate_; ++number) {
    DrawParticle(canvas, burst_ + number, age - number / rate_);
  }
}

void Particles::DrawParticle(Canvas& canvas, unsigned number, float age) const {
  Dice dice(seed_, number);
  const float t = age / dice.Within(life_);
  // Written this way round, the test also drops the NaN that a life of 0 gives at age 0.
  if (!(t >= 0 && t < 1)) return;
  const Picture* picture = world().art.Find(dice.Among(art_).name);
  if (!picture) return;

  const Vec2 start = node().Box().At({dice.Next(), dice.Next()});
  const float heading = dice.Within(angle_) * kRadiansPerDegree;
  const Vec2 velocity = Vec2{std::cos(heading), std::sin(heading)} * dice.Within(speed_);
  // Drag slows the throw and caps the fall.
  const float thrown = drag_ > 0 ? (1 - std::exp(-drag_ * age)) / drag_ : age;
  // Both are exact sums over time, so the frame rate does not change the path. With a drag of 2,
  // the throw ends at half the velocity and the fall nears half of `gravity_` a second.
  const float fallen = drag_ > 0 ? (age - thrown) / drag_ : age * age / 2;
  const Vec2 position = start + velocity * thrown - Vec2{0, gravity_ * fallen};
  const float spin = dice.Within(spin_);
  const float turned = spin == 0 ? 0 : spin * age + dice.Next() * 360;
  const float zoom = dice.Within(zoom_) * Mix(1, grow_, t);

  Stamp stamp{colors_.empty() ? Color{} : dice.Among(colors_), Affine::Of(position, turned, {zoom, zoom})};
  stamp.color.a *= std::min({1.f, t / kFadeIn, (1 - t) / kFadeOut});
  canvas.DrawPicture(*picture, Rect::Around({}, picture->view.Size()), stamp);
}

}  // namespace engine
