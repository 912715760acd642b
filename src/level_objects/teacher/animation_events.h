#pragma once

#include "characters/teacher/enemy_states.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace fm {

class Animator;
class MeshRenderer;
class NeighbourController;

/// What the teacher's clips call by name: changes of her face, her props and the cameras on her. It sits beside her
/// animator.
class AnimationEvents : public Component {
 public:
  static void Describe(Type<AnimationEvents>& type);

  /// Null when this figure lacks the prop.
  SceneObject* Prop(EnemyHoldingItems prop) const;

  /// Undoes what a clip that was cut short has left: coloured eyes, steam, tears and the catch's camera.
  void Compose();

  // --- Props ---
  void DisableAllHoldingItems();
  void EnableGlass();
  void DisableGlass();
  void EnableWater();
  void AddMaskAfterHavingTea();
  void ThrowCup();
  void DisableSleepingBubbles();
  void SwellFingers();
  void EnableMouseTrap();
  void EnableStarsOnHead();
  void DisableStarsOnHead();
  void EnableDustingCloth();
  void DisableDustingCloth();
  void ShowCakeOnBody();
  void vanishCakeOnBody();

  // --- Body and voice ---
  void PositionSet();
  void ReduceLayerWeight();
  void IncreaseLayerWeight();
  void PlayDialogueOnGetUp();
  void StartStompEffect();
  void EndStompEffect();
  void SteamFromEars();

  // --- Face ---
  /// Hides the tears and the cake.
  void Reset();
  void ShowTearsInEyes();
  void RemoveTearsFromEyes();
  void ShowCakeOnFace();
  void VanishCakeFromFace();
  void MakeGreenEyes() { SetEyes(greenEyes_Material); }
  void MakeAngerEyes() { SetEyes(redEyes_Material); }
  void MakeNormalEyes() { SetEyes(normalEyes_Material); }
  void AngryFace();
  void PainOnFace();
  void FearOnFace();
  void ShockedFace();
  void ResetFaceLayer();

  // --- Cameras ---
  void EnableCameraFail();
  void DisableCameraFail();
  void SmokeFromEarCameraAngle();
  void BustedCameraAngle();
  void BustedCameraAngleWhileStand();
  void CameraShake();

  void OnEnabled() override;

  Ref<SceneObject> neighbor;
  /// Where `PositionSet` puts her.
  Ref<SceneObject> NeighborTransform;
  /// In the order of `EnemyHoldingItems`.
  std::vector<Ref<SceneObject>> holdingItemsList;
  Ref<SceneObject> GlassInHand, CupOfTea, forceOnCupDiretion, DustingCloth, MouseTrap;
  std::vector<Ref<SceneObject>> FingersAfterTrap;
  Ref<SceneObject> steamFromEars, cakeSplattersOnFace, cakeOnBody;
  Ref<SceneObject> cameraForLevelFail;
  Ref<MeshRenderer> l_eye, r_eye;
  MaterialRef normalEyes_Material, redEyes_Material, greenEyes_Material;
  MaterialRef tearsInEyes_Material, cakeOnFace_Material;
  Sound scream, clipOnGetup;

 private:
  Animator& GetAnimator() const;
  NeighbourController& Teacher() const;
  void SetEyes(const MaterialRef& material);
  Routine VanishCake();
  /// For the events that clips may raise and that have no effect.
  void Accept() {}
  void AcceptAngle(float /*degrees*/) {}
};

}  // namespace fm
