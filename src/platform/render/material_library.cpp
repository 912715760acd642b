/*
 * Turns what content writes for a material into a shared Material. The codec gives null for null,
 * builds a new material from a map, and looks text up by name in a content file or a model. A
 * definition's `from` goes back through the codec, so definitions can build on one another. Named
 * materials are kept in two maps, so repeated mentions yield the same object, while a map written
 * in place yields a new one each time.
 */
#include "platform/render/material_library.h"

#include "platform/base/data_files.h"
#include "platform/base/launch_state.h"
#include "platform/base/text.h"
#include "platform/content/load_context.h"
#include "platform/render/model_library.h"

namespace fm {
namespace {

// Keyed by the material's address inside its model, so the model must not move while its entry is
// in use.
auto& modelMaterials = LaunchState<std::map<const Material*, MaterialRef>>();
auto& contentMaterials = LaunchState<std::map<std::string, MaterialRef>>();

MaterialRef ReadMaterial(const Node& definition, LoadContext& context) {
  definition.AllowOnly({"from", "replaces", "color", "picture", "textureOffset", "textureScale", "vertexColors",
                        "blend", "doubleSided", "glow", "shiny", "outlineColor", "values"});
  const auto read = [&]<class V>(const char* key, V& value) {
    if (const Node* node = definition.Find(key)) Codec<V>::Read(*node, value, context);
  };
  MaterialRef base;
  read("from", base);
  // Works on a copy, so the base stays as it is, and keys that are absent keep the base's values.
  Material material = base ? *base : Material();
  read("replaces", material.replaces);
  read("color", material.color);
  read("textureOffset", material.textureOffset);
  read("textureScale", material.textureScale);
  read("vertexColors", material.vertexColors);
  read("blend", material.blend);
  read("doubleSided", material.doubleSided);
  read("glow", material.glow);
  read("shiny", material.shiny);
  read("outlineColor", material.outlineColor);
  if (const Node* picture = definition.Find("picture")) {
    material.picture = PictureFile(ReadValue<Picture>(*picture, context), true);
  }
  if (const Node* values = definition.Find("values")) {
    // Adds to the base's named values and replaces those of the same name.
    for (const auto& [name, value] : values->Entries()) material.SetFloat(name.Text(), value.AsFloat());
  }
  return std::make_shared<Material>(std::move(material));
}

MaterialRef FindNamed(const Node& reference, LoadContext& context) {
  const std::vector<std::string_view> parts = Split(reference.Text(), '#');
  if (parts.size() != 2) reference.Fail("a material is written file#Name");
  const std::string file(parts[0]);
  std::vector<std::string> names;
  // A content file wins over a model of the same name.
  if (DataFiles::Exists("content/materials/" + file + ".yaml")) {
    for (const auto& [name, definition] : LoadContent("materials/" + file).Entries()) {
      if (names.emplace_back(name.Text()) != parts[1]) continue;
      // The entry goes in as null before ReadMaterial runs. If A is made from B and B from A, the
      // inner lookup of A finds that null and fails instead of recursing forever. Map iterators
      // survive insertions, so `entry` stays valid while bases are added.
      const auto [entry, isNew] = contentMaterials.try_emplace(reference.Text());
      if (isNew) {
        entry->second = ReadMaterial(definition, context);
        entry->second->name = name.Text();
      }
      if (!entry->second) reference.Fail("the material is made from itself");
      return entry->second;
    }
  } else if (DataFiles::Exists(ModelName(file).Path())) {
    const Model& model = LoadModel(file);
    for (int i = 0; i < std::ssize(model.materials); ++i) {
      if (names.emplace_back(model.materials[i].name) == parts[1]) return SharedMaterial(model, i);
    }
  } else {
    reference.Fail("'" + file + "' is neither a file under content/materials/ nor a model");
  }
  reference.Fail("unknown material '" + reference.Text() + "'" + Suggestion(parts[1], names));
}

}  // namespace

MaterialRef SharedMaterial(const Model& model, int index) {
  MaterialRef& shared = modelMaterials[&model.materials[index]];
  if (!shared) {
    shared = std::make_shared<Material>(model.materials[index]);
    // Lets SetMaterial on another renderer put this material in the slot of the same name.
    shared->replaces = shared->name;
  }
  return shared;
}

std::shared_ptr<const SurfacePicture> PictureFile(const Picture& picture, bool repeats) {
  if (!picture) return nullptr;
  return std::make_shared<const SurfacePicture>(SurfacePicture{DataFiles::FullPath(picture.Path()), {}, repeats});
}

void Codec<MaterialRef>::Read(const Node& node, MaterialRef& value, LoadContext& context) {
  value = node.IsNull() ? nullptr : node.IsMap() ? ReadMaterial(node, context) : FindNamed(node, context);
}

std::string Codec<MaterialRef>::Print(const MaterialRef& value) { return value ? value->name : "none"; }

}  // namespace fm
