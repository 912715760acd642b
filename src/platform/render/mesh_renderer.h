#pragma once

#include <span>
#include <vector>

#include "platform/content/asset_name.h"
#include "platform/render/material.h"
#include "platform/render/model/extent.h"
#include "platform/scene/component.h"

namespace fm {

struct Mesh;
struct Model;
struct ModelNode;

/// Draws one mesh of a model at its object, for as long as it is enabled. `model:` in content puts one on every node
/// that has a mesh. The other components on the object hear `OnViewChanged`.
class MeshRenderer : public Component {
 public:
  static void Describe(Type<MeshRenderer>& type);

  int MaterialCount() const;
  /// Shared with every renderer that uses it.
  MaterialRef GetMaterial(int slot = 0) const;
  /// Takes the place of the material that it `replaces`, or else of the first. Null brings the model's own back.
  void SetMaterial(MaterialRef material);
  void SetMaterial(int slot, MaterialRef material);
  /// Swaps a shared material for a copy, whose changes show on this renderer alone.
  Material& OwnMaterial(int slot = 0);

  /// -1 when the mesh has no such morph.
  int FindMorph(std::string_view name) const;
  /// Weights run from 0 to 1.
  float MorphWeight(int morph) const;
  void SetMorphWeight(int morph, float weight);
  /// The morph shows at least this much, whatever an animator sets: for blinking and talking.
  void SetMorphFloor(int morph, float weight);

  /// In the world, around the present pose.
  virtual Extent WorldExtent() const;
  /// Whether it was within a camera's view at the end of the last frame, walls or no walls. Known only for a renderer
  /// that shares its object with another component.
  bool IsInView() const { return inView_; }

  void OnCheck() const override;
  void OnEnabled() override;
  void OnDisabled() override;

  ModelName model;
  int node = -1;  // the model's first with a mesh unless given
  /// Multiplies the colours of this renderer alone. An alpha below 1 lets the background through.
  Color tint;

 protected:
  /// What the fields name, looked up on first use.
  struct Source {
    const Model* model = nullptr;  // null for a built-in shape, as `node` is
    const ModelNode* node = nullptr;
    const Mesh* mesh = nullptr;
    std::vector<MaterialRef> materials;  // for each submesh
  };

  const Source& GetSource() const;
  virtual Source FindSource() const;
  /// From the mesh's space to the world for each bone; none without a skin.
  virtual std::span<const Mat4> BoneMatrices() const { return {}; }

 private:
  friend class Stage;
  friend class SurfaceGatherer;

  struct MorphState {
    float weight = 0;
    float floor = 0;
  };

  const MaterialRef& MaterialAt(size_t slot) const;
  size_t SlotFor(const Material& material) const;
  void SetInView(bool inView);

  MaterialRef material_;
  std::vector<MaterialRef> materials_;  // by slot; null keeps the model's
  mutable Source source_;
  mutable std::vector<MorphState> morphs_;
  bool inView_ = false;
};

/// A mesh that bends with the model's bones.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  void OnCreated() override { FindBones(); }
  Extent WorldExtent() const override;

 protected:
  std::span<const Mat4> BoneMatrices() const override;

 private:
  void FindBones() const;

  mutable std::vector<Ref<SceneObject>> bones_;
  mutable std::vector<Mat4> matrices_;
};

}  // namespace fm
