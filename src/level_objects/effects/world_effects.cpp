/*
 * Animates and switches objects in the world through small components that do not call one
 * another. FloatingEffect and ChangeOutlineScript follow the clock frame by frame, and
 * FootprintsBlinking carries one highlight from step to step in a routine. FootprintsDisable
 * watches an object and, when it goes, activates the next trail and switches its own object off,
 * so trails can be chained.
 */
#include "level_objects/effects/world_effects.h"

#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

REGISTER_COMPONENT(FloatingEffect);
REGISTER_COMPONENT(ChangeOutlineScript);
REGISTER_COMPONENT(FootprintsBlinking);
REGISTER_COMPONENT(FootprintsDisable);
REGISTER_COMPONENT(MeshVisibilityEvents);

void FloatingEffect::Describe(Type<FloatingEffect>& type) {
  type.Field("speed", &FloatingEffect::speed).AtLeast(0.01f);
  type.Field("height", &FloatingEffect::height);
}

void FloatingEffect::OnFrame() {
  // The sine summed exactly over the frame, so that the swing is the same at any frame rate and never drifts.
  const double now = Clock().ExactTime();
  // The integral of 60 * height * sin(speed * t) over the frame. With a speed of 3 and a height of
  // 0.01 the factor is 0.2, so the swing from lowest to highest is 0.4 metres. The least speed set
  // in Describe keeps the division from zero.
  const double rise = 60.0 * height / speed * (std::cos(speed * (now - Clock().Delta())) - std::cos(speed * now));
  // Added to the current position, so a move made by other code is kept.
  if (rise != 0) Object().SetPosition(Object().Position() + kUp * static_cast<float>(rise));
}

void ChangeOutlineScript::Describe(Type<ChangeOutlineScript>& type) {
  type.Field("shouldAnimate", &ChangeOutlineScript::shouldAnimate);
  type.Field("magnitude", &ChangeOutlineScript::magnitude);
  type.Field("speed", &ChangeOutlineScript::speed);
  type.Field("limit", &ChangeOutlineScript::limit).AtLeast(0.01f);
}

void ChangeOutlineScript::OnFrame() {
  if (!shouldAnimate) return;
  magnitude += Clock().Delta() * speed;
  // The magnitude keeps running and PingPong folds it back: with a limit of 0.1, a magnitude of
  // 0.13 gives a width of 0.07.
  Ref(Object().Get<MeshRenderer>())->OwnMaterial().SetFloat("_Outline", PingPong(magnitude, limit));
}

void FootprintsBlinking::Describe(Type<FootprintsBlinking>& type) {
  type.Field("footprints", &FootprintsBlinking::footprints);
  type.Field("highlightedFootstep", &FootprintsBlinking::highlightedFootstep).Required();
}

void FootprintsBlinking::OnCheck() const {
  // Highlight takes children 0 and 1 of each step without checking, so it relies on this.
  const auto hasTwoPrints = [](const SceneObject* step) { return step && step->ChildCount() >= 2; };
  Require(hasTwoPrints(highlightedFootstep) && std::ranges::all_of(footprints, hasTwoPrints),
          "the highlight and every step need two prints as children");
}

void FootprintsBlinking::OnEnabled() {
  StopRoutines();
  // With no steps, Highlight would index an empty list and divide by zero in its modulo.
  if (!footprints.empty()) Start(Highlight());
}

Routine FootprintsBlinking::Highlight() {
  for (size_t step = 0;; step = (step + 1) % footprints.size()) {
    co_await Seconds(0.2f);
    for (const int foot : {0, 1}) {
      const Pose print = footprints[step]->Child(foot).GetPose();
      highlightedFootstep->Child(foot).SetPose({print.position + kUp * 0.05f, print.rotation});
    }
  }
}

void FootprintsDisable::Describe(Type<FootprintsDisable>& type) {
  type.Field("relatedObject", &FootprintsDisable::relatedObject).Required();
  type.Field("nextFootprints", &FootprintsDisable::nextFootprints);
}

void FootprintsDisable::OnFrame() {
  // Destroyed and switched off both count as gone. Only the object's own switch is read, so one
  // under an inactive parent still counts as there.
  if (relatedObject && relatedObject->IsActiveSelf()) return;
  if (nextFootprints) nextFootprints->SetActive(true);
  Object().SetActive(false);
}

void MeshVisibilityEvents::Describe(Type<MeshVisibilityEvents>& type) {
  type.Field("onBecameVisibleEvent", &MeshVisibilityEvents::onBecameVisibleEvent);
  type.Field("onBecameInvisibleEvent", &MeshVisibilityEvents::onBecameInvisibleEvent);
}

}  // namespace fm
