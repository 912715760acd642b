/*
 * Keeps one or two framebuffers around a single picture. Without multisampling, drawing goes
 * straight into the picture's texture; with it, drawing goes into renderbuffers, and `Resolve`
 * must run before the picture is sampled or read.
 */
#include "platform/render/gl/render_target.h"

namespace fm::gl {

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool shallowDepth) : picture_(size) {
  const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // With 0 samples this allocates ordinary storage, so the depth buffer needs no second path.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Id(), 0);
  if (samples > 0) {
    multisampled_.emplace();
    // `Bind` now picks the multisampled framebuffer, so the colour and depth buffers below attach
    // to that one and the picture stays on the plain one.
    Bind();
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  attach(depth_, shallowDepth ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_->Id() : plain_.Id());
}

void RenderTarget::Resolve() const {
  if (!multisampled_) return;
  const glm::ivec2 size = picture_.Size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_.Id());
  // Resolving samples requires equal rectangles and matching colour formats.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::ReadPicture(Bitmap& into) const {
  const glm::ivec2 size = picture_.Size();
  if (into.size != size) into = Bitmap(size);
  glBindFramebuffer(GL_FRAMEBUFFER, plain_.Id());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.bytes.data());
}

}  // namespace fm::gl
