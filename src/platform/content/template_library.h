#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/object_definition.h"
#include "platform/scene/system.h"

namespace fm {

/// Reads scenes and templates into definitions, each once. See docs/content.md for the format.
class TemplateLibrary : public System {
 public:
  const ObjectDefinition& Get(const std::string& name);
  /// The root objects of the file under content/scenes/ whose `scene` is that name.
  const std::vector<ObjectDefinition>& Scene(const std::string& name);
  static std::vector<std::string> SceneNames();
  /// One object, as a scene's or template's file would write it.
  ObjectDefinition Define(const Node& object);

  /// Checks that a template of that name exists, and remembers that a field names it.
  const std::string& Mention(const Node& name);
  /// The templates that fields have named since the last call, so that a check can follow them.
  std::vector<std::string> TakeMentioned() { return std::exchange(mentioned_, {}); }

 private:
  ObjectDefinition Expand(const Node& name, const Node* arguments);
  void Apply(const Node& object, ObjectDefinition& definition);
  void ApplyModel(const Node& model, ObjectDefinition& definition);
  void ApplyParts(const Node& parts, ObjectDefinition& definition);

  std::map<std::string, ObjectDefinition> templates_;
  std::map<std::string, std::vector<ObjectDefinition>> scenes_;
  std::vector<std::string> mentioned_;
  int depth_ = 0;
};

}  // namespace fm
