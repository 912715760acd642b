/*
 * Draws the energy as a row of cells, an icon, a countdown and a can count. The cells follow the
 * manager's onEnergyUpdated signal, while Watch polls for the rest every waitTime seconds. For a
 * drink the signal is released, FillEnergyBarProcedurally lights the cells in turn, and the meter
 * is bound again. isEventReleased keeps track of this, so that the meter does not subscribe twice.
 */
#include "front_end/energy/energy_meter.h"

#include "core/state/preference_manager.h"
#include "front_end/energy/energy_manager.h"
#include "front_end/energy/time_based_perks_manager.h"
#include "front_end/widgets/scale_anim.h"
#include "interaction/items/item_name.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(EnergyMeter);

void EnergyMeter::Describe(Type<EnergyMeter>& type) {
  type.Field("energyBarElements", &EnergyMeter::energyBarElements);
  type.Field("filledSprite", &EnergyMeter::filledSprite);
  type.Field("EmptySprite", &EnergyMeter::EmptySprite);
  type.Field("energyBarIcon", &EnergyMeter::energyBarIcon);
  type.Field("filledState", &EnergyMeter::filledState);
  type.Field("lowState", &EnergyMeter::lowState);
  type.Field("iconAnimator", &EnergyMeter::iconAnimator);
  type.Field("refillBtn", &EnergyMeter::refillBtn);
  type.Field("refillScale", &EnergyMeter::refillScale);
  type.Field("durationTime", &EnergyMeter::durationTime);
  type.Field("energyCanCount", &EnergyMeter::energyCanCount);
  type.Field("infiniteSymbol", &EnergyMeter::infiniteSymbol);
  type.Field("energyBarFillingStep", &EnergyMeter::energyBarFillingStep).AtLeast(0);
  type.Field("waitTime", &EnergyMeter::waitTime).AtLeast(0);
}

void EnergyMeter::OnEnabled() {
  // Watch, FilledCells and BindEvent use the manager without a test, so none of them may start
  // without it.
  if (!EnergyManager::Instance) return;
  // Enabling the meter again would otherwise leave two watches running.
  StopRoutine(watch_);
  watch_ = Start(Watch());
  BindEvent();
  // The signal reports changes only, so the present value is drawn once by hand.
  OnEnergyUpdated();
}

void EnergyMeter::BindEvent() {
  if (isEventReleased) EnergyManager::Instance->onEnergyUpdated.Add(this, &EnergyMeter::OnEnergyUpdated);
  isEventReleased = false;
}

void EnergyMeter::ReleaseEvent() {
  if (EnergyManager::Instance) EnergyManager::Instance->onEnergyUpdated.RemoveAll(this);
  isEventReleased = true;
}

// Counts whole cells by integer division: with 10 cells and a maximum of 100 a cell is worth 10,
// and an energy of 47 fills 4. The result can exceed the number of cells, so use it for comparison
// and not as an index. With no cells, or a maximum smaller than their number, it is 0 instead of a
// division by zero.
size_t EnergyMeter::FilledCells() const {
  const EnergyManager& manager = *EnergyManager::Instance;
  const int cells = static_cast<int>(energyBarElements.size());
  const int cellValue = cells > 0 ? static_cast<int>(manager.maxEnergy) / cells : 0;
  return cellValue > 0 ? std::max(0, static_cast<int>(manager.Energy()) / cellValue) : 0;
}

void EnergyMeter::OnEnergyUpdated() {
  if (TimeBasedPerksManager::IsEnergyUnlimited()) ChangeForUnlimiteedEnergy();
  for (size_t i = 0; i < energyBarElements.size(); ++i) {
    energyBarElements[i]->picture = i < FilledCells() ? filledSprite : EmptySprite;
  }
}

void EnergyMeter::ChangeForUnlimiteedEnergy() {
  if (durationTime) durationTime->Object().SetActive(false);
  if (infiniteSymbol && !infiniteSymbol->IsActiveSelf()) {
    // Reached only while the sign is off, so the button is hidden once, as the sign appears.
    if (refillBtn) refillBtn->SetActive(false);
    infiniteSymbol->SetActive(true);
  }
  if (energyCanCount) energyCanCount->Object().Parent()->SetActive(false);
}

Routine EnergyMeter::FillEnergyBarProcedurally(Ref<EnergyMeter> meter) {
  const size_t filled = meter->FilledCells();
  // The meter may be gone after a wait, so the reference is tested again before each cell.
  for (size_t i = 0; meter && i < meter->energyBarElements.size(); ++i) {
    Image& cell = *meter->energyBarElements[i];
    if (i >= filled) cell.picture = meter->EmptySprite;
    // Cells that are full already cost no time: going from 4 to 7 cells at a step of 0.1 takes
    // three waits, 0.3 seconds.
    if (i >= filled || cell.picture == meter->filledSprite) continue;
    cell.picture = meter->filledSprite;
    if (auto* animator = cell.Object().GetInChildren<Animator>()) {
      animator->speed = Clock().Scale() < 1 ? 2 : 1;
      animator->SetTrigger("Animate");
    }
    co_await RealSeconds(meter->energyBarFillingStep);
  }
  if (meter) meter->BindEvent();
}

Routine EnergyMeter::Watch() {
  while (true) {
    const EnergyManager& manager = *EnergyManager::Instance;
    if (energyCanCount) energyCanCount->text = std::to_string(PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK));
    if (durationTime) {
      durationTime->Object().SetActive(manager.CanRefillEnergy());
      durationTime->text = "00 : " + manager.currentTime;
    }
    if (energyBarIcon) ShowIcon();
    co_await RealSeconds(waitTime);
  }
}

void EnergyMeter::ShowIcon() {
  const EnergyManager& manager = *EnergyManager::Instance;
  const float low = manager.lowEnergyThreshold;
  const bool isLow = manager.IsLowEnergy();
  energyBarIcon->picture = isLow ? lowState : filledState;
  // Spreads the range above the low mark over the whole icon: with 30 and 100 as limits, an energy
  // of 65 gives 35 / 70, or half. At 30 exactly it is empty, and below that the low picture is
  // shown full.
  energyBarIcon->fill = isLow ? 1 : (manager.Energy() - low) / (manager.maxEnergy - low);
  if (!iconAnimator) return;
  iconAnimator->SetBool("EnergyAnimate", isLow);
  // Doubles the speed from half the low mark down, which is 15 for a mark of 30.
  iconAnimator->speed = manager.Energy() <= low / 2 ? 2 : 1;
}

}  // namespace fm
