#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"

namespace fm {
namespace {

class StorageTest : public testing::Test {
 protected:
  ~StorageTest() override { std::filesystem::remove_all(folder); }

  const std::string folder = testing::TempDir() + "frightmark-profile-" + std::to_string(getpid());
};

TEST_F(StorageTest, WholeFramesSurviveAnAbruptEndAndKeepTheirTypes) {
  {
    StoredSettings stored(folder);
    stored.SetInt("coins", 50);
    stored.SetFloat("energy", 100);
    stored.SetText("name'; --", "老师");
    stored.EndFrame();
    stored.SetInt("coins", 0);
    stored.Abandon();
  }
  const StoredSettings stored(folder);
  EXPECT_EQ(stored.GetInt("coins"), 50);
  EXPECT_EQ(stored.GetFloat("energy"), 100);
  EXPECT_EQ(stored.GetText("name'; --"), "老师");
  EXPECT_EQ(stored.GetInt("energy", 7), 7);
  EXPECT_EQ(stored.GetText("coins", "none"), "none");
}

TEST_F(StorageTest, ADamagedProfileIsSetAside) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/profile.db") << std::string(5000, 'x');
  StoredSettings{folder}.SetInt("coins", 5);
  EXPECT_EQ(StoredSettings(folder).GetInt("coins"), 5);
  EXPECT_EQ(std::filesystem::file_size(folder + "/profile.db.damaged"), 5000);
}

TEST_F(StorageTest, TheGamePlaysOnWhereNothingCanBeWritten) {
  StoredSettings stored("/proc/nowhere");
  stored.SetInt("coins", 5);
  stored.EndFrame();
  EXPECT_TRUE(stored.HasFailed());
  EXPECT_EQ(stored.GetInt("coins"), 5);
}

TEST(Json, KeepsMemberOrderAndReadsDamageAsEmpty) {
  const std::string text = R"([{"z":1,"a":true,"m":"x"}])";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_TRUE(Json::Parse("[{\"z\":1").IsNull());
  EXPECT_FALSE(Json::Parse(R"({"n":1e99})")["n"].AsInt());
  EXPECT_TRUE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')).IsArray());
}

}  // namespace
}  // namespace fm
