/*
 * Runs the objective screen: it types the level's objective, offers items to buy, and brings in
 * the gameplay scene behind a timed percentage. OnEnabled starts it all, and a fake screen stops
 * there after filling balances and slots. Load ends by showing Continue and stopping the clock;
 * OnContinuePressed starts the clock again and destroys the screen. The offers rest on
 * itemsToBuy_, which FillSlots keeps in step with slots and BuyBtnEvent reads by the same index.
 */
#include "core/loading/loading_screen.h"

#include "characters/teacher/enemy_ai.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "core/utility/utility_methods.h"
#include "front_end/store/store_menu.h"
#include "interaction/inventory/inventory_list.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

// A hundred steps of this length make the count last about 5 seconds, and the load begins about 4
// seconds in.
constexpr float kSecondsPerPercent = 0.05f;
constexpr int kPercentToBeginLoad = 80;
constexpr float kSceneCheckInterval = 0.5f;  // seconds

/// Every episode's level takes the objective of its number; one beyond the table has none.
std::string_view Objective() {
  const auto& objectives = Constant::Levels::levelObjectives;
  const int slot = Constant::CurrLevel - 1;
  // Level 1 gives slot 0. Level 0, the value before one is chosen, gives -1, and level 14 gives
  // 13, one past the table's end; both yield an empty text.
  return slot >= 0 && slot < std::ssize(objectives) ? objectives[slot] : "";
}

}  // namespace

void RecommendationSlot::Describe(Type<RecommendationSlot>& type) {
  type.Field("candidates", &RecommendationSlot::candidates);
  type.Field("buyButton", &RecommendationSlot::buyButton).Required();
  type.Field("image", &RecommendationSlot::image).Required();
  type.Field("price", &RecommendationSlot::price).Required();
}

REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
  type.Field("isFake", &LoadingScreen::isFake);
  type.Field("slots", &LoadingScreen::slots);
  type.Field("recommendedItemsPanel", &LoadingScreen::recommendedItemsPanel);
  type.Field("objectiveText", &LoadingScreen::objectiveText);
  type.Field("typingDuration", &LoadingScreen::typingDuration).AtLeast(0);
  type.Field("PercentageProgress", &LoadingScreen::PercentageProgress);
  type.Field("ProgressBoundary", &LoadingScreen::ProgressBoundary);
  type.Field("progressFill", &LoadingScreen::progressFill);
  type.Field("Continue", &LoadingScreen::Continue);
  type.Field("CoinsCount", &LoadingScreen::CoinsCount);
  type.Field("StarsCount", &LoadingScreen::StarsCount);
  type.Action("OnContinuePressed", &LoadingScreen::OnContinuePressed);
  type.Action("BuyBtnEvent", &LoadingScreen::BuyBtnEvent);
  type.Action("StarPurchaseTap", &LoadingScreen::StarPurchaseTap);
  type.Action("CoinsPurchaseTap", &LoadingScreen::CoinsPurchaseTap);
  type.Action("EnergyPurchaseTap", &LoadingScreen::EnergyPurchaseTap);
}

// A fake screen returns before it touches up_, so IsUp does not report it. The real one must
// outlive its own scene, because Load goes on running while the gameplay scene takes over.
void LoadingScreen::OnCreated() {
  if (isFake) return;
  up_ = this;
  Object().KeepAcrossScenes();
}

void LoadingScreen::OnEnabled() {
  if (GameManager::Instance) GameManager::Instance->mhud->ToggleInventoryTrayCanvas(false);
  if (const auto& tutorials = TutorialsHandler::instance; tutorials && tutorials->tutorialsHUD) {
    tutorials->tutorialsHUD->SetActive(false);
  }
  // Called directly so that the balances are already right when the screen appears.
  OnFrame();
  FillSlots();
  if (isFake) return;
  Start(UtilityMethods::TypeProceduralText(objectiveText, std::string(Objective()), typingDuration));
  Start(Load());
}

void LoadingScreen::OnFrame() {
  if (CoinsCount) CoinsCount->text = std::to_string(PreferenceManager::GetCurrentBalance());
  if (StarsCount) StarsCount->text = std::to_string(PreferenceManager::CurrentStarsBalance());
}

// An energy drink at the front of the candidates is offered even if it is in stock or already in
// another slot. Otherwise the first item wins that is neither in stock nor in itemsToBuy_, which
// during FillSlots holds just the choices of the earlier slots. With stock of the first candidate,
// for example, the second is offered. NONE means that nothing is left to offer.
ItemName LoadingScreen::GetRecommendedItem(const std::vector<ItemName>& candidates) const {
  if (!candidates.empty() && candidates.front() == ItemName::ENERGY_DRINK) return ItemName::ENERGY_DRINK;
  const auto& ofLevel = InventoryList::instance->levelRecommendations.RecommendedItems(Constant::CurrLevel - 1);
  for (const ItemName item : candidates.empty() ? ofLevel : candidates) {
    if (!PreferenceManager::HasItemInStock(item) && std::ranges::count(itemsToBuy_, item) == 0) return item;
  }
  return ItemName::NONE;
}

void LoadingScreen::FillSlots() {
  itemsToBuy_.clear();
  for (const RecommendationSlot& slot : slots) {
    // Pushed even when it is NONE, so that the index in itemsToBuy_ stays the index in slots.
    itemsToBuy_.push_back(GetRecommendedItem(slot.candidates));
    const InventoryItem* item = InventoryList::instance->GetItem(itemsToBuy_.back());
    slot.buyButton->SetActive(item != nullptr);
    if (!item) continue;
    slot.image->picture = item->itemTrayImage;
    slot.price->text = std::to_string(item->price);
  }
  ShowPanelWhileOnOffer();
}

void LoadingScreen::ShowPanelWhileOnOffer() {
  if (!recommendedItemsPanel) return;
  // Asks for each button's own flag, which FillSlots and BuyBtnEvent set, and not whether its
  // parents are shown too.
  recommendedItemsPanel->SetActive(
      std::ranges::any_of(slots, [](const RecommendationSlot& slot) { return slot.buyButton->IsActiveSelf(); }));
}

void LoadingScreen::BuyBtnEvent(int slot) {
  SoundManager::Click();
  // The bounds check of at() also covers the plain index into slots further down, as both lists
  // have the same length after FillSlots.
  const ItemName item = itemsToBuy_.at(slot);
  if (!StoreMenu::Instance->PurchaseItemForStock(item)) {
    Constant::LogDesignEvent("ObjectiveScreen:NotEnoughCoins:" + NameOf(item));
    return;
  }
  Constant::LogDesignEvent("ObjectiveScreen:ItemPurchase:" + NameOf(item));
  // The slot is not refilled after a purchase; new choices are made when the screen is next
  // enabled.
  slots[slot].buyButton->SetActive(false);
  ShowPanelWhileOnOffer();
}

// The percentage is a timer and does not measure the load. The scene is requested at 80, the count
// runs on to 100 whatever the load does, and the loop after it then waits for the scene to become
// active. Even a quick load therefore waits for the full count and one check interval.
Routine LoadingScreen::Load() {
  const std::string scene = Constant::SCENE::OfEpisode(Constant::CurrEP);
  for (int percentage = 1; percentage <= 100; ++percentage) {
    co_await Seconds(kSecondsPerPercent);
    PercentageProgress->text = fmt::format("{}%", percentage);
    if (progressFill) progressFill->fill = static_cast<float>(percentage) / 100;
    if (percentage == kPercentToBeginLoad) Scenes().LoadInBackground(scene);
  }
  do {
    co_await Seconds(kSceneCheckInterval);
  } while (Scenes().ActiveScene() != scene);

  ProgressBoundary->SetActive(false);
  PercentageProgress->Object().SetActive(false);
  Continue->SetActive(true);
  // The pulse runs on real time because the next line stops the game clock, which would freeze it
  // otherwise.
  Tweens().ScaleTo(*Continue, Vec3(1.2f), {.ease = Ease::Linear, .loop = TweenLoop::PingPong, .realTime = true});
  Clock().SetScale(0);
}

void LoadingScreen::OnContinuePressed() {
  SoundManager::Click();
  Constant::LogDesignEvent("ObjectiveScreen:PlayTap");
  // GameManager is used without a check here, unlike in OnEnabled, so this must not run before
  // Load has shown Continue.
  GameManager::Instance->enemyAI->IncreaseLevelPlayIterations();
  Clock().SetScale(1);
  // Nothing here clears up_; it is the end of this object that makes IsUp false.
  Object().Destroy();
}

void LoadingScreen::StarPurchaseTap() { Constant::LogDesignEvent("ObjectiveScreen:StarsPurchaseTap"); }
void LoadingScreen::CoinsPurchaseTap() { Constant::LogDesignEvent("ObjectiveScreen:CoinsPurchaseTap"); }
void LoadingScreen::EnergyPurchaseTap() { Constant::LogDesignEvent("ObjectiveScreen:EnergyPurchaseTap"); }

}  // namespace fm
