/*
 * Enabling the reel holds the game and pauses the sound; each frame then advances it until its
 * time is up or Close is called. Either way End switches the object off, which undoes the hold,
 * and then tells the listeners.
 */
#include "platform/services/channel/video_reel.h"

#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(VideoReel);

void VideoReel::Describe(Type<VideoReel>& type) {
  type.Field("shots", &VideoReel::shots).Required();
  type.Field("secondsPerShot", &VideoReel::secondsPerShot).AtLeast(0.1f);
  type.Field("progress", &VideoReel::progress).Required();
  type.Field("secondsLeft", &VideoReel::secondsLeft).Required();
  type.Action("Close", &VideoReel::Close);
}

void VideoReel::OnEnabled() {
  hold_.emplace();
  // Remembered so that sound already paused before the reel stays paused after it.
  soundWasPaused_ = Audio().IsPaused();
  Audio().SetPaused(true);
  Input().ReleaseEverything();
  Show();
}

void VideoReel::OnFrame() {
  played_ += Clock().RealDelta();
  if (played_ >= Length()) return End(true);
  Show();
}

void VideoReel::OnDisabled() {
  hold_.reset();
  Audio().SetPaused(soundWasPaused_);
}

void VideoReel::Show() {
  const auto current = static_cast<size_t>(played_ / secondsPerShot);
  for (size_t i = 0; i < shots.size(); ++i) shots[i]->SetActive(i == current);
  progress->fill = played_ / Length();
  secondsLeft->text = std::to_string(static_cast<int>(std::ceil(Length() - played_)));
}

void VideoReel::End(bool watchedThrough) {
  // Keeps a second end from raising onEnded again.
  if (!IsRunning()) return;
  Object().SetActive(false);
  Object().Destroy();
  onEnded.Raise(watchedThrough);
}

}  // namespace fm
