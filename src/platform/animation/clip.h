#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace fm {

/// The keys of one animated value. Every value is a Vec4: a rotation as x, y, z, w, and a morph's weight in x.
struct Track {
  enum class Property { Position, Rotation, Scale, Morph };

  /// Holds the first and the last key beyond them.
  Vec4 Sample(float time) const;
  /// Drops the keys that their neighbours imply.
  void Simplify();

  int node = 0;  // among the model's
  Property property = Property::Position;
  int morph = 0;  // among the mesh's
  bool stepped = false;
  std::vector<float> times;  // seconds, rising; never empty
  std::vector<Vec4> values;
};

/// Goes from `from` to `to`; rotations take the shorter way.
inline Vec4 BlendValue(Track::Property property, const Vec4& from, const Vec4& to, float fraction) {
  if (property != Track::Property::Rotation) return from + (to - from) * fraction;
  return glm::normalize(from * (1 - fraction) + to * (glm::dot(from, to) < 0 ? -fraction : fraction));
}

inline Vec4 AsValue(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat AsRotation(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

struct Clip {
  std::string name;
  float length = 0;  // seconds
  std::vector<Track> tracks;
};

}  // namespace fm
