#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace fm {

class Animator;
class AudioSource;
class MeshRenderer;

/// Switches the splats, props, effects and sounds of her reactions, at the moments that her clips name. The events of
/// the splats and of the things in her hands have source files of their own.
class TeaserAnimationEvents : public Component {
 public:
  static void Describe(Type<TeaserAnimationEvents>& type);

  // Each gives the world position of the anchor nearest to the touch, depth aside, and keeps it for the next splat.
  Vec3 GetEggOnBodyPosition(Vec3 touchPoint);
  Vec3 GetCakeOnBodyPosition(Vec3 touchPoint);
  Vec3 GetBerryOnFacePosition(Vec3 touchPoint, int BerryIndex);
  Vec3 GetBerryOnBodyPosition(Vec3 touchPoint, int BerryIndex);

  Ref<Animator> teacherAnimator;
  /// Slides in for her to sit on; `chairForRotation` takes its place while she spins.
  Ref<SceneObject> chair;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  // The plain events are these three, each for one field.
  template <auto object>
  void Show() {
    (this->*object)->SetActive(true);
  }
  template <auto object>
  void Hide() {
    (this->*object)->SetActive(false);
  }
  template <auto clip>
  void Play() {
    PlayClip(this->*clip);
  }
  void PlayClip(const Sound& clip);

  // --- Shows ---

  static void DescribeShows(Type<TeaserAnimationEvents>& type);
  void ResetAnimatorState();
  /// Takes away what a show that was cut short has left on and around her.
  void ClearAway();
  void DisableBurger();
  void EnableNormalMaterials();
  void DisableCurrentSound();
  void EnablePuke();
  void DisablePuke();
  void EnableStars();
  void EnableFallingStars();
  void PlayStandUpSound();
  void EnableDefibrillator();
  void DisableElectricEffectOnBody();
  void EnableChairForRevolving();
  void DisableRevolvingChair();
  void DisableAllChairs();
  void PlayDisgustingSound();
  void CameraEffectOnKnock();
  void RevertCameraEffectOnKnock();
  void ZoomTo(float fieldOfView);
  void tweenOnUpdateCallBack(float newValue);

  Ref<AudioSource> audioSource;
  Sound BombAudioClip, CurrentAudioClip, VomittingAudioClip, EatingAudioClip, fallingSoundEffect, StarsSound;
  Sound BoxOpenSound, PunchSound, LaughSound, StompSound;
  Sound hangYouByTail, DisgustingSound;  // her lines
  Ref<SceneObject> Burger, BombEffect, Cockroaches, puke, Stars, StarsAfterFalling, defibrillatorEffectOnBody;
  Ref<SceneObject> electricEffectOnBody, RatOnShoulder, PunchEffect, HoneyBees, steamFromMouth, chairForRotation;
  Ref<MeshRenderer> face, Body;
  MaterialRef FaceNormalMaterial, FaceBombMaterial, BodyNormalMaterial, BodyBombMaterial;
  bool zoomedIn_ = false;

  // --- Splats ---

  static void DescribeSplats(Type<TeaserAnimationEvents>& type);
  void ShowCakeOnFace();
  Routine VanishCakeFromFace();
  void EnableCakeOnBody();
  void DisableCakeOnBody();
  void EnableEggOnBody();
  void DisableEggOnBody();
  void EnableBerryOnFace() { ShowBerry(berrysOnFace, indexForBerryFace); }
  void EnableBerryOnBody() { ShowBerry(berrysOnBody, indexForBerryBody); }
  void DisableBerryOnFace() { HideBerries(indexForBerryFace); }
  void DisableBerryOnBody() { HideBerries(indexForBerryBody); }
  void ShowBerry(const Objects& anchors, int index) const;
  void HideBerries(int& index);
  void CleanDress() const;

  Objects eggsOnBody, cakesOnBody;
  Objects berrysOnFace, berrysOnBody;  // each has a child for every kind of berry
  Ref<SceneObject> brokenEggOnFace, Cake;
  MaterialRef materialForCakeFace;
  // The anchors and the kind of berry that were chosen last; -1 for none.
  int indexForBodyEgg = -1;
  int indexForBodyCake = -1;
  int indexForBerryFace = -1;
  int indexForBerryBody = -1;
  int ThrownBerryIndex = -1;

  // --- What she holds ---

  static void DescribeHands(Type<TeaserAnimationEvents>& type);
  void EnableMirrorInHand();
  void EnableGrvityOfMirror();
  void DisableMirror();
  void EnableGiftBoxInHand();
  void OpenCoverOfGiftBox();
  void PunchOfGiftBox();
  void EnableGrvityOfGiftBox();
  void DestroyGiftBoxInHand();
  void InstantiateObjectInRightHand();
  void InstantiateObjectInLeftHand();
  void AddForceOnRightHandProps();
  void AddForceOnLeftHandProps();
  void EnableHoneyBeeHiveInHand();
  void ThrowHoneyBeeHiveFromHand();
  void DestroyHandObjectsAndHive();

  Template MirrorObject, HoneyBeeObject, RightHandObject, LeftHandObject;
  Template GiftBoxObject;  // its first child is the cover, and its second the punch
  Ref<SceneObject> BeeHiveParent, GiftBoxParent, LeftHand, BoxCoverTransformInLeftHand;
  Ref<SceneObject> MirrorInHand, GiftBoxInHand, CoverInLeftHand, HoneyBeeHive, PropInRightHand, PropInLeftHand;
};

}  // namespace fm
