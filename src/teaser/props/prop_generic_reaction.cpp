/*
 * Holds what the props share: their data fields, the spending of a unit, her reaction and lines,
 * and removal. The static helpers reach the UI controller through its Instance, so they need a
 * teaser scene that has one.
 */
#include "teaser/props/prop_generic_reaction.h"

#include "level_objects/tweens/turning.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/stock/teaser_inventory_manager.h"
#include "teaser/teacher/teaser_animation_controller.h"
#include "teaser/teacher/teaser_dialogue_player.h"

namespace fm {

void PropGenericReaction::Describe(Type<PropGenericReaction>& type) {
  using T = PropGenericReaction;
  type.Field("hitSource", &T::hitSource);
  type.Field("throwItemClip", &T::throwItemClip);
  type.Field("propHitOnFaceDialogue", &T::propHitOnFaceDialogue);
  type.Field("propHitOnBodyDialogue", &T::propHitOnBodyDialogue);
  type.Field("forceToHit", &T::forceToHit).AtLeast(0);
  type.Field("destroyTimeForFaceHit", &T::destroyTimeForFaceHit).AtLeast(0);
  type.Field("destroyTimeForBodyHit", &T::destroyTimeForBodyHit).AtLeast(0);
}

void PropGenericReaction::ApplyObject(const RayHit& /*hit*/) {
  // Overrides that do not call this base version must stop the spin themselves.
  if (Rotate* spin = Object().Get<Rotate>()) spin->SetEnabled(false);
  Log::Write("Parent Apply Call");
}

void PropGenericReaction::DestroyObject() {
  // The controller is told first, while the object still exists.
  TeaserModeUIController::Instance->RemovePlacedObject();
  Object().Destroy();
}

void PropGenericReaction::UseUnit(Stock stock) {
  TeaserModeUIController& controller = *TeaserModeUIController::Instance;
  // The Stock value is the index, so Bomb reads entry 2, and reordering the enum would charge the
  // wrong prop. The count changes before the two calls below, which pass it on to the display and
  // the saved record.
  --TeaserInventoryManager::itemQuantities.at(static_cast<size_t>(stock));
  controller.FillQuantities();
  controller.teaserInventoryManager->FillQuantitiesInJson();
}

void PropGenericReaction::React(std::string_view bodyPart, PropIndex prop) {
  TeaserModeUIController::Instance->teaserAnimationController->PlayRelatedAnimations(bodyPart, prop);
}

void PropGenericReaction::SayLineFor(BodyPart part) const {
  // Every part other than the face, legs included, gets a body line.
  TeaserDialoguePlayer::SayOneOf(part == BodyPart::Face ? propHitOnFaceDialogue : propHitOnBodyDialogue);
}

void PropGenericReaction::PlayHitSound() const {
  if (hitSource) hitSource->Play();
}

}  // namespace fm
