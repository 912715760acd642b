/*
 * Tracks the scene's rooms and answers what light falls at a point. Volumes add and remove
 * themselves, which only raises flags; Refresh then rebuilds the map and recounts the lamps where
 * flagged, and compares the doors with their resting pose on every call. Map, LampLevel and
 * LightAt answer from what it last found.
 */
#include "platform/render/rooms.h"

#include "platform/content/type.h"
#include "platform/render/lights.h"
#include "platform/render/model_library.h"
#include "platform/render/stage.h"
#include "platform/scene/scene_manager.h"

namespace fm {

REGISTER_COMPONENT(RoomVolume);

void RoomVolume::Describe(Type<RoomVolume>& type) { type.Field("model", &RoomVolume::model).Required(); }
const RoomPlan& RoomVolume::Plan() const { return *LoadModel(model.name).room; }
void RoomVolume::OnCheck() const { Require(LoadModel(model.name).room.has_value(), "its model is not a room"); }
void RoomVolume::OnEnabled() { Use<Stage>().rooms.Add(*this); }
void RoomVolume::OnDisabled() { Use<Stage>().rooms.Remove(*this); }

void Rooms::Add(RoomVolume& volume) {
  entries_.push_back({&volume, &volume.Plan()});
  // A new entry's lampLevel is just the default of 1 until the lamps are counted.
  roomsChanged_ = lampsChanged_ = true;
}

void Rooms::Remove(RoomVolume& volume) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.volume == &volume; });
  roomsChanged_ = true;
}

void Rooms::Refresh() {
  // Goes before the lamps are counted, since Nearest relies on the order that RebuildMap sorts the
  // entries into.
  if (std::exchange(roomsChanged_, false)) RebuildMap();
  if (std::exchange(lampsChanged_, false)) CountLamps();
  for (size_t i = 0; i < leaves_.size(); ++i) {
    const auto& [leaf, rest] = leaves_[i];
    // An opening without an active leaf counts as open. The turned diagonal shows rotation about
    // any of the three coordinate axes: for a door on an upright hinge, 0.01 is about 0.4 degrees.
    map_.Openings()[i].closed = leaf && leaf->IsActive() && Distance(leaf->LocalPosition(), rest->position) < 0.005f &&
                                Distance(leaf->LocalRotation() * Vec3(1), rest->rotation * Vec3(1)) < 0.01f;
  }
}

void Rooms::RebuildMap() {
  // Smallest first, so that Nearest, which replaces its find only for a strictly lesser distance,
  // settles a tie in favour of the smaller room.
  std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry.plan->Volume(); });
  std::vector<const RoomPlan*> plans;
  for (const Entry& entry : entries_) plans.push_back(entry.plan);
  map_ = RoomMap(plans);
  leaves_.clear();
  for (const RoomMap::Opening& opening : map_.Openings()) leaves_.push_back(FindLeaf(opening.portal->door));
}

Rooms::Leaf Rooms::FindLeaf(const std::string& name) const {
  if (name.empty()) return {};
  for (const Entry& entry : entries_) {
    const Model& model = LoadModel(entry.volume->model.name);
    const int node = model.FindNode(name);
    if (node >= 0) return {FindModelObject(entry.volume->Object(), model, node), &model.nodes[node]};
  }
  return {};
}

void Rooms::CountLamps() {
  const std::vector<LampLight*> lamps = Scenes().FindAll<LampLight>(Search::All);
  for (Entry& entry : entries_) {
    float all = 0;
    float lit = 0;
    for (const LampLight* lamp : lamps) {
      // A lamp that names no room belongs to the one nearest to it.
      if (lamp->room.empty() ? Nearest(lamp->Object().Position(), false) != &entry : lamp->room != entry.plan->name) {
        continue;
      }
      ++all;
      if (lamp->IsRunning()) ++lit;
    }
    // Three of four lamps running give 0.75. A room without lamps gets 1.
    entry.lampLevel = all > 0 ? lit / all : 1;
  }
}

const Rooms::Entry* Rooms::Nearest(Vec3 point, bool outdoorsOnly) const {
  const Entry* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (const Entry& entry : entries_) {
    if (outdoorsOnly && (!entry.plan->outdoors || entry.plan->light.samples.empty())) continue;
    if (const float distance = entry.plan->DistanceTo(point); distance < least) {
      least = distance;
      nearest = &entry;
    }
  }
  return nearest;
}

float Rooms::LampLevel(const RoomPlan& plan) const {
  const auto found = std::ranges::find(entries_, &plan, &Entry::plan);
  return found == entries_.end() ? 1 : found->lampLevel;
}

Vec3 Rooms::LightAt(Vec3 point, Vec3 day) const {
  // Neighbouring rooms blend over this many metres, so that a figure does not change in one step at a threshold.
  constexpr float kBlendDistance = 0.35f;
  Vec3 sum(0);
  float total = 0;
  float indoors = 0;
  const auto add = [&](const Entry* entry, float weight) {
    const BakedLight light = entry ? entry->plan->light.Sample(point) : BakedLight{};
    sum += (light.day * day + light.lamp * (entry ? entry->lampLevel : 0)) * weight;
    total += weight;
  };
  for (const Entry& entry : entries_) {
    const float nearness = entry.plan->outdoors ? 0 : 1 - entry.plan->DistanceTo(point) / kBlendDistance;
    if (nearness <= 0) continue;
    add(&entry, nearness);
    indoors = std::max(indoors, nearness);
  }
  // Outdoor light fills what the nearest room leaves. At 0.07 and 0.14 metres from two rooms the
  // weights are 0.8 and 0.6, and outdoors adds 0.2. The total is thus at least 1, and the division
  // below never meets zero.
  if (indoors < 1) add(Nearest(point, true), 1 - indoors);
  return sum / total;
}

}  // namespace fm
