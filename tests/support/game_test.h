#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scene/engine.h"

namespace fm {

/// A launched platform with no scene, window or profile on disk. An error in the log fails the test.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(uint64_t seed = 1);
  ~GameTest() override;

  /// Builds one object tree from YAML, as a template's file would hold it.
  static SceneObject& Build(const std::string& yaml);
  /// The object of that name, active or not.
  static SceneObject& Named(std::string_view path);
  void RunFrames(int count, double frameTime = 1.0 / 60);
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  std::vector<std::string> log;
  int expectedErrors = 0;
  std::unique_ptr<Engine> engine;

 private:
  int errorsBefore_ = Log::ErrorCount();
};

}  // namespace fm
