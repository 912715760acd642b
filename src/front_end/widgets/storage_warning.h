#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Tells the player, once, that progress is not being saved, or that the old profile could not be read.
class StorageWarning : public Component {
 public:
  static void Describe(Type<StorageWarning>& type);
  void OnFrame() override;

 private:
  Routine Show(Ref<SceneObject> notice);

  Ref<SceneObject> notSaved_;
  Ref<SceneObject> setAside_;
  float shownFor_ = 8;  // seconds
  bool toldNotSaved_ = false;
  bool toldSetAside_ = false;
};

}  // namespace fm
