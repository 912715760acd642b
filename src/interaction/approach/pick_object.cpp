/*
 * Seats a prop on a head that enters its trigger and lets it go when the HUD raises its throw
 * event. The subscription lasts only while the prop is enabled. Physics takes over at the throw,
 * and the prop is destroyed soon after.
 */
#include "core/hud/hud.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"

namespace fm {

/// A prop that settles on a head that touches it, and flies off at the HUD's throw.
class PickObject : public Component {
 public:
  void OnCheck() const override {
    Require(Object().Get<BoxCollider>() && Object().Get<RigidBody>() && Object().Get<SteadyForce>(),
            "PickObject needs a BoxCollider, a RigidBody and a SteadyForce");
  }
  void OnEnabled() override { HUD::ThrowObjectByForce.Add(this, &PickObject::ThrowObject); }
  void OnDisabled() override { HUD::ThrowObjectByForce.RemoveAll(this); }

  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag("Head")) return;
    SceneObject& head = other.Object();
    // The seat is the head's first child, or the head itself if it has none.
    const Vec3 seat = (head.ChildCount() > 0 ? head.Child(0) : head).Position();
    isOnHead_ = true;
    Object().SetParent(&head);
    Object().SetLocalRotation(head.LocalRotation());
    Object().SetPosition(seat);
  }

 private:
  void ThrowObject() {
    // The event reaches each enabled prop, so one that was never seated must ignore it.
    if (!isOnHead_) return;
    Object().SetParent(nullptr);
    Object().Get<BoxCollider>()->SetEnabled(false);
    Object().Get<SteadyForce>()->SetEnabled(true);
    RigidBody& body = *Object().Get<RigidBody>();
    body.isKinematic = false;
    body.useGravity = true;
    Object().Destroy(2);
  }

  bool isOnHead_ = false;
};
REGISTER_COMPONENT(PickObject);

}  // namespace fm
