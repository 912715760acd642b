#include "platform/render/paint/surface_painter.h"

#include <cstddef>

namespace fm {
namespace {

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

void SurfacePainter::Draw(const Surface& surface, const View& view) {
  const bool outline = surface.lighting == Surface::Lighting::Outline;
  const bool doubleSided = surface.material->doubleSided && !outline;
  std::span<const uint32_t> kept;
  if (cullsTriangles_) {
    kept = culler_.Cull({*surface.mesh, *surface.submesh, surface.deformed,
                         Frustum(view.worldToClip * surface.toWorld, surface.area),
                         Vec3(glm::inverse(surface.toWorld) * Vec4(view.eye, 1)), doubleSided || outline});
    if (kept.empty()) return;
  }

  MeshBuffers& buffers = BuffersFor(*surface.mesh);
  buffers.layout.Bind();
  if (!surface.deformed.empty()) {
    buffers.places.Upload(surface.deformed, GL_STREAM_DRAW);
  } else if (buffers.deformed) {
    buffers.places.Upload(surface.mesh->places);
  }
  buffers.deformed = !surface.deformed.empty();
  BindTextures(surface);
  ShaderFor(surface).Use(surface, view);

  const bool blended = surface.blend >= Material::Blend::Alpha;
  const bool mirrored = glm::determinant(glm::mat3(surface.toWorld)) < 0;
  SetEnabled(GL_BLEND, blended);
  glDepthMask(!blended);
  SetEnabled(GL_CULL_FACE, !doubleSided);
  glCullFace(outline ? GL_FRONT : GL_BACK);
  glFrontFace(mirrored != view.flipped ? GL_CCW : GL_CW);

  if (cullsTriangles_) buffers.indices.Upload(kept, GL_STREAM_DRAW);
  const size_t first = cullsTriangles_ ? 0 : surface.submesh->firstIndex;
  const auto count = static_cast<GLsizei>(cullsTriangles_ ? kept.size() : surface.submesh->indexCount);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(uint32_t)));
  ++counts_.drawCalls;
  counts_.triangles += count / 3;
}

const SurfaceShader& SurfacePainter::ShaderFor(const Surface& surface) {
  return shaders_.try_emplace(SurfaceShader::VariantOf(surface), surface).first->second;
}

SurfacePainter::MeshBuffers& SurfacePainter::BuffersFor(const Mesh& mesh) {
  const auto [entry, isNew] = meshes_.try_emplace(&mesh);
  MeshBuffers& buffers = entry->second;
  if (!isNew) return buffers;

  buffers.layout.Bind();
  buffers.places.Upload(mesh.places);
  buffers.paints.Upload(mesh.paints);
  if (!cullsTriangles_) buffers.indices.Upload(mesh.indices);
  const auto place = [&](GLuint input, size_t offset) {
    buffers.layout.Attribute(input, buffers.places, 3, GL_FLOAT, sizeof(VertexPlace), offset);
  };
  const auto paint = [&](GLuint input, GLenum type, size_t offset) {
    buffers.layout.Attribute(input, buffers.paints, type == GL_FLOAT ? 2 : 4, type, sizeof(VertexPaint), offset);
  };
  place(SurfaceShader::kPosition, offsetof(VertexPlace, position));
  place(SurfaceShader::kNormal, offsetof(VertexPlace, normal));
  paint(SurfaceShader::kUv, GL_FLOAT, offsetof(VertexPaint, uv));
  paint(SurfaceShader::kLightmapUv, GL_FLOAT, offsetof(VertexPaint, lightmapUv));
  paint(SurfaceShader::kColor, GL_UNSIGNED_BYTE, offsetof(VertexPaint, color));
  paint(SurfaceShader::kDay, GL_UNSIGNED_BYTE, offsetof(VertexPaint, day));
  paint(SurfaceShader::kLamp, GL_UNSIGNED_BYTE, offsetof(VertexPaint, lamp));
  return buffers;
}

void SurfacePainter::BindTextures(const Surface& surface) {
  // Loading a texture binds it, so both are fetched before either is put in its place.
  const bool baked = surface.lighting == Surface::Lighting::Lightmap;
  const gl::Texture* lightmap = baked ? &lightmaps_.Get(*surface.lightmap, surface.levels) : nullptr;
  if (surface.material->picture) pictures_.Get(*surface.material->picture).Bind(SurfaceShader::kPictureUnit);
  if (lightmap) lightmap->Bind(SurfaceShader::kLightmapUnit);
}

}  // namespace fm
