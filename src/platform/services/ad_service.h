#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/named_enum.h"
#include "platform/content/asset_name.h"
#include "platform/scene/signal.h"
#include "platform/scene/system.h"

namespace fm {

/// The square formats of a native ad.
NAMED_ENUM(AdSizes, Small, Medium, Large);

/// Something that the ad service tells.
struct AdReport {
  enum class What { Ready, Available, NotAvailable, WillDisplay, DidDisplay, Clicked, Closed, Error, Validated };

  static constexpr const char* kRewarded = "REWARD_AD";
  static constexpr const char* kNative = "NATIVE_AD";

  What what = What::Ready;
  std::string kind = {};
  std::string tag = {};
  std::string message = {};
};

/// An ad mediation service. Placements are named by tags, and every answer comes later, on the main thread.
class AdService : public System {
 public:
  virtual void Initialize() = 0;
  virtual void SetConsent(bool given) = 0;
  virtual void LoadRewarded(const std::string& tag) = 0;

  virtual void LoadNative(const std::string& tag, AdSizes size) = 0;
  /// Of a native ad that was reported available. The picture is empty when the ad has none.
  virtual void LoadNativePicture(const std::string& tag, AdSizes size, std::function<void(Picture)> loaded) = 0;
  virtual void CountNativeImpression(const std::string& tag) = 0;
  virtual void CountNativeClick(const std::string& tag) = 0;

  Signal<AdReport> onReport;
};

/// The desktop's: it answers each request on the next frame, always has a rewarded video, and never a native ad.
class LocalAdService : public AdService {
 public:
  void Initialize() override { pending_.push_back({AdReport::What::Ready}); }
  void SetConsent(bool given) override;
  void LoadRewarded(const std::string& tag) override;
  void LoadNative(const std::string& tag, AdSizes size) override;
  void LoadNativePicture(const std::string&, AdSizes, std::function<void(Picture)> loaded) override { loaded({}); }
  void CountNativeImpression(const std::string& /*tag*/) override {}
  void CountNativeClick(const std::string& /*tag*/) override {}

  /// Empty until the player has answered.
  std::optional<bool> Consent() const { return consent_; }

  void BeginFrame() override;

 private:
  std::vector<AdReport> pending_;
  std::optional<bool> consent_;
};

}  // namespace fm
