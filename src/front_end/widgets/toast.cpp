#include "front_end/widgets/toast.h"

#include "platform/platform.h"
#include "platform/ui/opacity.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(Toast);
REGISTER_COMPONENT(ToastPlace);

void Toast::Describe(Type<Toast>& type) {
  type.Field("label", &Toast::label_).Required();
  type.Field("opacity", &Toast::opacity_).Required();
}

void Toast::Show(const std::string& message, float hideDelay) {
  if (!current) return;
  current->label_->text = message;
  current->opacity_->alpha = 1;
  current->hideDelay_ = hideDelay;
  current->Settle();
}

bool Toast::isActive() const { return opacity_->alpha > 0; }

void Toast::OnCreated() {
  current = this;
  opacity_->alpha = 0;
  const Rect& plate = *opacity_->Object().Get<Rect>();
  ownOffset_ = plate.Offset();
  ownSize_ = plate.size;
}

void Toast::Settle() {
  SceneObject& plateObject = opacity_->Object();
  Rect& plate = *plateObject.Get<Rect>();
  const ToastPlace* place = ToastPlace::shown.Get();
  if (place) {
    plate.size = place->Object().Get<Rect>()->Size();
    SetScreenPosition(plateObject, ScreenPositionOf(place->Object()));
  } else {
    plate.size = ownSize_;
    plate.SetOffset(ownOffset_);
  }
}

void Toast::OnFrame() {
  if (!isActive()) return;
  Settle();  // the window may change, or the place go
  // A fixed step each frame that is shown, whatever the clock does: each unit of delay lasts a hundred frames.
  constexpr float kFramesPerUnit = 100;
  opacity_->alpha = hideDelay_ > 0 ? opacity_->alpha - 1 / (hideDelay_ * kFramesPerUnit) : 0;
}

void ToastPlace::OnDisabled() {
  if (shown.Get() == this) shown = nullptr;
}

}  // namespace fm
