/*
 * Plays the client through whole multiplayer matches: the search for an opponent, the launch,
 * play, result and rematch, against either a scripted peer or the bot. Pass lets game time run,
 * while Await is for what depends on messages to and from the server. A match with the peer starts
 * with Launch(), one with the bot with StartGame(true) and Pass(16), and BotClone is used only
 * after that. Outcomes are read from popups, the log and the balance, which goes from 200 to 150
 * with the fee. Role and mission state are static variables, which some tests overwrite.
 */
#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/line_of_sight.h"
#include "core/game_manager.h"
#include "core/state/constant.h"
#include "interaction/doors/interactable_door.h"
#include "interaction/locks/plank_manager.h"
#include "interaction/locks/window_lock_manager.h"
#include "match_fixture.h"
#include "multiplayer/avatar/look_camera_multiplayer.h"
#include "multiplayer/bot/bot_teacher.h"
#include "multiplayer/connection/match_event_handler.h"
#include "multiplayer/ending/level_complete_fail_multiplayer.h"
#include "multiplayer/screens/connecting_popup_text_handling.h"
#include "multiplayer/world/level_data_multiplayer.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_pad.h"

namespace fm {
namespace {

// Remote call arguments carry enums as plain ints, so the values are cast once here.
constexpr int kIntruder = static_cast<int>(MP_MODE::Theif), kTeacher = static_cast<int>(MP_MODE::Neighbor);
constexpr int kCaught = static_cast<int>(Mission_State::Caught);

// std::exchange hands out the stored error on the first probe and leaves an empty string behind,
// so the second probe and those after it report none.
class FailsOnce : public Connectivity {
 public:
  std::shared_ptr<const WebProbe> Probe(const std::string& /*address*/, float /*timeoutSeconds*/) override {
    return std::make_shared<WebProbe>(WebProbe{true, std::exchange(error_, "")});
  }

 private:
  std::string error_ = "timed out";
};

// The room stays, closed, and so does the connection.
TEST_F(MatchTest, TheBotTakesOverFromTheSearchInARoomThatNobodyJoins) {
  // The failing probe is put in shortly before the search gives up, which happens between 29 and
  // 32 s. The single error must be survived by probing again, and must not stay behind in
  // errorMessage.
  Pass(29);
  engine->Provide<Connectivity>(std::make_unique<FailsOnce>());
  Pass(3);
  EXPECT_TRUE(CentralVariables::isLocalMultiplayer);
  EXPECT_EQ(MatchConnectionManager::instance->errorMessage, "");
  PeerConnects();
  // The peer finds the player's room closed and opens its own, which makes two rooms. Had the
  // closed room still been on offer, the peer would have joined it and the count would have stayed
  // at 1.
  EXPECT_TRUE(Await([this] { return server.Directory().RoomCount() == 2; }));
  EXPECT_TRUE(RoomService().IsInRoom());
  EXPECT_EQ(RoomService().PlayerCount(), 1);
  // A start for a match with a peer, coming after the bot has taken over, must not charge again:
  // 200 less one fee of 50 leaves 150.
  Match().StartGame(false);
  Pass(16);
  EXPECT_EQ(CentralVariables::GAME_MODE, MP_MODE::Theif);
  EXPECT_TRUE(IsShown("MatchHud"));
  EXPECT_EQ(Coins(), 150);
}

// The room server answers while the web does not: a stranger who comes later meets no room and takes no fee.
TEST_F(MatchTest, TheNoInternetPopupLeavesNoRoomToJoinAndRetryLooksAgain) {
  engine->Provide<Connectivity>(std::make_unique<FixedConnectivity>(false));
  Pass(32);
  EXPECT_TRUE(IsShown("NoInternet"));
  EXPECT_FALSE(CentralVariables::isLocalMultiplayer);
  EXPECT_FALSE(RoomService().IsConnected());
  EXPECT_EQ(server.Directory().RoomCount(), 0);

  PeerConnects();
  // One room means the stranger's alone, since the count was 0 before he came.
  EXPECT_TRUE(Await([this] { return server.Directory().RoomCount() == 1; }));
  Pass(10);
  EXPECT_EQ(server.Directory().RoomCount(), 1);  // the stranger waits in a room of his own
  EXPECT_FALSE(RoomService().IsInRoom());
  // Both roles are counted, because either event would mean that a match was found behind the
  // popup.
  EXPECT_EQ(std::ranges::count(log, "event Is:: Multiplayer:MatchFound:Theif") +
                std::ranges::count(log, "event Is:: Multiplayer:MatchFound:Neighbor"),
            0);
  EXPECT_TRUE(IsShown("NoInternet"));
  EXPECT_FALSE(IsShown("Versus"));
  EXPECT_EQ(Coins(), 200);

  engine->Provide<Connectivity>(std::make_unique<FixedConnectivity>(true));
  Screens().ConnectingMultiplayerPopup->RetryBtnPressed();
  EXPECT_FALSE(IsShown("NoInternet"));
  // The retry has to lead into the stranger's waiting room: two players, and still one room on the
  // server.
  EXPECT_TRUE(Await([] { return RoomService().PlayerCount() == 2; }));
  EXPECT_EQ(server.Directory().RoomCount(), 1);
  Pass(1);
  EXPECT_TRUE(IsShown("Versus"));
  EXPECT_EQ(CentralVariables::GAME_MODE, MP_MODE::Neighbor);  // he opened the room
  EXPECT_EQ(Coins(), 150);
}

TEST_F(MatchTest, ACancelDuringTheSearchEndsTheRoom) {
  Pass(5);
  Screens().ConnectingMultiplayerPopup->CancelBtnPressed();
  EXPECT_TRUE(Await([this] { return server.Directory().RoomCount() == 0; }));
  EXPECT_EQ(Coins(), 200);
}

// The fee is already paid when the opponent goes, so the win brings 200 - 50 + 100 = 250. The 23 s
// in all are longer than a launch takes, and the missing Player object shows that the level was
// never started.
TEST_F(MatchTest, AnOpponentWhoLeavesBeforeTheLaunchHasLost) {
  PeerJoins();
  Pass(8);
  PeerLeaves();
  Pass(15);
  EXPECT_TRUE(IsShown("MatchWon"));
  EXPECT_FALSE(Scenes().FindByTag("Player"));
  EXPECT_EQ(Coins(), 250);
}

// The launch takes 200 to 150, the draw pays nothing and the accepted rematch takes another 50.
// Losing the connection 3 s later, before the rematch is launched, leaves 100: the second fee is
// not given back.
TEST_F(MatchTest, AConnectionLostBeforeARematchsLaunchLosesIt) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  PeerCalls("ReplayConfirmationPopup");
  Match().InvitePopupOkPressed();
  Pass(3);
  RoomService().Disconnect();
  Pass(10);
  EXPECT_TRUE(IsShown("MatchLost"));
  EXPECT_FALSE(IsShown("MatchHud"));
  EXPECT_EQ(Coins(), 100);
}

// Sends calls that are valid in themselves at a moment when they make no sense. A remote call can
// arrive at any time, so each handler has to check the state of the match before it acts.
TEST_F(MatchTest, CallsOutOfTurnChangeNothing) {
  Launch();
  PeerCalls("IsRematch", {true});
  PeerCalls("ReplayConfirmationPopup");
  PeerCalls("ObjectCollected", {}, kGiftBoxView);
  // A catch is reported as kTeacher with kCaught. These two calls each have one half of that pair
  // wrong, first the role and then the state, and neither may end the match.
  PeerCalls("remoteMissionComplete", {kIntruder, kCaught});
  PeerCalls("remoteMissionComplete", {kTeacher, static_cast<int>(Mission_State::Left)});
  PeerCalls("OnHomePressed");
  EXPECT_TRUE(IsShown("MatchHud"));
  EXPECT_TRUE(IsShown("GiftBox"));
  EXPECT_FALSE(IsShown("Exits"));
  EXPECT_FALSE(IsShown("Invitation"));

  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  // An acceptance without an invitation sent from here must not start a rematch, nor take the 50
  // coins for one.
  PeerCalls("IsRematch", {true});
  EXPECT_TRUE(IsShown("MatchDrawn"));
  EXPECT_EQ(Coins(), 150);
}

// Each side invites before it has seen the other's invitation, so this player both accepts and is
// accepted. Either one alone would start a rematch, but together they may charge only once: 150 -
// 50 = 100.
TEST_F(MatchTest, CrossedInvitationsCostOneFee) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  Match().ReplayClicked();
  PeerCalls("ReplayConfirmationPopup");
  Match().InvitePopupOkPressed();
  PeerCalls("IsRematch", {true});
  Pass(16);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(IsShown("MatchHud"));
  EXPECT_FALSE(IsShown("NoRematch"));
}

TEST_F(MatchTest, AnInvitationNeedsCoinsAndAnOpponent) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  // One coin short of the fee of 50, and then exactly the fee, to pin down the limit on both
  // sides.
  PreferenceManager::SetCurrentBalance(49);
  Screens().OnRetryPressed();
  Pass(1);
  EXPECT_TRUE(IsShown("TooFewCoins"));

  PreferenceManager::SetCurrentBalance(50);
  PeerCalls("ReplayConfirmationPopup");
  EXPECT_TRUE(IsShown("Invitation"));
  PeerLeaves();
  // Accepting after the opponent has gone closes the invitation but must not take the fee, so the
  // 50 coins remain.
  Match().InvitePopupOkPressed();
  EXPECT_FALSE(IsShown("Invitation"));
  EXPECT_EQ(Coins(), 50);
}

// A refusal arrives as IsRematch with false. The connection is dropped, while the drawn result
// stays on screen under the notice and no second fee is taken.
TEST_F(MatchTest, ADeclinedInvitationEndsTheConnection) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  Match().ReplayClicked();
  PeerSays(wire::Call{kMatchView, "IsRematch", false, {false}});
  EXPECT_TRUE(Await([] { return !RoomService().IsConnected(); }));
  EXPECT_TRUE(IsShown("NoRematch"));
  EXPECT_TRUE(IsShown("MatchDrawn"));
  EXPECT_EQ(Coins(), 150);
}

// An opponent who leaves normally hands over the win. Here the catch has already been reported and
// its cinematic is running, so the departure must not turn the loss into a win or change the
// balance.
TEST_F(MatchTest, TheCatchEndsOnItsResultThoughTheOpponentLeaves) {
  Launch();
  Scenes().Create("SecondTeacher").SetTag("Enemy");  // for which the start check would give the fee back
  PeerCalls("remoteMissionComplete", {kTeacher, kCaught});
  EXPECT_TRUE(IsShown("Cinematic"));
  PeerLeaves();
  Pass(5);
  EXPECT_TRUE(IsShown("MatchLost"));
  EXPECT_EQ(Screens().LoseText->text, "You have been caught by Mordra. Better luck next time.");
  EXPECT_EQ(Coins(), 150);
}

TEST_F(MatchTest, AnInvitationLeftUnansweredLapsesWithTheConnection) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  PeerCalls("ReplayConfirmationPopup");
  // The invitation has to last 9.7 s and be gone by 9.7 + 1.3 = 11 s.
  Pass(9.7);
  EXPECT_TRUE(IsShown("Invitation") && RoomService().IsConnected());
  Pass(1.3);
  EXPECT_FALSE(IsShown("Invitation") || RoomService().IsConnected());
  // Accepting what has lapsed must neither replace the result nor charge a fee.
  Match().InvitePopupOkPressed();
  EXPECT_TRUE(IsShown("MatchDrawn"));
  EXPECT_EQ(Coins(), 150);
}

TEST_F(MatchTest, TheInviterWaitsFifteenSecondsAndTakesNoAnswerAfterThem) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  Build("{ReplayPopUp: {}}").Send("OkPressed");
  // The two waits bracket the limit of 15 s: nothing at 14.8, the notice at 14.8 + 0.4 = 15.2. An
  // acceptance after that is ignored, or the player would be charged for a rematch already called
  // off.
  Pass(14.8);
  EXPECT_FALSE(IsShown("NoRematch"));
  Pass(0.4);
  EXPECT_TRUE(IsShown("NoRematch"));
  PeerCalls("IsRematch", {true});
  EXPECT_TRUE(IsShown("MatchDrawn"));
  EXPECT_EQ(Coins(), 150);
}

// The callback is static and so is shared by the attempts. If each retry added its listener again,
// one status would be logged several times.
TEST_F(MatchTest, ConnectingAgainAddsNoSecondListener) {
  for (int retry = 0; retry < 2; ++retry) Screens().ConnectingMultiplayerPopup->RetryBtnPressed();
  MatchEventHandler::myCallback.Raise("A status");
  EXPECT_EQ(std::ranges::count(log, "A status"), 1);
}

TEST_F(MatchTest, TheGiftBoxIsTakenOnlyWhileItIsLookedAt) {
  Launch();
  SceneObject& box = Named("GiftBox");
  // Places the box relative to the camera, a little below eye level. A negative distance puts it
  // behind the player at the same range, so that only the direction of the look differs. The half
  // second lets the look check notice the move.
  const auto putBoxAhead = [&](float metres) {
    const SceneObject& eye = Match().myCam->Object();
    box.SetPosition(eye.Position() + eye.Forward() * metres - kUp * 0.6f);
    Pass(0.5);
  };
  putBoxAhead(1.3f);
  // The button has to be usable first, or the press with the box behind could fail for the wrong
  // reason.
  ASSERT_TRUE(Screens().DoorOpenCloseButton->usable);
  // Behind comes first, because taking the box opens the exits and cannot be undone within the
  // match. The press is raised directly, so the handler itself has to check that the box is being
  // looked at.
  for (const float metres : {-1.3f, 1.3f}) {
    putBoxAhead(metres);
    Screens().DoorOpenCloseButton->onClick.Raise();  // as a door's press would
    EXPECT_EQ(IsShown("Exits"), metres > 0);
  }
}

TEST_F(MatchTest, TheGiftsRoomGreetsTheIntruderOnce) {
  Launch();
  SceneObject& doorway =
      Build("{BoxCollider: {isTrigger: true}, RoomEnterCheck: {AssistantText: MatchAssistant/Words}}");
  std::string& words = Screens().AssistantText->text;
  const Image& plate = *Screens().Assistant->Get<Image>();
  EXPECT_EQ(words, "");
  EXPECT_FALSE(plate.IsEnabled()) << "an empty plate";
  // Makes one pass through the trigger for a role: the doorway is set on the camera, then lifted
  // 50 m off so that the next visit counts as a new entry. The words are cleared first, and a copy
  // of what the visit wrote is returned.
  const auto visit = [&](MP_MODE role) {
    CentralVariables::GAME_MODE = role;
    words.clear();
    for (const float height : {0.0f, 50.0f}) {
      doorway.SetPosition(Match().myCam->Object().Position() + kUp * height);
      Pass(0.2);
    }
    return words;
  };
  // The teacher's visit comes first to show that it does not use up the one greeting. The
  // intruder's first visit then gets it and his second gets nothing.
  EXPECT_EQ(visit(MP_MODE::Neighbor), "");
  EXPECT_EQ(visit(MP_MODE::Theif), "Collect the GiftBox.");
  EXPECT_TRUE(plate.IsEnabled());
  EXPECT_EQ(visit(MP_MODE::Theif), "");
}

TEST_F(MatchTest, APauseBringsControlsBackOnlyWhileTheMatchIsPlayed) {
  // Returns true if either the HUD or the stick controls are showing. A false therefore proves
  // that both stayed hidden, whereas a true proves only one of them.
  const auto pauseAndResume = [&] {
    Screens().OnPauseBtnPressed();
    Screens().ResumeGame();
    Pass(0.2);
    return IsShown("MatchHud") || Match().stickControls->IsActive();
  };
  // Nothing has been launched yet, so resuming has no controls to bring back.
  EXPECT_FALSE(pauseAndResume());
  Launch();
  EXPECT_TRUE(pauseAndResume());

  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  EXPECT_FALSE(pauseAndResume());  // over the result
  Match().ReplayClicked();
  PeerCalls("ReplayConfirmationPopup");
  Match().InvitePopupOkPressed();
  PeerCalls("IsRematch", {true});
  EXPECT_FALSE(pauseAndResume());  // before the rematch's launch
  Pass(16);
  EXPECT_TRUE(pauseAndResume());
}

TEST_F(MatchTest, AMouseTiltsTheViewAsFarAsItTurnsItAndAFingerTiltsFaster) {
  Launch();
  SceneObject& pivot = *Match().myCam->Object().Parent();
  const LookPad& pad = *Match().stickControls->GetInChildren<LookPad>(Search::All);
  // Measures the turn that an input causes, as degrees to the right and upwards. The arguments for
  // the pitch are swapped because the x angle falls as the view rises. DeltaAngle keeps a turn
  // across the 0/360 seam small.
  const auto turnBy = [&](const std::function<void()>& move) {
    const Vec3 before = pivot.Euler();
    move();
    Pass(1);                                                                                    // nothing follows
    return Vec2(DeltaAngle(before.y, pivot.Euler().y), DeltaAngle(pivot.Euler().x, before.x));  // right and up
  };
  const Vec2 byMouse = turnBy([this] {
    Input().MoveMouse({20, 20});
    Pass(0.1);
  });
  // Mouse movement is scaled per count, not by time or screen size: 20 counts give 20 *
  // degreesPerCount, on both axes alike.
  EXPECT_NEAR(byMouse.x, 20 * pad.degreesPerCount, 0.01f);
  EXPECT_NEAR(byMouse.y, byMouse.x, 0.01f);

  const Vec2 at = ScreenPositionOf(pad.Object());
  const Vec2 byFinger = turnBy([&] {
    Input().TouchDown(1, at);
    Pass(0.1);
    Input().TouchMove(1, at + Vec2(40));
    Pass(0.1);
    Input().TouchUp(1, at + Vec2(40));
  });
  // Without a real turn the ratio below would hold trivially, as 0 = 0 * 1.5.
  EXPECT_GT(byFinger.x, 1);
  EXPECT_NEAR(byFinger.y, byFinger.x * 1.5f, 0.01f);
}

TEST_F(MatchTest, TheStartTipGoesAtTheFirstTouchOrWhatStandsForItOnADesktop) {
  Launch();
  SceneObject& tip = *Screens().TutorialPopup;
  // A second without input shows that time alone does not dismiss the tip.
  Pass(1);
  ASSERT_TRUE(tip.IsActive());  // nothing done yet
  const Vec2 lookPad = ScreenPositionOf(Match().stickControls->GetInChildren<LookPad>(Search::All)->Object());
  const std::vector<std::pair<std::string, std::function<void()>>> inputs{
      {"walk", [] { Input().SetKey(Key::W, true); }},      {"run", [] { Input().SetKey(Key::Shift, true); }},
      {"crouch", [] { Input().SetKey(Key::C, true); }},    {"look", [] { Input().MoveMouse({3, 0}); }},
      {"click", [] { Input().SetKey(Key::Click, true); }}, {"finger", [&] { Input().TouchDown(1, lookPad); }},
  };
  // Each input is tried by itself. The tip is shown again before it, and everything is released
  // afterwards with time to take effect, or a key still held would dismiss the tip for the next
  // case.
  for (const auto& [name, input] : inputs) {
    tip.SetActive(true);
    input();
    Pass(0.2);
    EXPECT_FALSE(tip.IsActive()) << name;
    Input().ReleaseEverything();
    Pass(0.2);
  }
}

TEST_F(MatchTest, TheBotRaisesTheAlarmInSightAndFollowsTheTrailOutOfIt) {
  Match().StartGame(true);
  Pass(16);
  auto& bot = *Match().BotClone->Get<NeighbourControllerMultiplayer>();
  auto& alarm = *bot.alert->Object().Get<BotAlertComponent>();
  SceneObject& intruder = *GameManager::Instance->player;
  bot.DisableLineOfSight();
  bot.Object().SetPosition(Named("Hall/Spot1").Position());
  // The shed comes first on purpose. Out of sight, the check reports an escape and sends her to
  // where he is. In the hall she sees him, so it reports none and leaves the destination alone,
  // which is why it is still the shed in both rounds.
  for (const auto& [place, inSight] : {std::pair{"Shed/Centre", false}, {"Hall/Centre", true}}) {
    intruder.SetPosition(Named(place).Position());
    Pass(0.1);
    alarm.IsPlayerDetect();
    EXPECT_EQ(alarm.detectionSound->IsActive(), inSight) << place;
    bot.target = &intruder;
    EXPECT_EQ(bot.CheckIfPlayerEscapeTheRange(), !inSight) << place;
    EXPECT_LT(Distance(bot.NavAgent->Destination(), Named("Shed/Centre").Position()), 0.2f) << place;
  }
}

TEST_F(MatchTest, TheBotSeesNobodyThroughWallsWindowsOrDoors) {
  Match().StartGame(true);
  Pass(16);
  auto& bot = *Match().BotClone->Get<NeighbourControllerMultiplayer>();
  bot.DisableLineOfSight();
  SceneObject& intruder = *GameManager::Instance->player;
  // The first two pairs are in plain view of each other and guard against a check that simply
  // always says no. The other four have a part of the house between them.
  const struct {
    const char *her, *him;
    bool sees;
  } cases[] = {
      {"Hall/Centre", "Hall/Spot1", true},
      {"Garden/Spot1", "BackGarden/Spot1", true},
      {"Hall/Centre", "Lounge/Centre", false},
      {"Kitchen/Centre", "DiningRoom/Centre", false},
      {"FrontGarden/Centre", "Lounge/Centre", false},
      {"Driveway/Centre", "Kitchen/Centre", false},
  };
  for (const auto& [her, him, sees] : cases) {
    bot.Object().SetPosition(Named(her).Position());
    intruder.SetPosition(Named(him).Position());
    // The moved objects need a moment before the line of sight is asked directly.
    Pass(0.1);
    EXPECT_EQ(bot.alert->lineOfSight->canSeePlayer(&intruder), sees) << her << " to " << him;
  }
  bot.EnableLineOfSight();
}

// Only doors are shared with the other device, so no window of the house may look like a way in.
TEST_F(MatchTest, EveryWindowIsBoardedUp) {
  const SceneObject& boards = Named("BoardedWindows");
  const auto& windows = GameManager::Instance->windowLockManager->allWindows;
  // With unequal numbers some board would belong to no window, which the loop below could not
  // notice.
  ASSERT_EQ(windows.size(), static_cast<size_t>(boards.ChildCount()));
  for (const auto& window : windows) {
    // Nothing links a window to its boards, so they are matched by position, to within 1 cm. The
    // middle plank has to show exactly where the lock parent is named "3".
    const SceneObject& lockParent = *window->Object().Get<PlankManager>()->LockParent;
    const SceneObject* board = nullptr;
    for (int i = 0; i < boards.ChildCount(); ++i) {
      if (Distance(boards.Child(i).Position(), lockParent.Position()) < 0.01f) board = &boards.Child(i);
    }
    ASSERT_TRUE(board) << window->Object().Name();
    EXPECT_EQ(board->Find("MiddlePlank")->IsActive(), lockParent.Name() == "3") << window->Object().Name();
  }
}

// In the air, on a jump, the intruder is more than the search's metre above any floor: where she roams to around him
// is drawn from the floor below him all the same, or she would stand and draw for good.
TEST_F(MatchTest, TheBotFindsWhereToRoamWhileTheIntruderIsInTheAir) {
  Match().StartGame(true);
  Pass(16);
  WayPointMovement& routine = *Match().BotClone->Get<NeighbourControllerMultiplayer>()->wayPointMovement;
  SceneObject& target = routine.wayPointsData.at(0)->Object();
  const Vec3 floor = Named("Hall/Centre").Position();
  // Her own routine would otherwise move the same target while the test watches it.
  routine.StopRoutines();
  // The target starts 50 m below the floor, so it can only end up at floor height if a draw
  // succeeded. The search is then started from 1.4 m above the floor.
  target.SetPosition(floor - kUp * 50.0f);
  routine.Start(routine.PickRandomTargetLocation(floor + kUp * 1.4f, 30));
  Pass(1);
  EXPECT_NEAR(target.Position().y, floor.y, 0.3f);
}

TEST_F(MatchTest, TheBotWalksOnAtOnceWhenSheHasLostHim) {
  Match().StartGame(true);
  Pass(16);
  auto& bot = *Match().BotClone->Get<NeighbourControllerMultiplayer>();
  SceneObject& intruder = *GameManager::Instance->player;
  bot.Object().SetPosition(Named("Hall/Spot1").Position());
  intruder.SetPosition(Named("Hall/Centre").Position());
  Pass(0.1);
  // She is alerted while he is in plain view, and half a second later he is moved to the shed, out
  // of her sight. The loop gives her up to 5 s to lose him.
  bot.Alert(&intruder, false);
  Pass(0.5);
  const Vec3 hideout = Named("Shed/Centre").Position();
  intruder.SetPosition(hideout);
  for (int step = 0; step < 50 && bot.isAlert; ++step) Pass(0.1);
  ASSERT_FALSE(bot.isAlert);
  // Where she roams to is drawn until it is on the ground, a tenth of a second a draw.
  for (int step = 0; step < 20 && bot.NavAgent->speed == 0; ++step) {
    // Standing to look around would be the pause that must not come between losing him and walking
    // on.
    ASSERT_NE(bot.animationController->State(), Enemy_States::LookAround);
    Pass(0.1);
  }
  EXPECT_GE(bot.NavAgent->speed, 1.5f);
  EXPECT_TRUE(bot.wayPointMovement->IsEnabled());
  // Onwards, around where he is now.
  EXPECT_LT(Distance(bot.NavAgent->Destination(), hideout), bot.wayPointMovement->maxDistanceFromPLayer + 1);
}

// Against the fence beside the gate he stands off the floor that she walks on, and her path ends short of him.
TEST_F(MatchTest, TheBotCatchesHimWhereHerFloorEndsShortOfHim) {
  Match().StartGame(true);
  Pass(16);
  auto& bot = *Match().BotClone->Get<NeighbourControllerMultiplayer>();
  SceneObject& intruder = *GameManager::Instance->player;
  bot.DisableLineOfSight();
  intruder.SetPosition(Named("FrontGarden/Gate").Position() + Vec3(-4, 0, 0.5f));
  // He is given time to settle, and only then is his position read, since the gap to the floor is
  // measured from it.
  Pass(0.3);
  const Vec3 him = intruder.Position();
  const std::optional<Vec3> floor = Navigation().StandingPoint(him);
  ASSERT_TRUE(floor);
  // Makes sure that the case is the intended one: if he stood less than 0.3 m from her floor, an
  // ordinary path would reach him and the catch would prove nothing.
  ASSERT_GT(Length(Flat(him - *floor)), 0.3f);
  // She starts 3 m to the side of the nearest point of her floor, itself moved onto ground she can
  // stand on, and has up to 5 s to take hold of him.
  bot.Object().SetPosition(Navigation().StandingPoint(*floor + Vec3(-3, 0, 0)).value());
  Pass(0.2);
  bot.Alert(&intruder, false);
  for (int step = 0; step < 50 && !bot.wayPointMovement->isHoldingPlayer; ++step) Pass(0.1);
  EXPECT_TRUE(bot.wayPointMovement->isHoldingPlayer) << Distance(bot.Object().Position(), him) << " m from him";
}

TEST_F(MatchTest, TheGiftBoxGoesToOnePlaceOfFourAndOnlyOnTheIntrudersDevice) {
  Launch();
  LevelDataMultiplayer& level = *Match().mLevelDataMultiplayer;
  SceneObject& box = Named("GiftBox");
  const SceneObject& places = Named("GiftPlaces");
  std::set<int> drawn;
  // With an even draw, the chance that one of the four places is missed in 200 matches is about 4
  // * 0.75^200, far too small to matter. The log is cleared each time so that exactly one
  // placement is counted per match.
  for (int match = 0; match < 200; ++match) {
    log.clear();
    level.SpawnLevel();
    const int place = Constant::GiftBoxLocationIndex[0];
    ASSERT_TRUE(place >= 0 && place <= 3) << place;
    drawn.insert(place);
    EXPECT_LT(Distance(box.Position(), places.Child(place).Position()), 0.01f);
    EXPECT_EQ(std::ranges::count(log, fmt::format("event Is:: Multiplayer:1_GiftboxPlaced:{}", place)), 1);
  }
  EXPECT_EQ(drawn.size(), 4u);

  // On the teacher's device the same call returns her own task, leaves the box at a position no
  // draw would give, and logs no placement.
  CentralVariables::GAME_MODE = MP_MODE::Neighbor;
  box.SetPosition({1, 2, 3});
  log.clear();
  EXPECT_EQ(level.SpawnLevel(), "Find the gift box in Mordra's house.");
  EXPECT_EQ(box.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.find("Giftbox") != line.npos; }), 0);
}

TEST_F(MatchTest, TheClockRunsOutInSecondsIntoADrawThatPaysNobody) {
  Match().StartGame(true);
  Pass(16);
  auto& bot = *Match().BotClone->Get<NeighbourControllerMultiplayer>();
  bot.DisableLineOfSight();
  // Read after the launch, so the fee is already out of it and an unchanged balance means that the
  // draw paid nothing.
  const int coins = Coins();
  const std::string shown = Screens().TimerText->text;
  // The clock shows bare seconds, without a colon or a unit.
  EXPECT_TRUE(!shown.empty() && std::ranges::all_of(shown, [](char c) { return c >= '0' && c <= '9'; })) << shown;
  // The remaining time is cut to 2 s. After 1.9 s the text reads 1, and after 1.9 + 1.2 = 3.1 s it
  // reads 0 and the match is drawn.
  Screens().levelTime = 2;
  Pass(1.9);
  EXPECT_EQ(Screens().TimerText->text, "1");
  Pass(1.2);
  EXPECT_EQ(Screens().TimerText->text, "0");
  EXPECT_TRUE(IsShown("MatchDrawn"));
  EXPECT_EQ(Screens().WinText->text, "Your time is up. Try to hurry next time.");
  EXPECT_FALSE(Match().BotClone->IsActive());
  EXPECT_EQ(Coins(), coins);
  bot.EnableLineOfSight();
}

TEST_F(MatchTest, TheClockStandsForGoodOnceTheMatchIsNotPlayed) {
  Launch();
  CentralVariables::Curr_Mission_State = Mission_State::PreLaunch;
  Pass(1.5);  // it may take the step under way
  const std::string shown = Screens().TimerText->text;
  Pass(3);
  EXPECT_EQ(Screens().TimerText->text, shown);
  // Going back to Started does not revive the clock: once it has seen another state, its countdown
  // is over for this match.
  CentralVariables::Curr_Mission_State = Mission_State::Started;
  Pass(3);
  EXPECT_EQ(Screens().TimerText->text, shown);
  EXPECT_TRUE(IsShown("MatchHud"));
}

// The offer runs out in its 20 s, however long the player spends short of coins.
TEST_F(MatchTest, TheRematchOfferRunsOutInItsTimeWhileThePlayerIsShortOfCoins) {
  Match().StartGame(true);
  Pass(16);
  auto& bot = *Match().BotClone->Get<NeighbourControllerMultiplayer>();
  bot.DisableLineOfSight();
  Screens().levelTime = 1;
  // The offer starts somewhere within the last second of this wait, so it is 0 to 1 s old when the
  // steps below begin. Their margins allow for that.
  Pass(1.5);  // the result comes in the last second of these
  ASSERT_TRUE(IsShown("MatchDrawn"));
  auto& offer = *Named("MatchDrawn").GetInChildren<LevelCompleteFailMultiplayer>();
  EXPECT_TRUE(offer.RematchBtn->IsActive());
  EXPECT_FALSE(offer.SendingInviteText->IsActive() || offer.disabledFormRematchBtn->IsActive());
  PreferenceManager::SetCurrentBalance(0);
  Pass(5);
  offer.OnRematchPressed();
  ASSERT_TRUE(IsShown("TooFewCoins"));
  const float bar = offer.Filler->LocalScale().x;
  Pass(5);
  // The full bar is 3.1 wide and empties in 20 s, so 5 s take 3.1 * 5 / 20 = 3.1 / 4 from it, even
  // with the popup open.
  EXPECT_NEAR(offer.Filler->LocalScale().x, bar - 3.1f / 4, 0.02f);
  // Now 5 + 5 + 8.4 = 18.4 s have passed, which makes the offer at most 19.4 s old and still open.
  // The 1.7 s further down bring it to at least 20.1 s, when it has to be closed.
  Pass(8.4);
  EXPECT_TRUE(offer.RematchBtn->IsActive());
  EXPECT_FALSE(offer.disabledFormRematchBtn->IsActive());
  Pass(1.7);
  EXPECT_FALSE(offer.RematchBtn->IsActive());
  EXPECT_TRUE(offer.disabledFormRematchBtn->IsActive());
  bot.EnableLineOfSight();
}

TEST_F(MatchTest, ARematchRequestRefillsTheBarAndTheOfferNoLongerRunsOut) {
  Launch();
  Match().MissionComplete(MP_MODE::None, Mission_State::TimeUp);
  auto& offer = *Named("MatchDrawn").GetInChildren<LevelCompleteFailMultiplayer>();
  Pass(10);
  // Half of the 20 s are gone, and so is half of the bar.
  EXPECT_NEAR(offer.Filler->LocalScale().x, 3.1f / 2, 0.02f);
  offer.OnRematchPressed();
  EXPECT_EQ(offer.Filler->LocalScale(), Vec3(3.1f, 1, 1));
  EXPECT_FALSE(offer.RematchBtn->IsActive());
  EXPECT_TRUE(offer.SendingInviteText->IsActive());
  // That makes 21 s since the offer appeared. Had the request not stopped the countdown, the
  // disabled button would be showing by now.
  Pass(11);
  EXPECT_FALSE(offer.disabledFormRematchBtn->IsActive());
  EXPECT_TRUE(offer.SendingInviteText->IsActive());
}

}  // namespace
}  // namespace fm
