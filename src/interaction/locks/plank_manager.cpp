/*
 * Counts down a window's planks and switches the window's box collider, which decides whether the
 * window can be used.
 */
#include "interaction/locks/plank_manager.h"

#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlankManager);

void PlankManager::Describe(Type<PlankManager>& type) {
  type.Field("LockParent", &PlankManager::LockParent).Required();
  type.Field("ActivePlankCount", &PlankManager::ActivePlankCount).AtLeast(1);
}

void PlankManager::CheckPlankCount() {
  // A count of 3 goes to 2, 1 and 0 and frees the window just once; a further call takes it to -1
  // and does nothing.
  if (--ActivePlankCount == 0) SetWindowUsable(true);
}

void PlankManager::SetWindowUsable(bool usable) {
  if (auto* collider = Object().Get<BoxCollider>()) collider->SetEnabled(usable);
}

}  // namespace fm
