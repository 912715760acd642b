/*
 * Compiles two stages and links them into one program. Compile errors are not checked stage by
 * stage: a stage that fails makes the link fail, and the exception then joins both compile logs to
 * the link log.
 */
#include "platform/render/gl/program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace fm::gl {
namespace {

/// Returns the compiler's log.
std::string AttachStage(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
  // The version has to be the very first line. Resetting the line count makes the log's line
  // numbers match `source`, whatever the prelude's length.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, source);
  const char* const characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // This only marks the shader, which lives on while it is attached; detaching it later frees it.
  glDeleteShader(shader);
  return log.data();
}

/// A linked program no longer needs its stages, and the driver can free them only once they are detached.
void DetachStages(GLuint program) {
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : id_(glCreateProgram()) {
  const std::string vertexLog = AttachStage(id_, GL_VERTEX_SHADER, prelude, vertex);
  const std::string fragmentLog = AttachStage(id_, GL_FRAGMENT_SHADER, prelude, fragment);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  DetachStages(id_);
  if (linked) return;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
  // A constructor that throws never runs its destructor, so the program must be deleted here.
  glDeleteProgram(id_);
  throw std::runtime_error(fmt::format("cannot build a shader: {}{}{}", vertexLog, fragmentLog, log.data()));
}

}  // namespace fm::gl
