/*
 * Turns the teaser's prop list into JSON text in the preferences and back. Reading is lenient:
 * what is whole in a broken text is salvaged, and missing fields get defaults. Writing replaces
 * the whole text, so a damaged one is first copied to a key of its own in the settings.
 */
#include "front_end/rewards/teaser_progress.h"

#include "core/state/preference_manager.h"
#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"

namespace fm {
namespace {

/// Of a text that is no list, such as one that was cut short, every entry that is whole.
Json::Array ReadableEntries(std::string_view text) {
  if (const Json record = Json::Parse(text); record.IsArray()) return record.Items();
  Json::Array entries;
  // Entries are flat objects, so the next closing brace ends one. Of `[{"Name":"Egg"},{"Na` the
  // first entry is kept, and the second, which has no closing brace, ends the search.
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    if (Json entry = Json::Parse(text.substr(open, close + 1 - open)); entry.IsObject()) entries.push_back(entry);
  }
  return entries;
}

/// Held to where adding to it, or paying it, is safe.
int Amount(const Json& stored) { return std::clamp(stored.AsInt().value_or(0), 0, 100000); }

/// Not a list of named entries, as it was written: cut short, or changed by something else.
bool IsDamaged(std::string_view text) {
  // Nothing stored is a new player's state, not damage.
  if (text.empty()) return false;
  const Json record = Json::Parse(text);
  if (!record.IsArray()) return true;
  // Only the name decides: an entry without a quantity still passes and loads as 0. An empty list
  // passes too.
  return !std::ranges::all_of(record.Items(),
                              [](const Json& entry) { return entry.IsObject() && entry["Name"].AsText().has_value(); });
}

void SetAside(std::string text) {
  std::string key = TeaserProgress::kSetAsideKey;
  // Looks for the first free key, so that an earlier damaged list is not overwritten.
  for (int number = 2; Stored().Has(key); ++number) key = TeaserProgress::kSetAsideKey + std::to_string(number);
  Log::Write("The teaser's props were damaged and are kept as " + key);
  Stored().SetText(key, std::move(text));
}

}  // namespace

void ObjectInfo::Describe(Type<ObjectInfo>& type) {
  type.Field("Name", &ObjectInfo::Name).Required();
  type.Field("index", &ObjectInfo::index);
  type.Field("quantity", &ObjectInfo::quantity).AtLeast(0);
  type.Field("price", &ObjectInfo::price).AtLeast(0);
}

std::vector<ObjectInfo> TeaserProgress::Load() {
  std::vector<ObjectInfo> props;
  for (const Json& entry : ReadableEntries(PreferenceManager::GetTeaserPropsProgress())) {
    // Amounts are clamped as they are read: a quantity of 250000 becomes 100000 and one of -3
    // becomes 0. The index is taken as it stands.
    props.push_back({entry["Name"].AsText().value_or(""), entry["index"].AsInt().value_or(0), Amount(entry["quantity"]),
                     Amount(entry["price"])});
  }
  return props;
}

void TeaserProgress::Store(const std::vector<ObjectInfo>& props) {
  // Has to come before the new text is set, which overwrites the old one. The list written below
  // is well formed, so the same damage is not set aside again at the next call.
  if (std::string stored = PreferenceManager::GetTeaserPropsProgress(); IsDamaged(stored)) SetAside(std::move(stored));
  Json::Array record;
  for (const ObjectInfo& prop : props) {
    record.emplace_back(
        Json::Object{{"Name", prop.Name}, {"index", prop.index}, {"quantity", prop.quantity}, {"price", prop.price}});
  }
  PreferenceManager::SetTeaserPropsProgress(Json(std::move(record)).Dump());
}

}  // namespace fm
