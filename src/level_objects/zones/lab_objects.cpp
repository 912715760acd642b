/*
 * Deals three cards at random among five places, and remembers in the preferences that the
 * laboratory has been found. The player's first entry lays it out and starts a short camera view.
 * A later start finds the flag set and lays it out at once, without the view.
 */
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/utility/object_lists.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// Lays the laboratory out when the player first finds it, and shows it through the camera that is its first child.
/// Until the game is closed, later levels have it laid out from their start.
class LabObjects : public Component {
 public:
  static void Describe(Type<LabObjects>& type) {
    type.Field("Cover", &LabObjects::Cover);
    type.Field("gloves", &LabObjects::gloves);
    type.Field("mask", &LabObjects::mask);
    type.Field("card1", &LabObjects::card1).Required();
    type.Field("card2", &LabObjects::card2).Required();
    type.Field("card3", &LabObjects::card3).Required();
    type.Field("cardPos", &LabObjects::cardPos).Required().AtLeastItems(kPlaces);
  }

  void OnCheck() const override { Require(Object().ChildCount() > 0, "LabObjects needs a camera as its first child"); }

  void OnStarted() override {
    if (PreferenceManager::getLabColliderChecked()) LayOut();
  }

  void OnTriggerEntered(Collider& other) override {
    // The flag makes this happen once: a second entry would otherwise shuffle cards that the
    // player may already have seen.
    if (!other.HasTag(Constant::TAG::PLAYER) || PreferenceManager::getLabColliderChecked()) return;
    // The view opens four seconds after the entry and closes four seconds after that, at eight.
    Schedule(&LabObjects::EnableCamera, 4);
    LayOut();
    PreferenceManager::setLabColliderChecked(true);
  }

  void OnTriggerLeft(Collider& other) override {
    if (other.HasTag(Constant::TAG::PLAYER)) Object().SetActive(false);
  }

  Ref<SceneObject> Cover, gloves, mask;
  Ref<SceneObject> card1, card2, card3;
  std::vector<Ref<SceneObject>> cardPos;

 private:
  static constexpr int kPlaces = 5;

  void LayOut() const {
    SetAllActive({Cover, gloves, mask}, true);
    // A copy is shuffled and used up, so `cardPos` keeps its order and length. Taking each place
    // off the back means that no two cards share one: three of five are used and two stay empty.
    std::vector places(cardPos.begin(), cardPos.begin() + kPlaces);
    Random().Shuffle(places);
    for (SceneObject* card : {card1, card2, card3}) {
      card->SetPosition(places.back()->Position());
      places.pop_back();
      card->SetActive(true);
    }
  }

  void EnableCamera() {
    Object().Child(0).SetActive(true);
    Schedule(&LabObjects::DisableCamera, 4);
  }

  void DisableCamera() { Object().Child(0).SetActive(false); }
};
REGISTER_COMPONENT(LabObjects);

}  // namespace fm
