#pragma once

#include "platform/scene/component.h"

namespace fm {

class Opacity;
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
  Ref<Text> label_;
  Ref<Opacity> opacity_;
  float hideDelay_ = 1;
};

}  // namespace fm
