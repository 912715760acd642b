#pragma once

#include "platform/scene/component.h"
#include "teaser/teacher/teaser_mode_animations.h"

namespace fm {

class AudioSource;
struct RayHit;

/// The props that are owned in units, in the order of the profile's record.
enum class Stock {
  Egg,
  Cake,
  Bomb,
  Defibrillator,
  Cockroaches,
  IceBucket,
  BoomBox,
  Rats,
  FacePaint,
  PunchBox,
  BeeHive,
  SlingShot,
  RevolvingChair
};

/// The base of every prop on the teaser's bar.
class PropGenericReaction : public Component {
 public:
  static void Describe(Type<PropGenericReaction>& type);

  /// The teacher was tapped while this prop is selected.
  virtual void ApplyObject(const RayHit& hit);
  float RemovalDelay(BodyPart part) const {
    return part == BodyPart::Face ? destroyTimeForFaceHit : destroyTimeForBodyHit;
  }

  Ref<AudioSource> hitSource;
  Sound throwItemClip;
  std::vector<Sound> propHitOnFaceDialogue, propHitOnBodyDialogue;
  /// Times the way to the target, it gives the newtons of the one push.
  float forceToHit = 200;
  // Seconds. They must outlast her reaction, or the next blow cuts off the event that cleans her up.
  float destroyTimeForFaceHit = 2;
  float destroyTimeForBodyHit = 2;

 protected:
  /// Ends the prop, and with it the lock and the bar's selection.
  virtual void DestroyObject();
  void DestroyAfter(float seconds) { Schedule(&PropGenericReaction::DestroyObject, seconds); }

  static void UseUnit(Stock stock);
  static void React(std::string_view bodyPart, PropIndex prop);
  void SayLineFor(BodyPart part) const;
  void PlayHitSound() const;
  /// The first child is what is seen of it.
  void HideMesh() { Object().Child(0).SetActive(false); }

  bool IsObjectHit = false;
};

}  // namespace fm
