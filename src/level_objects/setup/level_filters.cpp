/*
 * Settles at start what a level contains: filters switch their own object off in one level, and
 * one component marks doors as closed. The filters compare `Constant::CurrLevel` with a number
 * that each subclass gives through the template, so they share a single check. The door component
 * works apart from them: it takes the level from `PreferenceManager`, checks the episode as well,
 * and uses the level to choose one of four lists.
 */
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "interaction/doors/door_manual.h"
#include "platform/platform.h"

namespace fm {

/// Switches its object off in the level of that number, whatever the episode.
class DisableMe : public Component {
 public:
  static void Describe(Type<DisableMe>& type) { type.Field("levelNum", &DisableMe::levelNum); }

  void OnStarted() override {
    if (Constant::CurrLevel == levelNum) Object().SetActive(false);
  }

  int levelNum = 0;
};
REGISTER_COMPONENT(DisableMe);

template <int kLevel>
class AbsentFromLevel : public DisableMe {
 public:
  // The body runs after the base has set `levelNum` to 0, so the template's number replaces that
  // default.
  AbsentFromLevel() { levelNum = kLevel; }
};

class DisableWindow : public AbsentFromLevel<3> {};
class SecretDoorEnable : public AbsentFromLevel<5> {};
class DisableCloset : public AbsentFromLevel<6> {};
class DisableDoorMat : public AbsentFromLevel<8> {};
class DisbaleNext : public AbsentFromLevel<8> {};
class DisablePicture : public AbsentFromLevel<9> {};
class DisableFreezer : public AbsentFromLevel<10> {};
REGISTER_COMPONENT(DisableWindow);
REGISTER_COMPONENT(SecretDoorEnable);
REGISTER_COMPONENT(DisableCloset);
REGISTER_COMPONENT(DisableDoorMat);
REGISTER_COMPONENT(DisbaleNext);
REGISTER_COMPONENT(DisablePicture);
REGISTER_COMPONENT(DisableFreezer);

/// Marks doors as closed while the player's progress is at one of the first four levels of episode 1.
class LevelBoundedArea : public Component {
 public:
  static void Describe(Type<LevelBoundedArea>& type) {
    type.Field("doorsGameObjects", &LevelBoundedArea::doorsGameObjects);
    type.Field("doorsGameObjects2", &LevelBoundedArea::doorsGameObjects2);
    type.Field("doorsGameObjects3", &LevelBoundedArea::doorsGameObjects3);
    type.Field("doorsGameObjects4", &LevelBoundedArea::doorsGameObjects4);
  }

  void OnStarted() override {
    // The position in the array stands for the level, so the order of the lists matters.
    const std::array byLevel{&doorsGameObjects, &doorsGameObjects2, &doorsGameObjects3, &doorsGameObjects4};
    const int level = PreferenceManager::getCurrentLevel();
    // This guards the lookup below: level 1 gives index 0 and level 4 gives index 3, while 0 or 5
    // returns here.
    if (Constant::CurrEP != 1 || level < 1 || level > std::ssize(byLevel)) return;
    for (DoorManual* door : *byLevel[level - 1]) door->isClosedDoor = true;
  }

  std::vector<Ref<DoorManual>> doorsGameObjects, doorsGameObjects2, doorsGameObjects3, doorsGameObjects4;
};
REGISTER_COMPONENT(LevelBoundedArea);

}  // namespace fm
