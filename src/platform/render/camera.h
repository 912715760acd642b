#pragma once

#include "platform/base/named_enum.h"
#include "platform/scene/component.h"

namespace fm {

/// Looks along its object's forward axis. Screen positions are window pixels from the bottom left.
class Camera : public Component {
 public:
  /// What is behind the things that it draws. With `Nothing`, the cameras before it show through.
  NESTED_NAMED_ENUM(Background, Sky, Color, Nothing);
  /// A `Picture` is shown by an interface image that names this camera.
  NESTED_NAMED_ENUM(Output, Screen, AboveInterface, Picture);

  static void Describe(Type<Camera>& type);

  /// The running camera that is marked `main`, or else the first that draws to the screen; null when there is none.
  static Camera* Main();

  /// z is the distance in front of the camera, and negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  /// Like WorldToScreen, but x and y run from 0 to 1 across this camera's own picture.
  Vec3 WorldToViewport(Vec3 point) const;
  /// z is the distance in front of the camera.
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Rays start on the near plane.
  Ray ScreenRay(Vec2 point) const;
  /// (0.5, 0.5) is the middle of the picture.
  Ray ViewportRay(Vec2 point) const;

  /// The pixels that it fills: x, y, width, height.
  glm::ivec4 PixelRect() const;
  /// Whether what it draws covers all beneath it: it fills its background with the sky or with an opaque colour.
  bool IsOpaque() const { return background == Background::Sky || (background == Background::Color && color.a >= 1); }
  Mat4 WorldToClip() const;
  /// The image that shows this camera's picture says how many pixels it needs.
  void SetPictureSize(Vec2 pixels) { pictureSize = pixels; }

  void OnEnabled() override;
  void OnDisabled() override;

  bool main = false;
  int order = 0;              // higher draws later, and so on top
  float fieldOfView = 60;     // degrees, vertical
  float nearClip = 0.05f;     // metres
  float farClip = 200;        // metres
  Vec4 viewport{0, 0, 1, 1};  // x, y, width and height as shares of the window
  LayerMask layers;
  Background background = Background::Sky;
  Color color{0, 0, 0, 0};  // for Background::Color; a picture keeps its alpha
  Output output = Output::Screen;
  Vec2 pictureSize{512};
  /// Above 0, a picture is drawn no more often than this, and shown as it last was in the frames between.
  float picturesPerSecond = 0;
  /// Lights what moves evenly, wherever it stands and whatever the hour: for figures on a screen of the interface.
  bool studioLight = false;

 private:
  /// Half the picture's width and height one metre away.
  Vec2 HalfSpan() const;
  Vec2 ToViewport(Vec2 screenPoint) const;
  Vec3 ViewportToWorld(Vec2 point, float distance) const;
};

/// Smears what the camera on its object sees, for as long as it is enabled.
class MotionBlur : public Component {
 public:
  static void Describe(Type<MotionBlur>& type);

  float amount = 0.6f;  // how much of the earlier picture is left after a sixtieth of a second
};

}  // namespace fm
