#pragma once

namespace fm::gl {

/// Whether the current context draws on the processor, where multisampling and rich filtering cost too much.
bool IsSoftware();

/// Samples for each pixel that the current context can afford; 0 means no multisampling.
inline int AffordableSamples() { return IsSoftware() ? 0 : 4; }

}  // namespace fm::gl
