#include "platform/services/links.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "platform/base/log.h"

namespace fm {

bool SystemBrowser::Open(const std::string& address) {
  // SDL hands the address to the system's opener as one argument, with no shell between.
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Write(fmt::format("The link did not open: {}", SDL_GetError()));
  return false;
}

bool OpenLink(const std::string& address) {
  if (address.empty()) {
    Log::Write("Link not opened: it has no address");
    return false;
  }
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    Log::Write(fmt::format("Link not opened: {} is no web address", address));
    return false;
  }
  Log::Write(fmt::format("Opening {}", address));
  Browser* browser = TryUse<Browser>();
  return browser && browser->Open(address);
}

}  // namespace fm
