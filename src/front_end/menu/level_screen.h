#pragma once

#include "platform/content/asset_name.h"
#include "platform/scene/component.h"

namespace fm {

class StarsEffect;
class Text;

/// One level's button. It shows the level as done, current or locked, and from level 3 on offers to open the next
/// locked one early, for videos or for stars.
class LevelScreen : public Component {
 public:
  static void Describe(Type<LevelScreen>& type);

  void UnlockByStars();
  void WatchRadToUnlockLevel();
  void RewardUser() { RewardAfterRad(); }

  void OnEnabled() override;
  void OnDisabled() override;

  int index = 1;
  /// The button's picture once the level is done.
  Picture hiddenObj;
  /// The marker of the current level.
  Template SelectionImage;
  Ref<SceneObject> lockOverlay;
  Ref<SceneObject> unlockByStarsBtn;
  Ref<Text> unlockByStarsPrice;
  Ref<SceneObject> unlockByRads;
  Ref<Text> unlockByRadsCountText;
  int unlockByStarsCount = 12;
  int unlockByRadsCount = 10;
  Ref<StarsEffect> starsEffect;

 private:
  bool IsNextToOpen() const;
  void LogEvent(std::string_view step) const;
  void RewardAfterRad();
  /// Opens the level at once, in the same write as its price, and shows that after the delay.
  void Unlock(float showAfter);
  Routine ShowUnlocked(float delay);
  void WriteVideoCount();

  Ref<SceneObject> selection;
};

/// A level button's label: plain and ticked once the level is done, bold while it is the current one.
class ButtonLocStateManagement : public Component {
 public:
  static void Describe(Type<ButtonLocStateManagement>& type);

  void OnEnabled() override;

  int index = 1;
  Ref<Text> label;
  Ref<SceneObject> unlockedState;
};

}  // namespace fm
