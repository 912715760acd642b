#pragma once

#include "platform/content/asset_name.h"
#include "platform/render/culling/room_map.h"
#include "platform/scene/component.h"

namespace fm {

struct ModelNode;

/// Marks the root of a room's model. `model:` in content adds it.
class RoomVolume : public Component {
 public:
  static void Describe(Type<RoomVolume>& type);

  const RoomPlan& Plan() const;

  void OnCheck() const override;
  void OnEnabled() override;
  void OnDisabled() override;

  ModelName model;
};

/// The rooms of the scene as they stand now: which doors are shut and which lamps are on.
class Rooms {
 public:
  void Add(RoomVolume& volume);
  void Remove(RoomVolume& volume);
  void MarkLampsChanged() { lampsChanged_ = true; }
  /// Catches up with the scene. Call it before the questions below.
  void Refresh();

  const RoomMap& Map() const { return map_; }
  /// 0..1.
  float LampLevel(const RoomPlan& plan) const;
  /// The light on something that moves, with `day` as the strength of the day term. Plain daylight without rooms.
  Vec3 LightAt(Vec3 point, Vec3 day) const;

 private:
  struct Entry {
    RoomVolume* volume;
    const RoomPlan* plan;
    float lampLevel = 1;
  };
  struct Leaf {
    Ref<SceneObject> object;
    const ModelNode* rest = nullptr;
  };

  void RebuildMap();
  Leaf FindLeaf(const std::string& name) const;
  void CountLamps();
  /// The smallest of the nearest rooms; null when there is none.
  const Entry* Nearest(Vec3 point, bool outdoorsOnly) const;

  std::vector<Entry> entries_;
  RoomMap map_;
  std::vector<Leaf> leaves_;  // for each of the map's openings
  bool roomsChanged_ = false;
  bool lampsChanged_ = false;
};

}  // namespace fm
