/*
 * Switches between a menu panel and the panels of the difficulty groups, and refreshes the coin
 * figure whenever the component is enabled. The show actions end in ShowGroup and the back actions
 * in LeaveGroup, so a group's number is its slot in the episodes array. Medium and hard first
 * compare the stored level index with a threshold, and a tap does nothing while it is too low.
 */
#include "front_end/menu/episode_manager.h"

#include "core/state/preference_manager.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(EpisodeManager);
REGISTER_COMPONENT(SelectedButtonAnimation);

void EpisodeManager::Describe(Type<EpisodeManager>& type) {
  type.Field("episodes", &EpisodeManager::episodes).Required();
  type.Field("episodeMenu", &EpisodeManager::episodeMenu).Required();
  type.Field("CoinsValueInEpisodeScreen", &EpisodeManager::CoinsValueInEpisodeScreen).Required();
  type.Action("ShowEasyEpisodes", &EpisodeManager::ShowEasyEpisodes);
  type.Action("ShowMediumEpisodes", &EpisodeManager::ShowMediumEpisodes);
  type.Action("ShowHardEpisodes", &EpisodeManager::ShowHardEpisodes);
  type.Action("BackButtonEasyEpisodes", &EpisodeManager::BackButtonEasyEpisodes);
  type.Action("BackButtonMediumEpisodes", &EpisodeManager::BackButtonMediumEpisodes);
  type.Action("BackButtonHardEpisodes", &EpisodeManager::BackButtonHardEpisodes);
}

void EpisodeManager::OnEnabled() {
  CoinsValueInEpisodeScreen->text = std::to_string(PreferenceManager::currentBalance());
}

void EpisodeManager::ShowMediumEpisodes() {
  // An index of 5 is still refused; 6 is the first to open the group.
  if (PreferenceManager::getLevelLockingIndex() > 5) ShowGroup(1);
}

void EpisodeManager::ShowHardEpisodes() {
  if (PreferenceManager::getLevelLockingIndex() > 10) ShowGroup(2);
}

void EpisodeManager::ShowGroup(size_t group) {
  // The loop visits every slot, so a panel left open is closed in the same pass: group 1 gives
  // off, on, off, off.
  for (size_t k = 0; k < episodes.size(); ++k) episodes[k]->SetActive(k == group);
  episodeMenu->SetActive(false);
}

void EpisodeManager::LeaveGroup(size_t group) {
  episodes[group]->SetActive(false);
  episodeMenu->SetActive(true);
}

void SelectedButtonAnimation::OnStarted() {
  Tweens().ScaleTo(Object(), Vec3(1.2f), {.speed = 2, .ease = Ease::Linear});
}

}  // namespace fm
