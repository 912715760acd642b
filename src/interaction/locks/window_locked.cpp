/*
 * Lets a tool pull planks off a window, once. ApplyItem marks the place as used, turns its
 * collider off and starts one PullOff routine for each entry of `WindowPlanks`, so several sets
 * come off side by side while the game goes on.
 */
#include "interaction/locks/window_locked.h"

#include "core/utility/object_lists.h"
#include "interaction/locks/plank_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

namespace {

constexpr float kNailLength = 0.12f;  // metres

}  // namespace

REGISTER_COMPONENT(WindowLocked);

void WindowLocked::Describe(Type<WindowLocked>& type) {
  type.Base<ItemPlacer>();
  type.Field("WindowPlanks", &WindowLocked::WindowPlanks);
}

bool WindowLocked::CheckDependency(const ItemCollection* item) const {
  // The planks take 2.5 seconds to vanish, and the flag refuses a second pull during that time.
  return !isPulled_ && ItemPlacer::CheckDependency(item);
}

void WindowLocked::ApplyItem(ItemCollection& /*item*/, PlacementPoint* /*point*/, bool /*UseOnInteraction*/) {
  isPulled_ = true;
  if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
  for (const Ref<SceneObject>& planks : WindowPlanks) Start(PullOff(planks));
  if (plankManager) plankManager->SetWindowUsable(true);
}

// The nails start to slide out at once, the planks fall after 0.5 seconds, the nails are hidden at
// 1.5, when their slide ends, and the whole set at 2.5.
Routine WindowLocked::PullOff(Ref<SceneObject> planks) {
  std::vector<Ref<SceneObject>> nails;
  for (const SceneObject* plank : planks->Children()) {
    for (SceneObject* nail : plank->Children()) {
      // The move is in the plank's own space, so a nail keeps sliding out of its plank while that
      // plank is already falling.
      Tweens().MoveTo(*nail, nail->LocalPosition() + kForward * kNailLength, {.time = 1.5f, .local = true});
      nails.emplace_back(nail);
    }
  }
  co_await Seconds(0.5f);
  // A little push off the wall, or it would come to rest on the plank below.
  for (SceneObject* plank : planks->Children()) plank->Add<RigidBody>().velocity = plank->Forward();
  co_await Seconds(1);
  SetAllActive(nails, false);
  co_await Seconds(1);
  planks->SetActive(false);
}

}  // namespace fm
