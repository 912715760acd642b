#pragma once

#include "core/utility/object_lists.h"
#include "platform/scene/component.h"

namespace fm {

class Image;

/// The small view of the teacher in a corner, and the button that folds it away.
class TeacherInset : public Component {
 public:
  static void Describe(Type<TeacherInset>& type);

  void Toggle();
  void TurnOff() { SetViewActive(false); }
  void ShowElements(bool shown) { SetAllActive(secondaryCameraElements, shown); }

  std::vector<Ref<SceneObject>> secondaryCameraElements;
  Ref<SceneObject> toggleCamBtn;
  Ref<Image> toggleIcon;
  /// The button's icon and place while the view is on, and while it is off.
  Picture enabledSprite, disabledSprite;
  Vec3 toggleEnableBtnPos{0};
  Vec3 toggleDisableBtnPos{0};
  bool isSecondaryCamActive = true;

 private:
  void SetViewActive(bool active);
};

}  // namespace fm
