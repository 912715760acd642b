/*
 * Gives the match its remote calls, log lines and texts, all of which but the log depend on
 * CentralVariables: isLocalMultiplayer holds the calls back, and GAME_MODE picks the side a text
 * speaks to.
 */
#include "multiplayer/connection/common_methods.h"

#include "platform/platform.h"

namespace fm {

void CommonMethods::Call_RPC(NetworkView& view, const std::string& name, RemoteCallTarget target,
                             std::vector<wire::Argument> arguments) {
  if (CentralVariables::isLocalMultiplayer) return;
  Log("RPC starts --" + name);
  view.Send(name, target, std::move(arguments));
}

void CommonMethods::Log(std::string_view text) { fm::Log::Write(text); }

std::string CommonMethods::GetResultStringForStatus(MP_MODE pWinner, Mission_State pMissionStats) {
  // The same ending reads differently on the two devices: with Neighbor as the winner and Caught
  // as the state, the teacher's device praises the catch and the intruder's tells him he was
  // caught. TimeUp has one text for both.
  const bool won = pWinner == CentralVariables::GAME_MODE;
  switch (pMissionStats) {
    case Mission_State::TimeUp:
      return "Your time is up. Try to hurry next time.";
    case Mission_State::Caught:
      return won ? "You have caught the player. Good Job!" : "You have been caught by Mordra. Better luck next time.";
    case Mission_State::Escaped:
      return won ? "Congrats! You have successfully stolen the item."
                 : "The intruder has stolen from your house and has escape.";
    case Mission_State::Left:
      return won ? "Your Opponent could not beat you and left." : "You lost the match due to slow internet connection.";
    default:
      return "";
  }
}

std::string CommonMethods::RoleName() {
  return CentralVariables::GAME_MODE == MP_MODE::None ? "Connecting" : NameOf(CentralVariables::GAME_MODE);
}

}  // namespace fm
