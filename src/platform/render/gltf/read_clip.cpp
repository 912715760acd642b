/*
 * Converts one glTF animation into a clip with a track for each animated property of a node, and
 * one for each morph. `ReadClip` sets up the node, the times and the stepping once per channel,
 * and `AddTrack` fills in the values, which a callback fetches by key.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/render/gltf/reading.h"

namespace fm::gltf {
namespace {

// Takes the track by value, so the morph loop can reuse its template with empty values. There must
// be at least one key, and the length is taken before `Simplify` can alter the keys.
void AddTrack(Clip& clip, Track track, auto valueAtKey) {
  track.values.reserve(track.times.size());
  for (size_t key = 0; key < track.times.size(); ++key) track.values.push_back(valueAtKey(key));
  clip.length = std::max(clip.length, track.times.back());
  track.Simplify();
  clip.tracks.push_back(std::move(track));
}

}  // namespace

Clip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& source, const Model& model) {
  Clip clip;
  clip.name = source.name;
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
    const ModelNode& node = model.nodes.at(channel.target_node);
    const Numbers output = ReadNumbers(file, sampler.output);
    Track track;
    track.node = channel.target_node;
    track.stepped = sampler.interpolation == "STEP";
    track.times = ReadNumbers(file, sampler.input).values;
    if (track.times.empty() || !std::ranges::is_sorted(track.times)) {
      throw std::runtime_error("clip " + clip.name + " has no keys, or has them out of order");
    }
    // A spline keeps each value between its two tangents, which are not used.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    // Splines store three elements a key: tangent, value, tangent. The value of key 2 is thus
    // element 7.
    const auto element = [spline](size_t key) { return spline ? key * 3 + 1 : key; };

    if (channel.target_path == "translation") {
      AddTrack(clip, track, [&](size_t key) { return Vec4(ToGameAxes(output[element(key)]), 0); });
    } else if (channel.target_path == "rotation") {
      track.property = Track::Property::Rotation;
      AddTrack(clip, track, [&](size_t key) { return RotationToGameAxes(output[element(key)]); });
    } else if (channel.target_path == "scale") {
      track.property = Track::Property::Scale;
      AddTrack(clip, track, [&](size_t key) { return Vec4(Vec3(output[element(key)]), 0); });
    } else {
      track.property = Track::Property::Morph;
      const size_t morphs = model.meshes.at(node.mesh).morphs.size();
      for (size_t morph = 0; morph < morphs; ++morph) {
        track.morph = static_cast<int>(morph);
        // Each element holds one weight for every morph in turn. With 3 morphs, morph 1 at key 2
        // is number 2 * 3 + 1 = 7, or 7 * 3 + 1 = 22 in a spline.
        AddTrack(clip, track, [&](size_t key) { return Vec4(output[element(key) * morphs + morph].x, 0, 0, 0); });
      }
    }
  }
  clip.tracks.shrink_to_fit();
  return clip;
}

}  // namespace fm::gltf
