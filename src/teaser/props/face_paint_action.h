#pragma once

#include <array>

#include "platform/render/material.h"
#include "teaser/props/instant_props.h"

namespace fm {

/// Paints her for four seconds; then she looks into a mirror.
class FacePaintAction : public InstantProp {
 public:
  FacePaintAction() : InstantProp(Stock::FacePaint, -20) {}

 private:
  void Begin() override;
  void PlayDialogue() { SayFirstOf(propHitOnFaceDialogue); }
  void Apply() { Strike(PropIndex::FacePaint); }
  void DisableObject();
  void DestroyObject() override;
};

/// The brush's clip calls these, one for each coat.
class PaintTexturesOnFace : public Component {
 public:
  static void Describe(Type<PaintTexturesOnFace>& type);

  void EnableFirstFaceTexture() { Paint(0); }
  void EnableSecondFaceTexture() { Paint(1); }
  void EnableThirdFaceTexture() { Paint(2); }

  std::array<MaterialRef, 3> PaintTextures;

 private:
  void Paint(int coat) const;
};

}  // namespace fm
