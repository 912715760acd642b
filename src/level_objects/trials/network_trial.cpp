/*
 * Runs a two-client network trial, from joining a room to the last remote call. NetworkTrial
 * connects and, on the startGame event, switches its spawner on. InstantiateCube registers three
 * handlers when created; when started, it spawns this client's cube, and the client that is not
 * master sends the calls that fill the texts of TextClass. MoveCube takes no part in the calls and
 * just glides its object to a target.
 */
#include "level_objects/trials/network_trial.h"

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/connection/match_event_handler.h"
#include "multiplayer/screens/countdown.h"
#include "platform/content/template_library.h"
#include "platform/network/room_client.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(TextClass);
REGISTER_COMPONENT(NetworkTrial);
REGISTER_COMPONENT(InstantiateCube);
REGISTER_COMPONENT(MoveCube);

void TextClass::Describe(Type<TextClass>& type) {
  type.Field("counterText", &TextClass::counterText).Required();
  type.Field("statusText", &TextClass::statusText).Required();
  type.Field("numberText", &TextClass::numberText).Required();
  type.Field("StringText", &TextClass::StringText).Required();
  type.Field("floatText", &TextClass::floatText).Required();
  type.Field("boolText", &TextClass::boolText).Required();
  type.Action("BackButton", &TextClass::BackButton);
}

void TextClass::BackButton() {
  RoomService().Disconnect();
  Scenes().Load(Constant::SCENE::MAIN_MENU);
}

void NetworkTrial::Describe(Type<NetworkTrial>& type) { type.Field("spawner", &NetworkTrial::spawner).Required(); }

void NetworkTrial::OnStarted() {
  // Subscribed before Connect, so that a match made at once still finds this handler.
  MatchEventHandler::startGame.Add(this, [this](bool) { spawner->SetActive(true); });
  CentralVariables::MULTIPLAYER_TYPE = MP_TYPE::QuickMatch;
  MatchConnectionManager::instance->Connect();
}

void InstantiateCube::Describe(Type<InstantiateCube>& type) {
  type.Field("cubes", &InstantiateCube::cubes);
  type.Field("customTexts", &InstantiateCube::customTexts).Required();
}

void InstantiateCube::OnCreated() {
  NetworkView& view = *Object().Get<NetworkView>();
  // These names must match the ones given to Call_RPC in OnStarted. Registering at creation puts
  // the handlers in place before that method sends anything.
  view.Accept("StartCounting", this, &InstantiateCube::StartCounting);
  view.Accept("Names", this, &InstantiateCube::Names);
  view.Accept("SendData", this, &InstantiateCube::SendData);
}

void InstantiateCube::OnStarted() {
  if (!RoomService().IsInRoom()) return;
  const bool isMaster = RoomService().IsMaster();
  const Template& cube = cubes[isMaster ? 0 : 1];
  // The position comes from the template itself, looked up by name, and not from this object.
  RoomService().Spawn(cube, {Use<TemplateLibrary>().Get(cube.name).position});
  if (!isMaster) {
    NetworkView& view = *Object().Get<NetworkView>();
    MatchEventHandler::Call_RPC(view, "StartCounting", RemoteCallTarget::AllRelayed);
    MatchEventHandler::Call_RPC(view, "Names", RemoteCallTarget::AllRelayed);
    // The values follow SendData's parameters in order and type: num 10, str "Hello", f 15, once
    // true.
    MatchEventHandler::Call_RPC(view, "SendData", RemoteCallTarget::AllRelayed,
                                {10, std::string("Hello"), 15.0f, true});
  }
  Start(Count(isMaster));
}

Routine InstantiateCube::Count(bool isMaster) {
  if (isMaster) co_await NextFrame();
  co_await Seconds(1);
  // The flag is read once, after the wait, so StartCounting must have arrived by then for the
  // countdown to run.
  if (isCounting) co_await CountDown(customTexts->counterText, 10);
}

void InstantiateCube::Names() {
  if (RoomService().IsMaster()) Log::Write("I am master");
  // Each client asks for its own role, so the same call writes "Master" on one screen and "Client"
  // on the other.
  customTexts->statusText->text = RoomService().IsMaster() ? "Master" : "Client";
}

void InstantiateCube::SendData(int num, const std::string& str, float f, bool once) {
  customTexts->StringText->text = "String Via RPC is : " + str;
  customTexts->numberText->text = fmt::format("Integer Via RPC is : {}", num);
  customTexts->floatText->text = fmt::format("Float Via RPC is : {}", f);
  customTexts->boolText->text = fmt::format("Bool Via RPC is : {}", once ? "True" : "False");
}

void MoveCube::Describe(Type<MoveCube>& type) { type.Field("smoothing", &MoveCube::smoothing).AtLeast(0); }

Routine MoveCube::Glide() {
  co_await Seconds(2);
  const Ref<SceneObject> target = Scenes().FindByTag("Respawn");
  // Ends within 0.05 of the target, or once the target is gone. With no tagged object the loop is
  // skipped, and both lines are still logged.
  while (target && Distance(Object().Position(), target->Position()) > 0.05f) {
    Object().SetPosition(Lerp(Object().LocalPosition(), target->LocalPosition(), smoothing * Clock().Delta()));
    co_await NextFrame();
  }
  Log::Write("The cube has arrived");
  co_await Seconds(3);
  Log::Write("The cube has rested");
}

}  // namespace fm
