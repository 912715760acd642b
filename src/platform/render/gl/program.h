#pragma once

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <string_view>

namespace fm::gl {

/// A linked shader program. The sources come without their version and precision lines.
class Program {
 public:
  /// `prelude` goes before both stages. Throws std::runtime_error with the compiler's log.
  Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  void Use() const { glUseProgram(id_); }
  /// Look it up once. A uniform that the program lacks gives -1, which SetUniform ignores.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;
};

// These act on the program in use.
inline void SetUniform(GLint location, int value) { glUniform1i(location, value); }
inline void SetUniform(GLint location, float value) { glUniform1f(location, value); }
inline void SetUniform(GLint location, const glm::vec2& value) { glUniform2fv(location, 1, glm::value_ptr(value)); }
inline void SetUniform(GLint location, const glm::vec3& value) { glUniform3fv(location, 1, glm::value_ptr(value)); }
inline void SetUniform(GLint location, const glm::vec4& value) { glUniform4fv(location, 1, glm::value_ptr(value)); }
inline void SetUniform(GLint location, const glm::mat3& value) {
  glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
inline void SetUniform(GLint location, const glm::mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace fm::gl
