#pragma once

#include "platform/content/node.h"

namespace fm {

/// A template's file without its `params`, and with each "$name" or "${name}" in it replaced by the argument of that
/// name or else by its default. A value that is only "$name" takes the argument whole, be it a list or a map.
Node WithArguments(const Node& file, const Node* arguments);

}  // namespace fm
