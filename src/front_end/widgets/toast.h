#pragma once

#include "platform/scene/component.h"

namespace fm {

class Opacity;
class Rect;
class Text;

/// One line of text over everything, which fades by itself. A new one replaces the last.
class Toast : public Component {
 public:
  static void Describe(Type<Toast>& type);
  static inline Ref<Toast>& current = LaunchState<Ref<Toast>>();

  /// On the current toast, if there is one.
  static void Show(const std::string& message, float hideDelay);
  bool isActive() const;

  void OnCreated() override;
  void OnFrame() override;

 private:
  /// Over the shown place, if there is one, else where it was made.
  void Settle();

  Ref<Text> label_;
  Ref<Opacity> opacity_;
  float hideDelay_ = 1;
  Vec2 ownOffset_, ownSize_;
};

/// Where toasts show while it is shown, in its size: a screen whose controls fill the foot keeps them clear of those.
class ToastPlace : public Component {
 public:
  static void Describe(Type<ToastPlace>& /*type*/) {}
  static inline Ref<ToastPlace>& shown = LaunchState<Ref<ToastPlace>>();

  void OnEnabled() override { shown = this; }
  void OnDisabled() override;
};

}  // namespace fm
