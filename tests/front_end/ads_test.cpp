/*
 * Tests the way from a request for an ad to its outcome. A scripted bridge takes the place of the
 * native side: it keeps the callback proxies, and the test reports result codes through them,
 * after which one of a request's two callbacks must run, and only once. Without that bridge a
 * local reel plays and takes real seconds while game time stands still. Cross-promotions go
 * through a stocked ad service that answers at once.
 */
#include <thread>

#include "front_end/ads/ads_handler.h"
#include "platform/platform.h"
#include "platform/services/ad_service.h"
#include "platform/services/channel/bridge.h"
#include "platform/services/channel/sdk.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace fm {

namespace {

using channel::AdState;
using testing::ElementsAre;

/// A channel whose results the test reports.
struct ScriptedChannel : channel::Bridge {
  // Keeps the proxy instead of answering, so a request stays open until the test calls onResult on
  // it.
  void CallStatic(const std::string& className, std::string_view method,
                  std::shared_ptr<channel::NativeCallback> proxy) override {
    calls.push_back(className + "." + std::string(method));
    // A call without a callback is still recorded in calls, so the two lists need not share
    // indexes.
    if (proxy) proxies.push_back(proxy);
  }
  // Gives the same answer to whichever integer query is made; a test sets number to choose the
  // channel.
  int CallStaticInt(const std::string& /*className*/, std::string_view /*method*/) override { return number; }

  std::vector<std::string> calls;
  std::vector<std::shared_ptr<channel::NativeCallback>> proxies;
  int number = 0;
};

/// A service that has a native ad for every placement.
struct StockedService : LocalAdService {
  void LoadNative(const std::string& tag, AdSizes /*size*/) override {
    // Raised within the call itself, so no frame has to pass before the ad counts as received.
    onReport.Raise({AdReport::What::Available, AdReport::kNative, tag});
  }
  void LoadNativePicture(const std::string& tag, AdSizes /*size*/, std::function<void(Picture)> loaded) override {
    // The picture takes the tag as its name, which lets a test tell which placement an image
    // shows.
    loaded(Picture(tag));
  }
  void CountNativeClick(const std::string& tag) override { clicks.push_back(tag); }

  std::vector<std::string> clicks;
};

class AdsTest : public GameTest {
 protected:
  ScriptedChannel& Script() {
    // The engine takes ownership and hands back a reference to the base type. The cast holds
    // because the object was made right here. Call this before the first request, so that the
    // request reaches the script.
    return static_cast<ScriptedChannel&>(engine->Provide<channel::Bridge>(std::make_unique<ScriptedChannel>()));
  }

  /// Asks for a video whose outcome is noted under that name.
  void Ask(const std::string& name) {
    AdsHandler* handler = AdsHandler::Instance();
    handler->ShowRewardedVideo({handler, [this, name] { outcomes.push_back(name + " paid"); }},
                               {handler, [this, name] { outcomes.push_back(name + " missed"); }});
  }

  std::vector<std::string> outcomes;
};

TEST_F(AdsTest, EachRequestEndsOnceAndInItsOwnCallback) {
  ScriptedChannel& channel = Script();
  Ask("first");
  Ask("second");
  // The first SUCC pays. The repeated SUCC and the CLOSE after it must add neither a second reward
  // nor a miss.
  for (const AdState state : {AdState::SHOW, AdState::SUCC, AdState::SUCC, AdState::CLOSE}) {
    channel.proxies.at(0)->onResult(static_cast<int>(state));
  }
  // None of these is the paying code 1, and all five together may give one miss. No frame runs
  // before the check, so a report made on the game's own thread takes effect at once.
  for (const int code : {7, -1, 4, 0, 3}) channel.proxies.at(1)->onResult(code);
  EXPECT_THAT(outcomes, ElementsAre("first paid", "second missed"));
  EXPECT_EQ(channel.calls.at(0), "com.example.channel.JSBridge.showVideo");
}

TEST_F(AdsTest, AfterARewardNoVideoIsReadyUntilALoadIsAnswered) {
  ScriptedChannel& channel = Script();
  Ask("video");
  RunSeconds(5);
  channel.proxies.at(0)->onResult(1);
  // Ten seconds pass with no load asked for, and still no video may be ready: time alone does not
  // bring the next one.
  RunSeconds(10);
  EXPECT_FALSE(AdsManager::Instance()->IsRewardedAdReady());
  AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  RunFrames(1);
  EXPECT_TRUE(AdsManager::Instance()->IsRewardedAdReady());
}

TEST_F(AdsTest, AResultFromAnotherThreadWaitsForTheNextFrame) {
  ScriptedChannel& channel = Script();
  Ask("video");
  // Joining first means the report has certainly been made, so an empty list shows that it was
  // held back and not that it is still on its way.
  std::thread([&] { channel.proxies.at(0)->onResult(1); }).join();
  EXPECT_TRUE(outcomes.empty());
  RunFrames(1);
  EXPECT_THAT(outcomes, ElementsAre("video paid"));
}

TEST_F(AdsTest, ChannelBSkipsInterstitialsAndNoChannelFailsAtOnce) {
  std::vector<AdState> states;
  const auto note = [&](AdState state) { states.push_back(state); };
  ScriptedChannel& scripted = Script();
  // With 2 as the channel number an interstitial reports success without reaching the bridge, as
  // the empty list of calls confirms below.
  scripted.number = 2;
  channel::Sdk::showInter(note);
  installedSystem<channel::Bridge> = nullptr;
  channel::Sdk::showVideo(note);
  EXPECT_THAT(states, ElementsAre(AdState::SUCC, AdState::ERROR));
  EXPECT_TRUE(scripted.calls.empty());
  EXPECT_EQ(channel::Sdk::getChannel(), channel::Channel::NO);
}

TEST_F(AdsTest, TheReelHoldsTheGameWithoutTouchingItsTimeScale) {
  Clock().SetScale(0.2f);
  Ask("reel");
  // Asked for while the first reel is still running, so it is turned down, and its miss is noted
  // before the reel pays.
  Ask("overlapping");
  // After 4 seconds the reel still holds game time at 0, yet the scale reads 0.2: the hold must
  // not go through the scale, or a slowdown set elsewhere would be lost. Two seconds later the
  // reel is over and time moves.
  RunSeconds(4);
  EXPECT_EQ(Clock().Time(), 0);
  EXPECT_EQ(Clock().Scale(), 0.2f);
  RunSeconds(2);
  EXPECT_GT(Clock().Time(), 0);
  EXPECT_THAT(outcomes, ElementsAre("overlapping missed", "reel paid"));
}

TEST_F(AdsTest, AReceivedPromotionReplacesTheDefaultOfItsKindOnly) {
  auto& service = static_cast<StockedService&>(engine->Provide<AdService>(std::make_unique<StockedService>()));
  // Built after the service is replaced, so that the ads objects find the stocked one.
  Build("from: app/ads");
  AdsManager& ads = *AdsManager::Instance();
  Image& image = *AdsHandler::Instance()->mainMenuImage;
  AdsHandler::Instance()->loadCrossPromotion();

  ads.ShowCrosspromotionAd(image, AdTypes::CPOverAll, AdSizes::Large);
  EXPECT_EQ(image.picture.name, "overall");
  // Only the overall promotion has been received at this point, so this kind keeps its default
  // picture for the size.
  ads.ShowCrosspromotionAd(image, AdTypes::CPCategory, AdSizes::Large);
  EXPECT_EQ(image.picture, ads.DefaultCPImageLarge);
  // Two clicks, one count: only the click that belongs to the received promotion may reach the
  // service.
  AdsHandler::Instance()->ClickLevelEndAd();
  AdsHandler::Instance()->ClickSecondAd();
  EXPECT_THAT(service.clicks, ElementsAre("overall"));

  // Asking for this promotion must not mark it as loaded, even with a service that answers native
  // loads at once.
  ads.LoadCrossPromotion(AdTypes::CPCategory, AdSizes::Medium);
  EXPECT_FALSE(ads.IsCPLoaded(AdTypes::CPCategory, AdSizes::Medium));
}

}  // namespace

}  // namespace fm
