#pragma once

#include "platform/scene/component.h"

namespace fm {

class EnemyObserveableItem;
class EnemyObservence;
class WayPointMovement;
struct TeacherCue;

/// The part of the teacher's routine that walks her to an item that she has noticed, and reacts to it.
class ItemErrand {
 public:
  explicit ItemErrand(WayPointMovement& routine) : routine_(routine) {}

  void Start(EnemyObservence& observer);
  /// Her trigger has met an observing point.
  void Arrive(Collider& point);
  /// Without an observer, the one that sent her counts.
  void Encounter(EnemyObserveableItem& item, EnemyObservence* observer);
  void Dodge(EnemyObserveableItem& item);
  void Forget();

 private:
  Routine Watch(Ref<EnemyObserveableItem> item);
  void ArriveAt(EnemyObserveableItem& item);
  void Perform(const TeacherCue& cue);
  /// The voice and the switches of a cue, without its motion.
  void Accompany(const TeacherCue& cue);

  WayPointMovement& routine_;
  RoutineId watch_{};
};

}  // namespace fm
