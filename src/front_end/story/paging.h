#pragma once

#include <string>
#include <vector>

#include "platform/content/asset_name.h"
#include "platform/scene/component.h"

namespace fm {

class Image;
class Rect;
class Text;

/// A caption and the text that it is typed into.
struct DialoguePair {
  Ref<Text> dialogueText;
  std::string dialogue;
};

/// The story board: a strip of pictures, each with a typed caption, that buttons, swipes or a timer turn.
class Paging : public Component {
 public:
  static void Describe(Type<Paging>& type);

  /// The strip has moved: the caption, the indicators and the buttons follow it.
  void OnScroll();
  /// After the last page comes the first.
  void JumpToNextPage();
  void JumpToPreviousPage();
  /// Jumps to the page whose number, from 1, the text spells.
  void SetButtons(const std::string& name);
  void SetRectPositionByPage();
  void SetNumberOfImages();
  void ResetAll();
  void OnCancelBtn() { story->Destroy(); }

  void OnCheck() const override;
  void OnCreated() override { story->KeepAcrossScenes(); }
  void OnStarted() override;

  int Pages = 0;
  std::vector<Picture> StoryImages;
  std::vector<std::string> dialogue;
  Ref<Text> refObj;
  /// The window, as wide as a page.
  Ref<Rect> PageWith;
  /// The strip, and the holder of the indicators, which are made last page first.
  Ref<Rect> Scroll_Rect, Button_Rect;
  Template DummyImage, DummyToggleButton;
  Ref<SceneObject> nextPageBtn, continueBtn;
  Ref<SceneObject> story;
  bool Auto_Play = false;
  float AutoPlayDelay = 5;  // whole seconds a page
  float MoveTime = 0;       // ten-thousandths of a second a step of a timed turn
  /// Random colours in place of the pictures.
  bool isTesting = false;
  int CurrentPage = 0;

 private:
  float PageWidth() const;
  void Begin();
  void JumpTo(int page);
  void LightIndicator(int page);
  Routine AutoPlay();
  Routine ScrollTo(float x);

  float saveDelay = 0;
  float Start_Scroll_RectPosition = 0;
  int currentDialogue = -1;
  std::vector<DialoguePair> dialogues;
  std::vector<Ref<Image>> Buttons;
  RoutineId textRoutine{}, autoPlay_{}, scrolling_{};
};

/// On the strip's scroll area: any drag turns a page.
class DragScrollRect : public Component {
 public:
  static void Describe(Type<DragScrollRect>& type);

  void OnCheck() const override;
  void OnCreated() override;

  Ref<Paging> _paing;

 private:
  void OnBeginDrag(Vec2 pixel) { startPoint = pixel.x; }
  void OnEndDrag(Vec2 pixel);

  float startPoint = 0;
};

/// On a page's indicator, which is named for its page.
class ButtonAction : public Component {
 public:
  static void Describe(Type<ButtonAction>& type);

  void CallParentFunction();
};

}  // namespace fm
