/*
 * Starts an engine with the simulation but no audio device for each test, and collects its log
 * until the engine is gone.
 */
#include "support/game_test.h"

#include "app/simulation.h"
#include "platform/content/object_builder.h"
#include "platform/content/template_library.h"

namespace fm {

GameTest::GameTest(uint64_t seed) : engine(std::make_unique<Engine>(seed)) {
  Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  AddSimulation(*engine, "", AudioSystem::Device::None);
}

GameTest::~GameTest() {
  // The engine goes first, so that errors logged during its teardown still count; the sink points
  // at this object and must be cleared before it dies.
  engine.reset();
  Log::SetSink({});
  EXPECT_EQ(Log::ErrorCount() - errorsBefore_, expectedErrors) << testing::PrintToString(log);
}

SceneObject& GameTest::Build(const std::string& yaml) {
  return ObjectBuilder::Spawn(Use<TemplateLibrary>().Define(ParseContent(yaml, "test.yaml")));
}

SceneObject& GameTest::Named(std::string_view path) { return *Ref(Scenes().FindByName(path, Search::All)); }

void GameTest::RunFrames(int count, double frameTime) {
  for (int frame = 0; frame < count; ++frame) engine->RunFrame(frameTime, false);
}

}  // namespace fm
