#include <fmt/core.h>

#include <random>

#include "app/app.h"
#include "platform/base/data_files.h"
#include "platform/base/heap.h"
#include "platform/desktop/display.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window_events.h"
#include "platform/network/room_client.h"
#include "platform/services/addresses.h"
#include "platform/services/links.h"
#include "platform/services/web_connectivity.h"
#include "platform/storage/stored_settings.h"

namespace fm {
namespace {

void Play() {
  TuneHeap();
  const std::jthread preloading = PreloadLevels();
  App app({.seed = std::random_device()(),
           .profileFolder = StoredSettings::UserFolder(),
           .audio = AudioSystem::Device::Speakers});
  Engine& engine = app.GetEngine();
  engine.Provide<Connectivity>(std::make_unique<WebConnectivity>());
  RoomService().SetServer(Addresses::Get().roomServer);
  engine.Provide<Browser>(std::make_unique<SystemBrowser>());
  Display& display = engine.Add<Display>(WindowOptions{});
  Window& window = display.GetWindow();
  window.SetIcon(Bitmap::Load(DataFiles::FullPath("assets/pictures/illustrations/app_icon.png")));
  WindowEvents events(engine, window);
  app.Start();

  FramePacer pacer(engine.FrameRate());
  while (!engine.IsQuitRequested()) {
    pacer.SetRate(engine.FrameRate());
    const double seconds = pacer.Wait();
    events.Poll();
    if (events.IsInBackground()) continue;
    engine.RunFrame(seconds);
    if (display.HasDrawn()) window.Present();
  }
  engine.AnnounceQuit();
}

}  // namespace
}  // namespace fm

int main() {
  try {
    fm::Play();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "frightmark: {}\n", failure.what());
    return 1;
  }
}
