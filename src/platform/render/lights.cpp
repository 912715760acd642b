/*
 * Registers the light, sky and shadow components and connects them to the Stage. A PointLight, Sky
 * or BlobShadow adds its own pointer to a Stage list when enabled and takes it out when disabled,
 * so the two calls must stay paired or the list keeps a pointer to a component that is off. A
 * LampLight keeps no entry and just marks the lamps as changed.
 */
#include "platform/render/lights.h"

#include "platform/base/text.h"
#include "platform/content/type.h"
#include "platform/render/stage.h"
#include "platform/scene/scene_manager.h"

namespace fm {

REGISTER_COMPONENT(LampLight);
REGISTER_COMPONENT(PointLight);
REGISTER_COMPONENT(Sky);
REGISTER_COMPONENT(BlobShadow);

void LampLight::Describe(Type<LampLight>& type) { type.Field("room", &LampLight::room); }

void LampLight::OnCheck() const {
  // An empty name is valid and needs no search.
  if (room.empty()) return;
  std::vector<std::string> names;
  for (const RoomVolume* volume : Scenes().FindAll<RoomVolume>(Search::All)) names.push_back(volume->Plan().name);
  Require(std::ranges::count(names, room) > 0, "unknown room '" + room + "'" + Suggestion(room, names));
}

void LampLight::OnEnabled() { Use<Stage>().rooms.MarkLampsChanged(); }
void LampLight::OnDisabled() { Use<Stage>().rooms.MarkLampsChanged(); }

void PointLight::Describe(Type<PointLight>& type) {
  type.Field("color", &PointLight::color);
  type.Field("intensity", &PointLight::intensity).AtLeast(0);
  type.Field("range", &PointLight::range).AtLeast(0.01f);
}

void PointLight::OnEnabled() { Use<Stage>().pointLights.push_back(this); }
void PointLight::OnDisabled() { std::erase(Use<Stage>().pointLights, this); }

void Sky::Describe(Type<Sky>& type) { type.Field("timeOfDay", &Sky::timeOfDay).Within(0, 24); }

void Sky::OnEnabled() { Use<Stage>().skies.push_back(this); }
void Sky::OnDisabled() { std::erase(Use<Stage>().skies, this); }

void BlobShadow::Describe(Type<BlobShadow>& type) {
  type.Field("radius", &BlobShadow::radius).AtLeast(0);
  type.Field("strength", &BlobShadow::strength).Within(0, 1);
  type.Field("height", &BlobShadow::height);
  type.Field("follows", &BlobShadow::follows);
}

void BlobShadow::OnEnabled() { Use<Stage>().shadows.push_back(this); }
void BlobShadow::OnDisabled() { std::erase(Use<Stage>().shadows, this); }

// Takes the place on the ground from the followed bone but the height from the object itself, so a
// jump in the clip doesn't lift the patch. With the bone at (2, 1.1, 3), the object's y at 0.5 and
// `height` 0.1, the centre is (2, 0.6, 3).
Vec3 BlobShadow::Center() const {
  return Flat((follows ? *follows : Object()).Position()) + kUp * (Object().Position().y + height);
}

}  // namespace fm
