/*
 * Glides an object across the screen towards targetRect, frame by frame, then refreshes the HUD's
 * star text and switches the object off on arrival.
 */
#include "front_end/widgets/screen_space_move.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/platform.h"
#include "platform/ui/rect.h"

namespace fm {
namespace {

constexpr float kArrivedWithin = 4;  // pixels

}  // namespace

REGISTER_COMPONENT(ScreenSpaceMove);

void ScreenSpaceMove::Describe(Type<ScreenSpaceMove>& type) {
  type.Field("targetRect", &ScreenSpaceMove::targetRect).Required();
  type.Field("movementSpeed", &ScreenSpaceMove::movementSpeed).AtLeast(0);
  type.Action("StarDisable", &ScreenSpaceMove::StarDisable);
}

void ScreenSpaceMove::OnFrame() {
  const Vec2 target = ScreenPositionOf(*targetRect);
  // Starts from the current place each frame, so the step shrinks with the gap: at speed 15 and a
  // frame of 1/60 s, it covers a quarter of what is left. Hence arrival is judged by distance, not
  // by an exact match.
  const Vec2 position = Lerp(ScreenPositionOf(Object()), target, movementSpeed * Clock().Delta());
  SetScreenPosition(Object(), position);
  if (glm::distance(position, target) < kArrivedWithin) StarDisable();
}

void ScreenSpaceMove::StarDisable() {
  GameManager::Instance->mhud->UpdateStarsText();
  Object().SetActive(false);
}

}  // namespace fm
