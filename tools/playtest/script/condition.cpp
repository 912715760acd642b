/*
 * Turns words of a script line into a condition that can be asked again and again. Each parser
 * takes its words and rejects bad ones at once; the function it returns holds copies of them and
 * looks at the session only when called. ParseCondition picks the parser by keyword, and `not`
 * calls back into it for the condition that it wraps.
 */
#include "playtest/script/condition.h"

#include <fmt/format.h>

#include <map>

#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/platform.h"
#include "playtest/game/finder.h"
#include "playtest/game/report.h"

namespace fm::playtest {
namespace {

// A `*` stands for any run of characters, even an empty one. What precedes the first star must
// begin the text; the rest of the pattern is then tried at each position from there on. With `a*c`
// and `abc`, `c` fails against `bc` and then matches `c`.
bool Matches(std::string_view pattern, std::string_view text) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // The `<=` lets the empty tail be tried too; without it `a*` would not match `a`.
  for (size_t rest = star; rest <= text.size(); ++rest) {
    if (Matches(pattern.substr(star + 1), text.substr(rest))) return true;
  }
  return false;
}

Condition Event(Line& line) {
  // There is no NeedGame here, so the events can still be asked for after the game has ended; the
  // next Start clears them.
  return [pattern = line.Take("NAME")](Session& session) -> Verdict {
    if (std::ranges::any_of(session.Events(), [&](const std::string& event) { return Matches(pattern, event); })) {
      return {true};
    }
    return {false, fmt::format("the events were [{}]", fmt::join(session.Events(), ", "))};
  };
}

Condition Scene(Line& line) {
  return [name = line.Take("NAME")](Session& session) {
    session.NeedGame();
    return Verdict{Scenes().ActiveScene() == name};
  };
}

Condition Visible(Line& line) {
  return [name = line.Take("BUTTON or OBJECT")](Session& session) -> Verdict {
    session.NeedGame();
    std::vector<SceneObject*> objects = FindObjects(name);
    // Buttons are looked up only when no object bears the name. One visible match is enough.
    if (objects.empty()) {
      for (const Button* button : FindButtons(name)) objects.push_back(&button->Object());
    }
    if (objects.empty()) return {false, "there is nothing of that name"};
    return {std::ranges::any_of(objects, [](const SceneObject* object) { return IsVisible(*object); })};
  };
}

Condition ShowsText(Line& line) {
  return [part = line.Take("TEXT")](Session& session) {
    session.NeedGame();
    return Verdict{std::ranges::any_of(VisibleTexts(), [&](auto& text) { return text.find(part) != text.npos; })};
  };
}

Condition Sounds(Line& line) {
  return [name = line.Take("SOUND")](Session& session) -> Verdict {
    session.NeedGame();
    std::vector<std::string> heard;
    for (const AudioSource* source : Scenes().FindAll<AudioSource>()) {
      if (!source->mute && source->volume * source->Loudness() > 0) heard.push_back(source->clip.name);
    }
    return {std::ranges::count(heard, name) > 0, fmt::format("the sounds are [{}]", fmt::join(heard, ", "))};
  };
}

Condition IsStored(Line& line) {
  const std::string key = line.Take("KEY");
  std::optional<StoredSettings::Value> wanted;
  // An unquoted `within` is left in the line for the caller; as a value it has to be quoted.
  // Without a value, being stored is enough.
  if (!line.AtEnd() && !line.NextIs("within")) wanted = ParseValue(line.TakeWord("VALUE"));
  return [key, wanted](Session& session) -> Verdict {
    const StoredSettings::Values& values = session.Settings().All();
    const auto entry = values.find(key);
    if (entry == values.end()) return {false, "it is not stored"};
    return {!wanted || entry->second == *wanted, "it is " + Spell(entry->second)};
  };
}

Condition Field(Line& line) {
  const std::string name = line.Take("Class.name");
  CheckFieldName(name);
  return [name, wanted = line.Take("VALUE")](Session& session) -> Verdict {
    session.NeedGame();
    const std::optional<std::string> value = FieldValue(name);
    if (!value) return {false, "there is no such component"};
    // Numbers are also compared by value, so a wanted `1` matches a field that reads `1.0`.
    const std::optional<float> number = ParseFloat(wanted);
    return {*value == wanted || (number && number == ParseFloat(*value)), "it is " + *value};
  };
}

Condition Apart(Line& line, bool far) {
  const std::string first = line.Take("OBJECT");
  const std::string second = line.Take("OBJECT");
  return [=, units = line.TakeNumber("UNITS")](Session& session) -> Verdict {
    session.NeedGame();
    const std::vector<SceneObject*> a = FindObjects(first);
    const std::vector<SceneObject*> b = FindObjects(second);
    // A missing object fails both `near` and `far`, and therefore makes the `not` of either hold.
    if (a.empty() || b.empty()) return {false, fmt::format("there is no '{}'", a.empty() ? first : second)};
    const float distance = Distance(a[0]->Position(), b[0]->Position());
    // At exactly `units` apart, `near` holds and `far` does not.
    return {(distance > units) == far, fmt::format("they are {:.2f} apart", distance)};
  };
}

Condition Not(Line& line) {
  return [inner = ParseCondition(line)](Session& session) {
    // Only the answer is turned round: an exception, such as that of NeedGame, passes through.
    Verdict verdict = inner(session);
    verdict.holds = !verdict.holds;
    return verdict;
  };
}

}  // namespace

Condition ParseCondition(Line& line) {
  static const std::map<std::string, Condition (*)(Line&)> kParsers = {
      {"event", Event},
      {"scene", Scene},
      {"visible", Visible},
      {"text", ShowsText},
      {"sound", Sounds},
      {"stored", IsStored},
      {"field", Field},
      {"near", [](Line& rest) { return Apart(rest, false); }},
      {"far", [](Line& rest) { return Apart(rest, true); }},
      {"not", Not}};
  // Words after the condition stay in the line, for the caller to take or to refuse with
  // ExpectEnd.
  return line.TakeOneOf("condition", kParsers)(line);
}

StoredSettings::Value ParseValue(const Word& word) {
  if (word.quoted) return word.text;
  // Tried ahead of the float, so that a whole number does not end up as one.
  if (const std::optional<int> integer = ParseInt(word.text)) return *integer;
  if (const std::optional<float> number = ParseFloat(word.text)) return *number;
  return word.text;
}

}  // namespace fm::playtest
