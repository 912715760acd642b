#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/render/model/shapes.h"

namespace fm {

/// A built-in shape, for decals, markers and pictures in the world. Its object's scale sizes it and `tint` colours it.
class ShapeRenderer : public MeshRenderer {
 public:
  static void Describe(Type<ShapeRenderer>& type);

  /// Its transparent parts let the background through.
  void SetPicture(Picture picture);
  const Picture& GetPicture() const { return picture_; }

  /// Turns to face whichever camera draws it.
  bool billboard = false;

 protected:
  Source FindSource() const override;

 private:
  void ApplyPicture(Material& material) const;

  Shape shape_ = Shape::Quad;
  Picture picture_;
  float glow_ = 0;
  bool additive_ = false;
};

}  // namespace fm
