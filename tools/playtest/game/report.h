#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/storage/stored_settings.h"

namespace fm::playtest {

/// The texts that are drawn, the lowest first.
std::vector<std::string> VisibleTexts();
/// As `set` writes it.
std::string Spell(const StoredSettings::Value& value);

// Lines for `print` and for failures.
std::vector<std::string> DescribeInterface();
std::vector<std::string> DescribeSettings(const StoredSettings& settings);
std::vector<std::string> DescribeObject(const SceneObject& object);

}  // namespace fm::playtest
