#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/render/material.h"
#include "platform/render/model/mesh.h"
#include "platform/render/model/room_plan.h"

namespace fm {

/// docs/assets.md tells what the properties mean.
struct ModelNode {
  enum class Collider { None, Box, Mesh };

  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  int mesh = -1;
  int skin = -1;

  Collider collider = Collider::None;
  bool hidden = false;
  bool moves = false;  // itself, or with an ancestor
  bool inactive = false;
  bool vertexLight = false;
  std::string lightmap;  // the path of its files, up to "_day.png"
  std::string layer;
  std::string tag;
};

struct Skin {
  std::vector<int> bones;  // nodes
  std::vector<Mat4> inverseBinds;
  /// What each bone carries, in the bone's own space.
  std::vector<Extent> reaches;
};

/// A model file as plain data in game axes. Nothing here needs OpenGL.
struct Model {
  /// -1 when there is none.
  int FindNode(std::string_view nodeName) const;
  const Clip* FindClip(std::string_view clipName) const;

  std::string name;
  int root = 0;
  std::vector<ModelNode> nodes;
  std::vector<Mesh> meshes;
  std::vector<Material> materials;
  std::vector<Skin> skins;
  std::vector<Clip> clips;
  std::optional<RoomPlan> room;
};

}  // namespace fm
