/*
 * Assembles the engine's systems and services in one function, which the App constructor calls
 * before it touches the input. Systems go in through Add, while Provide hands over an
 * implementation behind an interface, such as a local ad service behind AdService.
 */
#include "app/simulation.h"

#include "front_end/widgets/page_link.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/network/room_client.h"
#include "platform/physics/physics_world.h"
#include "platform/render/stage.h"
#include "platform/services/ad_service.h"
#include "platform/services/channel/local_channel.h"
#include "platform/services/connectivity.h"
#include "platform/services/reminders.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"
#include "platform/timing/tweens.h"
#include "platform/ui/interface_system.h"

namespace fm {

void AddSimulation(Engine& engine, const std::string& profileFolder, AudioSystem::Device audioDevice) {
  engine.Add<DeviceClock>();
  engine.Add<StoredSettings>(profileFolder);
  engine.Add<InputSystem>();
  engine.Add<InterfaceSystem>();
  // Play in main.cpp provides a WebConnectivity for this same interface after the App is built, so
  // the fixed one serves programs that provide no other.
  engine.Provide<Connectivity>(std::make_unique<FixedConnectivity>());
  engine.Provide<channel::Bridge>(std::make_unique<channel::LocalChannel>(OpenPage));
  engine.Provide<AdService>(std::make_unique<LocalAdService>());
  engine.Provide<ReminderScheduler>(std::make_unique<ProfileReminders>());
  engine.Add<RoomClient>();
  engine.Add<PhysicsWorld>();
  engine.Add<NavigationSystem>();
  engine.Add<TweenRunner>();
  AddDrawingSystems(engine);
  engine.Add<AudioSystem>(audioDevice);
}

}  // namespace fm
