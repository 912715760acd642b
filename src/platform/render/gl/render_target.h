#pragma once

#include <optional>

#include "platform/render/gl/texture.h"

namespace fm::gl {

/// A texture to draw into, with a depth buffer.
class RenderTarget {
 public:
  /// `samples` is 0 for no multisampling. A shallow depth buffer takes 16 bits a pixel instead of 24 (32 in software),
  /// which is enough where the far plane lies no more than a few times as far as the near one.
  RenderTarget(glm::ivec2 size, int samples, bool shallowDepth = false);

  void Bind() const;
  /// Brings what was drawn into the picture. The scissor test must be off.
  void Resolve() const;
  /// Copies the resolved picture into `into`, which is resized to fit; the rows come as the picture holds them.
  /// Leaves this target bound.
  void ReadPicture(Bitmap& into) const;

  const Texture& Picture() const { return picture_; }

 private:
  using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
  using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

  Texture picture_;
  Framebuffer plain_;
  std::optional<Framebuffer> multisampled_;
  Renderbuffer color_;
  Renderbuffer depth_;
};

}  // namespace fm::gl
