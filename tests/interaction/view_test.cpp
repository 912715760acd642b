/*
 * Tests what the player's view finds and how the interact button follows it: when a tap would
 * throw the item in hand, and which item or placer counts as the one in view. The fixture
 * remembers where the player starts, so that he can be moved between a close look at her face and
 * a look at the empty sky.
 */
#include "characters/player/player_controller.h"
#include "core/hud/hud.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/placers/item_placer.h"
#include "interaction/view/interaction_with_view.h"
#include "interaction_test.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"

namespace fm {
namespace {

class ViewTest : public InteractionTest {
 protected:
  ViewTest() : path_(Surroundings::Player().Object().Position()) { LookAtTheSky(); }

  static bool IsThrowBound() {
    return Surroundings::Hud().interactButton->onClick.Contains(&Surroundings::Hands(), &ItemsHolder::ThrowCurrentItem);
  }

  /// Turns the view to her face from where the player stands.
  void LookAtHer() {
    SceneObject& view = *Surroundings::PlayerCamera().Parent();
    SceneObject& player = Surroundings::Player().Object();
    const Vec3 face = Named("FaceTarget").Position();
    // He ends up 1.6 from her on the ground and 1.4 below her face, on the side from which he
    // came.
    player.SetPosition(face - Flat(Normalized(face - player.Position())) * 1.6f - kUp * 1.4f);
    // The view has to follow the player first, because the rotation is worked out from its own
    // position.
    RunFrames(1);
    view.SetRotation(LookRotation(face - view.Position()));
    RunSeconds(0.15);
  }

  /// From the garden path, where nothing is in reach above.
  void LookAtTheSky() {
    Surroundings::Player().Object().SetPosition(path_);
    RunFrames(1);
    Surroundings::PlayerCamera().Parent()->SetLocalEuler({-60, 0, 0});
    RunSeconds(0.15);
  }

 private:
  Vec3 path_;
};

TEST_F(ViewTest, TheThrowStaysBoundUntilTheViewMeetsNothingOrHerWithNothingToThrow) {
  ItemCollection& salt = Collect(AddItem("salt"));
  // Collected last, the vase is the item in hand. It can be thrown at her; the salt cannot, as the
  // end of the test shows.
  Collect(AddItem("vase"));
  const Ref<SceneObject> box = &Add("{BoxCollider: {}}");
  LookAtHer();
  EXPECT_TRUE(IsThrowBound());
  // Between the two of them.
  const SceneObject& camera = Surroundings::PlayerCamera();
  // One unit ahead of the camera, the box is nearer than her face and takes its place in the view.
  box->SetPosition(camera.Position() + camera.Forward());
  RunSeconds(0.15);
  EXPECT_EQ(Surroundings::Player()._interactionWithView->objectUnderView.Get(), box.Get());
  EXPECT_TRUE(IsThrowBound());
  box->Destroy();
  LookAtTheSky();
  EXPECT_FALSE(IsThrowBound());

  LookAtHer();
  ASSERT_TRUE(IsThrowBound());
  // The throw is still bound at this point, so the next look at her has to unbind it.
  Inventory().SelectItem(salt);
  LookAtHer();
  EXPECT_FALSE(IsThrowBound() || Surroundings::Hud().interactButton->usable);
}

// One ray, and only what it meets counts: a placer's zone hides what lies in it, and a near miss is a miss.
TEST_F(ViewTest, OnlyWhatTheRayMeetsIsTested) {
  InteractionWithView& view = *Surroundings::Player()._interactionWithView;
  ItemCollection& salt = AddItem("salt");
  Present(salt.Object());
  EXPECT_EQ(view.interactableItem.Get(), &salt);
  salt.Object().Translate({0.1f, 0, 0});
  RunSeconds(0.15);
  EXPECT_EQ(view.interactableItem.Get(), nullptr);

  SceneObject& zone = Add("{from: placers/placer, with: {size: [1, 1, 1]}}");
  Present(zone);
  // The salt lies in the middle of a zone one unit wide, so the ray meets the zone before it can
  // reach the salt.
  salt.Object().SetPosition(zone.Position());
  RunSeconds(0.15);
  EXPECT_EQ(view.itemPlacer.Get(), zone.Get<ItemPlacer>());
  EXPECT_EQ(view.interactableItem.Get(), nullptr);
}

}  // namespace
}  // namespace fm
