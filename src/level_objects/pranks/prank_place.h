#pragma once

#include "interaction/approach/interactable.h"

namespace fm {

/// A place at which the player sets a prank up, once, if he has its key. With the key -1 he needs none, and may press
/// again.
class PrankPlace : public KeyedInteractable {
 public:
  static constexpr int kNoKey = -1;

  bool Accepts() const override;
  void OnDisabled() override;

 protected:
  void OnPlayerCameraEnter(SceneObject& camera) override;
  void OnRefusal() override { ReleasePlayer(); }
  virtual void OnRotateComplete() { OfferButton(); }
  void MarkPlaced();
  /// `MarkPlaced`, and the end of the zone, the button and its parent.
  void PlaceAndRetire();

 private:
  void ReleasePlayer();
  /// The zone reaches through walls, and from behind one he could never press the button that frees him.
  void ReleaseIfOutOfSight();

  bool isHoldingPlayer_ = false;
  bool isPlaced_ = false;
};

}  // namespace fm
