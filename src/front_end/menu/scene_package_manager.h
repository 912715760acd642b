#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fm {

class MainMenu;

/// Makes episode 3's package playable. The package ships with the game, so fetching it is checking that it is whole.
class ScenePackageManager : public Component {
 public:
  static void Describe(Type<ScenePackageManager>& type);

  /// The first time, it fills the menu's bar and closes the downloading panel.
  void DownloadScene();
  /// Waits until the package is ready, then loads its first scene.
  Routine LoadScene();

  Ref<MainMenu> menu;
  /// The package's scene.
  std::string contentName;
  /// Tells that the package is missing or damaged.
  Ref<SceneObject> failurePanel;

 private:
  /// Builds the scene and each of its levels, asleep.
  bool IsWhole() const;
  Routine Fetch();

  std::vector<std::string> scenes;
  RoutineId fetching_{};
};

}  // namespace fm
