/*
 * Runs the face paint prop from its sounds to the wiping of her face. The prop works by timers set
 * in Begin, while PaintTexturesOnFace changes the material of the object tagged NormalFace, one
 * coat per named action. Removing the prop goes through DestroyObject, which resets the renderers
 * of the tagged faces.
 */
#include "teaser/props/face_paint_action.h"

#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {
namespace {

constexpr std::string_view kNormalFace = "NormalFace";

MeshRenderer* FaceTagged(std::string_view tag) {
  const SceneObject* face = Scenes().FindByTag(tag);
  return face ? face->Get<MeshRenderer>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(FacePaintAction);
REGISTER_COMPONENT(PaintTexturesOnFace);

void FacePaintAction::Begin() {
  PlayHitSound();
  Schedule(&FacePaintAction::Apply, 4);
  Schedule(&FacePaintAction::PlayDialogue, 2);
  // Hiding is only half of the removal: DisableObject then waits destroyTimeForFaceHit more. With
  // both times at 2, the prop is gone after 4 seconds.
  Schedule(&FacePaintAction::DisableObject, destroyTimeForBodyHit);
}

void FacePaintAction::DisableObject() {
  HideMesh();
  DestroyAfter(destroyTimeForFaceHit);
}

void FacePaintAction::DestroyObject() {
  // Leaves just NormalFace showing, whichever face was enabled before. A tag with no object or no
  // renderer is skipped.
  for (const std::string_view tag : {"NormalFace", "FacePaint1", "FacePaint2", "FacePaint3"}) {
    if (MeshRenderer* face = FaceTagged(tag)) face->SetEnabled(tag == kNormalFace);
  }
  // Comes last because it destroys the object.
  InstantProp::DestroyObject();
}

void PaintTexturesOnFace::Describe(Type<PaintTexturesOnFace>& type) {
  type.Field("PaintTextures", &PaintTexturesOnFace::PaintTextures);
  type.Action("EnableFirstFaceTexture", &PaintTexturesOnFace::EnableFirstFaceTexture);
  type.Action("EnableSecondFaceTexture", &PaintTexturesOnFace::EnableSecondFaceTexture);
  type.Action("EnableThirdFaceTexture", &PaintTexturesOnFace::EnableThirdFaceTexture);
}

// The coat indexes PaintTextures unchecked, so it must be 0, 1 or 2.
void PaintTexturesOnFace::Paint(int coat) const {
  if (MeshRenderer* face = FaceTagged(kNormalFace)) face->SetMaterial(PaintTextures[coat]);
}

}  // namespace fm
