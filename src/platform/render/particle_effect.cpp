/*
 * Keeps only the facts of each particle's birth and works out its look on demand. OnEnabled lists
 * the effect on the stage, and Play merely notes how many births are owed. OnAfterFrame then moves
 * the effect's clock on, drops the dead and pays the debt through Emit. LookOf reads that same
 * clock, so its answers hold until the next OnAfterFrame.
 */
#include "platform/render/particle_effect.h"

#include "platform/content/type.h"
#include "platform/render/stage.h"
#include "platform/timing/game_clock.h"

namespace fm {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
  type.Field("picture", &ParticleEffect::picture);
  type.Field("playOnEnable", &ParticleEffect::playOnEnable);
  type.Field("burst", &ParticleEffect::burst).Within(0, 1000);
  type.Field("rate", &ParticleEffect::rate).Within(0, 1000);
  type.Field("duration", &ParticleEffect::duration).AtLeast(0);
  type.Field("life", &ParticleEffect::life).AtLeast(0.01f);
  type.Field("speed", &ParticleEffect::speed);
  type.Field("direction", &ParticleEffect::direction);
  type.Field("spread", &ParticleEffect::spread).Within(0, 180);
  type.Field("box", &ParticleEffect::box).AtLeast(0);
  type.Field("gravity", &ParticleEffect::gravity);
  type.Field("drag", &ParticleEffect::drag).AtLeast(0);
  type.Field("size", &ParticleEffect::size).AtLeast(0);
  type.Field("growth", &ParticleEffect::growth).AtLeast(0);
  type.Field("spin", &ParticleEffect::spin);
  type.Field("orbit", &ParticleEffect::orbit);
  type.Field("colors", &ParticleEffect::colors);
  type.Field("fadeTo", &ParticleEffect::fadeTo);
  type.Field("additive", &ParticleEffect::additive);
  type.Field("glows", &ParticleEffect::glows);
  type.Field("local", &ParticleEffect::local);
  type.Action("Play", &ParticleEffect::Play);
  type.Action("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::OnEnabled() {
  std::vector<ParticleEffect*>& effects = Use<Stage>().effects;
  effects.push_back(this);
  // The list's length is mixed in so that effects enabled in the same frame do not spray alike.
  random_.seed(static_cast<unsigned>(Clock().Frame()) * 7919 + static_cast<unsigned>(effects.size()) * 104729);
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisabled() {
  std::erase(Use<Stage>().effects, this);
  Stop();
  Clear();
}

void ParticleEffect::Play() {
  emitting_ = true;
  // The clock is not set back, because particles still in flight take their age from it.
  startedAt_ = clock_;
  owed_ = static_cast<float>(burst);
}

// Births wait for the end of the frame, when the object has been put in its place.
void ParticleEffect::OnAfterFrame() {
  if (!IsPlaying()) return;
  clock_ += Clock().Delta();
  std::erase_if(particles_, [this](const Particle& particle) { return clock_ >= particle.birth + particle.life; });
  if (!emitting_) return;
  // The fraction of a birth is carried over. With a burst of 10, a rate of 30 and a frame of 1/60
  // second, 10.5 are owed: 10 are born and 0.5 waits.
  owed_ += rate * Clock().Delta();
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  // Tested after Emit, so that a burst without a rate is born before the effect stops.
  if (rate == 0 || (duration > 0 && clock_ - startedAt_ >= duration)) Stop();
}

float ParticleEffect::Between(Vec2 range) {
  return Lerp(range.x, range.y, static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleEffect::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    // Drawing the cosine evenly, rather than the angle, keeps headings from crowding round the
    // middle. A spread of 60 draws from 0.5 to 1.
    const float along = Between({std::cos(Radians(spread)), 1});
    const float around = Between({0, 2 * kPi});
    const Vec3 heading(Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along);
    Vec3 velocity = FromToRotation(kForward, direction) * heading * Between(speed);
    Vec3 origin = box * Vec3{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
    if (!local) {
      origin = Object().PointToWorld(origin);
      velocity = Object().Rotation() * velocity;
    }
    particles_.push_back({clock_, Between(life), origin, velocity, Between(size),
                          spin == Vec2(0) ? 0 : Between({0, 360}), Between(spin),
                          colors.empty() ? Color() : colors[random_() % colors.size()]});
  }
}

ParticleEffect::Look ParticleEffect::LookOf(const Particle& particle) const {
  constexpr float kFadeIn = 0.08f;  // of its life
  const float age = clock_ - particle.birth;
  const float progress = age / particle.life;
  // The distances that a speed and a pull of 1 have covered against the drag.
  const bool slowed = drag > 0.01f;
  // The integral of a speed that decays exponentially. With a drag of 2 and an age of 1, glide is
  // 0.43 and fall 0.28, against 1 and 0.5 without drag. A tiny drag takes the plain formula, as
  // these divide by it.
  const float glide = slowed ? (1 - std::exp(-drag * age)) / drag : age;
  const float fall = slowed ? (age - glide) / drag : age * age / 2;

  Vec3 position = particle.origin + particle.velocity * glide;
  if (local) position = Object().PointToWorld(AngleAxis(orbit * age, kUp) * position);
  // Squaring holds the fade back: halfway through its life a particle is a quarter of the way to
  // fadeTo.
  const Vec4 color = particle.color.AsVec4() * Lerp(Color(), fadeTo, progress * progress).AsVec4();
  return {position - kUp * gravity * fall,
          particle.scale * Lerp(1, growth, progress),
          particle.angle + particle.spin * age,
          {color.x, color.y, color.z, color.w * Clamp01(progress / kFadeIn)}};
}

}  // namespace fm
