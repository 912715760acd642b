/*
 * Takes the text out of the label and types it back at a steady pace, so a longer text takes
 * longer.
 */
#include "core/guidance/type_writer_text.h"

#include "core/utility/utility_methods.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(TypeWriterText);

Routine TypeWriterText::TypeAnew() {
  constexpr float kSecondsPerCharacter = 0.05f;
  const Ref<Text> label = Object().Get<Text>();
  const std::string whole = std::exchange(label->text, {});
  // A text of 40 characters takes 40 * 0.05 = 2 seconds.
  const float time = kSecondsPerCharacter * static_cast<float>(UtilityMethods::CharacterCount(whole));
  if (!whole.empty()) co_await UtilityMethods::TypeProceduralText(label, whole, time);
  if (auto* sound = Object().Get<AudioSource>()) sound->SetEnabled(false);
}

}  // namespace fm
