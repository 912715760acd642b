#pragma once

#include "interaction/items/audio_clip_type.h"
#include "interaction/items/item.h"

namespace fm {

class AudioSource;
class ItemCollection;
class ItemPlacer;

/// Whatever the player can use by looking at it and tapping the interact button: items, placers and props.
///
/// A level changes one of the house's own objects by laying a *placeholder* (`isLevelObject`) over it. When the two
/// touch, the house object adopts the placeholder's values and switches it off.
class InteractableItem : public Item {
 public:
  static void Describe(Type<InteractableItem>& type);

  /// Binds `OnInteraction` to the interact button while this is under view.
  virtual void OnDetected(bool b);
  virtual void OnInteraction();
  virtual void GiveItemInfo();
  virtual void HideItemInfo();

  virtual void PlaySound(SoundType clipType);
  Routine PlaySound(SoundType clipType, float wait);

  virtual void ManipulateActivationObjects();
  virtual void ManipulateDeActivationObjects();
  /// Switches the object, or the house object that adopted it, after `time` seconds.
  Routine ObjectManipulation(Ref<SceneObject> object, float time, bool enableStatus);

  virtual void TakePlacerValuesFrom(ItemPlacer* placer);
  virtual void TakeItemValuesFrom(ItemCollection* item);
  void _TakeValuesFrom(InteractableItem& item);

  /// Runs the start set-up now, unless it has run: a copy that goes straight into the player's pocket never starts.
  void Prepare();

  void OnCheck() const override;
  void OnStarted() override { Prepare(); }
  void OnTriggerEntered(Collider& other) override { AdoptPlaceholderValues(other); }

  bool isInteractable = true;
  /// False makes a thing that works once.
  bool isIterative = true;
  /// Using it freezes the level's instruction step.
  bool alterContextUpdation = false;
  bool hasToolTip = false;
  std::string toolTipTex;
  /// Above 0: the instruction step that using it shows.
  int hintIndex = -100;
  bool isDetected = false;
  Ref<Collider> objectCollider;
  std::vector<Ref<SceneObject>> objectsToEnable;
  std::vector<Ref<SceneObject>> objectsToDisable;
  std::vector<float> objectsEnableTime;   // seconds, one for each object
  std::vector<float> objectsDisableTime;  // seconds, one for each object
  /// The placer that it lies on.
  Ref<ItemPlacer> parentPlacer;
  Ref<AudioSource> _audioSource;
  /// The reach of its noise; enabled while one of its sounds plays.
  Ref<Collider> soundRangeCollider;
  std::vector<AudioClipType> audioClips;
  bool isLevelObject = false;
  /// Of a placeholder: the house object that adopted it.
  Ref<SceneObject> referringGameObject;

 protected:
  virtual void InitInteractable();
  virtual void AdoptPlaceholderValues(Collider& /*other*/) {}

  /// The `T` on the other collider's object, if that is a placeholder and this may adopt it.
  template <class T>
  T* PlaceholderOn(const Component& other) const {
    T* candidate = other.Object().Get<T>();
    return candidate && MayAdopt(*candidate) ? candidate : nullptr;
  }
  /// From now on nothing adopts this object.
  void MarkAsReal();
  void UpdateInstructions() const;
  void StartObjectManipulation(const std::vector<Ref<SceneObject>>& objects, const std::vector<float>& delays,
                               bool enableStatus);
  void StopSound();

 private:
  bool MayAdopt(const InteractableItem& other) const;
  void TakeMatchingValuesFrom(InteractableItem* source);
  void ToggleDetectionFalse();

  bool prepared_ = false;
  bool isReal_ = false;
};

}  // namespace fm
