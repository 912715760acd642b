#pragma once

#include <optional>

#include "platform/base/named_enum.h"
#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace fm {

/// One of nine points of a rectangle.
NAMED_ENUM(Spot, BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight);
/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 FractionOf(Spot spot) { return Vec2(static_cast<int>(spot) % 3, static_cast<int>(spot) / 3) / 2.0f; }

/// Which of a rectangle's two measures something applies to.
NAMED_ENUM(Extents, None, Width, Height, Both);
inline bool Includes(Extents extents, int axis) { return (static_cast<int>(extents) >> axis & 1) != 0; }

/// The place of an object on a canvas. The object's local position is the offset of its `pivot` from the `anchor` on
/// its parent, in canvas units with y up; its local z angle and scale act about the pivot. An object without a `Rect`
/// is as large as its parent, and moves, turns and scales all the same.
class Rect : public Component {
 public:
  static void Describe(Type<Rect>& type);

  /// Stretching included.
  Vec2 Size() const;
  Vec2 SizeIn(Vec2 parentSize) const;
  /// What it covers, unturned and unscaled, counted from the centre of its parent.
  Area AreaIn(Vec2 parentSize) const;

  /// The object's local position, which is its anchored position.
  Vec2 Offset() const { return Object().LocalPosition(); }
  void SetOffset(Vec2 offset) { Object().SetLocalPosition(Vec3(offset, 0)); }

  Spot anchor = Spot::Centre;
  Spot pivot = Spot::Centre;
  Vec2 size{100};
  /// Takes these measures from the parent, less `margin` on either side.
  Extents stretch = Extents::None;
  Vec2 margin{0};
  /// Hides whatever of its children sticks out.
  bool clip = false;
};

/// Where any object below a canvas lies on the screen. Its world position means nothing: use these.
ScreenBox BoxOf(const SceneObject& object);
ScreenBox BoxIn(const ScreenBox& parent, const SceneObject& object);
/// Its centre, in pixels from the bottom left.
inline Vec2 ScreenPositionOf(const SceneObject& object) { return BoxOf(object).centre; }
/// The local position that would put its centre on that pixel.
Vec2 OffsetToReach(const SceneObject& object, Vec2 pixel);
inline void SetScreenPosition(SceneObject& object, Vec2 pixel) {
  object.SetLocalPosition(Vec3(OffsetToReach(object, pixel), 0));
}

}  // namespace fm
