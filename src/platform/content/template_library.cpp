/*
 * Turns content files into object definitions and caches them by name. An object is defined in
 * layers: the template that it names with 'from' is expanded first, then its model is merged in,
 * then its own keys, and its 'parts' last. Define, Expand and Apply call one another for templates
 * within templates and for children, and depth_ bounds that recursion. Scene files are indexed on
 * first use by the name written inside them, not by their path.
 */
#include "platform/content/template_library.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <span>

#include "platform/base/data_files.h"
#include "platform/base/text.h"
#include "platform/content/codec.h"
#include "platform/content/model_source.h"
#include "platform/content/template_parameters.h"

namespace fm {
namespace {

// How many expansions may be nested; a chain of different templates that long is refused too.
constexpr int kDeepestTemplate = 32;

const std::vector<std::string> kObjectKeys = {"name",     "from",     "with",  "model", "tag", "layer",    "active",
                                              "position", "rotation", "scale", "at",    "in",  "children", "parts"};

/// As `LoadContent` takes it.
const std::string& TemplatePath(const Node& name) {
  // Found paths are kept for the whole run, and a map does not move its entries, so the returned
  // references stay good. A name that fails is not kept and is searched for again.
  static std::map<std::string, std::string> paths;
  if (const auto known = paths.find(name.Text()); known != paths.end()) return known->second;
  // The templates folder wins: 'door' means content/templates/door.yaml if that exists, and
  // content/door.yaml otherwise.
  for (const std::string& path : {"templates/" + name.Text(), name.Text()}) {
    if (DataFiles::Exists("content/" + path + ".yaml")) return paths[name.Text()] = path;
  }
  std::vector<std::string> names = DataFiles::List("content", ".yaml");
  // Suggestions are worded as content would write them, so templates/props/lamp is offered as
  // props/lamp.
  for (std::string& known : names) {
    if (known.starts_with("templates/")) known.erase(0, known.find('/') + 1);
  }
  name.Fail("no template '" + name.Text() + "'" + Suggestion(name.Text(), names));
}

struct SceneIndex {
  std::map<std::string, Node> files;
  /// Why a file could not be read. That must not keep the other scenes from loading.
  std::exception_ptr damage;
};

const SceneIndex& SceneFiles() {
  static const SceneIndex index = [] {
    SceneIndex found;
    for (const std::string& path : DataFiles::List("content/scenes", ".yaml")) {
      try {
        const Node& file = LoadContent("scenes/" + path);
        file.AllowOnly({"scene", "objects"});
        const Node& name = file.Need("scene");
        // The first file listed under a name keeps it. The failure of a second one is caught below
        // and becomes the damage.
        if (!found.files.emplace(name.Text(), file).second) name.Fail("this name is taken");
      } catch (const ContentError&) {
        // A later failure replaces an earlier one, so one error is reported at a time.
        found.damage = std::current_exception();
      }
    }
    return found;
  }();
  return index;
}

// Merges one component entry into the definition. The text 'remove' erases it, a new key is
// appended, and a known key has the given fields laid over its old ones, while a null leaves it as
// it was. Keys are compared whole, so Door and Door#2 are two components.
void ApplyComponent(const std::string& key, const Node& fields, ObjectDefinition& definition) {
  const auto old = std::ranges::find(definition.components, key, &ComponentDefinition::key);
  const bool known = old != definition.components.end();
  if (fields.IsScalar() && fields.Text() == "remove") {
    if (!known) fields.Fail("there is no " + key + " to remove");
    definition.components.erase(old);
  } else if (!known) {
    definition.components.push_back({key, fields});
  } else if (!fields.IsNull()) {
    old->fields = old->fields.OverriddenBy(fields);
  }
}

Vec3 ReadPosition(const Node& node, LoadContext& context) {
  if (!node.IsList()) node.Fail("expected [x, y, z]; an anchor is named with 'at'");
  // A pair leaves depth at zero: [3, 4] becomes (3, 4, 0).
  return node.Items().size() == 2 ? Vec3(ReadValue<Vec2>(node, context), 0) : ReadValue<Vec3>(node, context);
}

Vec3 ReadScale(const Node& node, LoadContext& context) {
  if (!node.IsList()) return Vec3(node.AsFloat());
  // A pair leaves depth unscaled, as a zero there would flatten the object: [2, 3] becomes (2, 3,
  // 1).
  return node.Items().size() == 2 ? Vec3(ReadValue<Vec2>(node, context), 1) : ReadValue<Vec3>(node, context);
}

/// One number is a turn about the vertical.
Quat ReadRotation(const Node& node, LoadContext& context) {
  return FromEuler(node.IsScalar() ? Vec3(0, node.AsFloat(), 0) : ReadValue<Vec3>(node, context));
}

void CollectNames(const ObjectDefinition& definition, std::vector<std::string>& names) {
  for (const ObjectDefinition& child : definition.children) {
    names.push_back(child.name);
    CollectNames(child, names);
  }
}

/// Cameras pick by the layer of each mesh, so a model's nodes take that of their object, unless they have their own.
void SpreadLayer(std::span<ObjectDefinition> nodes, Layer layer) {
  for (ObjectDefinition& node : nodes) {
    if (node.layer == Layer{}) node.layer = layer;
    // What is handed down is the object's layer, even below a node that has its own.
    SpreadLayer(node.children, layer);
  }
}

}  // namespace

// Searches breadth first below this object, so the nearest match wins and a path may skip levels.
// For 'arm/hand' it looks for a hand at any depth under the first arm, and if there is none it
// goes on to the next arm. The result points into a children vector, so adding siblings to it can
// leave the pointer dangling.
ObjectDefinition* ObjectDefinition::Find(std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<ObjectDefinition*> queue = {this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (ObjectDefinition& child : queue[next]->children) {
      queue.push_back(&child);
      if (child.name != path.substr(0, slash)) continue;
      if (slash == std::string_view::npos) return &child;
      if (ObjectDefinition* found = child.Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

const ObjectDefinition& TemplateLibrary::Get(const std::string& name) {
  if (const auto known = templates_.find(name); known != templates_.end()) return known->second;
  // Without arguments the template's parameters take their defaults. Nothing is stored if
  // expanding throws, so the next call tries again.
  return templates_.emplace(name, Expand(Node::Scalar(name, {"content"}), nullptr)).first->second;
}

std::vector<std::string> TemplateLibrary::SceneNames() {
  // Listing the names fails if any scene file is damaged, while Scene can still load the others.
  if (SceneFiles().damage) std::rethrow_exception(SceneFiles().damage);
  std::vector<std::string> names;
  for (const auto& [name, file] : SceneFiles().files) names.push_back(name);
  return names;
}

const std::vector<ObjectDefinition>& TemplateLibrary::Scene(const std::string& name) {
  if (const auto known = scenes_.find(name); known != scenes_.end()) return known->second;
  const auto file = SceneFiles().files.find(name);
  if (file == SceneFiles().files.end()) {
    // SceneNames runs before this throw and raises the damage of an unreadable file first. A scene
    // missing because its file is broken is therefore reported by the real cause.
    throw ContentError({"content/scenes"}, "no scene '" + name + "'" + Suggestion(name, SceneNames()));
  }
  // The roots are complete before they are stored, so a faulty object leaves no half-built scene
  // in the cache.
  std::vector<ObjectDefinition> roots;
  for (const Node& object : file->second.Need("objects").Items()) roots.push_back(Define(object));
  return scenes_.emplace(name, std::move(roots)).first->second;
}

const std::string& TemplateLibrary::Mention(const Node& name) {
  // Called for its failure on an unknown name; the path itself is not needed here.
  TemplatePath(name);
  if (std::ranges::find(mentioned_, name.Text()) == mentioned_.end()) mentioned_.push_back(name.Text());
  return name.Text();
}

ObjectDefinition TemplateLibrary::Expand(const Node& name, const Node* arguments) {
  if (depth_ >= kDeepestTemplate) name.Fail("template '" + name.Text() + "' contains itself");
  ++depth_;
  // Lowers the depth again on every way out, exceptions included. Otherwise each faulty template
  // would use up part of the limit for those loaded after it.
  const std::unique_ptr<int, void (*)(int*)> leave(&depth_, [](int* depth) { --*depth; });
  return Define(WithArguments(LoadContent(TemplatePath(name)), arguments));
}

ObjectDefinition TemplateLibrary::Define(const Node& object) {
  ObjectDefinition definition;
  if (const Node* from = object.Find("from")) {
    // The template comes first so that the object's own keys can override it.
    definition = Expand(*from, object.Find("with"));
  } else if (const Node* arguments = object.Find("with")) {
    arguments->Fail("'with' needs a template, named by 'from'");
  }
  Apply(object, definition);
  return definition;
}

// Lays an object's keys over a definition that may already hold a template's content. Keys that
// are absent leave it alone, and children are added to those already there.
void TemplateLibrary::Apply(const Node& object, ObjectDefinition& definition) {
  LoadContext context;
  // The model goes in before the keys are read, so that components written in the object override
  // those of the model.
  if (const Node* model = object.Find("model")) {
    // Marks where the model's nodes begin, so that children from a template do not take the layer.
    const size_t firstNode = definition.children.size();
    ApplyModel(*model, definition);
    if (const Node* layer = object.Find("layer"); layer && !layer->IsNull()) {
      SpreadLayer(std::span(definition.children).subspan(firstNode), ReadValue<Layer>(*layer, context));
    }
  }
  for (const auto& [keyNode, value] : object.Entries()) {
    const std::string& key = keyNode.Text();
    // A capital marks a component even when no such class is registered, so a misspelt one fails
    // below with component names as suggestions, not object keys.
    if (std::isupper(static_cast<unsigned char>(key[0])) || ComponentTypes::Find(key)) {
      // Checks the class by the part before '#', so Door#2 is looked up as Door. The full key is
      // what gets stored.
      ComponentTypes::Need(std::string_view(key).substr(0, key.find('#')), keyNode);
      ApplyComponent(key, value, definition);
      continue;
    }
    if (std::ranges::find(kObjectKeys, key) == kObjectKeys.end()) {
      keyNode.Fail("unknown key '" + key + "'" + Suggestion(key, kObjectKeys));
    }
    // These two are taken before the null check, so an explicit null replaces what a template
    // gave.
    if (key == "at") definition.at = value;
    if (key == "in") definition.in = value;
    if (value.IsNull()) continue;  // a parameter that was not given
    if (key == "name") definition.name = value.Text();
    if (key == "tag") definition.tag = value.Text();
    if (key == "layer") definition.layer = ReadValue<Layer>(value, context);
    if (key == "active") definition.active = value.AsBool();
    if (key == "position") definition.position = ReadPosition(value, context);
    if (key == "rotation") definition.rotation = ReadRotation(value, context);
    if (key == "scale") definition.scale = ReadScale(value, context);
    if (key == "children") {
      for (const Node& child : value.Items()) definition.children.push_back(Define(child));
    }
  }
  // Parts come last because their paths may lead to nodes from the template, the model or the
  // children added above.
  if (const Node* parts = object.Find("parts")) ApplyParts(*parts, definition);
}

void TemplateLibrary::ApplyModel(const Node& model, ObjectDefinition& definition) {
  const std::string name = ReadAssetName(model, ModelKind::kFolder, ModelKind::kEnding);
  if (name.empty()) return;
  ObjectDefinition root = Use<ModelSource>().Define(name);
  // Name, tag and layer fill gaps only, so what a template has set stays. The pose of the model's
  // root is not taken over.
  if (definition.name.empty()) definition.name = root.name;
  if (definition.tag.empty()) definition.tag = root.tag;
  if (definition.layer == Layer{}) definition.layer = root.layer;
  for (const ComponentDefinition& component : root.components) {
    ApplyComponent(component.key, component.fields, definition);
  }
  std::ranges::move(root.children, std::back_inserter(definition.children));
}

void TemplateLibrary::ApplyParts(const Node& parts, ObjectDefinition& definition) {
  for (const auto& [path, overrides] : parts.Entries()) {
    // Looked up afresh for each entry, since an earlier one may have added children and so moved
    // the definitions in memory.
    ObjectDefinition* part = definition.Find(path.Text());
    if (!part) {
      std::vector<std::string> names;
      CollectNames(definition, names);
      path.Fail("no part '" + path.Text() + "'" + Suggestion(path.Text(), names));
    }
    // A template laid over a part dresses it: the part keeps its name, its pose and what it holds.
    if (const Node* from = overrides.Find("from")) {
      ObjectDefinition dress = Expand(*from, overrides.Find("with"));
      if (!dress.tag.empty()) part->tag = dress.tag;
      if (dress.layer != Layer{}) part->layer = dress.layer;
      for (const ComponentDefinition& component : dress.components) {
        ApplyComponent(component.key, component.fields, *part);
      }
      std::ranges::move(dress.children, std::back_inserter(part->children));
    }
    // The part's own keys follow the template and win over it. Apply accepts 'from' and 'with'
    // here but does nothing with them.
    Apply(overrides, *part);
  }
}

}  // namespace fm
