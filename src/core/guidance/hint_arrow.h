#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Keeps an arrow straight over the thing it points at: over the top of that thing's solid shapes, or over its origin
/// when it has none, so that it neither pokes into a tall item nor floats off over a neighbour. Without a thing, the
/// arrow stays where it was placed.
class HintArrow : public Component {
 public:
  static void Describe(Type<HintArrow>& type);

  /// Where the arrow's root belongs now: the top middle of `over`.
  Vec3 Spot() const;

  void OnEnabled() override { Follow(); }
  void OnFrame() override { Follow(); }

  Ref<SceneObject> over;

 private:
  void Follow();
};

}  // namespace fm
