/*
 * Keeps a time of day in hours, hands it to the sky, and tints a list of materials to match.
 * `setTime` is the one way in: the cycle calls it at its start, and the driver calls it at
 * intervals with a clock that it advances itself. The driver reads the cycle's hour only once, at
 * its own start, so a later `setTime` from elsewhere lasts just until the driver's next step.
 */
#include "platform/platform.h"
#include "platform/render/lights.h"
#include "platform/render/material.h"

namespace fm {

namespace {

constexpr float kHoursInADay = 24;

}  // namespace

struct mColorValues {
  static void Describe(Type<mColorValues>& type) {
    type.Field("colorStartValue", &mColorValues::colorStartValue);
    type.Field("colorPeakValue", &mColorValues::colorPeakValue);
    type.Field("colorEndValue", &mColorValues::colorEndValue);
  }

  Color colorStartValue, colorPeakValue, colorEndValue;
};

struct mMaterialColor {
  static void Describe(Type<mMaterialColor>& type) {
    type.Field("Mat", &mMaterialColor::Mat).Required();
    type.Field("colorValues", &mMaterialColor::colorValues);
  }

  MaterialRef Mat;
  mColorValues colorValues;
};

/// Holds the time of day, and gives it to the sky and to materials that follow it.
class DayNightCycle : public Component {
 public:
  static void Describe(Type<DayNightCycle>& type) {
    type.Field("sky", &DayNightCycle::sky).Required();
    type.Field("generalMaterialData", &DayNightCycle::generalMaterialData);
    type.Field("DayNightSlider", &DayNightCycle::DayNightSlider).Within(0, kHoursInADay);
    type.Action("setTime", &DayNightCycle::setTime);
  }

  /// `day` runs from 0 to 1.
  static Color GetNewColor(const mColorValues& colors, float day) {
    return day <= 0.6f ? Lerp(colors.colorStartValue, colors.colorPeakValue, day)
                       : Lerp(colors.colorPeakValue, colors.colorEndValue, day);
  }

  // Takes hours, and passes a fraction of the day to the materials. At 12 the fraction is 0.5,
  // which puts each colour halfway between its start and its peak.
  void setTime(float time) {
    DayNightSlider = sky->timeOfDay = time;
    SetSceneMaterials(time / kHoursInADay);
  }

  // Can be const because it writes to the shared materials and not to the component.
  void SetSceneMaterials(float day) const {
    for (const auto& [material, colors] : generalMaterialData) material->color = GetNewColor(colors, day);
  }

  // The colours are saved here because `OnStarted` already overwrites them. All are read before
  // any is changed, so a material listed twice is saved twice with the same colour.
  void OnCreated() override {
    for (const mMaterialColor& entry : generalMaterialData) ownColors_.push_back(entry.Mat->color);
  }

  void OnStarted() override { setTime(DayNightSlider); }

  // Materials outlive the level.
  void OnDestroyed() override {
    // Counts the saved colours and not the entries, so nothing is written if none were saved.
    for (size_t i = 0; i < ownColors_.size(); ++i) generalMaterialData[i].Mat->color = ownColors_[i];
  }

  Ref<Sky> sky;
  std::vector<mMaterialColor> generalMaterialData;
  float DayNightSlider = 12;  // hours

 private:
  // One for each entry of `generalMaterialData`, matched by index, so that list must keep its
  // order and length while the level runs.
  std::vector<Color> ownColors_;
};
REGISTER_COMPONENT(DayNightCycle);

/// Lets the day of the `DayNightCycle` beside it pass.
class TimeOfDayDriver : public Component {
 public:
  static void Describe(Type<TimeOfDayDriver>& type) {
    type.Field("PlaySpeed", &TimeOfDayDriver::PlaySpeed).AtLeast(0);
    type.Field("TimeSpeedCurve", &TimeOfDayDriver::TimeSpeedCurve);
    type.Field("steppedInterval", &TimeOfDayDriver::steppedInterval).AtLeast(0.3f);
  }

  static inline Ref<TimeOfDayDriver>& Instance = LaunchState<Ref<TimeOfDayDriver>>();

  void OnCheck() const override {
    Require(Object().Get<DayNightCycle>(), "TimeOfDayDriver needs a DayNightCycle");
    Require(!TimeSpeedCurve.empty(), "TimeSpeedCurve needs a key");
  }

  void OnEnabled() override {
    if (Instance)
      Log::Error(fmt::format("Two time-of-day drivers: {} and {}", Instance->Object().Path(), Object().Path()));
    Instance = this;
  }

  void OnDisabled() override { Instance = nullptr; }
  // Holds whichever of the two components starts first, since the cycle's own start writes the
  // same hour back to the slider.
  void OnStarted() override { actualTime_ = Object().Get<DayNightCycle>()->DayNightSlider; }

  // The clock advances on every frame, but the sky and the materials change only once per
  // `steppedInterval`. With the defaults and a factor of 1, ten seconds add 0.05 hours to each
  // step.
  void OnFrame() override {
    accumulatedTime_ += Clock().Delta();
    actualTime_ += Clock().Delta() * PlaySpeed * SpeedAt(actualTime_);
    // Whatever runs past 24 is dropped: 24.01 becomes 0.
    if (actualTime_ > kHoursInADay) actualTime_ = 0;
    if (accumulatedTime_ < steppedInterval) return;
    accumulatedTime_ = 0;
    Object().Get<DayNightCycle>()->setTime(actualTime_);
  }

  float PlaySpeed = 0.005f;  // hours a second, before the curve
  /// Hours in rising order, each with its factor.
  std::vector<Vec2> TimeSpeedCurve{{0, 1.25f}, {5, 1.25f}, {6.5f, 1}, {17.5f, 1}, {19, 1.25f}, {24, 1.25f}};
  float steppedInterval = 10;  // seconds between two changes of the sky

 private:
  // Interpolates between the two keys around the hour. For 5.75 in the default curve these are {5,
  // 1.25} and {6.5, 1}; the hour lies halfway, so the factor is 1.125. The search takes the first
  // key that is later than the hour, which is why the keys must rise.
  float SpeedAt(float hour) const {
    Vec2 before = TimeSpeedCurve.at(0);
    for (const Vec2 key : TimeSpeedCurve) {
      if (hour < key.x) return Lerp(before.y, key.y, InverseLerp(before.x, key.x, hour));
      before = key;
    }
    // Reached at or after the last key, whose factor then holds; by default that is hour 24
    // itself.
    return before.y;
  }

  float accumulatedTime_ = 0;
  float actualTime_ = 0;
};
REGISTER_COMPONENT(TimeOfDayDriver);

}  // namespace fm
