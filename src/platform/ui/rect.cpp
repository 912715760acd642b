/*
 * Turns anchors, pivots, sizes and local transforms into boxes on the screen. `BoxOf` climbs from
 * an object to its canvas and builds each box from its parent's on the way back, so every call
 * walks the ancestors and nothing is kept between calls.
 */
#include "platform/ui/rect.h"

#include "platform/content/type.h"
#include "platform/ui/canvas.h"

namespace fm {
namespace {

ScreenBox ParentBox(const SceneObject& object) { return object.Parent() ? BoxOf(*object.Parent()) : ScreenBox{}; }

}  // namespace

REGISTER_COMPONENT(Rect);

void Rect::Describe(Type<Rect>& type) {
  type.Field("anchor", &Rect::anchor);
  type.Field("pivot", &Rect::pivot);
  type.Field("size", &Rect::size).AtLeast(0);
  type.Field("stretch", &Rect::stretch);
  type.Field("margin", &Rect::margin);
  type.Field("clip", &Rect::clip);
}

// Only a stretched measure depends on the parent, so a fixed size spares the climb.
Vec2 Rect::Size() const { return stretch == Extents::None ? size : SizeIn(ParentBox(Object()).size); }

Vec2 Rect::SizeIn(Vec2 parentSize) const {
  // Margins wider than the parent give zero, not a negative size.
  const Vec2 stretched = glm::max(parentSize - 2.0f * margin, Vec2(0));
  return {Includes(stretch, 0) ? stretched.x : size.x, Includes(stretch, 1) ? stretched.y : size.y};
}

Area Rect::AreaIn(Vec2 parentSize) const {
  const Vec2 own = SizeIn(parentSize);
  // In a 400 by 300 parent, a 100 by 50 rectangle with anchor and pivot at the top left and offset
  // (10, -10) has its lower left corner at (-190, 90).
  const Vec2 corner = (FractionOf(anchor) - 0.5f) * parentSize + Offset() - FractionOf(pivot) * own;
  return {corner, corner + own};
}

ScreenBox BoxOf(const SceneObject& object) {
  // The climb ends here; a canvas without a box gives a default one.
  if (const Canvas* canvas = object.Get<Canvas>()) return canvas->Box().value_or(ScreenBox{});
  return BoxIn(ParentBox(object), object);
}

ScreenBox BoxIn(const ScreenBox& parent, const SceneObject& object) {
  const Rect* rect = object.Get<Rect>();
  const Area area = rect ? rect->AreaIn(parent.size) : Area::Around(object.LocalPosition(), parent.size);
  const Vec2 pivot = rect ? area.At(FractionOf(rect->pivot)) : area.Centre();
  // Scale comes before rotation, and the result is expressed in the parent's axes, so turns and
  // scales add up down the tree.
  const auto axis = [&](Vec3 direction) {
    const Vec3 turned = object.LocalRotation() * (direction * object.LocalScale());
    return parent.right * turned.x + parent.up * turned.y;
  };
  ScreenBox box{parent.ToScreen(pivot), axis(kRight), axis(kUp), area.Size()};
  // The box is first centred on the pivot, which turning leaves in place; the true centre is then
  // found along the turned axes.
  box.centre = box.ToScreen(area.Centre() - pivot);
  return box;
}

Vec2 OffsetToReach(const SceneObject& object, Vec2 pixel) {
  const ScreenBox parent = ParentBox(object);
  // Shifting an object shifts its centre equally, so the gap between pixel and centre, in the
  // parent's units, is what the local position lacks.
  return Vec2(object.LocalPosition()) + parent.FromScreen(pixel) - parent.FromScreen(BoxIn(parent, object).centre);
}

}  // namespace fm
