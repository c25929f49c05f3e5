#include "engine/platform/Memory.h"

#include <malloc.h>

#include "engine/core/Scene.h"

namespace engine::Memory {

void KeepLean() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Above what a frame allocates, so that no frame pays for fresh pages.
    constexpr int kLargeBlock = 1 << 20, kSpareHeap = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kSpareHeap);
    mallopt(M_ARENA_MAX, 2);
    Scenes::OnLoaded.Connect(Owner::Forever(), [](Scene&, LoadMode) { malloc_trim(0); });
#endif
}

}  // namespace engine::Memory
