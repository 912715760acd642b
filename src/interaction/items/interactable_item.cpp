/*
 * Carries what items and placers share: the interact button, the reaction to a tap, sounds, and
 * the values taken over from a level's placeholder. OnDetected adds OnInteraction to the button
 * and takes it off again, with isDetected keeping the two in balance. A tap then plays its sound,
 * ends the detection, updates the hints and starts the delayed object switches. For an adoption,
 * MayAdopt tells whether the other object is free, and the Take methods copy the values and mark
 * both sides.
 */
#include "interaction/items/interactable_item.h"

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/hud.h"
#include "core/state/logger.h"
#include "core/utility/utility_methods.h"
#include "interaction/items/item_collection.h"
#include "interaction/placers/item_placer.h"
#include "interaction/surroundings.h"
#include "interaction/timed_switch.h"
#include "interaction/view/interaction_with_view.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/button.h"

namespace fm {

REGISTER_COMPONENT(InteractableItem);

void InteractableItem::Describe(Type<InteractableItem>& type) {
  using Self = InteractableItem;
  type.Base<Item>();
  type.Field("isInteractable", &Self::isInteractable);
  type.Field("isIterative", &Self::isIterative);
  type.Field("alterContextUpdation", &Self::alterContextUpdation);
  type.Field("hasToolTip", &Self::hasToolTip);
  type.Field("toolTipTex", &Self::toolTipTex);
  type.Field("hintIndex", &Self::hintIndex);
  type.Field("objectCollider", &Self::objectCollider);
  type.Field("objectsToEnable", &Self::objectsToEnable);
  type.Field("objectsToDisable", &Self::objectsToDisable);
  type.Field("objectsEnableTime", &Self::objectsEnableTime).AtLeast(0);
  type.Field("objectsDisableTime", &Self::objectsDisableTime).AtLeast(0);
  type.Field("_audioSource", &Self::_audioSource);
  type.Field("soundRangeCollider", &Self::soundRangeCollider);
  type.Field("audioClips", &Self::audioClips);
  type.Field("isLevelObject", &Self::isLevelObject);
  type.Action("OnInteraction", &Self::OnInteraction);
}

void InteractableItem::OnCheck() const {
  RequireDelays(objectsToEnable, objectsEnableTime, "objectsEnableTime");
  RequireDelays(objectsToDisable, objectsDisableTime, "objectsDisableTime");
}

// The flag is set before InitInteractable runs, so the set-up happens once however often this is
// called.
void InteractableItem::Prepare() {
  if (!std::exchange(prepared_, true)) InitInteractable();
}

void InteractableItem::InitInteractable() {
  // A source set in the fields is kept; otherwise the object's own is used, and with neither
  // PlaySound stays silent.
  if (!_audioSource) _audioSource = Object().Get<AudioSource>();
}

void InteractableItem::OnDetected(bool b) {
  const GameManager* hub = GameManager::Instance;
  if (!hub || !hub->mhud) return;
  const InteractionWithView* view = hub->playerController ? hub->playerController->_interactionWithView.Get() : nullptr;
  // While a placer takes the held item, the button and the tap are the placer's.
  const bool placerMatched = view && view->IsPlacerMatched;
  // With a matched placer the button's display is left as it is, but this object's own listener
  // still comes off below.
  if (!placerMatched) hub->mhud->Toggle_Interact_Btn(b);
  if (placerMatched || !b) {
    if (isDetected) ToggleDetectionFalse();
  } else if (!isDetected) {
    // isDetected keeps repeated detections from adding the listener again, which could run
    // OnInteraction twice for one tap.
    hub->mhud->interactButton->onClick.Add(this, &InteractableItem::OnInteraction);
    GiveItemInfo();
    isDetected = true;
  }
}

void InteractableItem::ToggleDetectionFalse() {
  HideItemInfo();
  Surroundings::Hud().interactButton->onClick.Remove(this, &InteractableItem::OnInteraction);
  isDetected = false;
}

void InteractableItem::GiveItemInfo() {
  if (hasToolTip && !toolTipTex.empty()) Surroundings::Hud().ShowObjectInstruction(toolTipTex);
}

void InteractableItem::HideItemInfo() {
  if (hasToolTip && !toolTipTex.empty()) Surroundings::Hud().HideObjectInstruction();
}

void InteractableItem::OnInteraction() {
  // An object that is not iterative works once: its collider and isInteractable go off here. An
  // iterative one has both switched on.
  if (objectCollider) objectCollider->SetEnabled(isIterative);
  isInteractable = isIterative;
  PlaySound(SoundType::ON_INTERACT);
  OnDetected(false);
  UpdateInstructions();
  ManipulateActivationObjects();
  ManipulateDeActivationObjects();
}

void InteractableItem::UpdateInstructions() const {
  // 0 and below mean that no hint follows.
  if (hintIndex > 0) {
    if (InstructionsManager* instructions = Surroundings::Hud().instructionManager) {
      instructions->ShowNextInstruction(hintIndex);
    } else {
      Logger::Log("Exception at instructions");
    }
  }
  if (alterContextUpdation) GameManager::Instance->canUpdateContext = false;
}

void InteractableItem::ManipulateActivationObjects() {
  StartObjectManipulation(objectsToEnable, objectsEnableTime, true);
}

void InteractableItem::ManipulateDeActivationObjects() {
  StartObjectManipulation(objectsToDisable, objectsDisableTime, false);
}

void InteractableItem::StartObjectManipulation(const std::vector<Ref<SceneObject>>& objects,
                                               const std::vector<float>& delays, bool enableStatus) {
  // There must be a delay for each object: with three objects and two delays, at(2) throws after
  // the first two switches have started.
  for (size_t i = 0; i < objects.size(); ++i) Start(ObjectManipulation(objects[i], delays.at(i), enableStatus));
}

Routine InteractableItem::ObjectManipulation(Ref<SceneObject> object, float time, bool enableStatus) {
  return SwitchAfter(object ? UtilityMethods::GetActualObject(object) : nullptr, time, enableStatus);
}

void InteractableItem::PlaySound(SoundType clipType) {
  if (!_audioSource) return;
  for (const AudioClipType& entry : audioClips) {
    if (entry._clipType != clipType) continue;
    if (!Object().IsActive()) {
      // A carried item is switched off, and so is its source. On the shared one it would cut a lock's own sound.
      Audio().PlayAt(entry._audioClip, Object().Position());
      continue;
    }
    _audioSource->SetEnabled(true);
    if (entry._audioPlayType == AudioPlayType::LOOP_SOUND) {
      _audioSource->clip = entry._audioClip;
      _audioSource->loop = true;
      _audioSource->Play();
      // A loop has no end of its own, so loopTime sets it: 5 lets it run for 5 seconds. StopSound
      // also switches the source off, which is why it is switched on above before playing.
      Schedule(&InteractableItem::StopSound, entry.loopTime);
    } else {
      _audioSource->PlayOnce(entry._audioClip);
      Schedule(&InteractableItem::StopSound, Audio().LengthOf(entry._audioClip));
    }
    // The range collider follows the sound: on here, off again in StopSound.
    if (soundRangeCollider) soundRangeCollider->SetEnabled(true);
  }
}

Routine InteractableItem::PlaySound(SoundType clipType, float wait) {
  Log::Write("Sound Routine");
  co_await Seconds(wait);
  PlaySound(clipType);
}

void InteractableItem::StopSound() {
  if (!_audioSource) return;
  _audioSource->loop = false;
  _audioSource->SetEnabled(false);
  if (soundRangeCollider) soundRangeCollider->SetEnabled(false);
}

bool InteractableItem::MayAdopt(const InteractableItem& other) const {
  // A hybrid adopts twice, as an item and as a placer, so its own claim does not count.
  const bool claimed = other.referringGameObject && other.referringGameObject.Get() != &Object();
  // The adopter must not be a level object, and the other must be one that has neither taken
  // values itself nor been claimed by another object.
  return !isLevelObject && other.isLevelObject && !other.isReal_ && !claimed;
}

void InteractableItem::MarkAsReal() {
  // The mark goes on each role of the object, so that a hybrid cannot be adopted through its
  // second role after the first has taken values.
  for (InteractableItem* role : Object().GetAll<InteractableItem>()) role->isReal_ = true;
}

void InteractableItem::TakePlacerValuesFrom(ItemPlacer* placer) { TakeMatchingValuesFrom(placer); }

void InteractableItem::TakeItemValuesFrom(ItemCollection* item) { TakeMatchingValuesFrom(item); }

void InteractableItem::TakeMatchingValuesFrom(InteractableItem* source) {
  if (!source) {
    // Without a source the item loses its name, so a later source with a real name no longer
    // matches it.
    itemName = ItemName::NONE;
  } else if (source->itemName == itemName) {
    _TakeValuesFrom(*source);
  } else {
    Logger::Log(fmt::format("Return for {} : {}", NameOf(itemName), NameOf(source->itemName)));
  }
}

void InteractableItem::_TakeValuesFrom(InteractableItem& item) {
  itemName = item.itemName;
  itemType = item.itemType;
  objectsToEnable = item.objectsToEnable;
  objectsToDisable = item.objectsToDisable;
  // The delays must come along with the object lists, since the two are paired by index.
  objectsEnableTime = item.objectsEnableTime;
  objectsDisableTime = item.objectsDisableTime;
  hintIndex = item.hintIndex;
  alterContextUpdation = item.alterContextUpdation;
  isIterative = item.isIterative;
  audioClips = item.audioClips;
  // This claim makes MayAdopt refuse the source to other objects, while a second role on this same
  // object may still take from it.
  item.referringGameObject = &Object();
  MarkAsReal();
}

}  // namespace fm
