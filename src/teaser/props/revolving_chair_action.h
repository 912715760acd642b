#pragma once

#include "teaser/props/instant_props.h"

namespace fm {

class Animator;

/// She sits down and dozes off. A swipe within ten seconds spins her until she is dizzy.
class RevolvingChairAction : public InstantProp {
 public:
  static void Describe(Type<RevolvingChairAction>& type);
  RevolvingChairAction() : InstantProp(Stock::RevolvingChair, -100) {}

  void OnFixedStep() override;
  void OnDisabled() override;

  Ref<SceneObject> chairSpinTutorial;
  Sound ScreamSound;
  Sound sleepOnRevolvingChair, screamOnRotatingChair, headSpinningAfterChairSpin, sitToStandOnRotatingChair;

 private:
  void Begin() override;
  Routine Doze();
  Routine Spin();
  void StandUp() const;

  Ref<Animator> teacher_;
  bool checkForSwipeInput = false;
};

}  // namespace fm
