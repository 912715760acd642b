#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class MoveTween;
class Text;

/// What stands beside the fortune wheel: the child while it rests, and the card with the prize once it turns.
class PrizeDisplay : public Component {
 public:
  static void Describe(Type<PrizeDisplay>& type);

  /// The child slides out and the card in.
  void BringCard();
  void Celebrate(int quantity);
  Routine TakeCardAway();
  Routine BringChildBack();
  /// At once: the child, and no card.
  void Reset();

  Ref<MoveTween> rewardRecievedPopup, kidWithCoins;
  Ref<Image> rewardThumbnail;
  Ref<Text> rewardQuantity;
  Ref<SceneObject> kidOnCorner, congratulationText, rewardRecievedClaimBtn, rewardItemBaseEffect, visualBgEffect;

 private:
  Routine SendChildOff();
  Routine ShowCard();
  void HideCard();
  void DisableVisualEffect() { visualBgEffect->SetActive(false); }
};

}  // namespace fm
