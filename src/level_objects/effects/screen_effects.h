#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;

/// Swaps the image on its object between two pictures.
class Blink : public Component {
 public:
  static void Describe(Type<Blink>& type);
  void OnEnabled() override { Start(Swap()); }
  void OnDisabled() override { StopRoutines(); }

  Picture One;
  Picture two;
  float speed = 0.2f;  // seconds for each picture

 private:
  Routine Swap();
};

/// Lets the `Blink` on its object run only while the player is near.
class Blinking : public Component {
 public:
  void OnStarted() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> player_;
  Ref<Blink> blink_;
};

/// A flip-book.
class CanvasSpriteSeq : public Component {
 public:
  static void Describe(Type<CanvasSpriteSeq>& type);
  void OnEnabled() override;
  void OnDisabled() override { CancelCall(&CanvasSpriteSeq::Animate); }
  void Animate();
  void Hide() { Object().SetActive(false); }

  Ref<Image> img;
  std::vector<Picture> sequenceSprites;
  float waitBetweenSequence = 0.1f;  // seconds
  float duration = 0;                // seconds until one extra page is turned

 private:
  size_t index_ = 0;
};

/// Shows one of its pictures after another, at random.
class ShuffleSprites : public Component {
 public:
  static void Describe(Type<ShuffleSprites>& type);
  void OnEnabled() override { Start(Cycle()); }
  void OnDisabled() override { StopRoutines(); }

  float waitTime = 1;  // seconds
  Ref<Image> myImage;
  std::vector<Picture> sprites;

 private:
  Routine Cycle();
};

/// A camera's flash, two seconds after it starts, that leaves a photograph's border behind.
class FadeInOut : public Component {
 public:
  static void Describe(Type<FadeInOut>& type);
  void OnStarted() override { Start(Flash()); }

  Ref<Image> flash;
  Ref<SceneObject> Border;

 private:
  Routine Flash();
  Routine FadeTo(float alpha);

  float alpha_ = 0;
};

}  // namespace fm
