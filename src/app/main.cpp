#include <fmt/chrono.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <random>

#include "app/app.h"
#include "platform/base/data_files.h"
#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/base/log_file.h"
#include "platform/base/user_folders.h"
#include "platform/desktop/display.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window_events.h"
#include "platform/network/room_client.h"
#include "platform/services/addresses.h"
#include "platform/services/links.h"
#include "platform/services/web_connectivity.h"

namespace fm {
namespace {

constexpr const char* kVersion = FRIGHTMARK_VERSION;

struct CommandLine {
  bool verbose = false;
};

std::string LogPath() { return UserFolders::State() + "/frightmark.log"; }

/// Empty when the game is to start; otherwise the exit code, after --help, --version or a word that is no option.
std::optional<int> Read(int argc, char** argv, CommandLine& given) {
  CLI::App commandLine("Frightmark, a first-person game of stealth and pranks: sneak into your teacher's house.");
  commandLine.name("frightmark");
  commandLine.set_help_flag("-h,--help", "Print this help and exit");
  commandLine.set_version_flag("--version", fmt::format("frightmark {}", kVersion), "Print the version and exit");
  commandLine.add_flag("-v,--verbose", given.verbose, "Print the debug log on the terminal too");
  commandLine.footer(
      fmt::format("Your progress is kept in {}/profile.db\nand the debug log in {}.", UserFolders::Data(), LogPath()));
  try {
    commandLine.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& done) {
    return commandLine.exit(done);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "frightmark: {} (see frightmark --help)\n", error.what());
    return 2;
  }
}

/// Every line goes to the log file, if there is one; warnings and errors to the terminal as well, and with --verbose
/// the rest too.
void SendLog(LogFile* file, bool verbose) {
  Log::SetOutput([file, verbose](Log::Severity severity, std::string_view line) {
    if (file) file->Write(line);
    if (severity != Log::Severity::Debug) {
      fmt::print(stderr, "frightmark: {}\n", line);
    } else if (verbose) {
      fmt::print("{}\n", line);
      std::fflush(stdout);
    }
  });
}

void Play() {
  TuneHeap();
  const std::jthread preloading = PreloadLevels();
  App app(
      {.seed = std::random_device()(), .profileFolder = UserFolders::Data(), .audio = AudioSystem::Device::Speakers});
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
    // Behind, the frame drawn last is shown once the next has been simulated, while the driver's threads fill it.
    if (!pacer.IsBehind()) display.ShowDrawn();
    const double seconds = pacer.Wait();
    events.Poll();
    if (events.IsInBackground()) continue;
    engine.RunFrame(seconds);
  }
  engine.AnnounceQuit();
}

}  // namespace
}  // namespace fm

int main(int argc, char** argv) {
  fm::CommandLine given;
  if (const std::optional<int> early = fm::Read(argc, argv, given)) return *early;
  int exitCode = 0;
  {
    fm::LogFile file(fm::LogPath());
    file.Write(fmt::format("Frightmark {} at {:%Y-%m-%d %H:%M:%S}", fm::kVersion, fmt::localtime(std::time(nullptr))));
    fm::SendLog(&file, given.verbose);
    try {
      fm::Play();
    } catch (const std::exception& failure) {
      file.Write(failure.what());
      fmt::print(stderr, "frightmark: {}\n", failure.what());
      exitCode = 1;
    }
    fm::SendLog(nullptr, given.verbose);  // for whatever is said on the way out
  }
  return exitCode;
}
