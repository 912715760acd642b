#pragma once

#include "interaction/props/environment_interactable.h"

namespace fm {

/// A prop whose leaves one tap opens and the next closes: what cupboards and windows have in common.
class HingedProp : public EnvironmentInteractable {
 public:
  static void Describe(Type<HingedProp>& type);

  void OnDetected(bool b) override;
  void OnInteraction() override;
  void OnCheck() const override;

  std::vector<Ref<SceneObject>> door;
  /// The local angles of each open leaf.
  std::vector<Vec3> doorOpenValue;
  bool isDoorOpen = false;
  /// For whatever is no `CABIN` and no `WINDOWS`, which have sounds of their own.
  fm::Sound openDoorSound;
  fm::Sound closeDoorSound;
  /// It is locked.
  bool ChockeyLocked = false;
  std::vector<Ref<SceneObject>> objectsToEnableOnClose;
  std::vector<float> timeForEnableObjectsOnClose;
  std::vector<Ref<SceneObject>> objectsToDisableOnClose;
  std::vector<float> timeForDisableObjectsOnClose;

 protected:
  void InitInteractable() override;
  void OpenCloseDoor();
  virtual void PlayHingeSound(bool opening) const;

 private:
  std::vector<Vec3> doorCloseValue;
};

}  // namespace fm
