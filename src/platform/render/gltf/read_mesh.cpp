/*
 * Joins the primitives of a glTF mesh into a single Mesh with shared vertex and index arrays and
 * one submesh per primitive. ReadMesh sets up the morphs first, then appends each primitive's
 * vertices, morph shifts and triangles. The helpers get `first`, the number of vertices already
 * there, which turns a primitive's own vertex numbers into numbers for the whole mesh; it must be
 * taken before AppendVertices grows the arrays. Finish runs once, after the last primitive. Input
 * that doesn't fit throws.
 */
#include <stdexcept>

#include "platform/render/gltf/reading.h"

namespace fm::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Calls `store(vertex, value)` for each of `count` vertices, if the attribute is there.
template <typename Store>
void ForEach(const tinygltf::Model& file, const Attributes& attributes, const char* name, size_t count, Store store) {
  // A missing attribute leaves the vertices at their defaults. One with fewer than `count`
  // elements throws in Numbers::operator[], and surplus elements are ignored.
  const auto found = attributes.find(name);
  if (found == attributes.end()) return;
  const Numbers numbers = ReadNumbers(file, found->second);
  for (size_t vertex = 0; vertex < count; ++vertex) store(vertex, numbers[vertex]);
}

// The square root stands in for the gamma curve and spends more of the 8 bits on dark tones; alpha
// stays linear. Clamping first keeps negatives out of the root and the result within a byte. For
// example 0.25 becomes 0.5, then 127.5 + 0.5, stored as 128.
glm::u8vec4 PackColor(Vec4 linear) {
  const Vec4 clamped = glm::clamp(linear, 0.0f, 1.0f);
  return glm::u8vec4(Vec4(glm::sqrt(Vec3(clamped)), clamped.w) * 255.0f + 0.5f);
}

void AppendVertices(const tinygltf::Model& file, const Attributes& attributes, size_t count, Mesh& mesh) {
  const size_t first = mesh.places.size();
  mesh.places.resize(first + count);
  mesh.paints.resize(first + count);
  const auto read = [&](const char* name, auto store) {
    ForEach(file, attributes, name, count, [&](size_t vertex, Vec4 value) { store(first + vertex, value); });
  };
  read("POSITION", [&](size_t i, Vec4 value) { mesh.places[i].position = ToGameAxes(value); });
  read("NORMAL", [&](size_t i, Vec4 value) { mesh.places[i].normal = ToGameAxes(value); });
  read("TEXCOORD_0", [&](size_t i, Vec4 value) { mesh.paints[i].uv = value; });
  read("TEXCOORD_1", [&](size_t i, Vec4 value) { mesh.paints[i].lightmapUv = value; });
  read("COLOR_0", [&](size_t i, Vec4 value) { mesh.paints[i].color = PackColor(value); });
  read("COLOR_1", [&](size_t i, Vec4 value) { mesh.paints[i].day = PackColor(value); });
  read("COLOR_2", [&](size_t i, Vec4 value) { mesh.paints[i].lamp = PackColor(value); });

  // `weights` is either empty or as long as `places`. If 100 unskinned vertices come before 50
  // skinned ones, the resize to 150 gives the first 100 default weights; an unskinned primitive
  // after a skinned one gets them too.
  if (!attributes.contains("JOINTS_0") && mesh.weights.empty()) return;
  mesh.weights.resize(first + count);
  read("JOINTS_0", [&](size_t i, Vec4 value) { mesh.weights[i].bones = value; });
  read("WEIGHTS_0", [&](size_t i, Vec4 value) {
    // Scales the four weights to a sum of 1: 0.5 and 0.25 become 0.667 and 0.333. A sum of 0 would
    // divide by zero, so such a vertex keeps its defaults.
    if (const float sum = value.x + value.y + value.z + value.w; sum > 0) mesh.weights[i].weights = value / sum;
  });
}

void AppendShifts(const tinygltf::Model& file, const Attributes& target, size_t first, size_t count, Morph& morph) {
  constexpr float kSmallestShift = 1e-5f;  // metres
  // Positions and normals come from separate accessors, so they meet in a full array before the
  // vertices that stay put are dropped.
  std::vector<Morph::Shift> shifts(count);
  ForEach(file, target, "POSITION", count, [&](size_t i, Vec4 value) { shifts[i].position = ToGameAxes(value); });
  ForEach(file, target, "NORMAL", count, [&](size_t i, Vec4 value) { shifts[i].normal = ToGameAxes(value); });
  for (size_t i = 0; i < count; ++i) {
    shifts[i].vertex = static_cast<uint32_t>(first + i);
    // The position alone decides: a vertex whose normal changes while it stays in place gets no
    // shift.
    if (glm::length(shifts[i].position) > kSmallestShift) morph.shifts.push_back(shifts[i]);
  }
}

void AppendTriangles(const Numbers& indices, size_t first, size_t count, Mesh& mesh) {
  // One or two indices left over at the end are ignored.
  for (size_t i = 0; i + 2 < indices.values.size(); i += 3) {
    // Mirroring Z turns a triangle inside out, and swapping two corners turns it back.
    for (const size_t corner : {i, i + 2, i + 1}) {
      const auto vertex = static_cast<size_t>(indices.values[corner]);
      // Tested before `first` is added, since a number too high for this primitive could otherwise
      // land on a vertex of the next one.
      if (vertex >= count) throw std::runtime_error("a triangle names a vertex that is not there");
      mesh.indices.push_back(static_cast<VertexIndex>(first + vertex));
    }
  }
}

std::vector<Morph> NameMorphs(const tinygltf::Mesh& source) {
  // The first primitive sets the number of morphs, as glTF wants the same targets on each
  // primitive of a mesh.
  std::vector<Morph> morphs(source.primitives.empty() ? 0 : source.primitives[0].targets.size());
  for (size_t i = 0; i < morphs.size(); ++i) {
    if (source.extras.Has("targetNames") && source.extras.Get("targetNames").IsArray()) {
      morphs[i].name = source.extras.Get("targetNames").Get(static_cast<int>(i)).Get<std::string>();
    }
    if (i < source.weights.size()) morphs[i].restWeight = static_cast<float>(source.weights[i]);
  }
  return morphs;
}

}  // namespace

Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source, int plainMaterial) {
  Mesh mesh;
  mesh.morphs = NameMorphs(source);
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0 ||
        !primitive.attributes.contains("POSITION")) {
      throw std::runtime_error("mesh " + source.name + " is not made of indexed triangles");
    }
    // A negative index means no material and passes; it becomes `plainMaterial` below. The file's
    // own indices must stay under that number.
    if (primitive.material >= plainMaterial) throw std::runtime_error("mesh " + source.name + " lacks its material");
    const size_t first = mesh.places.size();
    const size_t count = ReadNumbers(file, primitive.attributes.at("POSITION")).Count();
    if (first + count > kMostVertices) throw std::runtime_error("mesh " + source.name + " has too many vertices");
    AppendVertices(file, primitive.attributes, count, mesh);
    for (size_t i = 0; i < primitive.targets.size(); ++i) {
      // `at` throws if this primitive has more targets than the first one.
      AppendShifts(file, primitive.targets[i], first, count, mesh.morphs.at(i));
    }

    Submesh& submesh = mesh.submeshes.emplace_back();
    submesh.material = primitive.material < 0 ? plainMaterial : primitive.material;
    submesh.firstIndex = static_cast<uint32_t>(mesh.indices.size());
    AppendTriangles(ReadNumbers(file, primitive.indices), first, count, mesh);
    // The range is whatever AppendTriangles added: after a primitive with 36 indices, one with 12
    // gets firstIndex 36 and indexCount 12.
    submesh.indexCount = static_cast<uint32_t>(mesh.indices.size()) - submesh.firstIndex;
  }
  mesh.Finish();
  return mesh;
}

}  // namespace fm::gltf
