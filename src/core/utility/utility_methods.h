#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace fm {

class Text;
struct DateTime;
enum class ItemName;

namespace UtilityMethods {

/// Types `dataText` behind what `text` holds, over about `time` seconds of game time, and ends with `dataText` alone.
/// The first character comes at once. It takes over from any typewriter that is still at work on that text.
Routine TypeProceduralText(Ref<Text> text, std::string dataText, float time);

/// The bytes that the first `count` characters of a UTF-8 text take.
std::string_view FirstCharacters(std::string_view text, int count);
int CharacterCount(std::string_view text);

/// Angles above 180 become negative.
Vec3 ClampedEulerAngles(Vec3 degrees);

/// The house's object that has taken the place of a level's placeholder; any other object stands for itself.
SceneObject* GetActualObject(SceneObject* object);

double TimeDifferenceInSeconds(const DateTime& from, const DateTime& to);
/// The seconds field of a date and time; 0 when the text is none.
int GetSecondsFromTimeString(std::string_view time);
inline int GetItemValue(ItemName item) { return static_cast<int>(item); }
/// Adds a component of the same class with the same declared fields.
Component& CopyComponent(const Component& original, SceneObject& destination);

}  // namespace UtilityMethods
}  // namespace fm
