#include "front_end/widgets/toast.h"

#include "platform/platform.h"
#include "platform/ui/opacity.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(Toast);

void Toast::Describe(Type<Toast>& type) {
  type.Field("label", &Toast::label_).Required();
  type.Field("opacity", &Toast::opacity_).Required();
}

void Toast::Show(const std::string& message, float hideDelay) {
  if (!current) return;
  current->label_->text = message;
  current->opacity_->alpha = 1;
  current->hideDelay_ = hideDelay;
}

bool Toast::isActive() const { return opacity_->alpha > 0; }

void Toast::OnCreated() {
  current = this;
  opacity_->alpha = 0;
}

void Toast::OnFrame() {
  if (!isActive()) return;
  // Each unit of delay lasts a hundred frames at 60 a second.
  constexpr float kSecondsPerUnit = 100.0f / 60;
  opacity_->alpha = hideDelay_ > 0 ? opacity_->alpha - Clock().RealDelta() / (hideDelay_ * kSecondsPerUnit) : 0;
}

}  // namespace fm
