#pragma once

#include "characters/routine/way_point.h"

namespace fm {

/// A distraction point. Switching its object on sends the teacher there, out of her routine; her reaction then hands
/// her back, wins the level, fails it, or leaves her standing.
class RedirectToMe : public WayPoint {
 public:
  static void Describe(Type<RedirectToMe>& type);

  virtual void ActionOnStart();
  virtual void ActionOnReach();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnTriggerEntered(Collider& other) override;

  float waitTimeBeforeAction = 0;  // seconds from being switched on until she sets off

 protected:
  static NeighbourController& Teacher();

 private:
  void Perform(const TeacherCue& cue);
  void SetLooking(bool isLooking);
  void ScheduleOutcome();
  Routine PlayDialogue(Sound dialogue, float delay);
};

}  // namespace fm
