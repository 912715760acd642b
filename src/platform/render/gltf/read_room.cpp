/*
 * Builds a RoomPlan from the custom properties of a glTF node, or nothing if the node has neither
 * `room` nor `outdoors`. The room's boxes come as a flat array of numbers, while the portals and
 * the light grid are JSON text inside a property. Both kinds pass through Box and Triple, which
 * throw when an array is too short. The numbers are taken as they stand, with no change of axes.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/render/gltf/reading.h"

namespace fm::gltf {
namespace {

using Floats = std::vector<float>;

Vec3 Triple(const Floats& numbers, size_t index) {
  return {numbers.at(index * 3), numbers.at(index * 3 + 1), numbers.at(index * 3 + 2)};
}

// A box is two triples, so box 1 takes numbers 6 to 11.
Extent Box(const Floats& numbers, size_t index = 0) {
  return {Triple(numbers, index * 2), Triple(numbers, index * 2 + 1)};
}

LightGrid ReadLightGrid(const nlohmann::json& source) {
  LightGrid grid;
  grid.box = Box(source.at("box").get<Floats>());
  grid.size = Triple(source.at("size").get<Floats>(), 0);
  // Must come before the loop, where a negative side would turn into a huge unsigned count. A 2 x
  // 3 x 4 grid has 24 samples and needs 72 numbers in each of `day` and `lamp`.
  if (glm::any(glm::lessThan(grid.size, glm::ivec3(1)))) throw std::runtime_error("the light grid has no samples");
  const auto day = source.at("day").get<Floats>();
  const auto lamp = source.at("lamp").get<Floats>();
  for (size_t i = 0; i < static_cast<size_t>(grid.size.x) * grid.size.y * grid.size.z; ++i) {
    grid.samples.push_back({Triple(day, i), Triple(lamp, i)});
  }
  return grid;
}

}  // namespace

std::optional<RoomPlan> ReadRoom(const tinygltf::Node& root) {
  const tinygltf::Value& extras = root.extras;
  if (!extras.Has("room") && !extras.Has("outdoors")) return std::nullopt;

  RoomPlan room;
  room.name = root.name;
  room.outdoors = NumberExtra(extras, "outdoors") != 0;
  Floats corners;
  for (size_t i = 0; i < extras.Get("room").ArrayLen(); ++i) {
    corners.push_back(static_cast<float>(extras.Get("room").Get(static_cast<int>(i)).GetNumberAsDouble()));
  }
  // An incomplete box throws: with 8 numbers, box 1 starts at 6 and runs out at 8.
  for (size_t box = 0; box * 6 < corners.size(); ++box) room.boxes.push_back(Box(corners, box));

  if (extras.Has("portals")) {
    for (const nlohmann::json& portal : nlohmann::json::parse(TextExtra(extras, "portals"))) {
      // A door that is absent or null gives an empty name, whereas `to` and `box` are required.
      const bool hasDoor = portal.contains("door") && portal["door"].is_string();
      room.portals.push_back({portal.at("to").get<std::string>(), Box(portal.at("box").get<Floats>()),
                              hasDoor ? portal["door"].get<std::string>() : "", portal.value("oneWay", false)});
    }
  }
  if (extras.Has("lightGrid")) room.light = ReadLightGrid(nlohmann::json::parse(TextExtra(extras, "lightGrid")));
  return room;
}

}  // namespace fm::gltf
