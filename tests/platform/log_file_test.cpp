/*
 * Checks that a log continues across runs, moves older lines to a single ".1" file to stay within
 * its limit, and makes the folders it needs.
 */
#include "platform/base/log_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fm {
namespace {

// A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(LogFileTest, RunsAppendAndTheFileNeverOutgrowsItsLimit) {
  const std::string folder = testing::TempDir() + "frightmark-log-" + std::to_string(getpid());
  const std::string path = folder + "/state/frightmark.log";
  LogFile(path, 100).Write("first run");
  {
    LogFile second(path, 100);
    second.Write("second run");
    // Read while the log is still open, so a line must reach the file as soon as it is written.
    EXPECT_EQ(Read(path), "first run\nsecond run\n");
    // With the 21 bytes already there this makes 251, more than two files of 100 can hold, so the
    // oldest lines must go.
    for (int line = 0; line < 30; ++line) second.Write("line " + std::to_string(line));
  }
  EXPECT_LE(std::filesystem::file_size(path), 100);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 100);
  EXPECT_TRUE(Read(path).ends_with("line 29\n"));
  EXPECT_TRUE(Read(path + ".1").ends_with("\n"));
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
  std::filesystem::remove_all(folder);

  LogFile(folder + "/a/b/frightmark.log").Write("in a folder that is made");
  EXPECT_EQ(Read(folder + "/a/b/frightmark.log"), "in a folder that is made\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fm
