#pragma once

#include <string>

namespace fm {

template <class T>
class Type;

/// Where the game points to on the web, from content/settings/addresses.yaml.
struct Addresses {
  static void Describe(Type<Addresses>& type);
  static const Addresses& Get();

  /// The game's own page in the store; empty when there is no store.
  std::string StorePage() const { return storePage.empty() ? "" : storePage + packageIdentifier; }

  std::string privacyPolicy;
  std::string storePage;
  std::string packageIdentifier;
  /// "host:port". FRIGHTMARK_ROOMS overrides it.
  std::string roomServer;
  /// FRIGHTMARK_PROBE_URL overrides it.
  std::string connectivityPage;
  float connectivityTimeout = 5;  // seconds
};

}  // namespace fm
