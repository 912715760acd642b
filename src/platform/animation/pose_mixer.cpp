/*
 * Keeps one slot per graph channel, at the same index, and blends in three steps. Add gathers a
 * weighted mean of one layer's motions, EndLayer lays that over the layers below, and Apply writes
 * the result and resets for the next frame. Each layer's Add calls must be closed by EndLayer
 * before the next layer or Apply, or their shares would leak into what follows.
 */
#include "platform/animation/pose_mixer.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"

namespace fm {
namespace {

using Property = Track::Property;

// Neutral offsets are no turn, a scale of 1 and a position of 0. The rest rotation stands on the
// left, so the offset turns in the object's rested axes.
Vec4 FromRest(Property property, const Vec4& rest, const Vec4& offset) {
  if (property == Property::Rotation) return AsValue(AsRotation(rest) * AsRotation(offset));
  return property == Property::Scale ? rest * offset : rest + offset;
}

}  // namespace

SceneObject* PoseMixer::Target(const AnimatorGraph& graph, const AnimatorGraph::Channel& channel, SceneObject& root) {
  if (channel.node >= 0) return FindModelObject(root, *graph.model, channel.node);
  if (channel.path == "..") return root.Parent();
  return channel.path.empty() ? &root : root.Find(channel.path);
}

PoseMixer::PoseMixer(const AnimatorGraph& graph, SceneObject& root) {
  for (const AnimatorGraph::Channel& channel : graph.channels) {
    SceneObject* object = Target(graph, channel, root);
    MeshRenderer* renderer = object && channel.property == Property::Morph ? object->Get<MeshRenderer>() : nullptr;
    slots_.push_back({channel.property, channel.morph, channel.relative, object, renderer});
    slots_.back().rest = Read(slots_.back());
  }
}

void PoseMixer::Add(const AnimatorGraph::Motion& motion, float phase, float share) {
  if (share <= 0) return;
  for (const auto& [track, channel] : motion.bindings) {
    Slot& slot = slots_[channel];
    Vec4 sample = track->Sample(phase * motion.length);
    if (slot.relative) {
      // Rest is read again only if the last Apply did not drive the slot. Otherwise the mixer
      // would read back its own output and the offset would pile up: rest 2 with offset 1 gives 3,
      // then 4, and so on.
      if (!slot.wasDriven) slot.rest = Read(slot);
      sample = FromRest(slot.property, slot.rest, sample);
    }
    const bool first = slot.layerShare == 0;
    slot.layerShare += share;
    // A running mean: 10 at share 0.5, then 4 at share 0.25, blends by 0.25 / 0.75 and gives 8.
    slot.layerValue = first ? sample : BlendValue(slot.property, slot.layerValue, sample, share / slot.layerShare);
  }
}

void PoseMixer::EndLayer(float weight) {
  for (Slot& slot : slots_) {
    if (slot.layerShare == 0) continue;
    // Shares that add up to less than 1 let the layers below show through: 0.5 at weight 0.5
    // covers a quarter.
    const float fraction = std::exchange(slot.layerShare, 0.0f) * weight;
    const Vec4& below = slot.driven ? slot.value : slot.rest;
    slot.value = fraction >= 1 ? slot.layerValue : BlendValue(slot.property, below, slot.layerValue, fraction);
    slot.driven = true;
  }
}

void PoseMixer::Apply() {
  for (Slot& slot : slots_) {
    // A slot that has just stopped being driven is put back to rest once, and then left to others.
    if (slot.driven || slot.wasDriven) Write(slot, slot.driven ? slot.value : slot.rest);
    slot.wasDriven = std::exchange(slot.driven, false);
  }
}

// Without an object this gives the identity rotation, which can still be blended; Write then drops
// the result.
Vec4 PoseMixer::Read(const Slot& slot) {
  if (!slot.object) return {0, 0, 0, 1};
  if (slot.property == Property::Morph) return {slot.renderer ? slot.renderer->MorphWeight(slot.morph) : 0, 0, 0, 0};
  if (slot.property == Property::Rotation) return AsValue(slot.object->LocalRotation());
  return {slot.property == Property::Scale ? slot.object->LocalScale() : slot.object->LocalPosition(), 0};
}

void PoseMixer::Write(const Slot& slot, const Vec4& value) {
  SceneObject* object = slot.object;
  if (!object) return;
  switch (slot.property) {
    case Property::Position:
      return object->SetLocalPosition(value);
    case Property::Rotation:
      return object->SetLocalRotation(AsRotation(value));
    case Property::Scale:
      return object->SetLocalScale(value);
    case Property::Morph:
      if (slot.renderer) slot.renderer->SetMorphWeight(slot.morph, value.x);
  }
}

}  // namespace fm
