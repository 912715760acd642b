/*
 * Decodes glTF accessors into floats and reads custom properties. ReadNumbers describes the
 * accessor as a Layout, ReadView fetches the bytes through ReadBytes and picks the number type,
 * and Convert does the copying. Bounds are checked at each level: the view against its buffer, the
 * accessor against its view, and an element against the count.
 */
#include "platform/render/gltf/reading.h"

#include <cstring>
#include <stdexcept>

namespace fm::gltf {
namespace {

// Where an accessor lies within its view: `offset` is in bytes, `count` in elements, and `width`
// in numbers per element.
struct Layout {
  size_t offset;
  size_t count;
  size_t width;
  bool normalized;
};

template <typename Number>
std::vector<float> Convert(std::span<const uint8_t> bytes, size_t stride, const Layout& layout) {
  const size_t elementSize = layout.width * sizeof(Number);
  // A stride of 0 means tightly packed, so three floats step by 12 bytes.
  if (stride == 0) stride = elementSize;
  // Count and offset are bounded before they enter the sum. The last element needs no padding
  // after it: 3 elements of 12 bytes at stride 16 take 2 * 16 + 12 = 44 bytes, not 48.
  if (layout.count > bytes.size() || layout.offset > bytes.size() ||
      (layout.count > 0 && layout.offset + (layout.count - 1) * stride + elementSize > bytes.size())) {
    throw std::runtime_error("an accessor runs past its data");
  }
  const bool fractions = layout.normalized && std::is_integral_v<Number>;
  // Dividing by the type's largest value makes a byte of 255 come out as 1 and 51 as 0.2. Floats
  // are never scaled, even if marked as normalised.
  const float scale = fractions ? 1 / static_cast<float>(std::numeric_limits<Number>::max()) : 1;
  std::vector<float> values(layout.count * layout.width);
  for (size_t element = 0; element < layout.count; ++element) {
    for (size_t i = 0; i < layout.width; ++i) {
      Number number;
      // Copied byte by byte because the offset and stride may leave a number unaligned.
      std::memcpy(&number, &bytes[layout.offset + element * stride + i * sizeof(Number)], sizeof(Number));
      values[element * layout.width + i] = static_cast<float>(number) * scale;
    }
  }
  return values;
}

std::vector<float> ReadView(const tinygltf::Model& file, int view, int componentType, const Layout& layout) {
  const std::span<const uint8_t> bytes = ReadBytes(file, view);
  // Plain indexing is enough here, as ReadBytes has already thrown for a bad view, including the
  // -1 of an accessor without one.
  const size_t stride = file.bufferViews[view].byteStride;
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return Convert<int8_t>(bytes, stride, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return Convert<uint8_t>(bytes, stride, layout);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return Convert<int16_t>(bytes, stride, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return Convert<uint16_t>(bytes, stride, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Convert<uint32_t>(bytes, stride, layout);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Convert<float>(bytes, stride, layout);
    default:
      throw std::runtime_error("an accessor has an unknown type");
  }
}

}  // namespace

Vec4 Numbers::operator[](size_t element) const {
  if (element >= Count()) throw std::runtime_error("an accessor has too few elements");
  // The last 1 makes an RGB colour opaque: (0.2, 0.3, 0.4) reads as (0.2, 0.3, 0.4, 1). Of
  // elements wider than four numbers, only the first four are returned.
  Vec4 value(0, 0, 0, 1);
  for (size_t i = 0; i < std::min<size_t>(width, 4); ++i) value[static_cast<int>(i)] = values[element * width + i];
  return value;
}

std::span<const uint8_t> ReadBytes(const tinygltf::Model& file, int bufferView) {
  const tinygltf::BufferView& view = file.bufferViews.at(bufferView);
  const std::span<const uint8_t> buffer = file.buffers.at(view.buffer).data;
  // Comparing with what is left after the offset avoids a sum that could wrap. In a buffer of 100
  // bytes, offset 80 leaves 20, so a length of 30 throws.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw std::runtime_error("a buffer view runs past its buffer");
  }
  // The span points into `file`, which must outlive it.
  return buffer.subspan(view.byteOffset, view.byteLength);
}

Numbers ReadNumbers(const tinygltf::Model& file, int accessor) {
  const tinygltf::Accessor& source = file.accessors.at(accessor);
  if (source.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
  const auto width = static_cast<size_t>(tinygltf::GetNumComponentsInType(source.type));
  return {width, ReadView(file, source.bufferView, source.componentType,
                          {source.byteOffset, source.count, width, source.normalized})};
}

float NumberExtra(const tinygltf::Value& extras, const std::string& key) {
  if (!extras.Has(key)) return 0;
  const tinygltf::Value& value = extras.Get(key);
  // A boolean counts as 0 or 1, so a flag may be written either way.
  return value.IsBool() ? value.Get<bool>() : static_cast<float>(value.GetNumberAsDouble());
}

std::string TextExtra(const tinygltf::Value& extras, const std::string& key) {
  if (!extras.Has(key)) return {};
  const tinygltf::Value& value = extras.Get(key);
  // A number is accepted as text and loses its fraction: 7.9 gives "7".
  return value.IsNumber() ? std::to_string(value.GetNumberAsInt()) : value.Get<std::string>();
}

}  // namespace fm::gltf
