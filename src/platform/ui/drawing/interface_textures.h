#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/content/node.h"
#include "platform/ui/drawing/atlas.h"
#include "platform/ui/drawing/picture_shapes.h"

namespace fm {

/// The letters and pictures that the interface has shown, each at about the size at which it was shown.
class InterfaceTextures {
 public:
  struct Glyph {
    Area pixels;  // from the pen on the baseline, y up
    Area uv;
  };

  InterfaceTextures();

  /// It lies on `Letters`. `grow` is in half pixels.
  Glyph Find(char32_t letter, int size, int grow);
  const gl::Texture& Letters() const { return atlas_.Texture(); }
  /// For a box of that many pixels. It holds until the next call.
  PlacedPicture Find(const Picture& picture, Vec2 pixels, ImageFit fit);

  /// Lets go of all but the large pictures that the next frame shows again. The atlas keeps its size for one whole
  /// frame, and then shrinks to what that frame needed.
  void Forget();
  void EndFrame();
  /// Whether the atlas has started afresh since the last call, so that what was placed on it before is gone.
  bool TakeRestart() { return std::exchange(restarted_, false); }

 private:
  struct Version {
    std::optional<gl::Texture> texture;  // unless it is on the atlas
    Area uv = PlacedPicture::kWhole;
    int framesLeft = 0;  // for which a texture of its own is kept unseen
  };
  struct Entry {
    /// All but the texture and where it lies on it.
    PlacedPicture shape;
    std::unordered_map<int, Version> versions;  // by how often it was halved
  };

  Area AddToAtlas(const Bitmap& bitmap);
  void ForgetAtlas();

  Atlas atlas_;
  Node slices_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::string, Entry> pictures_;
  int framesSinceFresh_ = 0;        // since the atlas last started afresh
  bool shrinksAfterFresh_ = false;  // whether to shrink it once a frame has been drawn on it
  bool restarted_ = false;
};

}  // namespace fm
