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
  glm::ivec2 size{0};  // of the window when it was last drawn
};

Display::Display(const WindowOptions& options) : window_(options), painters_(std::make_unique<Painters>()) {
  Use<Engine>().onReleaseAssets.Add([this] { painters_->interface.ForgetPictures(); });
}

Display::~Display() = default;

void Display::ShowDrawn() {
  if (std::exchange(unshown_, false)) window_.Present();
}

void Display::Draw() {
  ShowDrawn();
  Painters& painters = *painters_;
  if (painters.scene != Scenes().ActiveScene()) {
    painters.scene = Scenes().ActiveScene();
    painters.interface.ForgetPictures();
    painters.framesToDrawUnseen = kFramesDrawnUnseen;
  }
  const bool hidden = painters.framesToDrawUnseen == 0 && painters.interface.HidesTheWorld();
  // The interface is looked at last: it is the dearest to compare, and needs it only when nothing else has changed.
  const bool unchanged = !std::exchange(redraw_, false) && painters.framesToDrawUnseen == 0 &&
                         window_.Size() == painters.size && !painters.cameras.HasWork(hidden) &&
                         !painters.interface.HasChanged();
  drawn_ = unshown_ = !unchanged;
  if (unchanged) {
    counts_ = {};
    return;
  }
  if (painters.framesToDrawUnseen > 0) --painters.framesToDrawUnseen;
  painters.size = window_.Size();
  painters.cameras.DrawPictures(window_.Size());
  // The interface is gathered first, so that nothing is drawn beneath where it is opaque.
  painters.interface.Prepare();
  painters.cameras.DrawScreen(window_.Size(), hidden, painters.interface.HiddenWorld());
  counts_ = painters.interface.DrawInterface();
  painters.cameras.DrawAboveInterface(window_.Size());
  counts_.drawCalls += painters.cameras.Counts().drawCalls;
  counts_.triangles += painters.cameras.Counts().triangles;
}

}  // namespace fm
