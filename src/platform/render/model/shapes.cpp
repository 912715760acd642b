/*
 * Builds the basic meshes on first use and hands them out by Shape. Each surface goes through
 * AddSheet, which lays a lattice of vertices through a callback and joins them into triangles, so
 * a square, a disc and a sphere differ in their callback and lattice size. Build then covers all
 * indices with one submesh and finishes the mesh.
 */
#include "platform/render/model/shapes.h"

#include <array>
#include <numbers>

namespace fm {
namespace {

constexpr int kSegments = 24;
constexpr float kHalfTurn = std::numbers::pi_v<float>;

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.places.push_back({position, normal});
  mesh.paints.push_back({.uv = uv});
}

/// `addVertex(uv)` places a lattice whose u runs to the right and whose v runs down, seen from its front.
void AddSheet(Mesh& mesh, int columns, int rows, auto addVertex) {
  // Taken before this sheet adds vertices, so that several sheets can share a mesh.
  const auto first = static_cast<uint32_t>(mesh.places.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      addVertex(Vec2(column, row) / Vec2(columns, rows));
      // The last row and column only close the cells before them: 24 by 1 cells take 25 * 2 = 50
      // vertices.
      if (row == rows || column == columns) continue;
      // Right and below name vertices that later passes add. In a single cell the corners are 0,
      // 1, 2, 3 and the triangles 0 1 3 and 0 3 2.
      const auto above = static_cast<VertexIndex>(first + row * (columns + 1) + column);
      const auto below = static_cast<VertexIndex>(above + columns + 1);
      const VertexIndex right = above + 1;
      const VertexIndex belowRight = below + 1;
      mesh.indices.insert(mesh.indices.end(), {above, right, belowRight, above, belowRight, below});
    }
  }
}

void AddSquare(Mesh& mesh, Vec3 normal, Vec3 up, float offset) {
  const Vec3 right = glm::cross(normal, up);
  AddSheet(mesh, 1, 1,
           [&](Vec2 uv) { AddVertex(mesh, normal * offset + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv); });
}

// 0 turns gives -Z and a quarter turn gives +X.
Vec3 Around(float turns) { return {std::sin(turns * 2 * kHalfTurn), 0, -std::cos(turns * 2 * kHalfTurn)}; }

void AddDisc(Mesh& mesh, float height, bool facesUp) {
  AddSheet(mesh, kSegments, 1, [&](Vec2 uv) {
    // One long edge of the sheet shrinks to the centre. Which edge it is decides the winding, so
    // swapping them turns the front of the disc downwards.
    const Vec3 point = Around(uv.x) * (facesUp ? uv.y : 1 - uv.y) * 0.5f;
    AddVertex(mesh, point + Vec3(0, height, 0), {0, facesUp ? 1 : -1, 0}, {0.5f + point.x, 0.5f - point.z});
  });
}

Mesh Build(Shape shape) {
  constexpr Vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);
  Mesh mesh;
  switch (shape) {
    case Shape::Quad:
      AddSquare(mesh, -kZ, kY, 0);
      break;
    case Shape::Decal:
      AddSquare(mesh, kY, kZ, 0);
      break;
    case Shape::Disc:
      AddDisc(mesh, 0, true);
      break;
    case Shape::Cube:
      // The top and bottom take Z as up, because Y would be parallel to their normal and the cross
      // product would be zero.
      for (const Vec3 normal : {kX, -kX, kY, -kY, kZ, -kZ}) AddSquare(mesh, normal, normal.y == 0 ? kY : kZ, 0.5f);
      break;
    case Shape::Sphere:
      AddSheet(mesh, kSegments, kSegments / 2, [&](Vec2 uv) {
        // v runs from the top pole through the equator at 0.5 to the bottom pole; 24 by 12 cells
        // make steps of 15 degrees both ways.
        const Vec3 normal = Around(uv.x) * std::sin(uv.y * kHalfTurn) + kY * std::cos(uv.y * kHalfTurn);
        AddVertex(mesh, normal * 0.5f, normal, uv);
      });
      break;
    case Shape::Cylinder:
      AddSheet(mesh, kSegments, 1,
               [&](Vec2 uv) { AddVertex(mesh, Around(uv.x) * 0.5f + kY * (0.5f - uv.y), Around(uv.x), uv); });
      AddDisc(mesh, 0.5f, true);
      AddDisc(mesh, -0.5f, false);
      break;
  }
  mesh.submeshes.emplace_back().indexCount = static_cast<uint32_t>(mesh.indices.size());
  mesh.Finish();
  return mesh;
}

}  // namespace

const Mesh& ShapeMesh(Shape shape) {
  // The order must match that of Shape, whose value is used as the index.
  static const std::array kMeshes{Build(Shape::Quad), Build(Shape::Decal),  Build(Shape::Disc),
                                  Build(Shape::Cube), Build(Shape::Sphere), Build(Shape::Cylinder)};
  return kMeshes[static_cast<size_t>(shape)];
}

}  // namespace fm
