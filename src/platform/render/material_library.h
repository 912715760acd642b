#pragma once

#include "platform/content/asset_name.h"
#include "platform/render/model/model.h"

namespace fm {

/// One of a model's materials, as all renderers share it until the game ends.
MaterialRef SharedMaterial(const Model& model, int index);

/// Null for no picture.
std::shared_ptr<const SurfacePicture> PictureFile(const Picture& picture, bool repeats);

}  // namespace fm
