/*
 * Drives the HUD of the gameplay scene through the calls that buttons and game code make, then
 * checks the clock, the stored preferences, the logged events and the boxes of what is on screen.
 * HudTest enters the scene and ends the opening view before its tests, and Tap presses a button
 * only after asking whether it can be reached. Game time is stepped with RunFrames and RunSeconds,
 * so the waits are tied to the durations of the effects under test. HudStart does without that
 * set-up, because its test must provide its own Connectivity before it enters the scene.
 */
#include "characters/routine/way_point_movement.h"
#include "core/hud/door_buttons.h"
#include "core/level_test.h"
#include "core/sound/sound_manager.h"
#include "core/tutorials/tutorial_way_points.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/energy/energy_manager.h"
#include "front_end/energy/energy_meter.h"
#include "front_end/pause/pause_screen.h"
#include "front_end/store/store_menu.h"
#include "front_end/widgets/scale_anim.h"
#include "front_end/widgets/toast.h"
#include "interaction/doors/door_manual.h"
#include "interaction/items/item_name.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/services/connectivity.h"
#include "platform/ui/button.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

class HudTest : public LevelTest {
 protected:
  void SetUp() override {
    Enter();
    Hub().wayPointMovement->ReduceCamera();  // ends the opening view
    RunFrames(2);
  }

  // The object must hold a Button, as the result of the search is dereferenced unchecked.
  // ASSERT_TRUE returns from this helper alone, so after a button that can't be reached the press
  // is left out but the calling test goes on.
  void Tap(const SceneObject& object) {
    Button& button = *object.GetInChildren<Button>();
    ASSERT_TRUE(Ui().CanReach(button)) << object.Path();
    button.Release(true);
    RunFrames(2);
  }
};

TEST_F(HudTest, TheFirstDoorButtonHoldsTheGameUntilItIsPressed) {
  const DoorButtons& buttons = *Hud().Object().Get<DoorButtons>();
  DoorManual& door = *Named("FrontDoor").Get<DoorManual>();
  Hud().showDoorOpenButton(&door);
  RunFrames(1);
  EXPECT_EQ(Clock().Scale(), 0);
  Tap(*buttons.doorOpenButton);
  RunSeconds(1.5);
  EXPECT_TRUE(door.isOpen);

  // Only the first showing stops the clock. The second leaves it at 1, and the start event is
  // counted once over both.
  Hud().showDoorOpenButton(&door);
  EXPECT_EQ(Clock().Scale(), 1);
  Hud().hideDoorButton(&door);
  EXPECT_FALSE(buttons.doorOpenButton->IsActive());
  EXPECT_EQ(CountEvents("DoorTutorial:Start"), 1);
}

TEST_F(HudTest, TheStunGunsLessonLeadsToTheSprintsWhichIsHeardWhileItLasts) {
  Hud().showStunGunTutorial();
  RunFrames(1);
  EXPECT_EQ(Clock().Scale(), 0);
  Tap(*Hud().StunGunTutorial);
  EXPECT_EQ(Clock().Scale(), 1);
  EXPECT_TRUE(Hud().RunTutorial->IsActive());

  Button& sprint = *Named("SprintButton").Get<Button>();
  const SoundManager& sounds = *SoundManager::instance;
  ASSERT_TRUE(Ui().CanReach(sprint));
  // A Press without its Release keeps the button held, so the running sound can be caught while it
  // plays. The Release must then stop it at once, as no frame runs before the last check.
  sprint.Press({});
  RunSeconds(0.3);
  EXPECT_FALSE(Hud().RunTutorial->IsActive());
  EXPECT_TRUE(sounds.efxSource->IsPlaying() && sounds.efxSource->clip == sounds.RUNNING);
  sprint.Release(true);
  EXPECT_FALSE(sounds.efxSource->IsPlaying());
}

TEST_F(HudTest, TheEnergyTutorialPresentsItsDrinkAndLeavesThePlayersCoinsAlone) {
  // An odd balance makes any payment visible: a lesson that charged for its drink or handed out
  // coins would end with something other than 7.
  PreferenceManager::SetCurrentBalance(7);
  // The way point starts the energy tutorial, and the tap on the energy panel leads on to the
  // store's, whose text is checked there.
  Build(R"(
    name: Tutorial
    TutorialsHandler:
      tutorials:
        - {tutorialType: ENERGY_TUTORIAL, hudElementsToShow: ENENRGYBAR}
        - {tutorialType: STORE_TUTORIAL, tutorialText: Buy it, instructionMode: STORE_ENERGY_MESSAGE}
    children: [{EnergyTutorialPoint: {tutorialToStart: ENERGY_TUTORIAL}}]
  )")
      .GetInChildren<TutorialWayPoints>()
      ->TutorialPointTriggerEvent();
  RunSeconds(0.2);
  Tap(*Hud().energyPanel);
  RunSeconds(2.1);
  EXPECT_EQ(StoreMenu::Instance->tutorialText->text, "Buy it");
  // DrinksForCoins and DrinkForCoins are two offers. The lesson must block the first and leave the
  // second within reach, which Tap checks by itself.
  EXPECT_FALSE(Ui().CanReach(*Named("DrinksForCoins/Buy").Get<Button>()));
  Tap(Named("DrinkForCoins/Buy"));

  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 7);
  EXPECT_EQ(EnergyManager::Instance->Energy(), 44);
  EXPECT_FALSE(PreferenceManager::HasItemInStock(ItemName::ENERGY_DRINK));
  EXPECT_TRUE(PreferenceManager::IsEnergyTutorialPlayed());
  // One check for two conditions: it fails if either the handler is still there or the store is
  // still open.
  EXPECT_FALSE(TutorialsHandler::instance || StoreMenu::IsOpen());
}

TEST_F(HudTest, ATutorialStepShowsAndPulsesOnlyWhatItLists) {
  HUD& hud = Hud();
  // The sprint and stun buttons are left out on purpose, since a step must not switch them; they
  // are checked by name below.
  const std::vector<SceneObject*> controls = {&hud.interactButton->Object(),
                                              &hud.dropItemBtn->Object(),
                                              &hud.crouchBtn->Object(),
                                              &hud.jumpBtn->Object(),
                                              &hud.hintsBtn->Object(),
                                              &hud.pauseBtn->Object(),
                                              hud.JoyStick,
                                              hud.touchControls,
                                              hud.energyPanel,
                                              hud.economystarspanel};
  const auto shownCount = [&] { return std::ranges::count_if(controls, &SceneObject::IsActiveSelf); };
  const auto isPulsing = [](const SceneObject& control) { return control.Get<ScaleAnim>()->IsEnabled(); };

  // The crosshair is none of the ten controls in the list, so a step that names it alone must
  // bring the count to 0, and it turns the player's input off as well.
  hud.ShowUIElements({HUDElementsID::CROSSHAIR});
  EXPECT_EQ(shownCount(), 0);
  EXPECT_FALSE(Hub().IsInputAllowed);
  for (const char* untouched : {"SprintButton", "StunButton"})
    EXPECT_TRUE(Named(untouched).IsActiveSelf()) << untouched;

  hud.ShowUIElements({HUDElementsID::ALL_ELEMENTS});
  EXPECT_EQ(shownCount(), std::ssize(controls));
  EXPECT_FALSE(hud.hudEnergyMeter->refillBtn->IsActiveSelf());  // the player's energy is unlimited
  EXPECT_TRUE(Hub().IsInputAllowed);

  hud.FocusElements({HUDElementsID::HINTS_BTN, HUDElementsID::JUMP_BTN});
  EXPECT_TRUE(isPulsing(hud.hintsBtn->Object()));
  EXPECT_FALSE(isPulsing(hud.interactButton->Object()));
  // Naming all elements singles none out, so the pulse ends. The scale must be back at exactly 1,
  // or a control stopped in mid-pulse would keep an odd size.
  hud.FocusElements({HUDElementsID::ALL_ELEMENTS});
  EXPECT_FALSE(isPulsing(hud.hintsBtn->Object()));
  EXPECT_EQ(hud.hintsBtn->Object().LocalScale(), Vec3(1));
}

TEST_F(HudTest, OverlappingShocksLeaveTheViewClearAndWhereItWas) {
  const Vec3 rest = Hub().playerCam->LocalPosition();
  Hub().HurtEffect();
  RunSeconds(0.1);
  // The second effect begins 0.1 seconds into the first, while the camera is already moved. If it
  // took that place for the camera's rest, the view would end up shifted.
  Hub().ShowScreenElectricEffect(0.5f);
  RunSeconds(0.1);
  EXPECT_TRUE(Hud().screenHurtEffect->IsActive() && Hud().screenElectricEffect->IsActive());
  EXPECT_GT(Distance(Hub().playerCam->LocalPosition(), rest), 0);
  // This brings the time to about 0.7 seconds, past the electric effect's end at 0.1 + 0.5 = 0.6.
  RunSeconds(0.5);
  EXPECT_FALSE(Hud().screenHurtEffect->IsActive() || Hud().screenElectricEffect->IsActive());
  EXPECT_NEAR(Distance(Hub().playerCam->LocalPosition(), rest), 0, 0.001f);
}

TEST_F(HudTest, OnlyAWinOrFailScreenRefusesThePause) {
  // Resumes after a pause that succeeded, so that the next step starts from a running game.
  const auto pausesNow = [this] {
    Hud().OnPausePressed();
    const bool paused = Hud().PauseScreen->IsActive();
    if (paused) Hud().PauseScreen->Get<PauseScreen>()->OnResumePressed();
    return paused;
  };
  // The 4 puts the fail screen off by that many seconds: after 1 second the pause still opens,
  // after 4.5 the screen is up and the pause is refused.
  Hud().LevelFailed(4, LevelFailCase::PrankFailed);
  RunSeconds(1);
  EXPECT_TRUE(pausesNow());  // her catch is still playing
  RunSeconds(3.5);
  ASSERT_TRUE(Hud().LevelFailScreen->IsActive());
  EXPECT_FALSE(pausesNow());
}

TEST_F(HudTest, HomeKeepsTheLevelSilentUntilItIsLeft) {
  Hud().OnPausePressed();
  Hud().PauseScreen->Get<PauseScreen>()->OnHomePressed();
  // The scene changes about two seconds after Home. At 1.9 seconds the sound must still be held,
  // and at 2.2 the menu is active and must be audible.
  RunSeconds(1.9);
  EXPECT_TRUE(Audio().IsPaused());
  RunSeconds(0.3);
  EXPECT_EQ(Scenes().ActiveScene(), "Menu");
  EXPECT_FALSE(Audio().IsPaused());
}

TEST_F(HudTest, TheFreeCoinsArePaidAndToldByTheToastAlone) {
  Hud().ShowRewardedPanel();
  // No frame runs before the checks, so the coins, the event and the toast must all come within
  // this call.
  Hud().RewardUser();
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 50);
  EXPECT_EQ(CountEvents("Gameplay:FreeCoinsReceived"), 1);
  EXPECT_FALSE(Named("Congratulation").IsActive());
  EXPECT_TRUE(Named("Toast/Plate").IsActive());
}

TEST_F(HudTest, AWinWithdrawsTheOfferOfAnEscape) {
  Hud().ShowRevivePopup();
  Hud().ShowLevelWin();
  EXPECT_FALSE(Hud().revivePopup->IsActive());
}

TEST_F(HudTest, AToastCoversNoControlInAnyShapeOfWindow) {
  // The width is about 1.78, 1.33 and 2.33 times the height, then 1.78 again with both sides
  // doubled, so that shape and scale are each tried.
  for (const Vec2 screen : {Vec2(1280, 720), Vec2(960, 720), Vec2(1680, 720), Vec2(2560, 1440)}) {
    SCOPED_TRACE(screen.x / screen.y);
    Input().SetScreenSize(screen);
    Toast::Show("Mordra is not in range", 3);
    RunFrames(1);
    const Area toast = BoxOf(Named("Toast/Plate")).Bounds();
    // The part of the toast within the window equals the toast only if nothing of it sticks out.
    EXPECT_TRUE(Area::Around(screen / 2.0f, screen).Within(toast) == toast);
    int controls = 0;
    for (const Button* button : Scenes().FindAll<Button>()) {
      if (!button->IsShown()) continue;
      ++controls;
      const Area overlap = BoxOf(button->Object()).Bounds().Within(toast);
      EXPECT_TRUE(overlap.min.x >= overlap.max.x || overlap.min.y >= overlap.max.y) << button->Object().Path();
    }
    // Without a minimum, a pass that found no buttons would compare nothing and still succeed.
    EXPECT_GT(controls, 10);
  }
}

TEST_F(HudTest, TheBoxUnderTheCrosshairFitsTheWholeNameOnOneLineWhileItIsTyped) {
  for (const std::string name : {"Mouse trap", "Needs the key of its colour. Look outdoors."}) {
    SCOPED_TRACE(name);
    Hud().ShowObjectInstruction(name);
    RunFrames(2);
    const Rect& box = *Named("Description").Get<Rect>();
    const Text& words = *Named("Description/Words").Get<Text>();
    // The box is only worth measuring while letters are missing; with the whole name typed, the
    // comparison of sizes below would prove nothing.
    ASSERT_LT(words.text.size(), name.size());  // still typing
    const Vec2 typing = box.size;
    RunFrames(90);
    EXPECT_EQ(words.text, name);
    // Exact equality, as the box must have its final size from the start and not grow with the
    // letters.
    EXPECT_EQ(box.size, typing);
    EXPECT_LT(box.size.y, 60);
    Hud().HideObjectInstruction();
  }
}

TEST_F(HudTest, TheAssistantTheTutorialsPanelsAndTheControlsCoverNoneOfOneAnotherInAnyShapeOfWindow) {
  ASSERT_TRUE(Named("Assistant/Speech").IsActive());
  // Each panel may show while every control does, for a step of the lesson shows whatever it lists; so may the
  // door's button, and the tray's toggle whether the tray is out or put away.
  const std::vector<std::string> panels{"JoystickMessage", "InteractMessage", "InventoryMessage", "SimpleMessage",
                                        "HintsMessage",    "EnergyMessage",   "RunTutorial"};
  for (const std::string& panel : panels) Named(panel).SetActive(true);
  Hud().Object().Get<DoorButtons>()->doorOpenButton->SetActive(true);
  // So may the own buttons of two objects whose zones both hold the player's camera. Neither is under view, behind
  // him, so the first to come takes the key.
  const Vec3 camera = Hub().playerCam->Position() - Hub().playerCam->Forward() * 1.5f;
  std::vector<const SceneObject*> owners;
  // Three frames run after each object is built, so the first has taken the key before the second
  // exists. The doubled braces are fmt's way to write a literal brace.
  for (const char* text : {"Lift the lid", "Pull the blanket off"}) {
    owners.push_back(&Build(fmt::format("{{from: approach/object, position: [{}, {}, {}], with: {{text: {}}}}}",
                                        camera.x, camera.y - 0.5f, camera.z, text)));
    RunFrames(3);
  }
  const auto ownButton = [&](size_t i) { return owners[i]->Find("Prompt/Holder/OwnButton"); };
  // Two areas are apart when their common part has no extent on at least one axis. Boxes that
  // merely touch pass: x from 0 to 10 against 10 to 20 gives an overlap with min 10 and max 10.
  const auto apart = [](const Area& a, const Area& b) {
    const Area overlap = a.Within(b);
    return overlap.min.x >= overlap.max.x || overlap.min.y >= overlap.max.y;
  };
  // The order matters: the tray is out at first, and once put away it is not brought back.
  for (const bool trayOut : {true, false}) {
    SCOPED_TRACE(trayOut ? "tray out" : "tray away");
    if (!trayOut) Hud().DisableInventoryTray();
    RunSeconds(2);
    for (const Vec2 screen : {Vec2(1280, 720), Vec2(960, 720), Vec2(2100, 720), Vec2(2560, 1440)}) {
      SCOPED_TRACE(screen.x / screen.y);
      Input().SetScreenSize(screen);
      RunFrames(1);
      const Area window = Area::Around(screen / 2.0f, screen);
      const Area speech = BoxOf(Named("Assistant/Speech/Card")).Bounds();
      EXPECT_TRUE(window.Within(speech) == speech);
      EXPECT_TRUE(apart(BoxOf(Named("HudItems/Carried")).Bounds(), speech));
      // A tray put away is wholly below the window's edge.
      std::vector<const SceneObject*> controls{Hud().JoyStick};
      for (const Button* button : Scenes().FindAll<Button>()) {
        // A button wholly outside the window can cover nothing and is skipped. One that is partly
        // inside is kept, and then fails the check that the window holds all of it.
        if (button->IsShown() && !apart(BoxOf(button->Object()).Bounds(), window))
          controls.push_back(&button->Object());
      }
      // The limit is lower with the tray away, because the buttons that went below the edge with
      // it are no longer collected.
      EXPECT_GT(controls.size(), trayOut ? 15u : 10u);
      for (size_t i = 0; i < controls.size(); ++i) {
        const Area box = BoxOf(*controls[i]).Bounds();
        EXPECT_TRUE(window.Within(box) == box) << controls[i]->Path();
        EXPECT_TRUE(apart(box, speech)) << controls[i]->Path();
        // Starting at i + 1 compares each pair once and no control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
          EXPECT_TRUE(apart(box, BoxOf(*controls[j]).Bounds()))
              << controls[i]->Path() << " over " << controls[j]->Path();
        }
      }
      ASSERT_TRUE(ownButton(0)->Get<Button>()->IsShown() && ownButton(1)->Get<Button>()->IsShown());
      EXPECT_EQ(ownButton(0)->Get<Button>()->keys, std::vector<Key>{Key::E});
      EXPECT_TRUE(ownButton(1)->Get<Button>()->keys.empty());
      // The caption is the first's.
      EXPECT_FALSE(owners[1]->Find("Prompt/Plate")->IsActive());
      const Area caption = BoxOf(*owners[0]->Find("Prompt/Plate")).Bounds();
      EXPECT_TRUE(window.Within(caption) == caption);
      for (const SceneObject* control : controls)
        EXPECT_TRUE(apart(BoxOf(*control).Bounds(), caption)) << control->Path();
      for (const std::string& panel : panels) {
        const Area box = BoxOf(Named(panel)).Bounds();
        EXPECT_TRUE(window.Within(box) == box) << panel;
        EXPECT_TRUE(apart(box, speech)) << panel;
        for (const SceneObject* control : controls) {
          // The lessons' panels make room for the HUD's own controls, not for objects' own buttons.
          if (control == ownButton(0) || control == ownButton(1)) continue;
          EXPECT_TRUE(apart(BoxOf(*control).Bounds(), box)) << panel << " over " << control->Path();
        }
      }
    }
  }
}

/// Offline for its first few probes, online after them.
class ComesOnline : public Connectivity {
 public:
  explicit ComesOnline(int failures) : failures_(failures) {}

  // Answers without any network, whatever the address. The count rises before the comparison: with
  // failures_ at 1, the first call asks 1 > 1 and reports an error, the second asks 2 > 1 and
  // reports none.
  std::shared_ptr<const WebProbe> Probe(const std::string& /*address*/, float /*timeoutSeconds*/) override {
    ++probes;
    return std::make_shared<WebProbe>(WebProbe{true, probes > failures_ ? "" : "no route to host"});
  }

  int probes = 0;

 private:
  int failures_;
};

using HudStart = LevelTest;

// The answer picks the level-end screens with or without the promotion.
TEST_F(HudStart, TheConnectionIsCheckedOnceMoreAfterAFailureAndNoFurther) {
  struct Case {
    int failures;
    bool online;
    int probes;
  };
  // In the last case a third probe would succeed, so being offline with a count of 2 shows that
  // the checking stops after one repeat.
  for (const Case& test : {Case{0, true, 1}, Case{1, true, 2}, Case{2, false, 2}}) {
    SCOPED_TRACE(test.failures);
    auto connectivity = std::make_unique<ComesOnline>(test.failures);
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // where it is, so the count can still be read through this reference.
    const ComesOnline& probed = *connectivity;
    engine->Provide<Connectivity>(std::move(connectivity));
    Enter();
    RunSeconds(5);
    EXPECT_EQ(Hud().isInternetAvailableInGame, test.online);
    EXPECT_EQ(probed.probes, test.probes);
  }
}

}  // namespace
}  // namespace fm
