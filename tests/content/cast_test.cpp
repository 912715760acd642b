/*
 * Checks that the models and animation graphs hold what the code's enumerations name. Figure
 * builds a model with its graph, and ExpectStates writes the values of an enumeration into one
 * graph parameter, expecting the layer to enter the state of the same name each time.
 */
#include "characters/teacher/enemy_states.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace fm {
namespace {

/// The art scripts list the cast's states and props apart from the code's enumerations.
class CastTest : public GameTest {
 protected:
  static Animator& Figure(const std::string& model, const std::string& graph) {
    return *Build("{model: " + model + ", Animator: {graph: " + graph + "}}").Get<Animator>();
  }

  static void ExpectStates(Animator& animator, const char* parameter, int layer, const EnumTable& states) {
    for (const auto& [name, value] : states.Entries()) {
      animator.SetInteger(parameter, value);
      // The graph takes up a new parameter only when stepped, so the name is read after a short
      // step.
      animator.Step(0.01f);
      EXPECT_EQ(animator.StateName(layer), name);
    }
  }
};

TEST_F(CastTest, MordraHasEveryStateFaceAndProp) {
  Animator& animator = Figure("cast/mordra", "mordra");
  ExpectStates(animator, "State", 0, EnumTableOf(Enemy_States()));
  ExpectStates(animator, "FaceState", static_cast<int>(AnimationLayerNames::FaceLayer),
               EnumTableOf(Enemy_Face_States()));
  for (const auto& prop : EnumTableOf(EnemyHoldingItems()).Entries()) {
    EXPECT_TRUE(animator.Object().Find(prop.name)) << prop.name;
  }
  EXPECT_EQ(animator.Object().Find("RightHand")->Child(0).Name(), "mouseTrap");
}

TEST_F(CastTest, ASecondSlapStartsTheReactionOver) {
  constexpr int kSlapFromLeft = 2;
  Animator& animator = Figure("teaser/mordra", "mordra_teaser");
  // Slap and rest get half a second each, so progress below 0.1 after the second slap means a
  // fresh start and not the first reaction running on.
  for (const int state : {kSlapFromLeft, 0}) {
    animator.SetInteger("State", state);
    animator.Step(0.5f);
  }
  animator.SetInteger("State", kSlapFromLeft);
  animator.Step(0.01f);
  EXPECT_EQ(animator.StateName(), "SlapFromLeft");
  EXPECT_LT(animator.Progress(), 0.1f);
}

}  // namespace
}  // namespace fm
