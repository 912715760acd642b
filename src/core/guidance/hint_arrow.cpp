/*
 * Moves the object to the top middle of the box round the target's solid colliders, worked out
 * afresh each frame so that it follows a target that moves.
 */
#include "core/guidance/hint_arrow.h"

#include <optional>

#include "platform/content/type.h"
#include "platform/physics/collider.h"

namespace fm {

REGISTER_COMPONENT(HintArrow);

void HintArrow::Describe(Type<HintArrow>& type) { type.Field("over", &HintArrow::over); }

Vec3 HintArrow::Spot() const {
  std::optional<Bounds> box;
  // It runs every frame, so it gathers nothing into a list.
  over->Visit(Search::Active, [&box](const SceneObject& object) {
    for (const Component* component : object.Components()) {
      const auto* shape = dynamic_cast<const Collider*>(component);
      if (!shape || shape->isTrigger) continue;
      const Bounds bounds = shape->WorldBounds();
      // The first solid shape starts the box and later ones widen it: shapes with tops at 1 and
      // 2.5 give a height of 2.5.
      box = box ? Bounds{glm::min(box->least, bounds.least), glm::max(box->greatest, bounds.greatest)} : bounds;
    }
  });
  if (!box) return over->Position();
  return {box->Center().x, box->greatest.y, box->Center().z};
}

void HintArrow::Follow() {
  if (over) Object().SetPosition(Spot());
}

}  // namespace fm
