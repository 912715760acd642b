#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace fm {

/// The name of a shipped file of one kind, without its folder and ending. Read from content, it is known to exist.
template <class Kind>
struct AssetName {
  AssetName() = default;
  explicit AssetName(std::string name) : name(std::move(name)) {}

  /// Relative to the data folder.
  std::string Path() const { return std::string(Kind::kFolder).append("/").append(name).append(Kind::kEnding); }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AssetName&) const = default;

  std::string name;
};

struct PictureKind {
  static constexpr std::string_view kFolder = "assets/pictures", kEnding = ".png";
};
struct SoundKind {
  static constexpr std::string_view kFolder = "assets/sounds", kEnding = ".ogg";
};
struct ModelKind {
  static constexpr std::string_view kFolder = "assets/models", kEnding = ".glb";
};

using Picture = AssetName<PictureKind>;
using Sound = AssetName<SoundKind>;
using ModelName = AssetName<ModelKind>;

/// An object tree in a content file, to be built with `Scenes().Spawn`. "items/saw" is
/// content/templates/items/saw.yaml or, failing that, content/items/saw.yaml.
struct Template {
  Template() = default;
  explicit Template(std::string name) : name(std::move(name)) {}

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Template&) const = default;

  std::string name;
};

}  // namespace fm
