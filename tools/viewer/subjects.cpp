/*
 * Turns the words of the command line into objects in the scene, and finds and measures what
 * stands there. Expand makes names of a word, and Build makes an object of a name, stripping its
 * definition before it is spawned, so the components left out are never created from it. FindPlace
 * sees only objects that exist by the time it is called.
 */
#include "viewer/subjects.h"

#include <set>

#include "platform/base/data_files.h"
#include "platform/base/text.h"
#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_manager.h"

namespace fm::viewer {
namespace {

void KeepOnlyWhatShows(ObjectDefinition& object) {
  static const std::set<std::string> kShown = {"MeshRenderer",   "SkinnedMeshRenderer", "ShapeRenderer",
                                               "ParticleEffect", "RoomVolume",          "LampLight",
                                               "PointLight",     "BlobShadow",          "Animator"};
  std::erase_if(object.components, [](const ComponentDefinition& component) {
    // Compares only what stands before a '#', so "MeshRenderer#2" counts as "MeshRenderer". A key
    // without one is compared whole.
    return !kShown.contains(component.key.substr(0, component.key.find('#')));
  });
  for (ComponentDefinition& component : object.components) {
    if (component.key != "Animator") continue;
    component.fields = component.fields.OverriddenBy(ParseContent("needsReceivers: false", "viewer"));
  }
  for (ObjectDefinition& child : object.children) KeepOnlyWhatShows(child);
}

}  // namespace

std::vector<std::string> Expand(const std::string& word) {
  std::vector<std::string> names = DataFiles::List("assets/models", ".glb");
  // The slash keeps "house" from also taking in "houseboat/door".
  std::erase_if(names, [&](const std::string& name) { return !name.starts_with(word + "/"); });
  // A word that is no folder is passed on as it is; whether it names anything shows only in Build.
  return names.empty() ? std::vector{word} : names;
}

SceneObject& Build(const std::string& name) {
  constexpr std::string_view kTemplates = "templates/";
  // A model goes before a template of the same name. Writing "templates/cat" reaches the template
  // cat, as the prefix is cut off below.
  const bool isModel = DataFiles::Exists(ModelName(name).Path());
  const std::string source =
      isModel ? "model: " + name : "from: " + name.substr(name.starts_with(kTemplates) ? kTemplates.size() : 0);
  ObjectDefinition definition = Use<TemplateLibrary>().Define(ParseContent(source, "the command line"));
  KeepOnlyWhatShows(definition);
  // Overrides a definition that starts switched off, which would otherwise leave nothing to see.
  definition.active = true;
  return ObjectBuilder::Spawn(definition);
}

Pose FindPlace(const std::string& text) {
  // Anything but three parts is taken as an object's name.
  if (const std::vector<std::string_view> numbers = Split(text, ','); numbers.size() == 3) {
    Pose pose;
    for (int axis = 0; axis < 3; ++axis) pose.position[axis] = Node::Scalar(std::string(numbers[axis])).AsFloat();
    return pose;
  }
  const SceneObject* object = Scenes().FindByName(text, Search::All);
  if (!object) throw ContentError("there is no object '" + text + "'");
  return object->GetPose();
}

Extent VisibleExtent(const SceneObject& object) {
  Extent extent;
  for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) extent.Add(renderer->WorldExtent());
  // An object without meshes, such as a lamp or a particle effect, gets a small box around its
  // position. An extent of no size would give Studio::Frame a distance of 0.
  return extent.IsEmpty() ? Extent{object.Position(), object.Position()}.Grown(0.5f) : extent;
}

}  // namespace fm::viewer
