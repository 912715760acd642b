#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/named_enum.h"
#include "platform/content/codec.h"
#include "platform/math/math.h"

namespace fm {

/// The picture on a surface: a PNG under assets/pictures/, or one packed into a model.
struct SurfacePicture {
  std::string name;              // the file's whole path, or a label for the packed bytes
  std::vector<uint8_t> encoded;  // empty for a file
  bool repeats = true;           // off for sprites and decals, whose opposite edges must not bleed into each other
};

/// How a surface looks. A change shows on every renderer that shares the material.
class Material {
 public:
  NESTED_NAMED_ENUM(Blend, Opaque, Clip, Alpha, Add);

  /// Named values. Drawing reads two: "_Opacity" fades an overlay from hidden at -1 to whole at 0.4, and "_Outline" is
  /// the width in metres of a rim in `outlineColor`. A value that was never set reads as 0.
  float GetFloat(std::string_view valueName) const;
  void SetFloat(std::string_view valueName, float value);

  /// 0..1: the colour's alpha and "_Opacity" together.
  float Opacity() const;
  float OutlineWidth() const { return GetFloat("_Outline"); }

  std::string name;
  Color color{1, 1, 1, 1};  // as seen on screen; multiplies the picture and the vertex colours
  std::shared_ptr<const SurfacePicture> picture;
  Vec2 textureOffset{0};
  Vec2 textureScale{1};
  bool vertexColors = true;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  float glow = 0;   // above 0 the surface ignores light and shows this many times its colour
  float shiny = 0;  // 0..1
  Color outlineColor{1, 0.9f, 0.3f, 1};
  /// Which of a renderer's materials this one stands in for in MeshRenderer::SetMaterial. By default the first.
  std::string replaces;

 private:
  std::map<std::string, float, std::less<>> values_;
};

/// A shared material. In content it is written `file#Name`: see docs/drawing.md.
using MaterialRef = std::shared_ptr<Material>;
FM_DECLARE_CODEC(MaterialRef);

}  // namespace fm
