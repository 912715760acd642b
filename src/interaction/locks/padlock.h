#pragma once

#include "interaction/placers/item_placer.h"
#include "platform/render/material.h"

namespace fm {

/// A padlock, hidden until a lock manager hangs it up. It takes the keys among its `dependencyItems`.
class Padlock : public ItemPlacer {
 public:
  static void Describe(Type<Padlock>& type);

  /// Shows it in that colour, and adds the key to those that open it.
  void Lock(ItemName key, const MaterialRef& color);
  bool CheckDependency(const ItemCollection* item) const override;
  /// Its advice on where the key lies shows only while the hand holds nothing that opens it.
  void OnDetected(bool b) override;

  std::vector<Ref<MeshRenderer>> coloredMeshes;
  std::vector<Ref<SceneObject>> shackles;
  /// The local angles of an open shackle.
  Vec3 LockOpenAngle{0};

 protected:
  /// It springs open, falls and vanishes.
  void FallOff();

 private:
  void Vanish();

  bool isOpen_ = false;
};

/// The padlock on a door.
class DoorLocked : public Padlock {
 public:
  void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
};

/// The padlock on a cupboard.
class ChockeyLocked : public Padlock {
 public:
  void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
};

}  // namespace fm
