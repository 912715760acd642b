#pragma once

#include <vector>

#include "platform/content/object_definition.h"
#include "platform/scene/scene_manager.h"

namespace fm {

class LoadContext;

/// Makes live objects. All of them exist before any is placed, all are placed before any field is read, and all
/// fields are read and checked before anything wakes; so content can name things in any order.
class ObjectBuilder {
 public:
  /// The new roots, still asleep.
  static std::vector<SceneObject*> BuildScene(const std::vector<ObjectDefinition>& definitions);
  static SceneObject& Spawn(const ObjectDefinition& definition, const Placement& placement = {});
  static SceneObject& Copy(const SceneObject& original, const Placement& placement);

 private:
  friend class Rehearsal;
  /// Gives `Scenes()` other roots, of which no object is told, and returns those that it had.
  static std::vector<SceneObject*> ExchangeRoots(std::vector<SceneObject*> roots);

  template <class Live, class Definition>
  struct Made {
    Live* live;
    const Definition* definition;
  };

  SceneObject& Create(const ObjectDefinition& definition, SceneObject* parent);
  void Place(LoadContext& context);
  void Fill(LoadContext& context);
  void Finish();
  static void Wake(SceneObject& root, std::vector<SceneObject*> strays, const Placement& placement);

  std::vector<Made<SceneObject, ObjectDefinition>> placed_;
  std::vector<Made<Component, ComponentDefinition>> components_;
  /// Those that `in` has moved under another parent.
  std::vector<SceneObject*> strays_;
};

}  // namespace fm
