/*
 * Logs a caught failure, prefixed with the component's type name and object path, or the bare
 * message when no component is given.
 */
#include "platform/scene/guard.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/content/type_info.h"
#include "platform/scene/component.h"

namespace fm {

void ReportFailedStep(const Component* component, const std::exception& failure) {
  if (!component) return Log::Error(failure.what());
  Log::Error(fmt::format("{} on {}: {}", component->GetType().name, component->Object().Path(), failure.what()));
}

}  // namespace fm
