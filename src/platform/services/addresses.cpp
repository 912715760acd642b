#include "platform/services/addresses.h"

#include "platform/content/type.h"

namespace fm {

void Addresses::Describe(Type<Addresses>& type) {
  type.Field("privacyPolicy", &Addresses::privacyPolicy);
  type.Field("storePage", &Addresses::storePage);
  type.Field("packageIdentifier", &Addresses::packageIdentifier);
  type.Field("connectivityPage", &Addresses::connectivityPage).Required();
  type.Field("connectivityTimeout", &Addresses::connectivityTimeout).AtLeast(0.1f);
}

const Addresses& Addresses::Get() {
  static const auto addresses = LoadRecord<Addresses>("settings/addresses");
  return addresses;
}

}  // namespace fm
