/*
 * Turns an animator state's clip, morph weights and key maps into a motion: a length plus bindings
 * that pair a track with a channel of the graph. FromClip starts a motion, and AddMorphs and
 * AddKeys add to the one they are given. All three end in Bind, which shares equal channels
 * between motions and lets a later binding replace an earlier one. The mask is resolved once in
 * the constructor and applies to clip tracks alone. Bad content ends in Fail at the node that
 * caused it.
 */
#include "platform/animation/motion_reader.h"

#include "platform/base/text.h"
#include "platform/content/codec.h"
#include "platform/content/load_context.h"
#include "platform/render/model/model.h"

namespace fm {
namespace {

using Property = Track::Property;

[[noreturn]] void FailUnknown(const Node& name, const std::string& kind, const auto& candidates) {
  std::vector<std::string> names;
  for (const auto& candidate : candidates) names.push_back(candidate.name);
  name.Fail("unknown " + kind + " '" + name.Text() + "'" + Suggestion(name.Text(), names));
}

// Keys must rise strictly, so a repeated time is refused too. Rotations are written as Euler
// angles and stored as quaternions. An empty map fails, which is why AddKeys can take the last
// time without a check.
Track ReadTrack(Property property, const Node& keys) {
  LoadContext context;
  Track track;
  track.property = property;
  for (const auto& [time, value] : keys.Entries()) {
    if (!track.times.empty() && time.AsFloat() <= track.times.back()) time.Fail("the times of keys must rise");
    const Vec3 vector = ReadValue<Vec3>(value, context);
    track.times.push_back(time.AsFloat());
    track.values.push_back(property == Property::Rotation ? AsValue(FromEuler(vector)) : Vec4(vector, 0));
  }
  if (track.times.empty()) keys.Fail("expected keys, as in {0: [0, 0, 0], 0.5: [0, 1, 0]}");
  return track;
}

}  // namespace

// A null mask lets everything through, while an empty list masks every clip track. The model is
// asked for per name, so a mask of "morphs" alone works without one.
MotionReader::MotionReader(AnimatorGraph& graph, const Node* mask) : graph_(graph), hasMask_(mask != nullptr) {
  if (!mask) return;
  for (const Node& name : mask->Items()) {
    if (name.Text() == "morphs") {
      allMorphs_ = true;
      continue;
    }
    maskRoots_.push_back(NeedModel(name).FindNode(name.Text()));
    if (maskRoots_.back() < 0) FailUnknown(name, "bone", graph_.model->nodes);
  }
}

const Model& MotionReader::NeedModel(const Node& where) const {
  if (!graph_.model) where.Fail("'" + where.Text() + "' needs a model, and the animator names none");
  return *graph_.model;
}

// Climbs from the track's node through its parents, so naming a bone lets its whole subtree
// through: with "spine" listed, a hand below it passes and a leg beside it does not. Reads the
// model unchecked, which holds because FromClip has been through NeedModel first.
bool MotionReader::IsMasked(const Track& track) const {
  if (!hasMask_ || (allMorphs_ && track.property == Property::Morph)) return false;
  for (int node = track.node; node >= 0; node = graph_.model->nodes[node].parent) {
    if (std::ranges::count(maskRoots_, node) > 0) return false;
  }
  return true;
}

// The binding keeps a pointer to the track, so the track must stay at its address for as long as
// the motion is used. A motion holds one binding per channel: a morph weight added after a clip
// that moves the same morph takes the clip's place.
void MotionReader::Bind(const Track& track, const AnimatorGraph::Channel& channel, AnimatorGraph::Motion& motion) {
  const auto index = static_cast<int>(std::ranges::find(graph_.channels, channel) - graph_.channels.begin());
  if (index == std::ssize(graph_.channels)) graph_.channels.push_back(channel);
  std::erase_if(motion.bindings, [index](const auto& binding) { return binding.channel == index; });
  motion.bindings.push_back({&track, index});
}

AnimatorGraph::Motion MotionReader::FromClip(const Node& name) {
  const Model& model = NeedModel(name);
  const Clip* clip = model.FindClip(name.Text());
  if (!clip) FailUnknown(name, "clip", model.clips);
  AnimatorGraph::Motion motion;
  motion.length = clip->length;
  for (const Track& track : clip->tracks) {
    // Content decides where the root stands, so a clip only moves it from there.
    const bool relative = track.node == model.root && track.property != Property::Morph;
    if (!IsMasked(track)) Bind(track, {track.node, {}, track.property, track.morph, relative}, motion);
  }
  return motion;
}

// A morph name may occur on several meshes, and each match gets the weight. The track has a single
// key at time 0, so the motion's length is left as it was. The names seen on the way serve only
// the suggestion in the error.
void MotionReader::AddMorphs(const Node& weights, AnimatorGraph::Motion& motion) {
  for (const auto& [name, weight] : weights.Entries()) {
    const Model& model = NeedModel(name);
    std::vector<Morph> known;
    bool found = false;
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
      if (model.nodes[node].mesh < 0) continue;
      const std::vector<Morph>& morphs = model.meshes[model.nodes[node].mesh].morphs;
      for (int morph = 0; morph < std::ssize(morphs); ++morph) {
        known.emplace_back().name = morphs[morph].name;
        if (morphs[morph].name != name.Text()) continue;
        const Track held{node, Property::Morph, morph, false, {0}, {Vec4(weight.AsFloat(), 0, 0, 0)}};
        Bind(graph_.ownTracks.emplace_back(held), {node, {}, Property::Morph, morph, false}, motion);
        found = true;
      }
    }
    if (!found) FailUnknown(name, "morph", known);
  }
}

void MotionReader::AddKeys(const Node& objects, AnimatorGraph::Motion& motion) {
  for (const auto& [path, properties] : objects.Entries()) {
    properties.AllowOnly({"position", "rotation", "scale"});
    for (const auto& [name, keys] : properties.Entries()) {
      // Scale is the fallback here, which relies on AllowOnly above to refuse other names.
      const Property property = name.Text() == "position"   ? Property::Position
                                : name.Text() == "rotation" ? Property::Rotation
                                                            : Property::Scale;
      const Track& track = graph_.ownTracks.emplace_back(ReadTrack(property, keys));
      // Node -1 makes the mixer look the object up by path, and "." becomes the empty path, its
      // root. Keys are relative: they offset the object's rest pose.
      Bind(track, {-1, path.Text() == "." ? "" : path.Text(), property, 0, true}, motion);
      // The longest track sets the length: a 1 s clip with a last key at 1.5 s gives 1.5.
      motion.length = std::max(motion.length, track.times.back());
    }
  }
}

}  // namespace fm
