/*
 * Shows a story as a strip of pages that can be dragged, stepped, picked by indicator or played
 * automatically. Begin builds the strip, and from then on the strip's horizontal offset decides
 * what is shown: OnScroll turns it into a page number, and from that come the caption, the next
 * and continue buttons and the lit indicator. CurrentPage is the page being aimed at, and
 * SetRectPositionByPage moves the strip to it. AutoPlay advances CurrentPage on a timer and shares
 * AutoPlayDelay with the manual jumps.
 */
#include "front_end/story/paging.h"

#include "core/utility/utility_methods.h"
#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

constexpr float kTypingSeconds = 3;
constexpr float kScrollStep = 100;  // canvas units
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Destruction must be immediate, because the loop ends on ChildCount falling. With deferred
// destruction the count would stay the same and the loop would not finish.
void DestroyChildren(const SceneObject& holder) {
  while (holder.ChildCount() > 0) holder.Child(0).DestroyNow();
}

}  // namespace

REGISTER_COMPONENT(Paging);
REGISTER_COMPONENT(DragScrollRect);
REGISTER_COMPONENT(ButtonAction);

void Paging::Describe(Type<Paging>& type) {
  type.Field("Pages", &Paging::Pages).AtLeast(0);
  type.Field("StoryImages", &Paging::StoryImages);
  type.Field("dialogue", &Paging::dialogue);
  type.Field("refObj", &Paging::refObj).Required();
  type.Field("PageWith", &Paging::PageWith).Required();
  type.Field("Scroll_Rect", &Paging::Scroll_Rect).Required();
  type.Field("Button_Rect", &Paging::Button_Rect).Required();
  type.Field("DummyImage", &Paging::DummyImage).Required();
  type.Field("DummyToggleButton", &Paging::DummyToggleButton).Required();
  type.Field("nextPageBtn", &Paging::nextPageBtn).Required();
  type.Field("continueBtn", &Paging::continueBtn).Required();
  type.Field("story", &Paging::story).Required();
  type.Field("Auto_Play", &Paging::Auto_Play);
  type.Field("AutoPlayDelay", &Paging::AutoPlayDelay).AtLeast(0.1f);
  type.Field("MoveTime", &Paging::MoveTime).AtLeast(0);
  type.Field("isTesting", &Paging::isTesting);
  type.Field("CurrentPage", &Paging::CurrentPage);
  type.Action("OnScroll", &Paging::OnScroll);
  type.Action("JumpToNextPage", &Paging::JumpToNextPage);
  type.Action("JumpToPreviousPage", &Paging::JumpToPreviousPage);
  type.Action("SetButtons", &Paging::SetButtons);
  type.Action("ResetAll", &Paging::ResetAll);
  type.Action("OnCancelBtn", &Paging::OnCancelBtn);
}

void Paging::OnCheck() const {
  Require(std::ssize(StoryImages) >= Pages && std::ssize(dialogue) >= Pages,
          "every page needs a picture and a caption");
}

void Paging::OnStarted() {
  // AutoPlay counts AutoPlayDelay down in place, so the configured value is kept here for
  // refilling it.
  saveDelay = AutoPlayDelay;
  Begin();
}

void Paging::ResetAll() {
  // Both routines move the strip, so they are stopped before it is torn down and rebuilt.
  StopRoutine(scrolling_);
  StopRoutine(autoPlay_);
  Buttons.clear();
  dialogues.clear();
  DestroyChildren(Scroll_Rect->Object());
  DestroyChildren(Button_Rect->Object());
  Scroll_Rect->SetOffset({0, Scroll_Rect->Offset().y});
  Begin();
}

void Paging::Begin() {
  CurrentPage = 0;
  Scroll_Rect->size.x = PageWidth() * static_cast<float>(Pages);
  SetNumberOfImages();
  // The starting offset is what OnScroll measures from, and the captions must exist before that
  // call, since it returns early without them.
  Start_Scroll_RectPosition = Scroll_Rect->Offset().x;
  OnScroll();
  if (Auto_Play) autoPlay_ = Start(AutoPlay());
}

void Paging::SetNumberOfImages() {
  for (int page = 0; page < Pages; ++page) {
    SceneObject& picture = Scenes().Spawn(DummyImage, {.parent = &Scroll_Rect->Object()});
    picture.SetName(fmt::format("Page{}", page + 1));
    dialogues.push_back({refObj, dialogue[page]});
    Image& image = *Ref(picture.Get<Image>());
    if (isTesting) {
      image.color = {Random().Float(), Random().Float(), Random().Float()};
    } else {
      image.picture = StoryImages[page];
    }

    SceneObject& indicator = Scenes().Spawn(DummyToggleButton, {.parent = &Button_Rect->Object()});
    // Indicators are numbered backwards: with 3 pages they are spawned as "3", "2", "1".
    // LightIndicator mirrors this, so page 0 lights index 2, the one named "1", and SetButtons
    // turns that name back into page 0.
    indicator.SetName(std::to_string(Pages - page));
    Buttons.emplace_back(indicator.GetInChildren<Image>());
  }
}

float Paging::PageWidth() const { return PageWith->Size().x; }

void Paging::OnScroll() {
  if (dialogues.empty()) return;
  const float travelled = std::abs(Scroll_Rect->Offset().x - Start_Scroll_RectPosition);
  // The half unit absorbs rounding when the strip rests a hair short of a page. With a width of
  // 800, an offset of -1600 gives page 2 and -1200 gives page 1. The cap keeps an overshoot on the
  // last page.
  const int page = std::min(static_cast<int>((travelled + 0.5f) / PageWidth()), Pages - 1);
  // Typing restarts when the page changes, not on every scroll event within it. All captions share
  // the label in refObj, so the old routine must stop before a new one writes there.
  if (std::exchange(currentDialogue, page) != page) {
    const DialoguePair& caption = dialogues[page];
    caption.dialogueText->text.clear();
    StopRoutine(textRoutine);
    textRoutine = Start(UtilityMethods::TypeProceduralText(caption.dialogueText, caption.dialogue, kTypingSeconds));
  }
  nextPageBtn->SetActive(page < Pages - 1);
  continueBtn->SetActive(page == Pages - 1);
  LightIndicator(page);
}

void Paging::LightIndicator(int page) {
  for (int k = 0; k < std::ssize(Buttons); ++k) Buttons[k]->color = k == Pages - page - 1 ? Color{} : kGrey;
}

void Paging::JumpToNextPage() { JumpTo(CurrentPage + 1 < Pages ? CurrentPage + 1 : 0); }

// Auto-play counts one past the last page when it ends.
void Paging::JumpToPreviousPage() { JumpTo(std::max(std::min(CurrentPage, Pages - 1) - 1, 0)); }

void Paging::JumpTo(int page) {
  CurrentPage = page;
  // A manual move refills the countdown, so auto-play gives the new page a full delay.
  AutoPlayDelay = saveDelay;
  SetRectPositionByPage();
}

void Paging::SetButtons(const std::string& name) {
  // Names count from 1, so "2" means page 1. A name that is not a number becomes -1 and is
  // ignored.
  const int page = ParseInt(name).value_or(0) - 1;
  if (page < 0 || page >= Pages) return;
  StopRoutine(scrolling_);
  CurrentPage = page;
  SetRectPositionByPage();
}

void Paging::SetRectPositionByPage() {
  Scroll_Rect->SetOffset({-static_cast<float>(CurrentPage) * PageWidth(), 0});
  if (auto* area = PageWith->Object().Get<ScrollArea>()) area->StopMoving();
  OnScroll();
}

Routine Paging::AutoPlay() {
  while (CurrentPage < Pages) {
    scrolling_ = Start(ScrollTo(-static_cast<float>(CurrentPage) * PageWidth()));
    // The wait runs in one-second steps so that JumpTo can refill it midway. A delay of 2.5 takes
    // three steps, through 1.5 and 0.5 to -0.5.
    for (; AutoPlayDelay > 0; AutoPlayDelay -= 1) co_await Seconds(1);
    AutoPlayDelay = saveDelay;
    // The loop does not test Auto_Play, so the last page still gets its scroll and delay. With 3
    // pages CurrentPage ends at 3.
    if (++CurrentPage == Pages - 1) Auto_Play = false;
  }
}

Routine Paging::ScrollTo(float x) {
  // Moves leftwards only, in steps of 100, and may overshoot. For a target of -750 it stops at
  // -800, and SetRectPositionByPage then puts the strip exactly on CurrentPage.
  while (Scroll_Rect->Offset().x > x + 1) {
    Scroll_Rect->SetOffset({Scroll_Rect->Offset().x - kScrollStep, 0});
    co_await Seconds(MoveTime / 10000);
  }
  SetRectPositionByPage();
}

void DragScrollRect::Describe(Type<DragScrollRect>& type) { type.Field("_paing", &DragScrollRect::_paing).Required(); }

// OnCreated dereferences the ScrollArea without a test, so it must sit on this same object.
void DragScrollRect::OnCheck() const { Require(Object().Get<ScrollArea>(), "DragScrollRect needs a ScrollArea"); }

void DragScrollRect::OnCreated() {
  ScrollArea& area = *Object().Get<ScrollArea>();
  area.onDragBegan.Add(this, &DragScrollRect::OnBeginDrag);
  area.onDragEnded.Add(this, &DragScrollRect::OnEndDrag);
}

// A drag to the right goes back a page and one to the left goes forward; ending at the starting x
// does nothing.
void DragScrollRect::OnEndDrag(Vec2 pixel) {
  if (pixel.x > startPoint) _paing->JumpToPreviousPage();
  if (pixel.x < startPoint) _paing->JumpToNextPage();
}

void ButtonAction::Describe(Type<ButtonAction>& type) {
  type.Action("CallParentFunction", &ButtonAction::CallParentFunction);
}

// The object's name is the page number that SetNumberOfImages gave the indicator, so renaming it
// breaks the link.
void ButtonAction::CallParentFunction() { Ref(Scenes().Find<Paging>())->SetButtons(Object().Name()); }

}  // namespace fm
