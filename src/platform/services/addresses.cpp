/*
 * Loads the address record on first use, lets two environment variables replace fields of it, and
 * hands the result out by reference. The same predicates check the record's fields and the
 * variables, so both sources follow one form.
 */
#include "platform/services/addresses.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/content/type.h"

namespace fm {
namespace {

constexpr const char* kServerForm = "host:port, with a port from 1 to 65535";
constexpr const char* kPageForm = "a web address whose port, if it names one, is from 1 to 65535";

/// "host" alone takes the game's own port.
bool IsServerAddress(std::string_view address) {
  // The last colon starts the port: "host:7000" passes "7000" to ParsePort. A colon in first place
  // leaves no host and is refused.
  const size_t colon = address.rfind(':');
  return colon != 0 && (colon == std::string_view::npos || ParsePort(address.substr(colon + 1)));
}

/// "scheme://user@host:port/path", where all but the host may be left out.
bool IsPageAddress(std::string_view address) {
  if (const size_t scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  address = address.substr(0, address.find_first_of("/?#"));
  if (const size_t user = address.rfind('@'); user != std::string_view::npos) address.remove_prefix(user + 1);
  return address.empty() || IsServerAddress(address);
}

void Override(std::string& setting, const char* variable, bool (*accepts)(std::string_view), const char* form) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  if (!value || !*value) return;
  if (!accepts(value)) throw std::runtime_error(fmt::format("{} must be {}, not '{}'", variable, form, value));
  setting = value;
}

}  // namespace

void Addresses::Describe(Type<Addresses>& type) {
  type.Field("privacyPolicy", &Addresses::privacyPolicy).Matching(IsPageAddress, kPageForm);
  type.Field("storePage", &Addresses::storePage).Matching(IsPageAddress, kPageForm);
  type.Field("packageIdentifier", &Addresses::packageIdentifier);
  type.Field("roomServer", &Addresses::roomServer).Matching(IsServerAddress, kServerForm);
  type.Field("connectivityPage", &Addresses::connectivityPage).Required().Matching(IsPageAddress, kPageForm);
  type.Field("connectivityTimeout", &Addresses::connectivityTimeout).AtLeast(0.1f);
}

const Addresses& Addresses::Get() {
  // Runs once, on the first call. If a variable is refused, the exception leaves Get and the next
  // call loads afresh.
  static const auto addresses = [] {
    auto loaded = LoadRecord<Addresses>("settings/addresses");
    // Overrides come after loading, so they win over the record.
    Override(loaded.roomServer, "FRIGHTMARK_ROOMS", IsServerAddress, kServerForm);
    Override(loaded.connectivityPage, "FRIGHTMARK_PROBE_URL", IsPageAddress, kPageForm);
    return loaded;
  }();
  return addresses;
}

}  // namespace fm
