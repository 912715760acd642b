#pragma once

#include <string>
#include <vector>

#include "platform/render/model/extent.h"
#include "platform/render/scene_painter.h"
#include "platform/render/window.h"

namespace fm::viewer {

/// A camera whose shots are gathered on one sheet.
class Studio {
 public:
  /// With `timedFrames` above 0, each shot is drawn that often and its median time is printed.
  Studio(glm::ivec2 shotSize, int timedFrames);

  Camera& GetCamera() { return camera_; }
  /// Stands back until all of `extent` is in view.
  void Frame(const Extent& extent, Quat rotation);
  /// Prints the label with what the shot cost, unless the label is empty.
  void Shoot(const std::string& label);
  void SaveSheet(const std::string& file, int columns) const;

 private:
  Window window_;
  ScenePainter painter_;
  Camera& camera_;
  int timedFrames_;
  std::vector<Bitmap> shots_;
};

}  // namespace fm::viewer
