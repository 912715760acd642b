#pragma once

#include <vector>

#include "platform/render/rooms.h"
#include "platform/scene/system.h"

namespace fm {

class BlobShadow;
class Camera;
class Engine;
class MeshRenderer;
class ParticleEffect;
class PointLight;
class Sky;

/// All that can be seen. Components list themselves here while they run; `ScenePainter` reads the lists. It never
/// touches OpenGL, so a run that draws nothing needs no context.
class Stage : public System {
 public:
  /// Tells renderers when they enter or leave the cameras' view.
  void Settle() override;

  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<PointLight*> pointLights;
  std::vector<BlobShadow*> shadows;
  std::vector<ParticleEffect*> effects;
  std::vector<Sky*> skies;  // the last one counts
  Rooms rooms;

 private:
  struct Watcher {
    Frustum frustum;
    LayerMask layers;
  };

  std::vector<Watcher> watchers_;
  std::vector<Ref<MeshRenderer>> changed_;
};

/// Adds the stage, the model library and the animation system.
void AddDrawingSystems(Engine& engine);

}  // namespace fm
