/*
 * Keeps the player's energy, raises it over time and stores each change. OnCreated loads the saved
 * value, credits the time the app was closed, then starts the Refill routine. Later spending,
 * refills and drinks go through SetEnergy, which saves the value and signals the listeners.
 */
#include "front_end/energy/energy_manager.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/energy/energy_meter.h"
#include "front_end/energy/time_based_perks_manager.h"
#include "front_end/rewards/stored_date.h"
#include "front_end/store/balances.h"
#include "interaction/items/item_name.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(EnergyManager);

void EnergyManager::Describe(Type<EnergyManager>& type) {
  type.Field("currentEnergy", &EnergyManager::currentEnergy_);
  type.Field("maxEnergy", &EnergyManager::maxEnergy).AtLeast(1);
  type.Field("lowEnergyThreshold", &EnergyManager::lowEnergyThreshold);
  type.Field("energyRefillThreshold", &EnergyManager::energyRefillThreshold);
  type.Field("refillRate", &EnergyManager::refillRate).AtLeast(0);
  type.Field("durationForRefill", &EnergyManager::durationForRefill).AtLeast(0);
  type.Field("tutorial", &EnergyManager::tutorial);
}

void EnergyManager::OnCreated() {
  Object().KeepAcrossScenes();
  Instance = this;
  // Loaded before RefillForTimeAway, which adds to this value and stores the sum.
  currentEnergy_ = PreferenceManager::Player_Energy();
  RefillForTimeAway();
  PreferenceManager::SetLast_Game_Open_Time(StoredDateText(Calendar().Now()));
  Start(Refill());
}

void EnergyManager::RefillForTimeAway() {
  const std::optional<DateTime> closed = ReadStoredDate(PreferenceManager::Last_Game_Close_Time());
  // Seconds become minutes here: with a refillRate of 1, 1800 seconds add 30, so 50 becomes 80.
  // Without a stored date nothing is added.
  if (closed) AddToEnergy(refillRate * static_cast<float>(Calendar().Now().seconds - closed->seconds) / 60);
}

Routine EnergyManager::Refill() {
  while (true) {
    // The pass for 0 runs even with a duration of 0, so the outer loop waits at least once before
    // each refill.
    for (int left = static_cast<int>(durationForRefill * 60); left >= 0; --left) {
      co_await Seconds(1);
      currentTime = fmt::format("{:02}", left);
    }
    AddToEnergy(refillRate);
    Log::Write("Refill");
  }
}

void EnergyManager::OnAppPaused(bool paused) {
  PreferenceManager::SetPlayer_Energy(currentEnergy_);
  // Energy is saved on pausing and resuming alike, but the closing time is stamped on pausing
  // only.
  if (paused) StampCloseTime();
}

void EnergyManager::StampCloseTime() { PreferenceManager::SetLast_Game_Close_Time(StoredDateText(Calendar().Now())); }

void EnergyManager::SetEnergy(float energy) {
  currentEnergy_ = energy;
  PreferenceManager::SetPlayer_Energy(energy);
  // Raised last, so that listeners who read Energy() find the new value.
  onEnergyUpdated.Raise();
}

void EnergyManager::ConsumeEnergy(float consumptionValue) {
  // The clamp in AddToEnergy stops spending at 0: a cost of 0.3 with 0.2 left leaves 0.
  if (!TimeBasedPerksManager::IsEnergyUnlimited()) AddToEnergy(-consumptionValue);
}

void EnergyManager::RefillEnergyByDrink(bool consumeFromStock) {
  if (consumeFromStock) Balances::AddToStock(ItemName::ENERGY_DRINK, -1);
  EnergyMeter* meter = GameManager::Instance ? GameManager::Instance->mhud->hudEnergyMeter.Get() : nullptr;
  // The meter fills cell by cell, and so must not jump to the new value.
  if (meter) meter->ReleaseEvent();
  AddToEnergy(Constant::Items::energyDrinkReplinish);
  // This routine binds the meter again when it ends, so the release above depends on it being
  // started.
  if (meter) Start(EnergyMeter::FillEnergyBarProcedurally(meter));
}

void EnergyManager::ShowTutorial() {
  if (tutorial) tutorial->SetActive(true);
}

}  // namespace fm
