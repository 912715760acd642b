/*
 * Stores a material's named values and derives its opacity from them.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace fm {

float Material::GetFloat(std::string_view valueName) const {
  const auto found = values_.find(valueName);
  return found == values_.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view valueName, float value) {
  values_.insert_or_assign(std::string(valueName), value);
}

float Material::Opacity() const {
  constexpr float kHidden = -1;
  constexpr float kWhole = 0.4f;
  const auto fade = values_.find("_Opacity");
  // GetFloat won't do here: its 0 for an unset value would leave 1 / 1.4 of the alpha.
  if (fade == values_.end()) return color.a;
  // At -0.3 this gives 0.7 / 1.4, half the alpha.
  return color.a * std::clamp((fade->second - kHidden) / (kWhole - kHidden), 0.0f, 1.0f);
}

}  // namespace fm
