#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/timing/game_hold.h"

namespace fm {

class Image;
class Text;

/// Shows its shots one after another, on real time. Meanwhile the game is held and silent.
class VideoReel : public Component {
 public:
  static void Describe(Type<VideoReel>& type);

  /// Ends it early.
  void Close() { End(false); }

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  std::vector<Ref<SceneObject>> shots;
  float secondsPerShot = 2;
  Ref<Image> progress;
  Ref<Text> secondsLeft;
  /// Raised once, when the game has the screen again; true when it was watched to its end.
  Signal<bool> onEnded;

 private:
  void Show();
  void End(bool watchedThrough);
  float Length() const { return secondsPerShot * static_cast<float>(shots.size()); }

  std::optional<GameHold> hold_;
  bool soundWasPaused_ = false;
  float played_ = 0;  // seconds
};

}  // namespace fm
