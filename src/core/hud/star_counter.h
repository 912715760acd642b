#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// The star balance on the HUD.
class StarCounter : public Component {
 public:
  static void Describe(Type<StarCounter>& type);

  void Refresh();
  /// Sends a star from the middle of the screen to the counter.
  void FlyStarIn();

  Ref<Text> starCountText;
  Ref<SceneObject> starImage;

 private:
  void Land();
};

}  // namespace fm
