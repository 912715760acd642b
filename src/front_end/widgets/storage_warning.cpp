/*
 * Checks the stored settings each frame and shows each of two notices at most once per component,
 * one at a time, for shownFor_ seconds of real time.
 */
#include "front_end/widgets/storage_warning.h"

#include "platform/platform.h"
#include "platform/storage/stored_settings.h"

namespace fm {

REGISTER_COMPONENT(StorageWarning);

void StorageWarning::Describe(Type<StorageWarning>& type) {
  type.Field("notSaved", &StorageWarning::notSaved_).Required();
  type.Field("setAside", &StorageWarning::setAside_).Required();
  type.Field("shownFor", &StorageWarning::shownFor_).AtLeast(0);
}

void StorageWarning::OnFrame() {
  if (notSaved_->IsActive() || setAside_->IsActive()) return;
  // The flag flips only when its condition holds, since && stops early. If both conditions hold,
  // this notice goes first and the other follows once it has hidden.
  if (Stored().WasSetAside() && !std::exchange(toldSetAside_, true)) {
    Start(Show(setAside_));
  } else if (Stored().HasFailed() && !std::exchange(toldNotSaved_, true)) {
    Start(Show(notSaved_));
  }
}

Routine StorageWarning::Show(Ref<SceneObject> notice) {
  notice->SetActive(true);
  co_await RealSeconds(shownFor_);
  notice->SetActive(false);
}

}  // namespace fm
