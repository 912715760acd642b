/*
 * Translates between layer names and numbers through a table of 32 names, which is read from
 * content on first use and then kept.
 */
#include "platform/scene/layer.h"

#include <algorithm>
#include <vector>

#include "platform/base/text.h"
#include "platform/content/node.h"

namespace fm {
namespace {

constexpr size_t kLayerCount = 32;

const std::vector<std::string>& LayerNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> byIndex(kLayerCount);
    for (const auto& [name, number] : LoadContent("settings/layers").Entries()) {
      const auto index = static_cast<size_t>(number.AsInt());
      // A negative number becomes a huge size_t, so one comparison turns away both -1 and 32. A
      // filled slot means that two names claim the same number.
      if (index >= kLayerCount || !byIndex[index].empty()) number.Fail("a layer needs a free number from 0 to 31");
      byIndex[index] = name.Text();
    }
    return byIndex;
  }();
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  const std::vector<std::string>& names = LayerNames();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw ContentError("unknown layer '" + std::string(name) + "'" + Suggestion(name, names));
  return {static_cast<int>(found - names.begin())};
}

std::string Layer::Name() const { return LayerNames()[index]; }

}  // namespace fm
