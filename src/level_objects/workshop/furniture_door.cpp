#include "level_objects/workshop/furniture_piece.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

/// Carried about a showroom, it numbers the doors and drawers in its trigger. A digit opens or shuts that one; with the
/// right mouse button held, it counts from ten.
class FurnitureDoor : public Component {
 public:
  static void Describe(Type<FurnitureDoor>& type) { type.Field("keyNumberP", &FurnitureDoor::keyNumberP).Required(); }

  void OnCheck() const override {
    Require(Object().Get<Collider>() && Object().Parent(), "FurnitureDoor needs a trigger, and a parent to carry it");
  }

  void OnStarted() override { Schedule(&FurnitureDoor::Sample, 0, 0.2f); }

  void OnFrame() override {
    for (int digit = 0; digit <= 9; ++digit) {
      const Key key = digit == 0 ? Key::Digit0 : static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1);
      if (Input().WasPressed(key)) Toggle(Input().IsHeld(Key::RightClick) ? digit + 10 : digit);
    }
  }

  /// A label, with a `Text` in it.
  Template keyNumberP;

 private:
  void Toggle(int number) {
    if (number < 1 || number > std::ssize(allDoor_)) {
      if (number >= 10) Log::Write("Out of range");
      return;
    }
    allDoor_[number - 1]->sandAnimOpen();
    allDoor_[number - 1]->sandAnimOn(true);
  }

  // Only on the move, so that the numbers keep still while a drawer slides.
  void Sample() {
    const Vec3 position = Object().Parent()->Position();
    if (Distance(position, std::exchange(parentLastPosition_, position)) <= 0.1f) return;
    std::vector<Ref<FurniturePiece>> pieces;
    bool hasNewPiece = false;
    for (const Collider* other : Object().Get<Collider>()->Overlapping()) {
      auto* piece = other->Object().Get<FurniturePiece>();
      if (!piece || !(other->HasTag("DOOR") || other->HasTag("DRAWER"))) continue;
      pieces.emplace_back(piece);
      hasNewPiece |= std::ranges::count(allDoor_, piece, &Ref<FurniturePiece>::Get) == 0;
    }
    if (hasNewPiece || pieces.empty()) Label(std::move(pieces));
  }

  void Label(std::vector<Ref<FurniturePiece>> pieces) {
    for (SceneObject* label : std::exchange(keyNumbers_, {})) {
      if (label) label->Destroy();
    }
    allDoor_ = std::move(pieces);
    for (const FurniturePiece* piece : allDoor_) {
      const BoxCollider& box = *piece->Object().Get<BoxCollider>();
      SceneObject& label = Scenes().Spawn(keyNumberP, {.parent = &piece->Object()});
      label.SetLocalPosition(box.center + kRight * box.HalfSize().x);
      keyNumbers_.emplace_back(&label);
      if (auto* text = label.GetInChildren<Text>()) text->text = std::to_string(keyNumbers_.size());
    }
  }

  std::vector<Ref<FurniturePiece>> allDoor_;
  std::vector<Ref<SceneObject>> keyNumbers_;
  Vec3 parentLastPosition_{0};
};
REGISTER_COMPONENT(FurnitureDoor);

}  // namespace fm
