#include "platform/services/addresses.h"

#include <cstdlib>

#include "platform/content/type.h"

namespace fm {
namespace {

void Override(std::string& setting, const char* variable) {
  if (const char* value = std::getenv(variable); value && *value) setting = value;
}

}  // namespace

void Addresses::Describe(Type<Addresses>& type) {
  type.Field("privacyPolicy", &Addresses::privacyPolicy);
  type.Field("storePage", &Addresses::storePage);
  type.Field("packageIdentifier", &Addresses::packageIdentifier);
  type.Field("roomServer", &Addresses::roomServer);
  type.Field("connectivityPage", &Addresses::connectivityPage).Required();
  type.Field("connectivityTimeout", &Addresses::connectivityTimeout).AtLeast(0.1f);
}

const Addresses& Addresses::Get() {
  static const auto addresses = [] {
    auto loaded = LoadRecord<Addresses>("settings/addresses");
    Override(loaded.roomServer, "FRIGHTMARK_ROOMS");
    Override(loaded.connectivityPage, "FRIGHTMARK_PROBE_URL");
    return loaded;
  }();
  return addresses;
}

}  // namespace fm
