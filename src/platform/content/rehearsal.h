#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/content/asset_name.h"

namespace fm {

class SceneObject;

/// Builds content only to find what is wrong with it. Nothing that it builds wakes.
///
/// While it lasts, `Scenes()` holds its objects in place of the running scene's, so it must end within its step.
class Rehearsal {
 public:
  Rehearsal();
  ~Rehearsal();
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;

  /// Gives the templates that the scene's fields name; none if it is faulty.
  std::vector<Template> BuildScene(const std::string& name);
  /// Builds each of them into that scene, alone; and while it stands, likewise every template that it names.
  void Spawn(const std::vector<Template>& templates);

  /// The first error of each file that could not be built.
  const std::set<std::string>& Faults() const { return faults_; }

 private:
  std::vector<Template> Attempt(const std::function<void()>& build);
  void SpawnAndRemove(const Template& original);

  std::vector<SceneObject*> runningRoots_;
  std::set<std::string> standing_;  // so that a template may name itself
  std::set<std::string> faults_;
};

}  // namespace fm
