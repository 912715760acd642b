/*
 * Supplies MeshRenderer with a built-in mesh and one material made from this component's fields.
 */
#include "platform/render/shape_renderer.h"

#include "platform/content/type.h"
#include "platform/render/material_library.h"

namespace fm {

REGISTER_COMPONENT(ShapeRenderer);

void ShapeRenderer::Describe(Type<ShapeRenderer>& type) {
  type.Base<MeshRenderer>();
  type.Field("shape", &ShapeRenderer::shape_);
  type.Field("picture", &ShapeRenderer::picture_);
  type.Field("glow", &ShapeRenderer::glow_).AtLeast(0);
  type.Field("additive", &ShapeRenderer::additive_);
  type.Field("billboard", &ShapeRenderer::billboard);
}

void ShapeRenderer::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  // Edits the material already in use, the single one that FindSource made, so the source need not
  // be found again.
  ApplyPicture(*GetSource().materials[0]);
}

void ShapeRenderer::ApplyPicture(Material& material) const {
  using enum Material::Blend;
  material.picture = PictureFile(picture_, false);
  // Additive wins over the picture's own transparency; with neither, the shape is opaque.
  material.blend = additive_ ? Add : picture_ ? Alpha : Opaque;
}

MeshRenderer::Source ShapeRenderer::FindSource() const {
  auto material = std::make_shared<Material>();
  material->glow = glow_;
  // Flat shapes would otherwise vanish when seen from behind.
  material->doubleSided = shape_ == Shape::Quad || shape_ == Shape::Decal || shape_ == Shape::Disc;
  ApplyPicture(*material);
  return {nullptr, nullptr, &ShapeMesh(shape_), {std::move(material)}};
}

}  // namespace fm
