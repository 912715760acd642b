#include <cmath>

#include "core/state/central_variables.h"
#include "platform/platform.h"

namespace fm {

namespace {

/// Each copy has a point of its own, so there are no more copies than points.
void SpawnOnRandomPoints(const Template& original, std::vector<Ref<SceneObject>> points, int count) {
  Random().Shuffle(points);
  points.resize(std::clamp<size_t>(count, 0, points.size()));
  for (const SceneObject* point : points) Scenes().Spawn(original, {.pose = point->GetPose()});
}

}  // namespace

/// Shows one of its objects, by chance.
class EnableRandomObjects : public Component {
 public:
  static void Describe(Type<EnableRandomObjects>& type) {
    type.Field("AllObjects", &EnableRandomObjects::AllObjects).Required().AtLeastItems(1);
  }
  void OnStarted() override { Random().Pick(AllObjects)->SetActive(true); }

  std::vector<Ref<SceneObject>> AllObjects;
};
REGISTER_COMPONENT(EnableRandomObjects);

/// Draws several times, and may draw the same one again.
class EnableRandomObject : public EnableRandomObjects {
 public:
  static void Describe(Type<EnableRandomObject>& type) {
    type.Base<EnableRandomObjects>();
    type.Field("NoOfObjectsToEnable", &EnableRandomObject::NoOfObjectsToEnable).AtLeast(0);
  }

  void OnStarted() override {
    for (int i = 0; i < NoOfObjectsToEnable; ++i) EnableRandomObjects::OnStarted();
  }

  int NoOfObjectsToEnable = 1;
};
REGISTER_COMPONENT(EnableRandomObject);

/// Scatters copies of a template over its positions.
class RandomObjectsSpawner : public Component {
 public:
  static void Describe(Type<RandomObjectsSpawner>& type) {
    type.Field("spawnPositions", &RandomObjectsSpawner::spawnPositions).Required().AtLeastItems(1);
    type.Field("ObjectToSpawnPrefab", &RandomObjectsSpawner::ObjectToSpawnPrefab).Required();
    type.Field("numberOfObjectsToSpawn", &RandomObjectsSpawner::numberOfObjectsToSpawn).AtLeast(0);
  }

  void OnStarted() override {
    SpawnOnRandomPoints(ObjectToSpawnPrefab, spawnPositions, static_cast<int>(std::ceil(numberOfObjectsToSpawn)));
  }

  std::vector<Ref<SceneObject>> spawnPositions;
  Template ObjectToSpawnPrefab;
  float numberOfObjectsToSpawn = 0;  // rounded up
};
REGISTER_COMPONENT(RandomObjectsSpawner);

/// The same, but never in a match.
class SpawnRandomObjects : public Component {
 public:
  static void Describe(Type<SpawnRandomObjects>& type) {
    type.Field("pointsToSpawnOn", &SpawnRandomObjects::pointsToSpawnOn).Required().AtLeastItems(1);
    type.Field("objectToSpawn", &SpawnRandomObjects::objectToSpawn).Required();
    type.Field("numberOfObjectsToSpwn", &SpawnRandomObjects::numberOfObjectsToSpwn).AtLeast(0);
  }

  void OnStarted() override {
    if (CentralVariables::GAME_TYPE == gType::single)
      SpawnOnRandomPoints(objectToSpawn, pointsToSpawnOn, numberOfObjectsToSpwn);
  }

  std::vector<Ref<SceneObject>> pointsToSpawnOn;
  Template objectToSpawn;
  int numberOfObjectsToSpwn = 1;
};
REGISTER_COMPONENT(SpawnRandomObjects);

}  // namespace fm
