#pragma once

#include <string>
#include <vector>

#include "platform/content/node.h"
#include "platform/math/math.h"
#include "platform/scene/layer.h"

namespace fm {

struct ComponentDefinition {
  /// The class's name. A second component of a class on one object has a suffix: "BoxCollider#feet".
  std::string key;
  /// A map of field values, or nothing.
  Node fields;
};

/// An object tree as content describes it, with its templates and models expanded and its overrides applied.
struct ObjectDefinition {
  /// The nearest descendant of that name; "A/B" is a B below an A.
  ObjectDefinition* Find(std::string_view path);

  std::string name;
  std::string tag;
  Layer layer;
  bool active = true;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  /// An anchor from whose pose `position` and `rotation` count, if any.
  Node at;
  /// Another parent than the one that it is written under, if any.
  Node in;
  std::vector<ComponentDefinition> components;
  std::vector<ObjectDefinition> children;
};

}  // namespace fm
