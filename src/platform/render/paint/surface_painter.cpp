#include "platform/render/paint/surface_painter.h"

#include <cstddef>
#include <type_traits>

namespace fm {
namespace {

/// A graphics card draws a larger submesh faster alone than the processor copies it.
constexpr uint32_t kMostIndicesMergedForCard = 3000;
/// A software driver fills no pixel until its commands are flushed. Flushed this often, its threads fill the first
/// triangles' pixels while this thread prepares the next. The busiest level's frame took 1.5% longer with a flush
/// every 5,000 triangles, as long with one every 1,500, and 4% longer with none.
constexpr int kTrianglesPerFlush = 2500;
/// The first flush of a frame comes this soon, for the driver's threads, idle until then: the nearest triangles, which
/// come first, fill the most pixels. The busiest level's frame took 1 to 1.5% longer with its first flush after 5,000.
constexpr int kTrianglesFirstFlushed = 500;

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

SurfacePainter::MeshBuffers::MeshBuffers() {
  const auto place = [&](GLuint input, size_t offset) {
    layout.Attribute(input, places, 3, GL_FLOAT, sizeof(VertexPlace), offset);
  };
  const auto paint = [&](GLuint input, GLenum type, size_t offset) {
    layout.Attribute(input, paints, type == GL_FLOAT ? 2 : 4, type, sizeof(VertexPaint), offset);
  };
  place(SurfaceShader::kPosition, offsetof(VertexPlace, position));
  place(SurfaceShader::kNormal, offsetof(VertexPlace, normal));
  paint(SurfaceShader::kUv, GL_FLOAT, offsetof(VertexPaint, uv));
  paint(SurfaceShader::kLightmapUv, GL_FLOAT, offsetof(VertexPaint, lightmapUv));
  paint(SurfaceShader::kColor, GL_UNSIGNED_BYTE, offsetof(VertexPaint, color));
  paint(SurfaceShader::kDay, GL_UNSIGNED_BYTE, offsetof(VertexPaint, day));
  paint(SurfaceShader::kLamp, GL_UNSIGNED_BYTE, offsetof(VertexPaint, lamp));
}

void SurfacePainter::Draw(std::span<const Surface> surfaces, const View& view) {
  drawn_.assign(surfaces.size(), false);
  for (size_t first = 0; first < surfaces.size(); ++first) {
    if (drawn_[first]) continue;
    if (!Merges(surfaces[first])) {
      DrawAlone(surfaces[first], view);
      continue;
    }
    merger_.Clear();
    for (size_t i = first; i < surfaces.size(); ++i) {
      if (drawn_[i] || !Merges(surfaces[i]) || !SurfaceMerger::Match(surfaces[first], surfaces[i])) continue;
      merger_.Add(surfaces[i], TrianglesOf(surfaces[i], view), SurfaceShader::KeyOf(surfaces[i], view));
      drawn_[i] = true;
    }
    DrawMerged(surfaces[first], view);
  }
}

void SurfacePainter::BeginFrame() { trianglesUnflushed_ = kTrianglesPerFlush - kTrianglesFirstFlushed; }

bool SurfacePainter::Merges(const Surface& surface) const {
  return SurfaceMerger::Takes(surface) && (software_ || surface.submesh->indexCount <= kMostIndicesMergedForCard);
}

std::span<const VertexIndex> SurfacePainter::TrianglesOf(const Surface& surface, const View& view) {
  const Submesh& submesh = *surface.submesh;
  if (!software_) return std::span(surface.mesh->indices).subspan(submesh.firstIndex, submesh.indexCount);
  return culler_.Cull({*surface.mesh, submesh, surface.deformed,
                       Frustum(view.worldToClip * surface.toWorld, surface.area),
                       Vec3(glm::inverse(surface.toWorld) * Vec4(view.eye, 1)),
                       surface.material->doubleSided || surface.lighting == Surface::Lighting::Outline});
}

void SurfacePainter::DrawAlone(const Surface& surface, const View& view) {
  const std::span<const VertexIndex> indices = TrianglesOf(surface, view);
  if (indices.empty()) return;
  MeshBuffers& buffers = BuffersFor(*surface.mesh);
  if (!surface.deformed.empty()) {
    Stream(buffers.places, surface.deformed);
  } else if (buffers.deformed) {
    buffers.places.Upload(surface.mesh->places);
  }
  buffers.deformed = !surface.deformed.empty();
  if (software_) Stream(buffers.indices, indices);
  DrawTriangles<VertexIndex>(surface, view, software_ ? 0 : surface.submesh->firstIndex, indices.size());
}

void SurfacePainter::DrawMerged(const Surface& first, const View& view) {
  if (merger_.Indices().empty()) return;
  mergedBuffers_.layout.Bind();
  Stream(mergedBuffers_.places, merger_.Places());
  Stream(mergedBuffers_.paints, merger_.Paints());
  Stream(mergedBuffers_.indices, merger_.Indices());
  DrawTriangles<uint32_t>(SurfaceMerger::Merged(first), view, 0, merger_.Indices().size());
}

template <class Index>
void SurfacePainter::DrawTriangles(const Surface& surface, const View& view, size_t firstIndex, size_t indexCount) {
  static_assert(std::is_same_v<Index, uint16_t> || std::is_same_v<Index, uint32_t>);
  BindTextures(surface);
  shaders_.try_emplace(SurfaceShader::VariantOf(surface), surface).first->second.Use(surface, view);

  const bool outline = surface.lighting == Surface::Lighting::Outline;
  const bool doubleSided = surface.material->doubleSided && !outline;
  const bool blended = surface.blend >= Material::Blend::Alpha;
  const bool mirrored = glm::determinant(glm::mat3(surface.toWorld)) < 0;
  SetEnabled(GL_BLEND, blended);
  glDepthMask(!blended);
  SetEnabled(GL_CULL_FACE, !doubleSided);
  glCullFace(outline ? GL_FRONT : GL_BACK);
  glFrontFace(mirrored != view.flipped ? GL_CCW : GL_CW);

  const auto count = static_cast<GLsizei>(indexCount);
  const GLenum type = sizeof(Index) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  glDrawElements(GL_TRIANGLES, count, type, reinterpret_cast<const void*>(firstIndex * sizeof(Index)));
  ++counts_.drawCalls;
  counts_.triangles += count / 3;
  if (software_ && (trianglesUnflushed_ += count / 3) >= kTrianglesPerFlush) {
    glFlush();
    trianglesUnflushed_ = 0;
  }
}

SurfacePainter::MeshBuffers& SurfacePainter::BuffersFor(const Mesh& mesh) {
  const auto [entry, isNew] = meshes_.try_emplace(&mesh);
  MeshBuffers& buffers = entry->second;
  buffers.layout.Bind();
  if (!isNew) return buffers;

  buffers.places.Upload(mesh.places);
  buffers.paints.Upload(mesh.paints);
  if (!software_) buffers.indices.Upload(mesh.indices);
  return buffers;
}

void SurfacePainter::BindTextures(const Surface& surface) {
  // Loading a texture binds it, so both are fetched before either is put in its place.
  const bool baked = surface.lighting == Surface::Lighting::Lightmap;
  const gl::Texture* lightmap = baked ? &lightmaps_.Get(*surface.lightmap, surface.levels) : nullptr;
  if (const auto& picture = surface.material->picture)
    pictures_.Get(picture, surface.uvPerPixel).Bind(SurfaceShader::kPictureUnit);
  if (lightmap) lightmap->Bind(SurfaceShader::kLightmapUnit);
}

}  // namespace fm
