/*
 * Converts between content nodes and typed values: each Read fills a value from a node, and each
 * Print turns one into text. Compound codecs build on simpler ones, such as rotations on Vec3 and
 * masks on layers. Some forms name a scene object, which the LoadContext looks up, and bad input
 * is reported through the node so that the message can point to it.
 */
#include "platform/content/codec.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "platform/base/data_files.h"
#include "platform/base/text.h"
#include "platform/content/template_library.h"

namespace fm {
namespace {

template <int N>
glm::vec<N, float> ReadNumbers(const Node& node) {
  // A single number fills every component: 2 read as a Vec3 is (2, 2, 2).
  if (node.IsScalar()) return glm::vec<N, float>(node.AsFloat());
  if (node.Items().size() != N) node.Fail(fmt::format("expected {} numbers", N));
  glm::vec<N, float> numbers;
  for (int i = 0; i < N; ++i) numbers[i] = node.Items()[i].AsFloat();
  return numbers;
}

// Text that parses as a number is never taken for a name, so an object called "3" cannot be
// referred to this way.
bool IsObjectName(const Node& node) { return node.IsScalar() && !ParseFloat(node.Text()); }

}  // namespace

void Codec<bool>::Read(const Node& node, bool& value, LoadContext&) { value = node.AsBool(); }
std::string Codec<bool>::Print(const bool& value) { return value ? "true" : "false"; }

void Codec<int>::Read(const Node& node, int& value, LoadContext&) { value = node.AsInt(); }
std::string Codec<int>::Print(const int& value) { return std::to_string(value); }

void Codec<float>::Read(const Node& node, float& value, LoadContext&) { value = node.AsFloat(); }
// The g format keeps six significant digits, so 1234567 prints as 1.23457e+06 and printing can
// lose precision.
std::string Codec<float>::Print(const float& value) { return fmt::format("{:g}", value); }

void Codec<double>::Read(const Node& node, double& value, LoadContext&) { value = node.AsFloat(); }
std::string Codec<double>::Print(const double& value) { return fmt::format("{:g}", value); }

void Codec<std::string>::Read(const Node& node, std::string& value, LoadContext&) {
  value = node.IsNull() ? "" : node.Text();
}
std::string Codec<std::string>::Print(const std::string& value) { return value; }

void Codec<Vec2>::Read(const Node& node, Vec2& value, LoadContext&) { value = ReadNumbers<2>(node); }
std::string Codec<Vec2>::Print(const Vec2& value) { return fmt::format("[{:g}, {:g}]", value.x, value.y); }

// Takes an object's name for its position, one number or three, or a map that starts from an
// object's pose.
void Codec<Vec3>::Read(const Node& node, Vec3& value, LoadContext& context) {
  if (IsObjectName(node)) {
    value = context.FindObject(node).Position();
  } else if (!node.IsMap()) {
    value = ReadNumbers<3>(node);
  } else {
    node.AllowOnly({"at", "rotationOf", "offset"});
    const Vec3 offset = node.Find("offset") ? ReadNumbers<3>(node.Need("offset")) : Vec3(0);
    const Node* turned = node.Find("rotationOf");
    const Pose pose = context.FindObject(turned ? *turned : node.Need("at")).GetPose();
    // With "at", the offset is a displacement along the object's own axes: [0, 2, 0] from an
    // unturned object at (1, 0, 0) gives (1, 2, 0). With "rotationOf" it is a turn in Euler angles
    // applied before the object's rotation, and the result is angles too. If both keys are
    // present, "rotationOf" wins.
    value = turned ? ToEuler(pose.rotation * FromEuler(offset)) : pose.position + pose.rotation * offset;
  }
}
std::string Codec<Vec3>::Print(const Vec3& value) {
  return fmt::format("[{:g}, {:g}, {:g}]", value.x, value.y, value.z);
}

void Codec<Vec4>::Read(const Node& node, Vec4& value, LoadContext&) { value = ReadNumbers<4>(node); }
std::string Codec<Vec4>::Print(const Vec4& value) {
  return fmt::format("[{:g}, {:g}, {:g}, {:g}]", value.x, value.y, value.z, value.w);
}

void Codec<Quat>::Read(const Node& node, Quat& value, LoadContext& context) {
  // The name is tested here first because the Vec3 codec would read it as a position. Other forms
  // go through that codec and are taken as Euler angles.
  value = IsObjectName(node) ? context.FindObject(node).Rotation() : FromEuler(ReadValue<Vec3>(node, context));
}
std::string Codec<Quat>::Print(const Quat& value) { return Codec<Vec3>::Print(ToEuler(value)); }

void Codec<Color>::Read(const Node& node, Color& value, LoadContext&) {
  // In YAML an unquoted # after a space begins a comment, so such a colour arrives as null.
  if (node.IsNull()) node.Fail("expected a colour; put \"#rrggbb\" in quotes");
  if (node.IsList()) {
    // Three numbers get an alpha of 1. Any other count goes to the reader of four, which refuses
    // the wrong ones.
    const Vec4 parts = node.Items().size() == 3 ? Vec4(ReadNumbers<3>(node), 1) : ReadNumbers<4>(node);
    value = {parts.r, parts.g, parts.b, parts.a};
    return;
  }
  // "#ffa500" becomes "#ffa500ff", opaque. Its channels are then 1, 165 / 255 (about 0.65), 0 and
  // 1.
  const std::string hex = node.Text().size() == 7 ? node.Text() + "ff" : node.Text();
  uint32_t bits = 0;
  // Parsing must stop exactly at the end, or a bad digit midway would pass as a shorter number.
  if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], bits, 16).ptr != &hex[9]) {
    node.Fail("expected a colour such as \"#ffa500\", not '" + node.Text() + "'");
  }
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}
std::string Codec<Color>::Print(const Color& value) { return Codec<Vec4>::Print(value.AsVec4()); }

void Codec<Layer>::Read(const Node& node, Layer& value, LoadContext&) {
  try {
    value = Layer::Named(node.Text());
  } catch (const ContentError& error) {
    // An error that already has its place is passed on unchanged; one without is reported at this
    // node.
    if (error.HasLocation()) throw;
    node.Fail(error.what());
  }
}
std::string Codec<Layer>::Print(const Layer& value) { return value.Name(); }

void Codec<LayerMask>::Read(const Node& node, LayerMask& value, LoadContext& context) {
  if (node.IsScalar() && node.Text() == "all") {
    value = LayerMask::All();
  } else if (node.IsMap()) {
    node.AllowOnly({"except"});
    // The value under "except" is read as a mask itself, so it may be a list, "all" or another
    // "except".
    value.bits = ~ReadValue<LayerMask>(node.Need("except"), context).bits;
  } else {
    // Starts from no layers, so a default already in `value` is replaced and not added to.
    value = LayerMask::None();
    for (const Layer layer : ReadValue<std::vector<Layer>>(node, context)) value = value.With(layer);
  }
}
std::string Codec<LayerMask>::Print(const LayerMask& value) { return fmt::format("{:#x}", value.bits); }

void Codec<Template>::Read(const Node& node, Template& value, LoadContext&) {
  value.name = node.IsNull() ? "" : Use<TemplateLibrary>().Mention(node);
}
std::string Codec<Template>::Print(const Template& value) { return value.name; }

int ReadEnum(const Node& node, const EnumTable& table) {
  if (const std::optional<int> value = table.ValueOf(node.Text())) return *value;
  // A number counts only if some entry has it: for NONE = -1, SUN, RAIN, "1" gives RAIN and "5"
  // fails. Names are tried first.
  if (const std::optional<int> number = ParseInt(node.Text()); number && !table.NameOf(*number).empty()) return *number;
  std::vector<std::string> names;
  for (const EnumTable::Entry& entry : table.Entries()) names.emplace_back(entry.name);
  node.Fail(fmt::format("'{}' is no {}{}", node.Text(), table.TypeName(), Suggestion(node.Text(), names)));
}

std::string ReadAssetName(const Node& node, std::string_view folder, std::string_view ending) {
  if (node.IsNull() || node.Text().empty()) return "";
  static std::set<std::string> known;
  const std::string path = fmt::format("{}/{}{}", folder, node.Text(), ending);
  // Paths once found are remembered, which spares the disk a check for each repeated mention. The
  // folder is listed only on failure, for the suggestion.
  if (!known.contains(path) && !DataFiles::Exists(path)) {
    node.Fail(fmt::format("{} is missing{}", path, Suggestion(node.Text(), DataFiles::List(folder, ending))));
  }
  known.insert(path);
  return node.Text();
}

std::string PrintReference(Handle handle) {
  const Referable* target = handle.Target();
  if (const auto* component = dynamic_cast<const Component*>(target)) return component->Object().Name();
  // The cast relies on a target that is not a Component being a SceneObject; another kind of
  // Referable would break it. A null target prints as "none".
  return target ? static_cast<const SceneObject*>(target)->Name() : "none";
}

std::string PrintList(const std::vector<std::string>& items) { return fmt::format("[{}]", fmt::join(items, ", ")); }

}  // namespace fm
