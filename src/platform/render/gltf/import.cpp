/*
 * Builds a `Model` from a binary glTF file, converting its poses to the game's axes on the way.
 * `Read` works in order of dependence: pictures before the materials that point to them, meshes
 * and skins before the nodes that use them, and all nodes before the hierarchy and the clips. The
 * file's indices carry over unchanged, so each list must keep the file's order. Failures anywhere
 * below surface as exceptions, which `ImportModel` rewords with the file's name.
 */
#include "platform/render/gltf/import.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "platform/render/gltf/reading.h"

namespace fm {
namespace {

using gltf::NumberExtra;
using gltf::TextExtra;
using Pictures = std::vector<std::shared_ptr<const SurfacePicture>>;

// Numbers that the file leaves out keep the fallback's components, and any after the fourth are
// ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
    fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
  }
  return fallback;
}

tinygltf::Model Parse(const std::filesystem::path& path) {
  tinygltf::TinyGLTF parser;
  // Pictures are decoded when they are first drawn, which may be never.
  parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                           void*) { return true; },
                        nullptr);
  tinygltf::Model file;
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromFile(&file, &error, &warning, path.string())) {
    // Only the first line is kept, as the caller promises a message of one line.
    throw std::runtime_error(error.substr(0, error.find('\n')));
  }
  return file;
}

// An embedded picture has no file name of its own, so it is named after the model and its index:
// the third image of a model gets the model's path and "#2". An external one gets its path and no
// bytes.
Pictures ReadPictures(const tinygltf::Model& file, const std::filesystem::path& path) {
  Pictures pictures;
  for (const tinygltf::Image& image : file.images) {
    SurfacePicture picture{(path.parent_path() / image.uri).string(), {}};
    if (image.bufferView >= 0) {
      const auto bytes = gltf::ReadBytes(file, image.bufferView);
      picture = {fmt::format("{}#{}", path.string(), pictures.size()), {bytes.begin(), bytes.end()}};
    }
    pictures.push_back(std::make_shared<const SurfacePicture>(std::move(picture)));
  }
  return pictures;
}

Material ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source, const Pictures& pictures) {
  Material material;
  material.name = source.name;
  const Vec4 linear = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
  material.color = {std::sqrt(linear.x), std::sqrt(linear.y), std::sqrt(linear.z), linear.w};
  if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
    // A texture without a source has index -1, which `at` turns into an exception.
    material.picture = pictures.at(file.textures.at(texture).source);
  }
  if (source.alphaMode == "BLEND") material.blend = Material::Blend::Alpha;
  if (source.alphaMode == "MASK") material.blend = Material::Blend::Clip;
  material.doubleSided = source.doubleSided;
  material.glow = NumberExtra(source.extras, "glow");
  material.shiny = NumberExtra(source.extras, "shiny");
  return material;
}

ModelNode ReadNode(const tinygltf::Node& source, const std::filesystem::path& folder) {
  // Tracks animate position, rotation and scale separately, so a node has to come with those three
  // parts.
  if (!source.matrix.empty()) throw std::runtime_error("node " + source.name + " has a matrix in place of a pose");
  ModelNode node;
  node.name = source.name;
  node.children = source.children;
  node.position = gltf::ToGameAxes(ToVector(source.translation, Vec4(0)));
  node.rotation = AsRotation(gltf::RotationToGameAxes(ToVector(source.rotation, Vec4(0, 0, 0, 1))));
  // Scale needs no change of axes, since mirroring an axis leaves the scale along it the same.
  node.scale = ToVector(source.scale, Vec4(1));
  node.mesh = source.mesh;
  node.skin = source.skin;

  const tinygltf::Value& extras = source.extras;
  if (const std::string collider = TextExtra(extras, "collider"); !collider.empty()) {
    if (node.mesh < 0 || (collider != "box" && collider != "mesh")) {
      throw std::runtime_error("the collider of " + node.name + " needs a mesh, and is either box or mesh");
    }
    node.collider = collider == "box" ? ModelNode::Collider::Box : ModelNode::Collider::Mesh;
  }
  node.hidden = NumberExtra(extras, "hidden") != 0;
  node.moves = NumberExtra(extras, "moves") != 0;
  node.inactive = NumberExtra(extras, "inactive") != 0;
  node.vertexLight = NumberExtra(extras, "vertexLight") != 0;
  // The path in the file is relative to the model's folder.
  if (extras.Has("lightmap")) node.lightmap = (folder / TextExtra(extras, "lightmap")).string();
  node.layer = TextExtra(extras, "layer");
  node.tag = TextExtra(extras, "tag");
  return node;
}

// Walks down from `parent`, setting each child's parent and passing `moves` on, so that whatever
// hangs from a moving node moves too. The flag must be merged before the recursion, or
// grandchildren would miss it. Meeting a node twice throws, which also stops a cycle from
// recursing forever. Nodes that the root does not reach are left unlinked.
void LinkChildren(Model& model, int parent) {
  for (const int child : model.nodes[parent].children) {
    ModelNode& node = model.nodes.at(child);
    if (node.parent >= 0 || child == model.root) throw std::runtime_error("node " + node.name + " has two parents");
    node.parent = parent;
    node.moves |= model.nodes[parent].moves;
    LinkChildren(model, child);
  }
}

Skin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source) {
  // Bones, inverse binds and reaches run in parallel, one entry for each joint.
  Skin skin{source.joints, {}, std::vector<Extent>(source.joints.size())};
  const gltf::Numbers matrices = gltf::ReadNumbers(file, source.inverseBindMatrices);
  if (matrices.values.size() < skin.bones.size() * 16) throw std::runtime_error("a skin lacks bind poses");
  Mat4 mirror(1);
  mirror[2][2] = -1;
  for (size_t bone = 0; bone < skin.bones.size(); ++bone) {
    if (static_cast<size_t>(skin.bones[bone]) >= file.nodes.size()) throw std::runtime_error("a skin lacks a bone");
    // Mirroring on both sides makes the matrix take mirrored points and give mirrored points. A
    // translation of (1, 2, 3) becomes (1, 2, -3).
    skin.inverseBinds.push_back(mirror * glm::make_mat4(&matrices.values[bone * 16]) * mirror);
  }
  return skin;
}

// Grows, for each bone, the extent of the vertices that it pulls on, measured in the bone's own
// space. Influences of zero weight add nothing, yet their bone index must still be valid. A skin
// shared by several nodes gathers the vertices of all their meshes.
void MeasureReaches(const Mesh& mesh, Skin& skin) {
  if (mesh.weights.empty()) throw std::runtime_error("a skinned mesh has no weights");
  for (size_t vertex = 0; vertex < mesh.weights.size(); ++vertex) {
    for (int i = 0; i < 4; ++i) {
      const size_t bone = mesh.weights[vertex].bones[i];
      const Mat4& inverseBind = skin.inverseBinds.at(bone);
      if (mesh.weights[vertex].weights[i] > 0) {
        skin.reaches[bone].Add(Vec3(inverseBind * Vec4(mesh.places[vertex].position, 1)));
      }
    }
  }
}

Model Read(const std::filesystem::path& path) {
  const tinygltf::Model file = Parse(path);
  if (file.scenes.empty() || file.scenes[0].nodes.size() != 1) throw std::runtime_error("it needs a single root node");

  Model model;
  const Pictures pictures = ReadPictures(file, path);
  for (const auto& material : file.materials) model.materials.push_back(ReadMaterial(file, material, pictures));
  // The extra material goes after the file's own, so their indices stay valid: with three in the
  // file, the plain one is number 3.
  const auto plainMaterial = static_cast<int>(model.materials.size());
  model.materials.emplace_back().name = "plain";
  for (const auto& mesh : file.meshes) model.meshes.push_back(gltf::ReadMesh(file, mesh, plainMaterial));
  for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(file, skin));
  for (const auto& source : file.nodes) {
    // The reference holds only until the next node is added, as the vector may then move its
    // elements.
    const ModelNode& node = model.nodes.emplace_back(ReadNode(source, path.parent_path()));
    if (node.mesh >= std::ssize(model.meshes)) throw std::runtime_error("node " + node.name + " lacks its mesh");
    // A node with a skin but no mesh fails here, because `at` rejects -1.
    if (node.skin >= 0) MeasureReaches(model.meshes.at(node.mesh), model.skins.at(node.skin));
  }
  model.root = file.scenes[0].nodes[0];
  model.room = gltf::ReadRoom(file.nodes.at(model.root));
  // Needs the complete node list and the root, which may not be anyone's child.
  LinkChildren(model, model.root);
  for (const auto& clip : file.animations) model.clips.push_back(gltf::ReadClip(file, clip, model));
  return model;
}

}  // namespace

Model ImportModel(const std::filesystem::path& file) {
  try {
    return Read(file);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: cannot read the model: {}", file.string(), error.what()));
  }
}

}  // namespace fm
