/*
 * Small helpers for text, angles, times and scene objects. The typewriter routine is the only one
 * that keeps state: it draws a ticket for its text and checks after each wait whether that ticket
 * still counts. A newer typewriter on the same text thereby ends the older one without knowing of
 * it.
 */
#include "core/utility/utility_methods.h"

#include "interaction/items/interactable_item.h"
#include "platform/platform.h"
#include "platform/timing/device_clock.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

/// The newest typewriter of each text that has had one.
class Typists {
 public:
  int TakeOver(Ref<Text> text) {
    // Drops jobs whose text is gone as well as the earlier job on this text, so a text has at most
    // one job and the list does not grow for ever.
    std::erase_if(jobs_, [&](const Job& job) { return !job.text || job.text == text; });
    jobs_.push_back({text, ++lastTicket_});
    return lastTicket_;
  }

  bool IsAtWork(int ticket) const {
    // Also false once the text is gone, which keeps a waking typewriter from writing to it.
    return std::ranges::any_of(jobs_, [&](const Job& job) { return job.ticket == ticket && job.text; });
  }

 private:
  struct Job {
    Ref<Text> text;
    int ticket;
  };

  std::vector<Job> jobs_;
  int lastTicket_ = 0;
};

Typists& typists = LaunchState<Typists>();

// In UTF-8 the later bytes of a character have 10 as their top bits. Of the three bytes of "按", E6
// 8C 89, only the first counts.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

}  // namespace

Routine UtilityMethods::TypeProceduralText(Ref<Text> text, std::string dataText, float time) {
  const int ticket = typists.TakeOver(text);
  const std::string before = text->text;
  const int length = CharacterCount(dataText);
  const double begin = Clock().ExactTime();
  for (int typed = 1; typed < length; ++typed) {
    // Counted from the beginning, so that a long text is not slowed to a character a frame.
    const double nextDue = begin + static_cast<double>(time) * typed / length;
    // Skips prefixes whose time has passed. With 10 characters over 1 s, a wake at 0.35 s passes
    // over 3 and shows 4, due until 0.4 s.
    if (Clock().ExactTime() >= nextDue) continue;
    text->text.assign(before).append(FirstCharacters(dataText, typed));
    co_await Seconds(static_cast<float>(nextDue - Clock().ExactTime()));
    if (!typists.IsAtWork(ticket)) co_return;
  }
  // The loop stops one character short; this assignment adds the last one and removes the earlier
  // text. An empty `dataText` therefore clears the text.
  text->text = dataText;
  co_await NextFrame();
}

std::string_view UtilityMethods::FirstCharacters(std::string_view text, int count) {
  for (size_t end = 0; end < text.size(); ++end) {
    // The count drops only at first bytes, so the cut never splits a character. For "a按b" and 2 it
    // returns the four bytes before "b".
    if (BeginsCharacter(text[end]) && count-- == 0) return text.substr(0, end);
  }
  return text;
}

int UtilityMethods::CharacterCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

Vec3 UtilityMethods::ClampedEulerAngles(Vec3 degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    // For angles from 0 to 360: 350 becomes -10, while 180 stays.
    if (degrees[axis] > 180) degrees[axis] -= 360;
  }
  return degrees;
}

SceneObject* UtilityMethods::GetActualObject(SceneObject* object) {
  const InteractableItem* item = object ? object->Get<InteractableItem>() : nullptr;
  return item && item->isLevelObject && item->referringGameObject ? item->referringGameObject.Get() : object;
}

double UtilityMethods::TimeDifferenceInSeconds(const DateTime& from, const DateTime& to) {
  // Positive when `from` is the later one: 100 and 40 seconds give 60.
  return static_cast<double>(from.seconds - to.seconds);
}

int UtilityMethods::GetSecondsFromTimeString(std::string_view time) {
  const std::optional<DateTime> parsed = DateTime::Parse(time);
  return parsed ? parsed->Split().second : 0;
}

Component& UtilityMethods::CopyComponent(const Component& original, SceneObject& destination) {
  Component& copy = destination.Add(original.GetType());
  original.GetType().CopyFields(DescribedAddress(original), DescribedAddress(copy));
  return copy;
}

}  // namespace fm
