#include "platform/desktop/display.h"

#include "platform/render/scene_painter.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/drawing/painter.h"

namespace fm {

struct Display::Painters {
  ScenePainter cameras;
  Painter interface {
    [this](const Camera& camera) { return cameras.PictureOf(camera); }
  };
  std::string scene;
};

Display::Display(const WindowOptions& options) : window_(options), painters_(std::make_unique<Painters>()) {
  Use<Engine>().onReleaseAssets.Add([this] { painters_->interface.ForgetPictures(); });
}

Display::~Display() = default;

void Display::Draw() {
  if (painters_->scene != Scenes().ActiveScene()) {
    painters_->scene = Scenes().ActiveScene();
    painters_->interface.ForgetPictures();
  }
  painters_->cameras.DrawBelowInterface(window_.Size());
  counts_ = painters_->interface.DrawInterface();
  painters_->cameras.DrawAboveInterface(window_.Size());
  counts_.drawCalls += painters_->cameras.Counts().drawCalls;
  counts_.triangles += painters_->cameras.Counts().triangles;
}

}  // namespace fm
