#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/material.h"

namespace fm {

/// The textures of the pictures in the world. The whole house's would not fit the memory that the game may take, so
/// those that were not seen for longest are dropped, and are read again when they are needed.
class SurfacePictures {
 public:
  SurfacePictures();

  void BeginFrame();
  /// With premultiplied alpha. The reference holds until the next frame.
  const gl::Texture& Get(const SurfacePicture& picture);

 private:
  struct Entry {
    gl::Texture texture;
    int64_t lastSeen;  // a frame
  };

  std::unordered_map<std::string, Entry> entries_;
  int64_t frame_ = 0;
  int64_t texels_ = 0;
  int64_t mostTexels_;
};

}  // namespace fm
