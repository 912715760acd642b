#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace fm::gl {

/// Owns one OpenGL object. It must die before the Window whose context made it.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() {
    if (id_ != 0) Delete(1, &id_);
  }

  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace fm::gl
