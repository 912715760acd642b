#include "front_end/widgets/page_link.h"

#include "front_end/widgets/toast.h"
#include "platform/services/links.h"

namespace fm {

namespace {

constexpr float kToastTime = 2;  // seconds

}  // namespace

void OpenPage(const std::string& address) {
  if (!OpenLink(address)) Toast::Show("The page cannot be opened on this device.", kToastTime);
}

}  // namespace fm
