#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

class EnemyObserveableItem;
class NeighbourController;

/// The trigger around the teacher by which she notices markers. Her memory decides whether she deals with one.
class EnemyObservence : public Component {
 public:
  static void Describe(Type<EnemyObservence>& type);

  /// Null once the marker is destroyed.
  SceneObject* GetObservingItem() const;
  Vec3 GetNavPointToReachItem() const { return nearestNavPointOfItem; }
  /// Makes that item less likely to draw her again.
  void ActionOnReachedItemToObserve(ItemName item);
  void EnableMyCollider();
  void DisableMyCollider();
  bool CanSeeItemDirectly() const;

  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  Ref<NeighbourController> neighbourController;
  /// Her eyes.
  Ref<SceneObject> pointForRaycast;
  /// This is the small trigger at her feet, which heeds traps and nothing else; the wide one heeds all but traps.
  bool isUnderfoot = false;

  /// The marker that entered last.
  Ref<EnemyObserveableItem> itemToObserve;
  Vec3 nearestNavPointOfItem{0};
  bool isItemInVisibleRange = false;
  /// Stays set, so she walks to only the first marker that she sees in a level.
  bool isItemVisible = false;

 protected:
  virtual void DecideWhatToDo();
  virtual Routine CheckItemVisibility();

 private:
  void StepInTrap();
  void StartNavToItem();
};

}  // namespace fm
