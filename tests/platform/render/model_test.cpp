/*
 * Checks models from their files to the scene. The ModelTest cases build objects from real assets
 * and look at their pose, their bones and their materials, while the ModelImport cases call
 * Mesh::Finish and ImportModel directly with input at or beyond what they accept.
 */
#include <fstream>

#include "platform/base/data_files.h"
#include "platform/render/gltf/import.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"
#include "support/game_test.h"

namespace fm {
namespace {

using ModelTest = GameTest;

TEST_F(ModelTest, AFigureFacesForwardWithItsRightHandOnTheRightAndItsFacesOutward) {
  const SceneObject& figure = Build("model: cast/mordra");
  EXPECT_GT(figure.Find("RightHand")->Position().x, 0);
  EXPECT_GT(figure.Find("RightGaze")->Position().z, figure.Find("Head")->Position().z);

  const Mesh& mesh = LoadModel("cast/mordra").meshes.back();
  size_t outward = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t which) { return mesh.places[mesh.indices[i + which]]; };
    // The cross product of two edges gives the side that the winding faces: corners (0,0,0),
    // (1,0,0), (0,1,0) give (0,0,1). It must agree with the stored normal.
    const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    if (glm::dot(front, corner(0).normal) > 0) outward += 3;
  }
  // Both sides count indices, three to a triangle. A quarter may disagree, as one corner's normal
  // stands for its whole triangle.
  EXPECT_GT(outward, mesh.indices.size() * 3 / 4);
}

TEST_F(ModelTest, ACopyBendsWithItsOwnBones) {
  const SceneObject& original = Build("model: cast/mordra");
  const SceneObject& copy = Scenes().Spawn(original);
  // Were the copy's face still bound to the original's bones, it would stay near 0 and the check
  // on the copy would fail.
  copy.Find("Head")->SetPosition({20, 0, 0});
  EXPECT_GT(copy.Find("Face")->Get<MeshRenderer>()->WorldExtent().greatest.x, 19);
  EXPECT_LT(original.Find("Face")->Get<MeshRenderer>()->WorldExtent().greatest.x, 1);
}

TEST_F(ModelTest, MaterialsAreSharedUntilOneIsOwned) {
  MeshRenderer& first = *Build("model: items/crowbar").GetInChildren<MeshRenderer>();
  MeshRenderer& second = *Build("model: items/crowbar").GetInChildren<MeshRenderer>();
  first.GetMaterial()->SetFloat("_Opacity", -1);
  // The change made through the first renderer shows in the second, as both still hold one
  // material.
  EXPECT_EQ(second.GetMaterial()->Opacity(), 0);
  second.OwnMaterial().SetFloat("_Opacity", 0.4f);
  EXPECT_EQ(first.GetMaterial()->Opacity(), 0);
  EXPECT_EQ(second.GetMaterial()->Opacity(), 1);
}

TEST(ModelImport, AMeshWithMoreVerticesThanItsIndicesCountIsRefused) {
  for (const size_t count : {kMostVertices, kMostVertices + 1}) {
    Mesh mesh;
    mesh.places.resize(count);
    // The last index names the last vertex, so the triangle spans the whole range.
    mesh.indices = {0, 1, static_cast<VertexIndex>(count - 1)};
    mesh.submeshes.push_back({.indexCount = 3});
    if (count == kMostVertices) {
      EXPECT_NO_THROW(mesh.Finish());
    } else {
      EXPECT_THROW(mesh.Finish(), std::runtime_error);
    }
  }
}

TEST(ModelImport, ADamagedFileIsReadOrRefusedInOneLine) {
  const std::string whole = DataFiles::Read("assets/models/items/crowbar.glb");
  // The process id keeps test runs side by side from writing the same file.
  const std::string path = testing::TempDir() + "damaged_" + std::to_string(getpid()) + ".glb";
  int refused = 0;
  for (size_t at = 0; at < std::min<size_t>(whole.size(), 2000); at += 3) {
    // Steps of three meet a multiple of 100 at 0, 300, 600 and so on. There the file is cut short,
    // and as it then ends at that very place, no byte is overwritten.
    std::string damaged = at % 100 == 0 ? whole.substr(0, at) : whole;
    if (at < damaged.size()) damaged[at] = '9';
    std::ofstream(path, std::ios::binary) << damaged;
    try {
      // Reading a damaged file without complaint is allowed; an exception of another type is not
      // caught and fails the test.
      ImportModel(path);
    } catch (const std::runtime_error& error) {
      ++refused;
      EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith(path), testing::Not(testing::HasSubstr("\n"))));
    }
  }
  std::remove(path.c_str());
  // Shows that the damage does reach the importer's checks.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace fm
