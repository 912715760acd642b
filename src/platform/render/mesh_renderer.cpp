/*
 * Ties a component to one mesh of a model and works out the materials, morph weights, bounds and
 * bone matrices for drawing it. GetSource looks the mesh up on first use and fills the morph
 * states along with it, so methods that touch `morphs_` call it first. The Stage holds a pointer
 * to the renderer while it is enabled. The skinned kind finds its bones once, then computes their
 * matrices afresh on each request.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/content/type.h"
#include "platform/render/material_library.h"
#include "platform/render/model_library.h"
#include "platform/render/stage.h"
#include "platform/scene/guard.h"

namespace fm {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("model", &MeshRenderer::model);
  type.Field("node", &MeshRenderer::node);
  type.Field("tint", &MeshRenderer::tint);
  type.Field("material", &MeshRenderer::material_);
  type.Field("materials", &MeshRenderer::materials_);
}

void MeshRenderer::OnCheck() const {
  // Counting the materials also looks up the source, so a missing model or a node without a mesh
  // is reported here too.
  Require(std::ssize(materials_) <= MaterialCount(), "it has more materials than its mesh has parts");
}

void MeshRenderer::OnEnabled() { Use<Stage>().renderers.push_back(this); }

void MeshRenderer::OnDisabled() {
  std::erase(Use<Stage>().renderers, this);
  // Tells the object's components that the renderer has left the view.
  SetInView(false);
}

MeshRenderer::Source MeshRenderer::FindSource() const {
  Require(static_cast<bool>(model), "it needs a model");
  const Model& file = LoadModel(model.name);
  const auto hasMesh = [](const ModelNode& candidate) { return candidate.mesh >= 0; };
  // If no node has a mesh, the index equals the number of nodes, which the next check refuses.
  const ptrdiff_t index = node >= 0 ? node : std::ranges::find_if(file.nodes, hasMesh) - file.nodes.begin();
  Require(index < std::ssize(file.nodes) && hasMesh(file.nodes[index]), "its node has no mesh");

  Source source{&file, &file.nodes[index], &file.meshes[file.nodes[index].mesh], {}};
  for (const Submesh& submesh : source.mesh->submeshes)
    source.materials.push_back(SharedMaterial(file, submesh.material));
  return source;
}

const MeshRenderer::Source& MeshRenderer::GetSource() const {
  // The mesh pointer marks the lookup as done; from then on, changes to `model` or `node` are not
  // picked up here.
  if (!source_.mesh) {
    source_ = FindSource();
    for (const Morph& morph : source_.mesh->morphs) morphs_.push_back({morph.restWeight, 0});
  }
  return source_;
}

int MeshRenderer::MaterialCount() const { return static_cast<int>(GetSource().materials.size()); }

size_t MeshRenderer::SlotFor(const Material& material) const {
  const std::vector<MaterialRef>& own = GetSource().materials;
  const auto found = std::ranges::find(own, material.replaces, &Material::name);
  return found == own.end() ? 0 : found - own.begin();
}

const MaterialRef& MeshRenderer::MaterialAt(size_t slot) const {
  // `material_` comes first, then the slot's own entry, then the model's. For parts Skin, Cloth
  // and Hair, a `material_` that replaces Cloth shows in slot 1 whatever `materials_[1]` holds.
  if (material_ && SlotFor(*material_) == slot) return material_;
  return slot < materials_.size() && materials_[slot] ? materials_[slot] : GetSource().materials.at(slot);
}

MaterialRef MeshRenderer::GetMaterial(int slot) const { return MaterialAt(slot); }

void MeshRenderer::SetMaterial(MaterialRef material) { material_ = std::move(material); }

void MeshRenderer::SetMaterial(int slot, MaterialRef material) {
  // Left in place, `material_` would hide the new one, as MaterialAt prefers it.
  if (material_ && SlotFor(*material_) == static_cast<size_t>(slot)) material_ = nullptr;
  materials_.resize(MaterialCount());
  materials_.at(slot) = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int slot) {
  // The model's own material is held by the library too, so the first call copies it. Later calls
  // return that copy, unless someone else has kept a reference to it, which leads to another copy.
  if (MaterialAt(slot).use_count() > 1) SetMaterial(slot, std::make_shared<Material>(*MaterialAt(slot)));
  return *MaterialAt(slot);
}

int MeshRenderer::FindMorph(std::string_view name) const {
  const std::vector<Morph>& morphs = GetSource().mesh->morphs;
  const auto found = std::ranges::find(morphs, name, &Morph::name);
  return found == morphs.end() ? -1 : static_cast<int>(found - morphs.begin());
}

float MeshRenderer::MorphWeight(int morph) const {
  GetSource();
  const MorphState& state = morphs_.at(morph);
  // A floor of 0 means none, so a weight of -0.2 passes unchanged; with a floor of 0.6, a weight
  // of 0.3 reads as 0.6.
  return state.floor > 0 ? std::max(state.weight, state.floor) : state.weight;
}

void MeshRenderer::SetMorphWeight(int morph, float weight) {
  GetSource();
  morphs_.at(morph).weight = weight;
}

void MeshRenderer::SetMorphFloor(int morph, float weight) {
  GetSource();
  morphs_.at(morph).floor = weight;
}

Extent MeshRenderer::WorldExtent() const { return GetSource().mesh->extent.Transformed(Object().WorldMatrix()); }

void MeshRenderer::SetInView(bool inView) {
  if (std::exchange(inView_, inView) == inView) return;
  // Goes by index and asks for the size each time, since a listener may add or remove components.
  for (size_t i = 0; i < Object().Components().size(); ++i) {
    Component* listener = Object().Components()[i];
    Guarded(listener, [&] { listener->OnViewChanged(inView); });
  }
}

void SkinnedMeshRenderer::FindBones() const {
  const Source& source = GetSource();
  if (!bones_.empty() || source.node->skin < 0) return;
  SceneObject* root = &Object();
  // Climbs one object for each model node above the mesh's, to reach the object of the topmost
  // one, from which the bones are searched. It stops early if the objects run out.
  for (int above = source.node->parent; above >= 0 && root->Parent(); above = source.model->nodes[above].parent) {
    root = root->Parent();
  }
  for (const int bone : source.model->skins[source.node->skin].bones) {
    // Keeps the skin's order, as `reaches` and `inverseBinds` share its index; a bone without an
    // object must stay as an empty entry.
    bones_.emplace_back(FindModelObject(*root, *source.model, bone));
  }
  matrices_.resize(bones_.size());
}

Extent SkinnedMeshRenderer::WorldExtent() const {
  constexpr float kMorphReach = 0.05f;  // metres
  FindBones();
  Extent extent;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Extent& reach = GetSource().model->skins[GetSource().node->skin].reaches[i];
    if (bones_[i] && !reach.IsEmpty()) extent.Add(reach.Transformed(bones_[i]->WorldMatrix()));
  }
  // Morph weights play no part in the sum, hence the margin. Without a usable bone the mesh's own
  // extent serves.
  return extent.IsEmpty() ? MeshRenderer::WorldExtent() : extent.Grown(kMorphReach);
}

std::span<const Mat4> SkinnedMeshRenderer::BoneMatrices() const {
  FindBones();
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Mat4& inverseBind = GetSource().model->skins[GetSource().node->skin].inverseBinds[i];
    // The inverse bind takes a vertex from the mesh's space to the bone's, and the bone's matrix
    // takes it on to the world. Vertices of a lost bone follow the object instead.
    matrices_[i] = bones_[i] ? bones_[i]->WorldMatrix() * inverseBind : Object().WorldMatrix();
  }
  // The span shows `matrices_` itself, which the next call overwrites.
  return matrices_;
}

}  // namespace fm
