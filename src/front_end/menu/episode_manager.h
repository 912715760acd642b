#pragma once

#include <array>

#include "platform/scene/component.h"

namespace fm {

class Text;

/// A chooser of an episode's levels by difficulty: medium opens after level 5, hard after level 10.
class EpisodeManager : public Component {
 public:
  static void Describe(Type<EpisodeManager>& type);

  void ShowEasyEpisodes() { ShowGroup(0); }
  void ShowMediumEpisodes();
  void ShowHardEpisodes();
  void BackButtonEasyEpisodes() { LeaveGroup(0); }
  void BackButtonMediumEpisodes() { LeaveGroup(1); }
  void BackButtonHardEpisodes() { LeaveGroup(2); }

  void OnEnabled() override;

  std::array<Ref<SceneObject>, 4> episodes;
  Ref<SceneObject> episodeMenu;
  Ref<Text> CoinsValueInEpisodeScreen;

 private:
  void ShowGroup(size_t group);
  void LeaveGroup(size_t group);
};

/// Enlarges a highlighted button, once.
class SelectedButtonAnimation : public Component {
 public:
  void OnStarted() override;
};

}  // namespace fm
