#include "platform/desktop/display.h"

#include "platform/render/scene_painter.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/drawing/painter.h"

namespace fm {
namespace {

/// A new scene is drawn this often even behind a backdrop, so that it is ready when the backdrop goes.
constexpr int kFramesDrawnUnseen = 2;

}  // namespace

struct Display::Painters {
  ScenePainter cameras;
  Painter interface {
    [this](const Camera& camera) { return cameras.PictureOf(camera); }
  };
  std::string scene;
  int framesToDrawUnseen = 0;
};

Display::Display(const WindowOptions& options) : window_(options), painters_(std::make_unique<Painters>()) {
  Use<Engine>().onReleaseAssets.Add([this] { painters_->interface.ForgetPictures(); });
}

Display::~Display() = default;

void Display::Draw() {
  if (painters_->scene != Scenes().ActiveScene()) {
    painters_->scene = Scenes().ActiveScene();
    painters_->interface.ForgetPictures();
    painters_->framesToDrawUnseen = kFramesDrawnUnseen;
  }
  const bool hidden = painters_->framesToDrawUnseen == 0 && painters_->interface.HidesTheWorld();
  if (painters_->framesToDrawUnseen > 0) --painters_->framesToDrawUnseen;
  painters_->cameras.DrawBelowInterface(window_.Size(), hidden);
  counts_ = painters_->interface.DrawInterface();
  painters_->cameras.DrawAboveInterface(window_.Size());
  counts_.drawCalls += painters_->cameras.Counts().drawCalls;
  counts_.triangles += painters_->cameras.Counts().triangles;
}

}  // namespace fm
