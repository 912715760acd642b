// The eggs, cakes and berries of TeaserAnimationEvents.
#include "platform/platform.h"
#include "teaser/teacher/teaser_animation_events.h"

namespace fm {
namespace {

constexpr float kCakeWhole = 0.4f;  // "_Opacity", which hides at -1
constexpr float kCakeFadeStep = 0.1f;
// 0.4 less 14 steps of 0.1 is -1, just where the cake is hidden; change one of the three and the
// others have to follow.
constexpr int kCakeFadeSteps = 14;

/// Of two that are as near, the earlier wins.
Vec3 ChooseNearest(const std::vector<Ref<SceneObject>>& anchors, Vec3 touchPoint, int& index) {
  Log::Write(fmt::format("TouchPoint is ({:.1f}, {:.1f}, {:.1f})", touchPoint.x, touchPoint.y, touchPoint.z));
  // Only x and y count. For a touch at (0, 0, 5), an anchor at (1, 0, 0) is 1 away and one at (0,
  // 2, 5) is 2 away, so the first wins, though with depth it would be the farther.
  const auto nearest = std::ranges::min_element(anchors, {}, [&](const Ref<SceneObject>& anchor) {
    return glm::distance(Vec2(anchor->Position()), Vec2(touchPoint));
  });
  index = static_cast<int>(nearest - anchors.begin());
  return (*nearest)->Position();
}

}  // namespace

void TeaserAnimationEvents::DescribeSplats(Type<TeaserAnimationEvents>& type) {
  using T = TeaserAnimationEvents;
  // ChooseNearest reads through the nearest anchor without testing for an empty list, so each list
  // needs at least one.
  type.Field("eggsOnBody", &T::eggsOnBody).AtLeastItems(1);
  type.Field("cakesOnBody", &T::cakesOnBody).AtLeastItems(1);
  type.Field("berrysOnFace", &T::berrysOnFace).AtLeastItems(1);
  type.Field("berrysOnBody", &T::berrysOnBody).AtLeastItems(1);
  type.Field("brokenEggOnFace", &T::brokenEggOnFace).Required();
  type.Field("Cake", &T::Cake).Required();
  type.Field("materialForCakeFace", &T::materialForCakeFace).Required();
  type.Action("EnableCake", &T::Show<&T::Cake>);
  type.Action("EnableEgg", &T::Show<&T::brokenEggOnFace>);
  type.Action("DisableCake", &T::Hide<&T::Cake>);
  type.Action("DisableEgg", &T::Hide<&T::brokenEggOnFace>);
  type.Action("ShowCakeOnFace", &T::ShowCakeOnFace);
  type.Action("VanishCakeFromFace", &T::VanishCakeFromFace);
  type.Action("EnableCakeOnBody", &T::EnableCakeOnBody);
  type.Action("DisableCakeOnBody", &T::DisableCakeOnBody);
  type.Action("EnableEggOnBody", &T::EnableEggOnBody);
  type.Action("DisableEggOnBody", &T::DisableEggOnBody);
  type.Action("EnableBerryOnFace", &T::EnableBerryOnFace);
  type.Action("EnableBerryOnBody", &T::EnableBerryOnBody);
  type.Action("DisableBerryOnFace", &T::DisableBerryOnFace);
  type.Action("DisableBerryOnBody", &T::DisableBerryOnBody);
}

// Has to be asked before EnableEggOnBody, which shows the anchor that was chosen here; without a
// choice it shows nothing.
Vec3 TeaserAnimationEvents::GetEggOnBodyPosition(Vec3 touchPoint) {
  return ChooseNearest(eggsOnBody, touchPoint, indexForBodyEgg);
}

Vec3 TeaserAnimationEvents::GetCakeOnBodyPosition(Vec3 touchPoint) {
  return ChooseNearest(cakesOnBody, touchPoint, indexForBodyCake);
}

Vec3 TeaserAnimationEvents::GetBerryOnFacePosition(Vec3 touchPoint, int BerryIndex) {
  // One kind is kept for face and body together, so the last berry asked for decides what either
  // shows.
  ThrownBerryIndex = BerryIndex;
  return ChooseNearest(berrysOnFace, touchPoint, indexForBerryFace);
}

Vec3 TeaserAnimationEvents::GetBerryOnBodyPosition(Vec3 touchPoint, int BerryIndex) {
  ThrownBerryIndex = BerryIndex;
  return ChooseNearest(berrysOnBody, touchPoint, indexForBerryBody);
}

void TeaserAnimationEvents::ShowCakeOnFace() {
  Cake->SetActive(true);
  materialForCakeFace->textureOffset = {0, Random().Float(-0.5f, 0.5f)};
  // An earlier fade may have left the material at -1, and without this the next cake would stay
  // invisible.
  materialForCakeFace->SetFloat("_Opacity", kCakeWhole);
}

Routine TeaserAnimationEvents::VanishCakeFromFace() {
  co_await NextFrame();
  // The fade takes 14 waits of 0.05 seconds, about 0.7 in all.
  for (int step = 1; step <= kCakeFadeSteps; ++step) {
    materialForCakeFace->SetFloat("_Opacity", kCakeWhole - kCakeFadeStep * static_cast<float>(step));
    co_await Seconds(0.05f);
  }
  Cake->SetActive(false);
  CleanDress();
}

void TeaserAnimationEvents::EnableCakeOnBody() {
  if (indexForBodyCake >= 0) cakesOnBody[indexForBodyCake]->SetActive(true);
}

void TeaserAnimationEvents::DisableCakeOnBody() {
  // Clears every anchor and not just the last index, as several throws may have chosen different
  // ones.
  CleanDress();
  indexForBodyCake = -1;
}

void TeaserAnimationEvents::EnableEggOnBody() {
  if (indexForBodyEgg >= 0) eggsOnBody[indexForBodyEgg]->SetActive(true);
}

void TeaserAnimationEvents::DisableEggOnBody() {
  CleanDress();
  indexForBodyEgg = -1;
}

// Berries are not touched here; HideBerries takes those.
void TeaserAnimationEvents::CleanDress() const {
  for (const Ref<SceneObject>& egg : eggsOnBody) egg->SetActive(false);
  for (const Ref<SceneObject>& cake : cakesOnBody) cake->SetActive(false);
}

void TeaserAnimationEvents::ShowBerry(const Objects& anchors, int index) const {
  // With index 2 and kind 1, the second child of the third anchor appears.
  if (index >= 0 && ThrownBerryIndex >= 0) anchors[index]->Child(ThrownBerryIndex).SetActive(true);
}

void TeaserAnimationEvents::HideBerries(int& index) {
  // Face and body are cleared together, whichever event came. Only the caller's index goes back to
  // -1, but the kind goes too, so ShowBerry does nothing until the next berry is chosen.
  for (const Objects* anchors : {&berrysOnFace, &berrysOnBody}) {
    for (const Ref<SceneObject>& anchor : *anchors) {
      for (SceneObject* berry : anchor->Children()) berry->SetActive(false);
    }
  }
  index = ThrownBerryIndex = -1;
}

}  // namespace fm
