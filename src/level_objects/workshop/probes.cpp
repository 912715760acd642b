/*
 * Probes for looking into a running scene, mostly by writing to the log. The largest, rendert,
 * sorts the scene's meshes into still and moving ones when its flag is set. The others answer an
 * event: a collision, a trigger, a touch or an action. ObjectInteraction keeps its count in
 * Constant, so its instances add to one shared number.
 */
#include "core/state/constant.h"
#include "platform/animation/animator.h"
#include "platform/input/touchable.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

// Wraps a vector in a described type, so that rendert can offer lists of lists as fields.
struct NestList {
  static void Describe(Type<NestList>& type) { type.Field("objs", &NestList::objs); }

  std::vector<Ref<SceneObject>> objs;
};

/// When `exect` is set, it counts the meshes that stand still and those that an animator or a body moves.
class rendert : public Component {
 public:
  static void Describe(Type<rendert>& type) {
    type.Field("exect", &rendert::exect);
    type.Field("S", &rendert::S);
    type.Field("NS", &rendert::NS);
    type.Field("staticCount", &rendert::staticCount);
    type.Field("nonStaticCount", &rendert::nonStaticCount);
  }

  void OnFrame() override {
    // Reading the flag also clears it, so one setting gives one count.
    if (!std::exchange(exect, false)) return;
    // Each list starts with one empty group, because the loop calls back() on it before adding
    // anything.
    S = NS = {NestList()};
    staticCount = nonStaticCount = 0;
    for (const MeshRenderer* renderer : Scenes().FindAll<MeshRenderer>(Search::All)) {
      SceneObject& object = renderer->Object();
      // A mesh counts as still only if GetInParent finds neither an Animator nor a RigidBody for
      // it.
      const bool isStatic = !object.GetInParent<Animator>() && !object.GetInParent<RigidBody>();
      std::vector<NestList>& groups = isStatic ? S : NS;
      // A full group is followed by a new one: 450 still meshes make groups of 200, 200 and 50.
      if (groups.back().objs.size() == kGroupSize) groups.emplace_back();
      groups.back().objs.emplace_back(&object);
      ++(isStatic ? staticCount : nonStaticCount);
    }
    for (const int count : {staticCount, nonStaticCount}) Log::Error(std::to_string(count));
  }

  bool exect = false;
  std::vector<NestList> S, NS;
  int staticCount = 0, nonStaticCount = 0;

 private:
  static constexpr size_t kGroupSize = 200;
};
REGISTER_COMPONENT(rendert);

/// Logs what it bumps into.
class ColliderCheck : public Component {
 public:
  void OnCollision(const Collision& collision) override { Log::Write(collision.other.Object().Name()); }
};
REGISTER_COMPONENT(ColliderCheck);

/// Counts the player's visits.
class ObjectInteraction : public Component {
 public:
  void OnTriggerEntered(Collider& other) override {
    // Raised before it is logged, so the number includes this visit.
    if (other.HasTag(Constant::TAG::PLAYER)) Log::Write(fmt::format("Count {}", ++Constant::objectsCounter));
  }
};
REGISTER_COMPONENT(ObjectInteraction);

/// Logs each touch.
class MagicObjectScript : public Component {
 public:
  void OnStarted() override {
    // The Touchable is added here, so the object need not carry one in the scene.
    Object().Add<Touchable>().onTouched.Add(this, [] { Log::Write("The magic object was touched"); });
  }
};
REGISTER_COMPONENT(MagicObjectScript);

/// Switches a second camera on and off.
class EnvironmentTest : public Component {
 public:
  static void Describe(Type<EnvironmentTest>& type) {
    type.Field("secondaryCam", &EnvironmentTest::secondaryCam).Required();
    type.Action("EnableDisableCam", &EnvironmentTest::EnableDisableCam);
  }
  // Flips the object's own switch, so the result depends on its state now and not on how often
  // this was called.
  void EnableDisableCam() { secondaryCam->SetActive(!secondaryCam->IsActiveSelf()); }

  Ref<SceneObject> secondaryCam;
};
REGISTER_COMPONENT(EnvironmentTest);

/// Leaves a trial scene for the game.
class OffersPanel : public Component {
 public:
  static void Describe(Type<OffersPanel>& type) { type.Action("LoadLevel", &OffersPanel::LoadLevel); }
  void LoadLevel() { Scenes().Load(Constant::SCENE::LOADING); }
};
REGISTER_COMPONENT(OffersPanel);

}  // namespace fm
