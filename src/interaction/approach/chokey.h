#pragma once

#include "interaction/approach/interactable.h"

namespace fm {

class AudioSource;

/// A small cabinet whose door swings open. One of several holds the pictures.
class Chokey : public Interactable {
 public:
  static void Describe(Type<Chokey>& type);
  void OnCheck() const override;

  Ref<SceneObject> pics, door;
  bool targetChokey = false;
  Ref<AudioSource> chokeySound;

 protected:
  void OnInteraction() override;
  virtual bool OpensWhenEmpty() const { return true; }
};

}  // namespace fm
