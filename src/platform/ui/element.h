#pragma once

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace fm {

class Painter;

/// How an object on a canvas appears, as handed down from its ancestors.
struct Appearance {
  ScreenBox box;
  Area clip;  // pixels
  Vec4 tint{1};
  bool pressed = false;
};

/// A component of the interface. Its object lies below a `Canvas`; a `Rect` gives it its place.
class Element : public Component {
 public:
  /// Enabled, active, and on a canvas that is switched on.
  bool IsShown() const;

  /// Sets sizes and positions, every frame, after the object's children have done so.
  virtual void Arrange() {}
  /// Changes how the object and everything in it appear.
  virtual void Shade(Appearance& /*appearance*/) const {}
  virtual void Paint(Painter& /*painter*/, const Appearance& /*appearance*/) {}
  /// Paints over the object's children.
  virtual void PaintOver(Painter& /*painter*/, const Appearance& /*appearance*/) {}
  /// Whether it fills the screen so that nothing beneath shows.
  virtual bool HidesAllBeneath(const Appearance& /*appearance*/) const { return false; }
  /// Whether it keeps a finger from what lies beneath.
  virtual bool StopsTouches() const { return false; }
};

/// Implemented by a component that decides whether the elements on its object can be hit.
class TouchFilter {
 public:
  virtual ~TouchFilter() = default;
  virtual bool MayBeHit() const = 0;
};

/// An element that a finger works. The finger that came down on it stays with it until it lifts.
class Control : public Element {
 public:
  bool StopsTouches() const override { return true; }

  virtual bool IsUsable() const { return true; }
  /// False refuses the finger, as when another holds the control already. Positions are pixels.
  virtual bool Press(Vec2 position) = 0;
  virtual void Drag(Vec2 /*position*/, Vec2 /*motion*/) {}
  /// Follows every accepted press, also when the control has vanished. `tapped`: lifted without having been dragged.
  virtual void Release(bool tapped) = 0;
  /// Whether it takes over a drag that began on a control inside it.
  virtual bool TakesDrags() const { return false; }
};

}  // namespace fm
