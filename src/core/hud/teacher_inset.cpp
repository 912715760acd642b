/*
 * Switches the teacher's camera view on and off, and keeps the elements around it, the button's
 * icon and the button's place in step. Toggle and TurnOff both go through SetViewActive, which
 * records the new state that the next Toggle inverts. ShowElements alone changes neither that
 * state nor the camera.
 */
#include "core/hud/teacher_inset.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"

namespace fm {

REGISTER_COMPONENT(TeacherInset);

void TeacherInset::Describe(Type<TeacherInset>& type) {
  type.Field("secondaryCameraElements", &TeacherInset::secondaryCameraElements);
  type.Field("toggleCamBtn", &TeacherInset::toggleCamBtn).Required();
  type.Field("toggleIcon", &TeacherInset::toggleIcon).Required();
  type.Field("enabledSprite", &TeacherInset::enabledSprite).Required();
  type.Field("disabledSprite", &TeacherInset::disabledSprite).Required();
  type.Field("toggleEnableBtnPos", &TeacherInset::toggleEnableBtnPos);
  type.Field("toggleDisableBtnPos", &TeacherInset::toggleDisableBtnPos);
  type.Field("isSecondaryCamActive", &TeacherInset::isSecondaryCamActive);
}

void TeacherInset::Toggle() {
  SoundManager::Click();
  SetViewActive(!isSecondaryCamActive);
}

void TeacherInset::SetViewActive(bool active) {
  isSecondaryCamActive = active;
  ShowElements(active);
  toggleIcon->picture = active ? enabledSprite : disabledSprite;
  Tweens().MoveTo(*toggleCamBtn, active ? toggleEnableBtnPos : toggleDisableBtnPos,
                  {.time = 0.5f, .ease = Ease::Linear, .local = true});
  // The camera is optional. Without one, the elements and the button still change.
  if (const Ref<Camera>& camera = GameManager::Instance->secondaryCamera) camera->SetEnabled(active);
}

}  // namespace fm
