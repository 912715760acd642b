/*
 * Passes an address to the platform and logs it if it cannot be opened.
 */
#include "front_end/widgets/page_link.h"

#include "platform/base/log.h"
#include "platform/services/links.h"

namespace fm {

void OpenPage(const std::string& address) {
  if (!OpenLink(address)) Log::Write("The page cannot be opened on this device: " + address);
}

}  // namespace fm
