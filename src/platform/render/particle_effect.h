#pragma once

#include <random>
#include <span>
#include <vector>

#include "platform/content/asset_name.h"
#include "platform/scene/component.h"

namespace fm {

/// Sprays small pictures that face the camera. It starts whenever it is enabled, unless told not to, and follows game
/// time. A particle's whole flight follows from its birth, so one that is never drawn costs nothing.
class ParticleEffect : public Component {
 public:
  struct Particle {
    float birth;  // seconds on the effect's own clock
    float life;
    Vec3 origin;
    Vec3 velocity;
    float scale;
    float angle;
    float spin;
    Color color;
  };
  /// A particle as it looks now.
  struct Look {
    Vec3 position;
    float size;
    float angle;  // degrees
    Color color;
  };

  static void Describe(Type<ParticleEffect>& type);

  /// Starts anew, with the burst.
  void Play();
  /// Those in flight live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  std::span<const Particle> Particles() const { return particles_; }
  Look LookOf(const Particle& particle) const;

  void OnEnabled() override;
  void OnAfterFrame() override;
  void OnDisabled() override;

  // A Vec2 is a range from which each particle draws; one number in content stands for both ends.
  Picture picture;  // a soft dot unless given
  bool playOnEnable = true;
  int burst = 0;       // at the start
  float rate = 0;      // each second
  float duration = 0;  // seconds of emitting at that rate; 0 is for ever
  Vec2 life{1};        // seconds
  Vec2 speed{1};       // metres a second
  Vec3 direction{0, 1, 0};
  float spread = 20;          // degrees around the direction; 180 is every way
  Vec3 box{0};                // the size of the space that they are born in
  float gravity = 0;          // metres a second squared, downwards; negative rises
  float drag = 0;             // the rate, each second, at which they lose their speed
  Vec2 size{0.2f};            // metres
  float growth = 1;           // their size at the end, as a multiple of that at birth
  Vec2 spin{0};               // degrees a second; with any spin they are born at any angle
  float orbit = 0;            // degrees a second around the object's up axis, for a local effect
  std::vector<Color> colors;  // each particle takes one
  Color fadeTo{1, 1, 1, 0};   // multiplies the colour more and more towards the end
  bool additive = false;
  bool glows = false;  // ignores the light of the room, as an additive effect always does
  bool local = false;  // they move with the object, and are not left behind

 private:
  float Between(Vec2 range);

  /// Its own, so that effects leave the game's draws alone.
  std::minstd_rand random_;
  std::vector<Particle> particles_;
  float clock_ = 0;
  float startedAt_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace fm
