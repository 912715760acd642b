#pragma once

namespace fm::gl {

/// Whether the current context draws on the processor, where multisampling and rich filtering cost too much.
/// With FRIGHTMARK_FULL_QUALITY set, no context counts as such: that tries out a graphics card's path.
bool IsSoftware();

/// Samples for each pixel that the current context can afford; 0 means no multisampling.
inline int AffordableSamples() { return IsSoftware() ? 0 : 4; }

}  // namespace fm::gl
