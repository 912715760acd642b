/*
 * Copies the triangles of many surfaces into shared arrays, with positions and normals turned into
 * world space and the tint multiplied into the vertex colours. The caller first asks Takes and
 * Match, then calls Clear, Add for each surface and Merged for the one that stands for them all.
 * What is not written into the vertices must be equal among them, and that is what Match compares.
 */
#include "platform/render/paint/surface_merger.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace fm {
namespace {

using Lighting = Surface::Lighting;

glm::u8vec4 ToBytes(Vec3 fractions) { return {glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f, 0}; }

}  // namespace

bool SurfaceMerger::Takes(const Surface& surface) {
  // Lightmaps and pictures would need textures of their own, and Add reads the resting vertices,
  // not deformed ones. A colour above 1 could overflow the bytes that it is multiplied into.
  return surface.pass == Surface::Pass::Scenery && surface.blend == Material::Blend::Opaque &&
         surface.lighting != Lighting::Lightmap && !surface.material->picture && surface.deformed.empty() &&
         surface.material->vertexColors && glm::all(glm::lessThanEqual(surface.color, Vec4(1)));
}

bool SurfaceMerger::Match(const Surface& first, const Surface& second) {
  if (first.lighting != second.lighting || first.material->doubleSided != second.material->doubleSided) return false;
  // The light of a glow is not written into the vertices, so it has to be equal. That of moving
  // things is, so it may differ.
  if (first.lighting == Lighting::Glow) return first.light == second.light;
  return first.material->shiny == second.material->shiny && first.pointPlaces == second.pointPlaces &&
         first.pointColors == second.pointColors &&
         (first.lighting == Lighting::Moving || first.levels == second.levels);
}

Surface SurfaceMerger::Merged(const Surface& first) {
  Surface merged = first;
  // Matrix and tint are already in the vertices and must not be applied twice.
  merged.toWorld = Mat4(1);
  merged.color = Vec4(1);
  merged.merged = true;
  return merged;
}

void SurfaceMerger::Clear() {
  places_.clear();
  paints_.clear();
  indices_.clear();
}

void SurfaceMerger::Add(const Surface& surface, std::span<const VertexIndex> indices, Vec3 key) {
  const Mesh& mesh = *surface.mesh;
  if (copies_.size() < mesh.places.size()) copies_.resize(mesh.places.size());
  if (++addition_ == 0) {
    // After some billions of additions the count comes round, and the marks that it left would count again.
    std::ranges::fill(copies_, Copy{});
    addition_ = 1;
  }
  const glm::mat3 turn(surface.toWorld);
  const glm::mat3 normalTurn = glm::inverseTranspose(turn);
  const Vec3 shift(surface.toWorld[3]);
  const bool tinted = surface.color != Vec4(1);
  const bool moving = surface.lighting == Lighting::Moving;
  // Holds light from 0 to 4, finer where it is dark: a light of 1 becomes 0.5, stored as 128.
  const glm::u8vec4 light = ToBytes(glm::sqrt(surface.light) / 2.0f);
  const glm::u8vec4 packedKey = ToBytes(key / 2.0f + 0.5f);

  const size_t first = indices_.size();
  indices_.resize(first + indices.size());
  uint32_t* next = indices_.data() + first;
  for (const VertexIndex vertex : indices) {
    Copy& copy = copies_[vertex];
    // A vertex is copied when first met in this addition and then shared. If 100 places exist, the
    // indices 7 8 9 7 9 10 become 100 101 102 100 102 103.
    if (copy.addition != addition_) {
      copy = {addition_, static_cast<uint32_t>(places_.size())};
      places_.push_back({turn * mesh.places[vertex].position + shift, normalTurn * mesh.places[vertex].normal});
      VertexPaint& paint = paints_.emplace_back(mesh.paints[vertex]);
      if (tinted) paint.color = Vec4(paint.color) * surface.color + 0.5f;
      if (moving) {
        paint.day = light;
        paint.lamp = packedKey;
      }
    }
    *next++ = copy.index;
  }
  if (glm::determinant(turn) > 0) return;
  // A mirroring matrix turns the triangles' winding round. The merged surface has an identity
  // matrix, which no longer tells of it, so two corners of each triangle are swapped here.
  for (size_t i = first; i < indices_.size(); i += 3) std::swap(indices_[i], indices_[i + 1]);
}

}  // namespace fm
