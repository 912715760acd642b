#pragma once

#include <tiny_gltf.h>

#include <span>

#include "platform/render/model/model.h"

/// The steps of ImportModel. They throw a std::exception when the file is malformed.
namespace fm::gltf {

/// An accessor's numbers, `width` to an element. Normalised integers come as fractions.
struct Numbers {
  size_t Count() const { return values.size() / width; }
  /// An element, padded with zeros and a last 1.
  Vec4 operator[](size_t element) const;

  size_t width = 1;
  std::vector<float> values;
};

Numbers ReadNumbers(const tinygltf::Model& file, int accessor);
std::span<const uint8_t> ReadBytes(const tinygltf::Model& file, int bufferView);

/// Custom properties; a missing one is 0 or empty.
float NumberExtra(const tinygltf::Value& extras, const std::string& key);
std::string TextExtra(const tinygltf::Value& extras, const std::string& key);

/// glTF is right-handed and the game left-handed: Z changes sign.
inline Vec3 ToGameAxes(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }
inline Vec4 RotationToGameAxes(Vec4 rotation) { return {-rotation.x, -rotation.y, rotation.z, rotation.w}; }

/// Primitives with no material get `plainMaterial`.
Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source, int plainMaterial);
Clip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& source, const Model& model);
std::optional<RoomPlan> ReadRoom(const tinygltf::Node& root);

}  // namespace fm::gltf
