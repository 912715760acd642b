/*
 * Checks that settings outlive the store that wrote them: one store writes and is closed or
 * abandoned, then a fresh one on the same folder reads. The damage tests also edit profile.db as
 * raw bytes between two openings, so the first store must be closed before the file is read. The
 * Json test needs no folder.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"

namespace fm {
namespace {

// A missing or empty file gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

class StorageTest : public testing::Test {
 protected:
  // The folder's name varies only with the process, so tests run in one process share it and each
  // must leave it removed for the next.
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
    // This write follows the last EndFrame and Abandon drops it, so the fresh store reads 50, not
    // 0.
    stored.SetInt("coins", 0);
    stored.Abandon();
  }
  const StoredSettings stored(folder);
  EXPECT_EQ(stored.GetInt("coins"), 50);
  EXPECT_EQ(stored.GetFloat("energy"), 100);
  EXPECT_EQ(stored.GetText("name'; --"), "老师");
  // Reading a value as another type gives the fallback: energy was stored as a float, so GetInt
  // returns 7.
  EXPECT_EQ(stored.GetInt("energy", 7), 7);
  EXPECT_EQ(stored.GetText("coins", "none"), "none");
}

TEST_F(StorageTest, ADamagedProfileIsSetAside) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/profile.db") << std::string(5000, 'x');
  // The temporary store ends with this statement, without an EndFrame, and its value must still
  // reach the file.
  StoredSettings{folder}.SetInt("coins", 5);
  EXPECT_EQ(StoredSettings(folder).GetInt("coins"), 5);
  EXPECT_EQ(std::filesystem::file_size(folder + "/profile.db.damaged"), 5000);
}

TEST_F(StorageTest, WhatADamagedProfileStillHoldsIsCarriedIntoTheNewOne) {
  constexpr int kRows = 300;  // several leaves under a root page
  constexpr size_t kPage = 4096;
  const auto valueOf = [](int row) { return fmt::format("value of row {} {}", row, std::string(50, '.')); };
  const std::string longText = std::string(9000, '[') + "老师";  // spills over into pages of its own
  // How each case damages the file: its bytes, and the page that holds the middle row.
  const std::vector<std::pair<std::string, std::function<void(std::string&, size_t)>>> damages = {
      {"cut short", [](std::string& bytes, size_t) { bytes.resize(bytes.size() * 6 / 10); }},
      {"the middle row's page zeroed", [](std::string& bytes, size_t page) { bytes.replace(page, kPage, kPage, 0); }},
      {"the table's root zeroed", [](std::string& bytes, size_t) { bytes.replace(kPage, kPage, kPage, 0); }}};
  for (const auto& [name, damage] : damages) {
    std::filesystem::remove_all(folder);
    {
      StoredSettings stored(folder);
      stored.SetInt("CURRENTBALANCE", 500);
      stored.SetFloat("playerenergy", 42.5f);
      for (int row = 0; row < kRows; ++row) stored.SetText(fmt::format("Row{}", row), valueOf(row));
      stored.SetText("TrackOfEnemyObservedItem", longText);
    }
    std::string bytes = ReadFile(folder + "/profile.db");
    // The division rounds the offset down to the start of its page: 13000 / 4096 * 4096 = 12288.
    damage(bytes, bytes.find(valueOf(kRows / 2)) / kPage * kPage);
    std::ofstream(folder + "/profile.db", std::ios::binary | std::ios::trunc) << bytes;

    // The lambda returns a copy and closes the store, so the next opening has to read the new file
    // itself.
    const auto carried = [&] {
      const StoredSettings stored(folder);
      EXPECT_TRUE(stored.WasSetAside()) << name;
      return stored.All();
    }();
    EXPECT_EQ(StoredSettings(folder).All(), carried) << name << ": the new profile does not hold them";
    int rows = 0;
    for (const auto& [key, value] : carried) {
      if (!key.starts_with("Row")) continue;
      EXPECT_EQ(value, StoredSettings::Value(valueOf(std::stoi(key.substr(3))))) << name << ": " << key;
      ++rows;
    }
    // One frame's writes reach the file in the order of their keys.
    EXPECT_EQ(carried.find("CURRENTBALANCE")->second, StoredSettings::Value(500)) << name;
    // Uppercase sorts before lowercase, so CURRENTBALANCE comes first, while
    // TrackOfEnemyObservedItem and playerenergy follow the rows and may be lost with the cut end.
    if (name == "cut short") {
      EXPECT_GT(rows, kRows / 3) << name;
    } else {
      EXPECT_EQ(carried.find("playerenergy")->second, StoredSettings::Value(42.5f)) << name;
      EXPECT_EQ(carried.find("TrackOfEnemyObservedItem")->second, StoredSettings::Value(longText)) << name;
      EXPECT_TRUE(carried.contains(fmt::format("Row{}", kRows - 1))) << name << ": the rows after it are lost";
      // A row near the middle takes over 70 bytes with its key, so one page of 4096 holds fewer
      // than 60 of them. A lost root costs no rows, as the leaves still hold them.
      EXPECT_GE(rows, name == "the table's root zeroed" ? kRows : kRows - 60) << name;
    }
  }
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
  // Nesting this deep must not exhaust the parser's stack.
  EXPECT_TRUE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')).IsArray());
}

}  // namespace
}  // namespace fm
