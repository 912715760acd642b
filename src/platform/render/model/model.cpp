/*
 * Finds nodes and clips by linear search, where the first match wins; FindClip's pointer lasts
 * only while the clips stay where they are.
 */
#include "platform/render/model/model.h"

#include <algorithm>

namespace fm {

int Model::FindNode(std::string_view nodeName) const {
  const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

const Clip* Model::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace fm
