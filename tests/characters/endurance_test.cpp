/*
 * Runs her day for half an hour of simulated time, once undisturbed and once with random mischief
 * every second, and fails if she gets stuck. A second counts as still when she has moved no more
 * than 0.3 m and no change in her number of done tasks is noticed; 40 such seconds in a row end
 * the test. The parameter goes to the house's constructor, and the range gives 1 and 2, as its end
 * is left out.
 */
#include "characters/player/stunn_module.h"
#include "core/state/preference_manager.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

/// Her longest stay is a nap of 20 s, and a stun may come on top of it.
constexpr int kStallSeconds = 40;

/// Half an hour of her day, begun anew after each catch.
class EnduranceTest : public QuietHouse, public testing::WithParamInterface<int> {
 protected:
  EnduranceTest() : QuietHouse(GetParam()) {}

  void RunHalfAnHour(const std::function<void()>& eachSecond) {
    Vec3 lastPlace{0};
    size_t lastTaskCount = 0;
    int stillFor = 0;
    for (int second = 0; second < 30 * 60; ++second) {
      if (second == 0 || Day().isHoldingPlayer) {
        Begin();
        Day().ReduceCamera();  // arms her visits
      }
      eachSecond();
      // Twenty frames of a twentieth make one second, so the loop's index is also the time in
      // seconds.
      RunFrames(20, 1.0 / 20);
      const size_t taskCount = Teacher().taskManager->trackOfDoneTasks.size();
      const bool hasMoved = Distance(std::exchange(lastPlace, HerPlace()), HerPlace()) > 0.3f;
      // The task count is compared and stored only when she has not moved. A task finished on the
      // walk is therefore noticed at the first still second, which then counts as 0 instead of 1.
      stillFor = hasMoved || std::exchange(lastTaskCount, taskCount) != taskCount ? 0 : stillFor + 1;
      ASSERT_LT(stillFor, kStallSeconds) << "after " << second << " s, in " << NameOf(State()) << " on the way to "
                                         << NameOf(Day().nextTask->taskName);
    }
  }

  static Vec3 FloorNearHer(float range) {
    return *Navigation().StandingPoint(HerPlace() + Flat(Random().InsideUnitSphere()) * range);
  }

  static void Leave(const std::string& yaml, float range) {
    SceneObject& object = Build(yaml);
    // Placed before it is switched on, so that it starts work where it will stay.
    object.SetPosition(FloorNearHer(range));
    object.SetActive(true);
    // Leftovers go after 90 s, or they would pile up over the half hour.
    object.Destroy(90);
  }

  static void MakeMischief() {
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) Input().SetKey(key, Random().Int(0, 2) == 0);
    // He mostly slips away, or no day of hers would last long.
    if (Teacher().isAlert && Random().Int(0, 3) > 0) return PutPlayerAt("Street/PlayerStart");
    // Most draws land in the default, which leaves her stretches of ordinary day between
    // disturbances.
    switch (Random().Int(0, 70)) {
      case 0:
      case 1:
        return Hub().player->SetPosition(FloorNearHer(9));
      case 2:
        return Leave("{from: teacher/noise, with: {item: GONG}}", 10);
      case 3:
        return Leave("{from: teacher/marker, with: {item: VASE}}", 3);
      case 4:
        return Leave("{from: teacher/trap_marker}", 1);
      case 5:
        return Leave("{from: teacher/distraction}", 10);
      case 6:
        // Her scheduled calls are dropped first, so that none cuts into the reaction ordered next.
        Day().CancelCalls();
        return Teacher().EnemyActionsOnItemHitting(7);
      case 7:
        PreferenceManager::SetStunCounter(1);
        return Hub().stunnModule->Stunned();
      default:
        return;
    }
  }
};

TEST_P(EnduranceTest, LeftAloneSheNeverStalls) {
  RunHalfAnHour([] {});
}

TEST_P(EnduranceTest, WhateverThePlayerDoesSheNeverStalls) { RunHalfAnHour(MakeMischief); }

INSTANTIATE_TEST_SUITE_P(Seeds, EnduranceTest, testing::Range(1, 3));

}  // namespace
}  // namespace fm
