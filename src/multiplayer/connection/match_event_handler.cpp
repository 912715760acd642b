/*
 * Sends a remote call through the view of an object that it finds by name each time; with no such
 * object or view, it logs and sends nothing.
 */
#include "multiplayer/connection/match_event_handler.h"

#include "platform/platform.h"

namespace fm {

void MatchEventHandler::Call_RPC(NetworkView& /*view*/, const std::string& name, RemoteCallTarget target,
                                 std::vector<wire::Argument> arguments) {
  Log::Write("RPC starts ");
  const SceneObject* spawner = Scenes().FindByName("Spawner");
  if (auto* view = spawner ? spawner->Get<NetworkView>() : nullptr) view->Send(name, target, std::move(arguments));
}

}  // namespace fm
