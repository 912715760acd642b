#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fm {

/// One of 32 groups of objects that cameras, rays and contacts can pick or ignore. They are named in
/// content/settings/layers.yaml.
struct Layer {
  int index = 0;

  /// Throws a ContentError for an unknown name.
  static Layer Named(std::string_view name);
  std::string Name() const;
  bool operator==(const Layer&) const = default;
};

struct LayerMask {
  uint32_t bits = ~0U;

  static LayerMask All() { return {}; }
  static LayerMask None() { return {0}; }
  static LayerMask Only(Layer layer) { return None().With(layer); }
  LayerMask With(Layer layer) const { return {bits | 1U << layer.index}; }
  LayerMask Without(Layer layer) const { return {bits & ~(1U << layer.index)}; }
  bool Contains(Layer layer) const { return (bits >> layer.index & 1U) != 0; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace fm
