#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// A card that the player takes by walking into it.
class CardState : public Component {
 public:
  static void Describe(Type<CardState>& type) { type.Field("cardValue", &CardState::cardValue); }
  void OnStarted() override { cardValue = false; }

  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    cardValue = true;
    SoundManager::Play(SoundEfect::CARD_COLLECTION);
    Object().SetActive(false);
  }

  bool cardValue = false;
};
REGISTER_COMPONENT(CardState);

/// Keeps its box collider on from the moment that a card is taken.
class DoorState : public Component {
 public:
  static void Describe(Type<DoorState>& type) { type.Field("doorCard", &DoorState::doorCard).Required(); }
  void OnCheck() const override { Require(Object().Get<BoxCollider>(), "DoorState needs a BoxCollider"); }

  void OnFixedStep() override {
    if (doorCard->cardValue) Object().Get<BoxCollider>()->SetEnabled(true);
  }

  Ref<CardState> doorCard;
};
REGISTER_COMPONENT(DoorState);

}  // namespace fm
