#pragma once

namespace fm {

/// Sets how the process's heap keeps and hands back memory. First thing in `main`, before any other thread has begun;
/// a window calls it again, for programs that open one without.
void TuneHeap();

}  // namespace fm
