#pragma once

#include <future>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/material.h"

namespace fm {

/// The textures of the pictures in the world, with premultiplied alpha. The whole house's would not fit the memory
/// that the game may take. So a picture that was prepared is kept at half its size, and read in full on another thread
/// when it is seen from near by; the full ones that were not needed for longest are dropped. In software, opaque
/// pictures are packed in 16 bits.
class SurfacePictures {
 public:
  using Source = std::shared_ptr<const SurfacePicture>;

  SurfacePictures();

  void BeginFrame();
  /// The full textures go once the new scene's first frames have been drawn, if those needed none, as the menu's do:
  /// a level started from there begins as the first one does, with the halves.
  void ChangeScene();
  /// Works towards having the half-sized texture, and tells whether it is there.
  bool Prepare(const Source& picture);
  /// `uvPerPixel` is how much of the picture a pixel covers where it is nearest. A picture that was not prepared is
  /// read at once. The reference holds until the next frame.
  const gl::Texture& Get(const Source& picture, float uvPerPixel);
  /// Of the full textures that are kept.
  int64_t FullTexels() const;

 private:
  struct Entry {
    Source source;
    std::optional<gl::Texture> half;
    std::optional<gl::Texture> full;
    int64_t lastNeeded = 0;  // the frame in which `full` was
  };
  struct Reading {
    Entry* entry;
    std::optional<gl::Texture>* into;
    std::future<gl::Mipmaps> mipmaps;
  };

  Entry& EntryFor(const Source& picture);
  void StartReading(Entry& entry, std::optional<gl::Texture>& into);
  void KeepToBudget();

  std::list<Entry> entries_;
  std::unordered_map<std::string, Entry*> byName_;
  std::list<Reading> readings_;
  int64_t frame_ = 0;
  int64_t sceneChanged_ = -1;  // the frame; -1 once its first frames have been drawn
  bool neededSinceChange_ = false;
  /// Opaque pictures, where the driver keeps them in main memory.
  const bool packs_;
  const int64_t mostTexels_;
};

}  // namespace fm
