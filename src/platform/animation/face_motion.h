#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class MeshRenderer;

/// Makes the face below its object blink, and opens its mouth to the loudness of a voice. Both show on top of whatever
/// expression the animator sets.
class FaceMotion : public Component {
 public:
  static void Describe(Type<FaceMotion>& type);

  /// 0..1.
  float MouthOpening() const { return opening_; }

  void OnCreated() override;
  void OnAfterFrame() override;
  void OnDisabled() override { Show(0, 0); }

  Ref<AudioSource> voice;  // the nearest on its object or above it unless given
  std::string blinkMorph = "Blink";
  std::string mouthMorph = "Talk";
  float blinkInterval = 3.5f;  // seconds, on average

 private:
  struct Part {
    Ref<MeshRenderer> renderer;
    int blink;
    int mouth;
  };

  void Show(float blink, float opening);

  std::vector<Part> parts_;
  float opening_ = 0;
  float sinceBlink_ = -1;  // seconds; negative until the next one begins
  int blinks_ = 0;
};

}  // namespace fm
