/*
 * Draws the current scene into an offscreen window, keeps a copy of each picture, and lays the
 * copies out as a grid in one file. The camera is an object in the scene that callers may also
 * move themselves; Frame is the shortcut that fits it to an extent. Shots stay in memory in the
 * order they were taken until SaveSheet reads them.
 */
#include "viewer/studio.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <chrono>

#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"

namespace fm::viewer {

Studio::Studio(glm::ivec2 shotSize, int timedFrames)
    : window_({.size = shotSize, .offscreen = true}),
      camera_(Scenes().Create("Viewer").Add<Camera>()),
      timedFrames_(timedFrames) {
  Input().SetScreenSize(shotSize);
}

void Studio::Frame(const Extent& extent, Quat rotation) {
  const Vec2 size = window_.Size();
  // How far the view reaches sideways and upwards per metre of depth.
  const Vec2 halfSpan = Vec2(size.x / size.y, 1) * std::tan(Radians(camera_.fieldOfView / 2));
  float distance = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = Inverse(rotation) * (extent.Corner(i) - extent.Center());
    // A corner far to the side needs more depth, and one nearer the camera than the centre needs
    // its lead on top. With x = 2, z = -1 and a half span of 0.5 that is 2 / 0.5 + 1 = 5. The
    // largest need of all corners wins.
    distance =
        std::max({distance, std::abs(corner.x) / halfSpan.x - corner.z, std::abs(corner.y) / halfSpan.y - corner.z});
  }
  camera_.Object().SetPose({extent.Center() - rotation * kForward * distance, rotation});
  // Both planes scale with the distance, so a small prop and a whole house are each well inside
  // them: 10 metres give 0.2 and 500.
  camera_.nearClip = distance / 50;
  camera_.farClip = distance * 50;
}

void Studio::Shoot(const std::string& label) {
  painter_.DrawBelowInterface(window_.Size());
  // Taken before the timed draws, which add no shots to the sheet.
  shots_.push_back(window_.Capture());
  if (label.empty()) return;
  fmt::print("{}: {} draw calls, {} triangles", label, painter_.Counts().drawCalls, painter_.Counts().triangles);
  std::vector<double> milliseconds;
  for (int frame = 0; frame < timedFrames_; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    painter_.DrawBelowInterface(window_.Size());
    window_.Finish();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  if (timedFrames_ > 0) fmt::print(", {:.1f} ms (best {:.1f})", milliseconds[timedFrames_ / 2], milliseconds[0]);
  fmt::print("\n");
}

void Studio::SaveSheet(const std::string& file, int columns) const {
  const auto count = static_cast<int>(shots_.size());
  if (count == 0) throw ContentError("there is nothing to show");
  // Close to a square: 5 shots get 3 columns, and the division below rounds up to 2 rows.
  if (columns <= 0) columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const glm::ivec2 cell = window_.Size();
  Bitmap sheet(cell * glm::ivec2(columns, (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < cell.y; ++y) {
      // Copied line by line, as a shot's lines lie apart in the wider sheet. With 3 columns, shot
      // 4 goes to column 1 of row 1, both counted from 0.
      std::copy_n(shots_[i].At(0, y), cell.x * Bitmap::kChannels,
                  sheet.At(i % columns * cell.x, i / columns * cell.y + y));
    }
  }
  sheet.Save(file);
}

}  // namespace fm::viewer
