/*
 * Builds one GLSL program for each variant and feeds it before a draw. A surface's traits become
 * `#define`s ahead of the shared source, and the same traits packed into a number tell which
 * surfaces may share a program. Colours are squared on the way in, lit in linear light and brought
 * back by ToScreen, already in the vertex stage where PLAIN holds. Use binds no textures.
 */
#include "platform/render/paint/surface_shader.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_inverse.hpp>

namespace fm {
namespace {

// A point light fades to nothing at a distance of 1 / sqrt(w): w = 0.25 reaches 2 units, and 1
// unit away it keeps 0.75 * 0.75 = 0.5625. The weights that ToScreen subtracts add up to 0.1, so
// greys keep their value.
constexpr std::string_view kShared = R"glsl(
#define LIGHTMAP 0
#define VERTICES 1
#define MOVING 2
#define GLOW 3
#define OUTLINE 4
// Most triangles in a room are of this kind, and are finished in the vertex stage.
#define PLAIN (LIGHTING != LIGHTMAP && LIGHTING != MOVING && PICTURE == 0)
#define PER_PIXEL (LIGHTING == MOVING || (LIGHTING == LIGHTMAP && POINT_LIGHTS == 1))

uniform vec3 eye;
uniform float shiny;
uniform vec4 pointPlaces[2];
uniform vec3 pointColors[2];

// Shadows stay cool and readable, never black.
vec3 WithAmbient(vec3 baked) { return baked * 0.85 + vec3(0.13, 0.13, 0.2); }

vec3 PointLights(vec3 place, vec3 normal) {
  vec3 sum = vec3(0.0);
#if POINT_LIGHTS
  for (int i = 0; i < 2; ++i) {
    vec3 toLight = pointPlaces[i].xyz - place;
    float fade = max(1.0 - dot(toLight, toLight) * pointPlaces[i].w, 0.0);
    sum += pointColors[i] * fade * fade * (0.6 + 0.4 * dot(normal, normalize(toLight)));
  }
#endif
  return sum;
}

// Rolls off the highlights, leaves linear light and adds a little saturation.
vec3 ToScreen(vec3 color) {
  color = sqrt(color * (1.12 + color * 0.224) / (1.0 + color * 0.55));
  return color * 1.1 - dot(color, vec3(0.03, 0.059, 0.011));
}
)glsl";

// The locations must follow the order of SurfaceShader::Input. Baked light is decoded as four
// times its square, so a stored 0.5 means 1. With LIGHT_IN_VERTICES, `day` carries the object's
// light instead and `lamp` the direction of its key, shifted so that 0.5 means zero.
constexpr std::string_view kVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 lightmapUv;
layout(location = 4) in vec4 color;
layout(location = 5) in vec3 day;
layout(location = 6) in vec3 lamp;
uniform mat4 toClip, toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint, uvTransform;
uniform vec3 dayLevel;
uniform float lampLevel, vertexColors, outline;
out vec4 paint;
#if PICTURE || LIGHTING == LIGHTMAP
out vec4 uvs;
#endif
#if PER_PIXEL
out vec3 worldPlace, worldNormal;
#endif
#if LIGHT_IN_VERTICES
flat out vec3 light, key;
#endif

void main() {
  vec3 place = (toWorld * vec4(position, 1.0)).xyz;
  vec3 facing = normalize(normalToWorld * normal);
  vec4 own = mix(vec4(1.0), color, vertexColors);
  paint = vec4(own.rgb * own.rgb, own.a) * tint;
#if LIGHTING == VERTICES
  vec3 light = (day * day * dayLevel + lamp * lamp * lampLevel) * 4.0 + PointLights(place, facing);
  float grazing = 1.0 - abs(dot(facing, normalize(eye - place)));
  float sheen = grazing * grazing * grazing * (0.4 + 0.3 * shiny);
  paint.rgb = paint.rgb * WithAmbient(light) + (paint.rgb * 0.6 + 0.06) * light * sheen;
#endif
#if PLAIN
  paint.rgb = ToScreen(paint.rgb);
#endif
#if PICTURE || LIGHTING == LIGHTMAP
  uvs = vec4(uv * uvTransform.xy + uvTransform.zw, lightmapUv);
#endif
#if PER_PIXEL
  worldPlace = place;
  worldNormal = facing;
#endif
#if LIGHT_IN_VERTICES
  light = day * day * 4.0;
  key = normalize(lamp - 0.5);
#endif
#if LIGHTING == OUTLINE
  gl_Position = toClip * vec4(position + normal * outline, 1.0);
#else
  gl_Position = toClip * vec4(position, 1.0);
#endif
}
)glsl";

// Textures come premultiplied, so where blending matters alpha is divided out before squaring.
// BLEND 3 writes alpha 0, which adds to the target under GL_ONE, GL_ONE_MINUS_SRC_ALPHA. The
// matrix in Shade turns the key's level part into a unit vector to the viewer's right; its numbers
// follow from the weights in KeyOf, so the two must change together.
constexpr std::string_view kFragment = R"glsl(
uniform sampler2D picture, lightmap;
uniform vec4 vignette;
#if LIGHT_IN_VERTICES
flat in vec3 light, key;
#else
uniform vec3 light, key;
#endif
uniform float rim;
in vec4 paint;
#if PICTURE || LIGHTING == LIGHTMAP
in vec4 uvs;
#endif
#if PER_PIXEL
in vec3 worldPlace, worldNormal;
#endif
out vec4 result;

#if LIGHTING == MOVING
// A cartoon's lighting: a warm key, a mauve shadow side and a bright rim opposite the key.
vec3 Shade(vec3 color) {
  vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
  vec3 toEye = normalize(eye - worldPlace);
  float lit = dot(normal, key);
  vec3 shade = mix(vec3(0.46, 0.35, 0.43), vec3(1.03, 0.97, 0.9), smoothstep(-0.15, 0.6, lit));
  shade += 0.18 * max(lit, 0.0) + 0.08 * normal.y;
  vec2 viewersRight = mat2(-0.756, 0.983, -0.983, -0.756) * key.xz;
  float edge = smoothstep(0.55, 0.95, 1.0 - max(dot(normal, toEye), 0.0)) * (1.0 + dot(normal.xz, viewersRight)) * rim;
  float highlight = smoothstep(0.97, 0.99, dot(normal, normalize(key + toEye)));
  vec3 shaded = color * shade + (color * 0.6 + 0.12) * vec3(1.0, 0.75, 0.5) * edge;
  return (shaded + shiny * (0.18 * color + 0.5 * highlight)) * light + color * PointLights(worldPlace, normal);
}
#endif

void main() {
  vec4 color = paint;
#if PICTURE
  // A finer level than is due keeps floors sharp at a low angle.
  vec4 texel = texture(picture, uvs.xy, -0.6);
#if BLEND != 0
  texel.rgb /= max(texel.a, 0.01);
  color.a *= texel.a;
#endif
  color.rgb *= texel.rgb * texel.rgb;
#endif
#if BLEND == 1
  if (color.a < 0.5) discard;
#endif
#if LIGHTING == LIGHTMAP
  vec3 baked = texture(lightmap, uvs.zw).rgb;
  baked *= baked * 4.0;
#if POINT_LIGHTS
  baked += PointLights(worldPlace, worldNormal);
#endif
  color.rgb *= WithAmbient(baked);
#elif LIGHTING == MOVING
  color.rgb = Shade(color.rgb);
#endif
#if !PLAIN
  color.rgb = ToScreen(color.rgb);
#endif
  vec2 offCenter = gl_FragCoord.xy * vignette.xy + vignette.zw;
  color.rgb *= 1.0 - dot(offCenter, offCenter);
#if BLEND < 2
  result = vec4(color.rgb, 1.0);
#else
  result = vec4(min(color.rgb, 1.0) * color.a, BLEND == 2 ? color.a : 0.0);
#endif
}
)glsl";

bool HasPicture(const Surface& surface) {
  return surface.material->picture && surface.lighting != Surface::Lighting::Outline;
}

// Objects merged into one draw cannot each have their own uniforms, so light and key travel in the
// vertices.
bool HasLightInVertices(const Surface& surface) {
  return surface.merged && surface.lighting == Surface::Lighting::Moving;
}

// Whatever varies here must also be in VariantOf, or surfaces that need different code would share
// a program. The lighting is pasted in as a number, so its enum must match LIGHTMAP to OUTLINE in
// kShared.
std::string Prelude(const Surface& surface) {
  return fmt::format(
      "#define LIGHTING {}\n#define BLEND {}\n#define PICTURE {:d}\n#define POINT_LIGHTS {:d}\n"
      "#define LIGHT_IN_VERTICES {:d}\n{}",
      static_cast<int>(surface.lighting), static_cast<int>(surface.blend), HasPicture(surface), surface.pointLit,
      HasLightInVertices(surface), kShared);
}

/// Scales and shifts pixel coordinates so that their squared length is the share of light that is lost.
Vec4 VignetteTransform(const View& view) {
  const Vec2 size(view.viewport.z, view.viewport.w);
  // At a corner each coordinate is half the root of the vignette, so 0.42 takes 2 * 0.25 * 0.42 =
  // 0.21 of the light there; the centre loses nothing.
  const Vec2 scale = std::sqrt(view.vignette) / size;
  return {scale, -(Vec2(view.viewport) + size / 2.0f) * scale};
}

}  // namespace

// Blend has bits 3 and 4, so it must stay below 4 or it would run into the lighting. Lighting 2
// with blend 1 and a picture gives 64 + 8 + 4 = 76.
int SurfaceShader::VariantOf(const Surface& surface) {
  return static_cast<int>(surface.lighting) << 5 | static_cast<int>(surface.blend) << 3 | HasPicture(surface) << 2 |
         surface.pointLit << 1 | HasLightInVertices(surface);
}

Vec3 SurfaceShader::KeyOf(const Surface& surface, const View& view) {
  // The key comes from over the viewer's left shoulder, so that a face reads well from any side. It follows where the
  // viewer stands and not where he looks, so that nothing changes when he only turns his head.
  constexpr Vec3 kAbove(0, 1, 0);
  const Vec3 towards = (view.eye - surface.center) * Vec3(1, 0, 1) + glm::cross(kAbove, view.right) * 0.7f;
  // The tiny z avoids normalizing a zero vector when the two level terms cancel out.
  const Vec3 toEye = glm::normalize(towards + Vec3(0, 0, 1e-4f));
  // For a viewer towards +z, `toEye` is (0, 0, 1) and the key becomes (0.5, 0.6, 0.65) / 1.016,
  // about (0.49, 0.59, 0.64).
  return glm::normalize(toEye * 0.65f - glm::cross(toEye, kAbove) * 0.5f + kAbove * 0.6f);
}

SurfaceShader::SurfaceShader(const Surface& example) : program_(kVertex, kFragment, Prelude(example)) {
  // glUniform writes to the program in use, so this comes first. The sampler units stay with the
  // program and need no setting in Use.
  program_.Use();
  gl::SetUniform(program_.Uniform("picture"), int{kPictureUnit});
  gl::SetUniform(program_.Uniform("lightmap"), int{kLightmapUnit});
}

void SurfaceShader::Use(const Surface& surface, const View& view) const {
  using gl::SetUniform;
  const Material& material = *surface.material;
  const bool outline = surface.lighting == Surface::Lighting::Outline;
  const Vec3 color(surface.color);
  const Vec3 glow = surface.lighting == Surface::Lighting::Glow ? surface.light : Vec3(1);
  program_.Use();
  SetUniform(toClip_, view.worldToClip * surface.toWorld);
  SetUniform(toWorld_, surface.toWorld);
  SetUniform(normalToWorld_, glm::inverseTranspose(glm::mat3(surface.toWorld)));
  SetUniform(eye_, view.eye);
  SetUniform(vignette_, VignetteTransform(view));
  // Squared like the vertex colours, so 0.5 counts as 0.25, while alpha stays as it is. A glow's
  // light is folded in here.
  SetUniform(tint_, Vec4(color * color * glow, surface.color.w));
  SetUniform(vertexColors_, material.vertexColors && !outline ? 1.0f : 0.0f);
  SetUniform(uvTransform_, Vec4(material.textureScale, material.textureOffset));
  SetUniform(dayLevel_, surface.levels.day);
  SetUniform(lampLevel_, surface.levels.lamp);
  SetUniform(shiny_, material.shiny);
  // The shader widens the mesh before it is scaled, so the width is divided by the scale, taken
  // from the x axis alone: 0.01 at scale 2 becomes 0.005.
  if (outline) SetUniform(outline_, material.OutlineWidth() / glm::length(Vec3(surface.toWorld[0])));
  if (surface.pointLit) {
    // The shader's arrays and loop are fixed at two, which kMostPointLights has to match.
    glUniform4fv(pointPlaces_, Surface::kMostPointLights, glm::value_ptr(surface.pointPlaces[0]));
    glUniform3fv(pointColors_, Surface::kMostPointLights, glm::value_ptr(surface.pointColors[0]));
  }
  if (surface.lighting != Surface::Lighting::Moving) return;
  SetUniform(key_, KeyOf(surface, view));
  SetUniform(rim_, surface.figure ? 0.45f : 0.12f);
  SetUniform(light_, surface.light);
}

}  // namespace fm
