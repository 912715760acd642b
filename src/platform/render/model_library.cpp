/*
 * Reads model files once, on demand or ahead of time, and turns them into object definitions.
 * Promised keeps a deferred future per name; LoadModel waits for it on the calling thread and
 * PreloadModels on a reader thread, and whichever comes first does the reading.
 * ModelLibrary::Define walks the nodes into a tree of definitions, and FindModelObject goes from a
 * node back to the object made from it.
 */
#include "platform/render/model_library.h"

#include <fmt/core.h>
#include <malloc.h>

#include <future>
#include <map>
#include <thread>

#include "platform/base/background.h"
#include "platform/base/data_files.h"
#include "platform/content/asset_name.h"
#include "platform/render/gltf/import.h"
#include "platform/scene/scene_object.h"

namespace fm {
namespace {

/// Writes component fields as content would.
class Fields {
 public:
  explicit Fields(Location where) : where_(where) {}

  Fields& Set(const char* key, const auto& value) { return SetNode(key, Scalar(value)); }
  Fields& Set(const char* key, const Vec3& value) {
    return SetNode(key, Node::List({Scalar(value.x), Scalar(value.y), Scalar(value.z)}, where_));
  }
  ComponentDefinition For(const char* component) const { return {component, Node::Map(entries_, where_)}; }

 private:
  Node Scalar(const auto& value) const { return Node::Scalar(fmt::format("{}", value), where_); }
  Fields& SetNode(const char* key, Node value) {
    entries_.emplace_back(Scalar(key), std::move(value));
    return *this;
  }

  Location where_;
  std::vector<Node::Entry> entries_;
};

// A box collider looks up the node's mesh for its extent, so such a node must have a mesh; a mesh
// collider just records the number.
ComponentDefinition DefineCollider(const Model& model, const ModelNode& node, Location where) {
  Fields fields(where);
  if (node.moves) fields.Set("moves", true);
  if (node.collider == ModelNode::Collider::Mesh) {
    return fields.Set("model", model.name).Set("mesh", node.mesh).For("MeshCollider");
  }
  const Extent& extent = model.meshes[node.mesh].extent;
  return fields.Set("center", extent.Center()).Set("size", extent.Size()).For("BoxCollider");
}

ObjectDefinition DefineNode(const Model& model, int index, Location where) {
  const ModelNode& node = model.nodes[index];
  ObjectDefinition object;
  object.name = node.name;
  object.tag = node.tag;
  if (!node.layer.empty()) object.layer = Layer::Named(node.layer);
  object.active = !node.inactive;
  object.position = node.position;
  object.rotation = node.rotation;
  object.scale = node.scale;
  // Hiding a node drops its renderer alone; its collider and children are still defined.
  if (node.mesh >= 0 && !node.hidden) {
    const char* renderer = node.skin >= 0 ? "SkinnedMeshRenderer" : "MeshRenderer";
    object.components.push_back(Fields(where).Set("model", model.name).Set("node", index).For(renderer));
  }
  if (node.collider != ModelNode::Collider::None) object.components.push_back(DefineCollider(model, node, where));
  for (const int child : node.children) object.children.push_back(DefineNode(model, child, where));
  return object;
}

/// Whichever thread first waits for the model reads it.
const std::shared_future<Model>& Promised(const std::string& name) {
  // The map has no lock, so Promised must be called by one thread at a time. The reader thread
  // works on copies of the futures and leaves the map alone.
  static std::map<std::string, std::shared_future<Model>> models;
  std::shared_future<Model>& promised = models[name];
  // A new entry holds an empty future, which is not valid, so a name gets its read set up on the
  // first request.
  if (promised.valid()) return promised;
  return promised = std::async(std::launch::deferred, [name, path = DataFiles::FullPath(ModelName(name).Path())] {
           Model model = ImportModel(path);
           model.name = name;
           return model;
         });
}

std::vector<std::shared_future<Model>> preloaded;

}  // namespace

const Model& LoadModel(const std::string& name) {
  // The future keeps a failure as it keeps a model, so later calls for a damaged file throw again
  // without reading it again.
  try {
    return Promised(name).get();
  } catch (const std::runtime_error& error) {
    throw ContentError(error.what());
  }
}

void PreloadModels(const std::vector<std::string>& folders) {
  preloaded.clear();
  for (const std::string& folder : folders) {
    for (const std::string& file : DataFiles::List("assets/models/" + folder, ".glb")) {
      preloaded.push_back(Promised(folder + "/" + file));
    }
  }
  static std::jthread reader;
  // Assigning over a running jthread asks it to stop and joins it, so this may wait for the model
  // it is reading. Its own copy of the list lets the old thread carry on while the shared one is
  // refilled.
  reader = std::jthread([models = preloaded](const std::stop_token& stop) {
    // wait, unlike get, does not rethrow, so a damaged file cannot end the program from this
    // thread; the error stays in the future.
    for (size_t i = 0; i < models.size() && !stop.stop_requested(); ++i) models[i].wait();
    malloc_trim(0);  // no other thread would reuse what parsing has freed
  });
}

size_t PreloadedModelCount() { return preloaded.size(); }

const Model* PreloadedModel(size_t index) try {
  // Without the readiness test, get would block or read the file on this thread. The index must be
  // below PreloadedModelCount().
  return IsReady(preloaded[index]) ? &preloaded[index].get() : nullptr;
} catch (const std::runtime_error&) {
  return nullptr;
}

// Climbs to the parentless node, which stands for `root` whatever its name, then matches one level
// of children at each step back down.
SceneObject* FindModelObject(SceneObject& root, const Model& model, int node) {
  const ModelNode& wanted = model.nodes[node];
  if (wanted.parent < 0) return &root;
  const SceneObject* parent = FindModelObject(root, model, wanted.parent);
  if (!parent) return nullptr;
  // Siblings may share a name, and are then told apart by their order.
  int namesakesBefore = 0;
  // For siblings A, B, A the last has one namesake before it, so the search below passes over the
  // first A.
  for (const int sibling : model.nodes[wanted.parent].children) {
    if (sibling == node) break;
    namesakesBefore += model.nodes[sibling].name == wanted.name;
  }
  for (SceneObject* child : parent->Children()) {
    // The count drops only on a matching name, as && skips the decrement for other children.
    if (child->Name() == wanted.name && namesakesBefore-- == 0) return child;
  }
  // Reached when the children hold fewer namesakes than the order asks for, as after one was
  // removed; the name alone then decides.
  return parent->Find(wanted.name);
}

ObjectDefinition ModelLibrary::Define(const std::string& name) {
  const Model& model = LoadModel(name);
  const Location where{KeepFileName(ModelName(name).Path())};
  ObjectDefinition root = DefineNode(model, model.root, where);
  if (model.room) root.components.push_back(Fields(where).Set("model", name).For("RoomVolume"));
  return root;
}

// Gives three corners per triangle in the mesh's own space, without the node's transform, and
// repeats shared vertices.
std::vector<Vec3> ModelLibrary::Triangles(const std::string& name, int mesh) {
  const Model& model = LoadModel(name);
  if (mesh < 0 || mesh >= std::ssize(model.meshes)) throw ContentError(fmt::format("{} has no mesh {}", name, mesh));
  std::vector<Vec3> corners;
  for (const VertexIndex vertex : model.meshes[mesh].indices)
    corners.push_back(model.meshes[mesh].places[vertex].position);
  return corners;
}

}  // namespace fm
