#pragma once

#include <cstddef>
#include <iterator>

#include "platform/render/gl/name.h"

namespace fm::gl {

/// Vertices (GL_ARRAY_BUFFER) or indices (GL_ELEMENT_ARRAY_BUFFER).
class Buffer {
 public:
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

  /// An index buffer attaches itself to whichever vertex array is bound.
  void Bind() const { glBindBuffer(target_, name_.Id()); }

  /// Binds the buffer and replaces its contents with a contiguous range.
  template <typename Range>
  void Upload(const Range& items, GLenum usage = GL_STATIC_DRAW) {
    Bind();
    glBufferData(target_, static_cast<GLsizeiptr>(std::size(items) * sizeof(*std::data(items))), std::data(items),
                 usage);
    capacity_ = 0;
  }

  /// The same, within the memory that it has where that is enough. For a software driver, which is done with vertices
  /// as soon as they are drawn, and for which fresh memory is dear; a graphics card would have to wait.
  template <typename Range>
  void Overwrite(const Range& items) {
    Bind();
    const auto size = static_cast<GLsizeiptr>(std::size(items) * sizeof(*std::data(items)));
    if (size > capacity_) glBufferData(target_, capacity_ = size + size / 4, nullptr, GL_STREAM_DRAW);
    glBufferSubData(target_, 0, size, std::data(items));
  }

 private:
  Name<glGenBuffers, glDeleteBuffers> name_;
  GLenum target_;
  GLsizeiptr capacity_ = 0;  // bytes, as `Overwrite` left it
};

/// Says where a shader's inputs lie in buffers.
class VertexArray {
 public:
  void Bind() const { glBindVertexArray(name_.Id()); }

  /// Binds the array and feeds an input from `buffer`. Integer types arrive as fractions of their range.
  void Attribute(GLuint location, const Buffer& buffer, int components, GLenum type, size_t stride, size_t offset) {
    Bind();
    buffer.Bind();
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
  }

 private:
  Name<glGenVertexArrays, glDeleteVertexArrays> name_;
};

}  // namespace fm::gl
