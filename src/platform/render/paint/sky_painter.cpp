/*
 * Paints the sky as one rectangle whose colour is worked out per pixel from the direction of view.
 * The constructor draws clouds and stars once into a bitmap and keeps it as a texture; a frame
 * only shifts the look-up into it, so the clouds move without being drawn again. Draw puts the
 * rectangle at the far end of the depth range, so it belongs after the opaque surfaces, whose
 * depth then holds it back.
 */
#include "platform/render/paint/sky_painter.h"

#include <algorithm>
#include <random>

namespace fm {
namespace {

// The corners come from gl_VertexID alone: 0 to 3 give (0,0), (1,0), (0,1) and (1,1) within
// `area`. Subtracting eye * far.w spares the division by far.w, since only the direction of `ray`
// counts.
constexpr std::string_view kVertex = R"glsl(
uniform mat4 clipToWorld;
uniform vec4 area;
uniform vec3 eye;
out vec3 ray;
void main() {
  vec2 corner = mix(area.xy, area.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
  vec4 far = clipToWorld * vec4(corner, 1.0, 1.0);
  ray = far.xyz - eye * far.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)glsl";

// 0.159155 is 1 / (2 pi), which turns the angle around the eye into a fraction of the band. The
// band's top is reached where direction.y is about 0.77; above that its last row is repeated.
constexpr std::string_view kFragment = R"glsl(
uniform sampler2D band;
uniform vec3 zenith, horizon, cloud, sun, toSun;
uniform float stars, drift;
in vec3 ray;
out vec4 result;
void main() {
  vec3 direction = normalize(ray);
  float low = 1.0 - max(direction.y, 0.0);
  vec3 color = mix(zenith, horizon, low * low * low);
  vec3 texel = texture(band, vec2(atan(direction.x, direction.z) * 0.159155 + drift, direction.y * 1.3)).rgb;
  float offSun = distance(direction, toSun);
  float halo = max(1.0 - offSun * 2.2, 0.0);
  color = mix(color + texel.b * stars, sun, max(halo * halo * (0.6 - 0.4 * stars), 1.0 - smoothstep(0.07, 0.074, offSun)));
  color = mix(color, cloud * mix(vec3(0.8, 0.86, 0.98), vec3(1.0), texel.g), texel.r * 0.95);
  result = vec4(color, 1.0);
}
)glsl";

// The band runs once around the sky, from the horizon in its first row upwards.
constexpr glm::ivec2 kBandSize(2048, 256);
// The order is that of texel.r, texel.g and texel.b in the fragment shader.
enum Channel { kCover, kSunlit, kStar };

/// A disc that is cut off flat below `base`.
void AddPuff(Bitmap& band, Vec2 center, float radius, float base) {
  const glm::ivec2 least(center - radius - 1.0f);
  const glm::ivec2 greatest(center + radius + 2.0f);
  // The first and last rows stay free of cloud, as clamping would smear a cloud in the last one
  // over the whole zenith.
  for (int y = std::max(least.y, 1); y < std::min(greatest.y, kBandSize.y - 1); ++y) {
    for (int x = least.x; x < greatest.x; ++x) {
      const float height = static_cast<float>(y) - base;
      const float depth = std::min(radius - glm::distance(Vec2(x, y), center), height);
      // A puff that crosses the band's end goes on at its other side: x = -5 lands in column 2043.
      uint8_t* texel = band.At((x + kBandSize.x) % kBandSize.x, y);
      // The greater cover wins, so the soft rim of one puff cuts no notch into another.
      texel[kCover] = std::max(texel[kCover], static_cast<uint8_t>(255 * glm::smoothstep(-0.8f, 0.8f, depth)));
      if (depth > -2) texel[kSunlit] = static_cast<uint8_t>(255 * glm::smoothstep(0.0f, 14.0f, height));
    }
  }
}

Bitmap DrawBand() {
  constexpr int kClouds = 17;
  constexpr int kStars = 420;
  // The seed is fixed, so each run draws the same sky. An added or moved call to `between` changes
  // all that is drawn after it.
  std::minstd_rand random(7);
  const auto between = [&](float least, float greatest) {
    return glm::mix(least, greatest, static_cast<float>(random() % 1000) / 1000);
  };

  Bitmap band(kBandSize);
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    // Each cloud starts within the first half of its own 17th of the ring, about 120 texels wide,
    // which spreads them around the sky.
    const float middle = (static_cast<float>(cloud) + between(0, 0.5f)) * kBandSize.x / kClouds;
    const float base = cloud % 2 == 0 ? between(35, 85) : between(105, 175);
    const float size = 9 + base * between(0.05f, 0.1f);
    for (const float puff : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
      const float radius = size * (1.15f - 0.27f * std::abs(puff)) * between(0.85f, 1.15f);
      AddPuff(band, {middle + puff * size * 0.9f, base + radius * 0.6f}, radius, base);
    }
  }
  for (int star = 0; star < kStars; ++star) {
    const auto x = static_cast<int>(random() % kBandSize.x);
    const auto y = static_cast<int>(between(20, kBandSize.y - 2));
    band.At(x, y)[kStar] = static_cast<uint8_t>(between(70, 255));
  }
  return band;
}

}  // namespace

SkyPainter::SkyPainter(DrawCounts& counts) : counts_(counts), program_(kVertex, kFragment), band_(DrawBand(), true) {
  // This acts on the bound texture, so it relies on `band_` still being bound from its creation.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// `toSun` may have any length but zero. The drift is kept below 1: after 3750 seconds, 2.5 turns,
// it is 0.5.
void SkyPainter::Draw(const View& view, const ViewArea& area, const Daylight& daylight, Vec3 toSun, float seconds) {
  constexpr float kSecondsPerTurn = 1500;
  const auto set = [this](const char* name, const auto& value) { gl::SetUniform(program_.Uniform(name), value); };
  program_.Use();
  set("clipToWorld", glm::inverse(view.worldToClip));
  set("area", Vec4(area.least, area.greatest));
  set("eye", view.eye);
  set("zenith", daylight.zenith);
  set("horizon", daylight.horizon);
  set("cloud", daylight.cloud);
  set("sun", daylight.sun);
  set("stars", daylight.stars);
  set("toSun", glm::normalize(toSun));
  set("drift", glm::fract(seconds / kSecondsPerTurn));
  band_.Bind();
  // A core profile draws nothing without a vertex array, even when the shader reads no inputs.
  noInputs_.Bind();
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // These settings are not put back: the next painter has to choose its own, and a depth clear has
  // no effect while the mask is off.
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++counts_.drawCalls;
  counts_.triangles += 2;
}

}  // namespace fm
