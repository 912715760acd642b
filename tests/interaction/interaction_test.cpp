/*
 * Drives the loaded game scene for the interaction tests: it builds objects from YAML text, picks
 * items up, moves things in front of the player's camera and taps the interact button. The helpers
 * that change the scene also run the clock, so the game has reacted by the time they return and a
 * test can check at once.
 */
#include "interaction_test.h"

#include "core/hud/hud.h"
#include "core/hud/item_tray.h"
#include "core/level/level_spawner.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace fm {

InteractionTest::InteractionTest() {
  CentralVariables::GAME_TYPE = gType::single;
  Constant::CurrLevel = 2;
  LevelSpawner::forcedVariation = Template("levels/trials/teacher_asleep");
  Scenes().LoadNow(Constant::SCENE::GAME_PLAY);
  RunSeconds(0.5);
}

SceneObject& InteractionTest::Add(const std::string& yaml) {
  SceneObject& object = Build(yaml);
  // The x grows by one with each call, starting at 2, so objects built in one test do not share a
  // place.
  object.SetPosition({static_cast<float>(2 + added_++), 0, -12});
  RunFrames(1);
  return object;
}

ItemCollection& InteractionTest::AddItem(const std::string& name, const std::string& more) {
  return *Add(fmt::format("{{from: items/{}, {}}}", name, more)).Get<ItemCollection>();
}

ItemCollection& InteractionTest::Collect(ItemCollection& item) {
  item.OnInteraction();
  RunSeconds(1.1);
  return item;
}

void InteractionTest::Present(SceneObject& object) {
  if (presented_ && presented_->IsActive()) presented_->Translate({20, 0, 0});
  presented_ = &object;
  const SceneObject& camera = Surroundings::PlayerCamera();
  const Vec3 middle = object.GetInChildren<Collider>()->WorldBounds().Center();
  // It is the centre of the collider's bounds, not the object's origin, that ends up two units
  // ahead of the camera.
  object.SetPosition(object.Position() + camera.Position() + camera.Forward() * 2.0f - middle);
  RunSeconds(0.15);
}

void InteractionTest::TapInteract() {
  const Button& button = *Surroundings::Hud().interactButton;
  // Raise is called directly here, so the button's usable flag has to be checked by hand.
  if (button.usable) button.onClick.Raise();
}

std::vector<std::string> InteractionTest::TrayPictures() {
  std::vector<std::string> names;
  for (const TraySlot& slot : Scenes().Find<ItemTray>(Search::All)->slots) {
    names.push_back(slot.button->usable ? slot.image->picture.name : "");
  }
  return names;
}

}  // namespace fm
