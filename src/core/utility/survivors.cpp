#include "core/utility/survivors.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Survivors);

void Survivors::Describe(Type<Survivors>& type) {
  type.Order(-1000);  // the scene's other components ask for them as they wake
  type.Field("objects", &Survivors::objects);
}

void Survivors::OnCreated() {
  if (built_) return;
  built_ = &Scenes().Spawn(objects);
  built_->KeepAcrossScenes();
}

}  // namespace fm
