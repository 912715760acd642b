#include "platform/services/links.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "platform/base/log.h"

namespace fm {

void SystemBrowser::Open(const std::string& address) {
  // SDL hands the address to the system's opener as one argument, with no shell between.
  if (SDL_OpenURL(address.c_str()) != 0) Log::Write(fmt::format("The link did not open: {}", SDL_GetError()));
}

void OpenLink(const std::string& address) {
  if (address.empty()) return Log::Write("Link not opened: it has no address");
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    return Log::Write(fmt::format("Link not opened: {} is no web address", address));
  }
  Log::Write(fmt::format("Opening {}", address));
  if (Browser* browser = TryUse<Browser>()) browser->Open(address);
}

}  // namespace fm
