#include "platform/base/heap.h"

#include <malloc.h>

namespace fm {

void TuneHeap() {
  constexpr int kMegabyte = 1 << 20;
  // The software rasteriser frees megabytes after every frame. Handing them back to the system each time costs more
  // than drawing does. Large blocks, which are textures, still go back at once.
  mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  // Otherwise a thread that allocates while another does gets a heap of its own, up to eight a core, each with holes
  // of its own: the loaders' threads and the driver's then held 6 to 10 MB more at the peak than when all share two.
  constexpr int kHeaps = 2;
  mallopt(M_ARENA_MAX, kHeaps);
}

}  // namespace fm
