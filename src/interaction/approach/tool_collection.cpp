/*
 * Picks an object up when its button is pressed: the base reaction runs first, then a routine
 * flies the object towards the camera, hides it and plays the collection sound. The camera's
 * position is read once, so the flight does not follow a player who moves.
 */
#include "interaction/approach/tool_collection.h"

#include "core/sound/sound_manager.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

Routine FlyToCamera(Ref<SceneObject> object, Vec3 camera) {
  const Vec3 start = object->Position();
  Tweens().MoveTo(*object, start + kUp * 0.5f, {.time = 0.5f});
  co_await Seconds(0.5f);
  // The midpoint is measured from the resting place, not the raised one: from height 0 to a camera
  // at height 2, it rises to 0.5 and ends at 1.
  Tweens().MoveTo(*object, Lerp(start, camera, 0.5f), {.time = 0.5f});
  co_await Seconds(1);
  object->SetActive(false);
}

REGISTER_COMPONENT(ToolCollection);

void ToolCollection::OnCheck() const {
  Interactable::OnCheck();
  Require(mObject, "mObject, the thing to pick up, is missing");
}

void ToolCollection::OnInteraction() {
  Interactable::OnInteraction();
  Start(PickUp());
}

Routine ToolCollection::PickUp() {
  co_await FlyToCamera(mObject, Surroundings::PlayerCamera().Position());
  SoundManager::Play(SoundEfect::CARD_COLLECTION);
}

/// Picks up whatever is tagged "Necklace" when it is switched on.
class NecklaceCollection : public ToolCollection {
 public:
  // The parent's check would demand `mObject` in the level data, but here it is found by tag on
  // enabling.
  void OnCheck() const override { Interactable::OnCheck(); }  // NOLINT(bugprone-parent-virtual-call)
  void OnEnabled() override { mObject = Scenes().FindByTag("Necklace"); }
};
REGISTER_COMPONENT(NecklaceCollection);

}  // namespace fm
