#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fm {

/// Switches the baked lamp light of a room. A room's lamps shine by the share of its LampLights that are running, and
/// fully when it has none.
class LampLight : public Component {
 public:
  static void Describe(Type<LampLight>& type);

  void OnCheck() const override;
  void OnEnabled() override;
  void OnDisabled() override;

  std::string room;  // the one that it stands in unless given
};

/// A small light that can move and flicker: a candle, a spark, a torch. It casts no shadows, and a surface takes the
/// two nearest.
class PointLight : public Component {
 public:
  static void Describe(Type<PointLight>& type);

  void OnEnabled() override;
  void OnDisabled() override;

  Color color{1, 0.85f, 0.6f};
  float intensity = 1;
  float range = 3;  // metres
};

/// The sky, and the time of day that the baked daylight follows. A scene without one is at noon.
class Sky : public Component {
 public:
  static void Describe(Type<Sky>& type);

  void OnEnabled() override;
  void OnDisabled() override;

  float timeOfDay = 12;  // hours, 0..24
};

/// A soft dark patch on the ground, at the height of its object.
class BlobShadow : public Component {
 public:
  static void Describe(Type<BlobShadow>& type);

  void OnEnabled() override;
  void OnDisabled() override;

  Vec3 Center() const;

  float radius = 0.55f;  // metres
  float strength = 0.5f;
  float height = 0;  // of the ground above the object's origin, in metres
  /// A bone that it stays under, for a figure whose clips carry it away from its origin.
  Ref<SceneObject> follows;
};

}  // namespace fm
