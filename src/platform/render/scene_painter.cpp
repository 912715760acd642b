#include "platform/render/scene_painter.h"

#include <malloc.h>

#include "platform/render/gl/render_target.h"
#include "platform/render/paint/view_painter.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

/// Sixteen bits of depth step by less than a 4,000th of the distance out to the far plane when it lies at most this
/// many times as far as the near one: finer than a figure's clothes lie on it.
constexpr float kFarthestForShallowDepth = 16;

bool FillsWindow(const Camera& camera) {
  return camera.output == Camera::Output::Screen && camera.background != Camera::Background::Nothing &&
         camera.viewport == Vec4(0, 0, 1, 1);
}

/// In software, a camera that draws at its own pace draws after the screen, while the screen's pixels are being
/// filled, and the interface shows a copy of its last picture, made when the next frame begins. The software driver
/// counts a texture that it drew into as still in use for some frames after, and a look at it then waits for all the
/// drawing under way, the screen's included; the copy is never drawn into.
bool DrawsLate(const Camera& camera) { return camera.picturesPerSecond > 0 && gl::IsSoftware(); }

glm::ivec2 OffscreenSize(const Camera& camera) {
  // A figure on a plain ground covers few pixels, so even software can smooth its edges by drawing it larger. Half as
  // large again smooths them nearly as well as twice as large, in half the memory: 9 MB for the reel's picture.
  const bool portrait = camera.output == Camera::Output::Picture && camera.background != Camera::Background::Sky;
  const float scale = portrait && gl::IsSoftware() ? 1.5f : 1;
  return glm::round(Vec2(camera.PixelRect().z, camera.PixelRect().w) * scale);
}

void BindWindow(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
}

}  // namespace

struct ScenePainter::Offscreen {
  Offscreen(const Camera& camera, glm::ivec2 size)
      : camera(camera.GetHandle()),
        target(size, gl::AffordableSamples(), camera.farClip <= kFarthestForShallowDepth * camera.nearClip) {}

  Handle camera;
  gl::RenderTarget target;
  /// The running average of a blurred camera's pictures.
  std::optional<gl::RenderTarget> trail;
  /// What the interface shows of a camera that draws late.
  std::optional<gl::Texture> shown;
  bool used = true;
  bool due = false;      // to be drawn after the screen in this frame
  bool unshown = false;  // drawn since `shown` was copied
  double drawnAt = 0;    // seconds of real time
};

ScenePainter::ScenePainter() : views_(std::make_unique<ViewPainter>(counts_)) {}
ScenePainter::~ScenePainter() = default;

void ScenePainter::DrawPictures(glm::ivec2 windowSize) {
  counts_ = {};
  cameras_.clear();
  for (const Camera* camera : Use<Stage>().cameras) {
    cameras_.insert(std::ranges::upper_bound(cameras_, camera->order, {}, &Camera::order), camera);
  }
  BindWindow(windowSize);
  ShowDrawnPictures();
  views_->BeginFrame();

  // A target whose camera has stopped goes before any new one is made, so that a cut from one camera to another never
  // holds both.
  std::erase_if(offscreens_, [this](const auto& offscreen) {
    return std::ranges::find(cameras_, offscreen->camera, &Camera::GetHandle) == cameras_.end();
  });
  for (const auto& offscreen : offscreens_) offscreen->used = false;
  bool drewPicture = false;
  for (const Camera* camera : cameras_) {
    if (camera->output == Camera::Output::Picture) drewPicture |= DrawPicture(*camera);
  }
  // A software driver would otherwise stop at the interface's first look at a picture drawn in this frame, and wait
  // there, with nothing to do on this thread, until the whole screen beneath had been drawn as well. Finished first,
  // the pictures keep it from waiting for more than themselves.
  if (drewPicture && gl::IsSoftware()) glFinish();
  ShowDrawnPictures();
  BindWindow(windowSize);
}

void ScenePainter::DrawScreen(glm::ivec2 windowSize, bool hidden, std::span<const glm::ivec4> covered) {
  covered_.assign(covered.begin(), covered.end());
  BindWindow(windowSize);
  if (!hidden) DrawCamerasOnScreen(windowSize);
  std::erase_if(offscreens_, [](const auto& offscreen) { return !offscreen->used; });
}

void ScenePainter::DrawCamerasOnScreen(glm::ivec2 windowSize) {
  const auto topmost =
      std::find_if(cameras_.rbegin(), cameras_.rend(), [](auto* camera) { return FillsWindow(*camera); });
  if (topmost == cameras_.rend()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    const auto hidden =
        std::ranges::remove(cameras_.begin(), topmost.base() - 1, Camera::Output::Screen, &Camera::output);
    cameras_.erase(hidden.begin(), hidden.end());
  }
  DrawOnWindow(Camera::Output::Screen, windowSize);
}

void ScenePainter::DrawAboveInterface(glm::ivec2 windowSize) {
  BindWindow(windowSize);
  DrawOnWindow(Camera::Output::AboveInterface, windowSize);
  DrawDuePictures();
  BindWindow(windowSize);
}

void ScenePainter::DrawOnWindow(Camera::Output output, glm::ivec2 windowSize) {
  for (const Camera* camera : cameras_) {
    if (camera->output != output) continue;
    const MotionBlur* blur = camera->Object().Get<MotionBlur>();
    if (blur && blur->IsRunning() && blur->amount > 0 && output == Camera::Output::Screen) {
      DrawBlurred(*camera, blur->amount);
    } else {
      const bool beneath = output == Camera::Output::Screen;
      views_->Draw(*camera, camera->PixelRect(), false, beneath ? std::span(covered_) : std::span<glm::ivec4>());
    }
  }
  BindWindow(windowSize);
}

bool ScenePainter::HasWork(bool hidden) const {
  if (!views_->IsIdle() || std::ranges::any_of(offscreens_, &Offscreen::unshown)) return true;
  return std::ranges::any_of(Use<Stage>().cameras, [&](const Camera* camera) {
    switch (camera->output) {
      case Camera::Output::Picture:
        return RecentPicture(*camera) == nullptr;
      case Camera::Output::Screen:
        return !hidden;
      default:
        return true;
    }
  });
}

bool ScenePainter::DrawPicture(const Camera& camera) {
  if (Offscreen* last = RecentPicture(camera)) {
    last->used = true;
    return false;
  }
  Offscreen* found = DrawsLate(camera) ? FindOffscreen(camera, OffscreenSize(camera)) : nullptr;
  if (found && found->shown) {
    found->used = found->due = true;
    return false;
  }
  Offscreen& drawn = DrawOffscreen(camera);
  drawn.drawnAt = Clock().ExactRealTime();
  drawn.unshown = DrawsLate(camera);
  return true;
}

void ScenePainter::DrawDuePictures() {
  bool flushed = false;
  for (const Camera* camera : cameras_) {
    if (camera->output != Camera::Output::Picture) continue;
    Offscreen* offscreen = FindOffscreen(*camera, OffscreenSize(*camera));
    if (!offscreen || !std::exchange(offscreen->due, false)) continue;
    // The window's last triangles go to be drawn before this thread turns to the pictures.
    if (!std::exchange(flushed, true)) glFlush();
    DrawOffscreen(*camera).drawnAt = Clock().ExactRealTime();
    offscreen->unshown = true;
  }
}

void ScenePainter::ShowDrawnPictures() {
  for (const auto& offscreen : offscreens_) {
    if (!std::exchange(offscreen->unshown, false)) continue;
    offscreen->target.ReadPicture(copy_);
    if (!offscreen->shown || offscreen->shown->Size() != copy_.size) offscreen->shown.emplace(copy_.size);
    offscreen->shown->Write(copy_);
  }
}

ScenePainter::Offscreen* ScenePainter::RecentPicture(const Camera& camera) const {
  Offscreen* last = camera.picturesPerSecond > 0 ? FindOffscreen(camera, OffscreenSize(camera)) : nullptr;
  // Half a frame early rather than a whole one late: at 60 frames a second, 30 pictures come every second frame.
  const double age = last ? Clock().ExactRealTime() - last->drawnAt : 0;
  return last && age + Clock().RealDelta() / 2 < 1 / camera.picturesPerSecond ? last : nullptr;
}

ScenePainter::Offscreen* ScenePainter::FindOffscreen(const Camera& camera, glm::ivec2 size) const {
  const auto found = std::ranges::find_if(offscreens_, [&](const auto& offscreen) {
    return offscreen->camera == camera.GetHandle() && offscreen->target.Picture().Size() == size;
  });
  return found == offscreens_.end() ? nullptr : found->get();
}

ScenePainter::Offscreen& ScenePainter::DrawOffscreen(const Camera& camera) {
  const glm::ivec2 size = OffscreenSize(camera);
  Offscreen* found = FindOffscreen(camera, size);
  if (!found) {
    // A picture takes megabytes, which would come on top of the holes that the heap has by then: those go back first.
    malloc_trim(0);
  }
  Offscreen& offscreen = found ? *found : *offscreens_.emplace_back(std::make_unique<Offscreen>(camera, size));
  offscreen.used = true;
  offscreen.target.Bind();
  views_->Draw(camera, {0, 0, size}, true);
  offscreen.target.Resolve();
  return offscreen;
}

void ScenePainter::DrawBlurred(const Camera& camera, float amount) {
  constexpr float kFramesPerSecond = 60;
  Offscreen& offscreen = DrawOffscreen(camera);
  const float kept = offscreen.trail ? std::pow(amount, Clock().RealDelta() * kFramesPerSecond) : 0;
  if (!offscreen.trail) offscreen.trail.emplace(offscreen.target.Picture().Size(), 0);
  offscreen.trail->Bind();
  Cover(offscreen.target.Picture(), 1 - kept, true);

  const glm::ivec4 rect = camera.PixelRect();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(rect.x, rect.y, rect.z, rect.w);
  Cover(offscreen.trail->Picture(), 1, false);
}

void ScenePainter::Cover(const gl::Texture& picture, float opacity, bool flipped) {
  glDisable(GL_DEPTH_TEST);
  glBlendColor(0, 0, 0, opacity);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  views_->Sprites().Add(Vec3(0), kRight, flipped ? -kUp : kUp, Vec4(1));
  views_->Sprites().Flush(picture, Mat4(1));
}

const gl::Texture* ScenePainter::PictureOf(const Camera& camera) const {
  const auto found = std::ranges::find(offscreens_, camera.GetHandle(), &Offscreen::camera);
  if (found == offscreens_.end()) return nullptr;
  return (*found)->shown ? &*(*found)->shown : &(*found)->target.Picture();
}

}  // namespace fm
