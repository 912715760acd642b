#pragma once

#include "interaction/props/environment_interactable.h"

namespace fm {

/// A drawer, whose parts slide along their parent's Y.
class InteractableDrawer : public EnvironmentInteractable {
 public:
  static void Describe(Type<InteractableDrawer>& type);

  void OnInteraction() override;
  void OnCheck() const override;

  std::vector<Ref<SceneObject>> drawer;
  /// Only each one's y counts.
  std::vector<Vec3> drawerOpenValue;
  fm::Sound openDrawerSound;
  fm::Sound closeDrawerSound;

 protected:
  void InitInteractable() override;

 private:
  std::vector<Vec3> drawerCloseValue;
  bool isDrawerOpen = false;
};

/// The door mat, which slides aside and back.
class DoorMatInteraction : public EnvironmentInteractable {
 public:
  static void Describe(Type<DoorMatInteraction>& type);

  void OnInteraction() override;

  // Both are local positions.
  Vec3 MattMovementValue{0};
  Vec3 PreviousPositionOfMatt{0};

 private:
  bool isMattMoved = false;
};

/// The toy car, which drives off and back.
class DriveToyCar : public EnvironmentInteractable {
 public:
  static void Describe(Type<DriveToyCar>& type);

  void OnInteraction() override;

  /// The local position to which it drives.
  Vec3 CarMovementValue{0};

 protected:
  void InitInteractable() override;

 private:
  Vec3 PreviousPositionOfCar{0};
  bool isCarMoved = false;
};

}  // namespace fm
