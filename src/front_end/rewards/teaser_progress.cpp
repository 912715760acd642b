#include "front_end/rewards/teaser_progress.h"

#include "core/state/preference_manager.h"
#include "platform/content/type.h"
#include "platform/storage/json.h"

namespace fm {

void ObjectInfo::Describe(Type<ObjectInfo>& type) {
  type.Field("Name", &ObjectInfo::Name).Required();
  type.Field("index", &ObjectInfo::index);
  type.Field("quantity", &ObjectInfo::quantity).AtLeast(0);
  type.Field("price", &ObjectInfo::price).AtLeast(0);
}

std::vector<ObjectInfo> TeaserProgress::Load() {
  const Json record = Json::Parse(PreferenceManager::GetTeaserPropsProgress());
  std::vector<ObjectInfo> props;
  for (const Json& entry : record.Items()) {
    props.push_back({entry["Name"].AsText().value_or(""), entry["index"].AsInt().value_or(0),
                     entry["quantity"].AsInt().value_or(0), entry["price"].AsInt().value_or(0)});
  }
  return props;
}

void TeaserProgress::Store(const std::vector<ObjectInfo>& props) {
  Json::Array record;
  for (const ObjectInfo& prop : props) {
    record.emplace_back(
        Json::Object{{"Name", prop.Name}, {"index", prop.index}, {"quantity", prop.quantity}, {"price", prop.price}});
  }
  PreferenceManager::SetTeaserPropsProgress(Json(std::move(record)).Dump());
}

}  // namespace fm
