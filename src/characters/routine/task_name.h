#pragma once

#include "platform/base/named_enum.h"

namespace fm {

template <class T>
class Type;

/// The things that the teacher does in a day. A number tells apart tasks of one kind at different places.
NAMED_ENUM(TaskName, HappyToWatchTv, SadToWatchTv, SitOnSofa1, SitOnSofa2, SitOnSofa3, SitOnSofa4, SitAndSleepOnChair1,
           SitAndSleepOnChair2, GrabNewsPaperFromGroundLevel, PlaceNewsPaperOnTableLevel, yawn, GrabBowlFromStoveTable,
           PlaceBowlOnKitchenLowerTable, SitOnSofa5, WatchPortrait1, WatchPortrait2, StandAndCheckHerNail1,
           StandAndCheckHerNail2, StandAndCheckHerNail3, StandAndCheckHerNail4, StandAndCheckHerNail5, LookIntoMirror1,
           LookIntoMirror2, SitAndReadBook1, SitAndReadBook2, SitAndReadBook3, SitAndReadBook4, SitAndReadBook5,
           GangamDance, SnakeDance, HeadSpinDance, BrushHair1, BrushHair2, SetHair1, SetHair2, MakeUp1, MakeUp2,
           DoExercise1, DoExercise2, DoExercise3, DoExercise4, RelaxOnPoolChair1, RelaxOnPoolChair2, RelaxOnPoolChair3,
           RelaxOnPoolChair4, GrabCakeFromKitchen1, GrabCakeFromKitchen2, GrabCakeFromKitchen3, GrabCakeFromKitchen4,
           PlaceBlueCandleCakeOnTable, PlaceRedCandleCakeOnTable, PlaceGreenCandleCakeOnTable, HappyToWatchTvLessTime,
           SitDrinkTeaAndPlaceCup1, SitDrinkTeaAndPlaceCup2, SitDrinkTeaAndPlaceCup3, IdleForPinLevel, IdleForCatLevel,
           SitGrabCupAndDrinkTea1, DustingForCatLevel);

/// One line of a level's script: the task that comes at a place in her day.
struct EnemyTasksInLevel {
  static void Describe(Type<EnemyTasksInLevel>& type);

  TaskName taskName{};
  int taskNumberInSequence = 1;  // counted from 1
};

}  // namespace fm
