/*
 * Eases a door or drawer between its rest pose and an open pose worked out from that rest pose.
 * The two actions just set flags; OnFrame reads them and does the moving, so flipping open has no
 * visible effect until animOn is set.
 */
#include "level_objects/workshop/furniture_piece.h"

#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(FurniturePiece);

void FurniturePiece::Describe(fm::Type<FurniturePiece>& type) {
  type.Field("Type", &FurniturePiece::Type);
  type.Field("Direction", &FurniturePiece::Direction);
  type.Field("open", &FurniturePiece::open);
  type.Field("animOn", &FurniturePiece::animOn);
  type.Field("drawerRange", &FurniturePiece::drawerRange).AtLeast(0.01f);
  type.Field("doorRange", &FurniturePiece::doorRange);
  type.Action("sandAnimOpen", &FurniturePiece::sandAnimOpen);
  type.Action("sandAnimOn", &FurniturePiece::sandAnimOn);
}

void FurniturePiece::OnCheck() const { Require(Object().Get<BoxCollider>(), "FurniturePiece needs a BoxCollider"); }

void FurniturePiece::OnStarted() {
  // Whatever pose the object has now counts as shut, even if open is already set.
  firstPosition_ = Object().LocalPosition();
  firstRotation_ = Object().LocalRotation();
}

void FurniturePiece::OnFrame() {
  if (!animOn) return;
  // A share of the way left, so the motion slows as it nears the end: a 0.02 s frame covers 4% of
  // it.
  const float fraction = 2 * Clock().Delta();
  if (Type == Kind::Door) {
    Object().SetLocalRotation(Slerp(Object().LocalRotation(), open ? OpenRotation() : firstRotation_, fraction));
  } else {
    Object().SetLocalPosition(
        Lerp(Object().LocalPosition(), open ? firstPosition_ + Slide() : firstPosition_, fraction));
  }
}

Quat FurniturePiece::OpenRotation() const {
  const Vec3 rest = ToEuler(firstRotation_);
  // A middle door turns about Z, the others about Y. The range replaces the rest angle on that
  // axis and is not added to it.
  if (Direction == Side::Middle) return FromEuler({rest.x, rest.y, doorRange});
  return FromEuler({rest.x, Direction == Side::Left ? doorRange : -doorRange, rest.z});
}

Vec3 FurniturePiece::Slide() const {
  // A box 0.6 deep with a range of 1.2 slides 0.5. The lower limit on drawerRange keeps this from
  // dividing by zero.
  const Vec3 travel = Object().Get<BoxCollider>()->size / drawerRange;
  if (Direction == Side::Middle) return kRight * travel.x;
  return kForward * (Direction == Side::Left ? travel.z : -travel.z);
}

}  // namespace fm
