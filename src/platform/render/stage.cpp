/*
 * Tells renderers when they enter or leave the sight of the cameras, and adds the drawing systems
 * to the engine. Settle first gathers those whose state differs from the one they last heard, then
 * notifies them.
 */
#include "platform/render/stage.h"

#include "platform/animation/animation_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"
#include "platform/scene/engine.h"

namespace fm {

void Stage::Settle() {
  watchers_.clear();
  for (const Camera* camera : cameras) {
    watchers_.push_back({Frustum(camera->WorldToClip(), ViewArea::Whole()), camera->layers});
  }

  changed_.clear();
  for (MeshRenderer* renderer : renderers) {
    const SceneObject& object = renderer->Object();
    // The one component is the renderer itself.
    if (object.Components().size() == 1) continue;  // nobody would hear of it
    const Extent extent = renderer->WorldExtent();
    const bool inView = std::ranges::any_of(watchers_, [&](const Watcher& watcher) {
      return watcher.layers.Contains(object.GetLayer()) && watcher.frustum.Touches(extent);
    });
    if (inView != renderer->IsInView()) changed_.emplace_back(renderer);
  }
  // Listeners may switch renderers on and off, so they hear only now.
  for (MeshRenderer* renderer : changed_) {
    // Tested again because an earlier listener in this loop may have switched this renderer off.
    // Only differing ones were gathered, so flipping the state is enough.
    if (renderer && renderer->IsRunning()) renderer->SetInView(!renderer->IsInView());
  }
}

void AddDrawingSystems(Engine& engine) {
  engine.Add<Stage>();
  engine.Add<AnimationSystem>();
  engine.Provide<ModelSource>(std::make_unique<ModelLibrary>());
}

}  // namespace fm
