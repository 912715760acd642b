#pragma once

#include <array>

#include "platform/scene/component.h"

namespace fm {

class Button;
class FortuneWheel;
class TeaserAnimationController;
class TeaserInventoryManager;
class Text;

enum class TeaserModeAnimations;

/// Runs a visit to the teaser: the greeting, the prop bar, the taunts, the time limit and the ways out.
///
/// A prop has a bar index, from -2, and a slot, from 0. The first two are free; for the others the bar index is also
/// the index of their stock.
class TeaserModeUIController : public Component {
 public:
  static constexpr int kFreeProps = 2;

  static void Describe(Type<TeaserModeUIController>& type);
  /// Empty outside the teaser.
  static inline Ref<TeaserModeUIController>& Instance = LaunchState<Ref<TeaserModeUIController>>();
  /// The lock: while it is set, neither the bar nor the teacher takes taps.
  static inline bool& isItemApplying = LaunchState(false);
  /// Seconds in which she has been left alone. A show sets it below 0 to hold off her taunts.
  static inline int& timeForCheckNoInput = LaunchState(0);

  // --- The prop bar ---

  void EnableObject(int ObjectIndex);
  void EnableDisableObjects(int ObjectIndex);
  void PlaceObject();
  /// A new instance of that slot's prop where props wait, which is not the bar's selection.
  SceneObject& SpawnProp(int slot) const;
  void RemovePlacedObject();
  void ResetValues();
  /// Sets the lock, and has `ResetValues` clear it.
  void LockFor(float seconds);
  /// Clears the lock, unless the time is over.
  void Unlock() const { isItemApplying = isTimeOver_; }
  void FillQuantities();
  void ShowStore();

  // --- The visit ---

  /// Early in the game the tutorial starts the limit itself; later the scene's `onGreetingOver` does.
  static bool TutorialStartsTimeLimit();
  void StartTimeOutRoutine() { Start(CheckTimeOut()); }
  /// The first visit's lesson has ended: the time limit starts now.
  void TutorialOver();
  void ShowTimeOverPopup();
  void GoIntoGameplay();
  void ReturnToMainMenu();
  void ShowGoBackPopup();
  void HideGoBackPopup();
  void ButtonSound();
  /// The store, the time-over popup or the go-back popup.
  bool IsPopupShown() const;

  void OnCheck() const override;
  void OnCreated() override { Instance = this; }
  void OnStarted() override;
  /// The bar looks as it behaves: faint while the lock is set, however late in the frame that changed.
  void OnAfterFrame() override;

  Ref<TeaserInventoryManager> teaserInventoryManager;
  Ref<TeaserAnimationController> teaserAnimationController;
  Ref<FortuneWheel> fortuneWheel;
  // By slot.
  std::vector<Ref<Button>> barButtons;
  std::vector<Template> ObjectsToTease;
  std::vector<Ref<SceneObject>> selectedImages;
  std::vector<Sound> objectSelectSounds;
  /// By stock index.
  std::vector<Ref<Text>> Quantity;
  Ref<SceneObject> PositionOfObjectToEnable;

  /// The fourth goes with her knock; a yawn takes any but the last.
  std::vector<Sound> yawnDialogues;
  Sound newVisitor, backagain, timeIsOver;
  Ref<SceneObject> Neighbour, WaitingBG, StorePanel, storyBoard, timeOverPopup, Tutorial, goBackConfirmationpopup;
  /// Of each episode. Winning it opens a level that is not there.
  std::array<int, 4> lastLevels{};
  /// As the greeting ends, unless the tutorial is going to start the time limit.
  Signal<> onGreetingOver;

  int enabledObjectIndex = -1;  // a slot
  bool IsAnyObjectEnabled = false;
  Ref<SceneObject> enabledObject;

 private:
  static void DescribeBar(Type<TeaserModeUIController>& type);
  void DropSelection();
  void OnPropsRewarded();
  void Greet();
  void Act(TeaserModeAnimations state, const Sound& line) const;
  Routine CheckNoInput();
  Routine CheckTimeOut();

  int index = 0;  // the slot that is being placed
  bool isTimeOver_ = false;
};

}  // namespace fm
