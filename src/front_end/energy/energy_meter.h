#pragma once

#include "platform/scene/component.h"

namespace fm {

class Animator;
class Image;
class ScaleAnim;
class Text;

/// An energy bar on a screen. While the energy is unlimited it shows the infinity sign.
class EnergyMeter : public Component {
 public:
  static void Describe(Type<EnergyMeter>& type);

  void BindEvent();
  void ReleaseEvent();
  /// Fills the cells one by one, then listens again. It runs on the manager, which outlives the meter.
  static Routine FillEnergyBarProcedurally(Ref<EnergyMeter> meter);

  void OnEnabled() override;
  void OnDisabled() override { ReleaseEvent(); }

  std::vector<Ref<Image>> energyBarElements;
  Picture filledSprite, EmptySprite;
  Ref<Image> energyBarIcon;
  Picture filledState, lowState;
  /// Throbs while its "EnergyAnimate" is set.
  Ref<Animator> iconAnimator;
  Ref<SceneObject> refillBtn;
  Ref<ScaleAnim> refillScale;
  Ref<Text> durationTime, energyCanCount;
  Ref<SceneObject> infiniteSymbol;
  float energyBarFillingStep = 0.1f;  // real seconds for each cell
  float waitTime = 1;                 // real seconds between two looks at the energy
  bool isEventReleased = true;

 private:
  void OnEnergyUpdated();
  void ChangeForUnlimiteedEnergy();
  size_t FilledCells() const;
  Routine Watch();
  void ShowIcon();

  RoutineId watch_{};
};

}  // namespace fm
