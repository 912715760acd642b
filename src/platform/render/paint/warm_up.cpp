/*
 * Spreads the loading of textures and the first use of shaders over many frames, before a level
 * needs them. Each Step works on one preloaded model and moves on once that has all it needs.
 * Shaders are rehearsed in the first round only, while later rounds keep checking the textures.
 */
#include "platform/render/paint/warm_up.h"

#include <bit>

#include "platform/render/model_library.h"
#include "platform/render/stage.h"

namespace fm {
namespace {

/// As it will be drawn in a level, seen from far away.
Surface Specimen(const Model& model, const ModelNode& node, const Submesh& submesh, const LightLevels& levels) {
  const Material& material = model.materials[submesh.material];
  // A `uvPerPixel` of 1 lets one pixel cover the whole picture, so Get is content with the
  // half-sized texture and no full one is read.
  Surface surface{.mesh = &model.meshes[node.mesh],
                  .submesh = &submesh,
                  .area = ViewArea::Whole(),
                  .uvPerPixel = 1,
                  .material = &material,
                  .blend = material.blend,
                  .lighting = material.glow > 0 ? Surface::Lighting::Glow : Surface::LightingOf(node),
                  .lightmap = &node.lightmap,
                  .levels = levels};
  if (!model.skins.empty()) surface.pass = Surface::Pass::Figures;
  return surface;
}

}  // namespace

void WarmUp::Step(Vec3 day) {
  const size_t count = PreloadedModelCount();
  const Model* model = count > 0 ? PreloadedModel(turn_ % count) : nullptr;
  if (!model) return;
  const LightLevels levels{day, model->room ? Use<Stage>().rooms.LampLevel(*model->room) : 1};
  // Shaders wait for the textures, because the rehearsal draws with them. PrepareShaders rehearses
  // at most one surface per step and then reports false, so the model keeps its turn.
  const bool ready = PrepareTextures(*model, levels) && (turn_ >= count || PrepareShaders(*model, levels));
  turn_ += ready ? 1 : 0;
  // Any unready step starts the count again, so idling takes an unbroken run as long as the list
  // of models.
  idleSteps_ = ready ? idleSteps_ + 1 : 0;
}

bool WarmUp::IsIdle() const { return idleSteps_ >= PreloadedModelCount(); }

bool WarmUp::PrepareTextures(const Model& model, const LightLevels& levels) {
  bool done = true;
  for (const Material& material : model.materials) {
    // `&=` does not short-circuit, so each picture is asked for even after one was missing.
    if (material.picture) done &= pictures_.Prepare(material.picture);
  }
  for (const ModelNode& node : model.nodes) {
    if (!node.lightmap.empty()) done &= lightmaps_.Prepare(node.lightmap, levels);
  }
  return done;
}

bool WarmUp::PrepareShaders(const Model& model, const LightLevels& levels) {
  for (const ModelNode& node : model.nodes) {
    if (node.mesh < 0 || node.hidden || node.inactive) continue;
    for (const Submesh& submesh : model.meshes[node.mesh].submeshes) {
      const Surface surface = Specimen(model, node, submesh, levels);
      // A software driver compiles a shader anew for a texture whose sides are no powers of two.
      const SurfacePictures::Source& picture = surface.material->picture;
      const bool even = picture && std::has_single_bit<unsigned>(pictures_.Get(picture, 1).Size().x);
      // Merging can change the variant, so the number is taken from the merged form, while the
      // painter gets the surface as it was.
      const Surface drawn = SurfaceMerger::Takes(surface) ? SurfaceMerger::Merged(surface) : surface;
      if (!rehearsed_.emplace(SurfaceShader::VariantOf(drawn), even).second) continue;
      Rehearse(surface);
      return false;
    }
  }
  return true;
}

void WarmUp::Rehearse(const Surface& surface) {
  // Drivers finish a shader only when it first draws, and for each kind of target.
  const View view{.worldToClip = ComposeMatrix(Vec3(0), kNoRotation, Vec3(1e-3f)), .viewport = {0, 0, 1, 1}};
  glViewport(0, 0, 1, 1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  offscreen_.Bind();
  painter_.Draw({&surface, 1}, view);
  // This leaves framebuffer 0 bound, so a caller must bind its own target after BeginFrame.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  painter_.Draw({&surface, 1}, view);
}

}  // namespace fm
