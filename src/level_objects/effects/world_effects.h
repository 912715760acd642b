#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Bobs its object up and down from wherever others put it.
class FloatingEffect : public Component {
 public:
  static void Describe(Type<FloatingEffect>& type);
  void OnFrame() override;

  float speed = 0.3f;    // radians a second
  float height = 0.15f;  // its fastest rise, in metres a sixtieth of a second
};

/// Makes the outline of the renderer on its object swell and shrink.
class ChangeOutlineScript : public Component {
 public:
  static void Describe(Type<ChangeOutlineScript>& type);
  void OnFrame() override;

  bool shouldAnimate = false;
  float magnitude = 0;
  float speed = 0;     // metres a second
  float limit = 0.1f;  // metres
};

/// Runs a highlight along a trail. Each step, and the highlight, has its two prints as children.
class FootprintsBlinking : public Component {
 public:
  static void Describe(Type<FootprintsBlinking>& type);
  void OnCheck() const override;
  void OnEnabled() override;

  std::vector<Ref<SceneObject>> footprints;
  Ref<SceneObject> highlightedFootstep;

 private:
  Routine Highlight();
};

/// Hands over to the next trail once the thing that this one leads to is gone.
class FootprintsDisable : public Component {
 public:
  static void Describe(Type<FootprintsDisable>& type);
  void OnFrame() override;

  Ref<SceneObject> relatedObject;
  Ref<SceneObject> nextFootprints;
};

/// Tells content when the renderer on its object enters or leaves the cameras' view.
class MeshVisibilityEvents : public Component {
 public:
  static void Describe(Type<MeshVisibilityEvents>& type);
  void OnViewChanged(bool inView) override { (inView ? onBecameVisibleEvent : onBecameInvisibleEvent).Raise(); }

  Signal<> onBecameVisibleEvent;
  Signal<> onBecameInvisibleEvent;
};

}  // namespace fm
