#pragma once
// Freed memory kept for the next window. A window's backing store and its pictures are
// blocks of a megabyte and more; by default the C library maps each such block afresh and
// hands it back to the system when the window closes, so every opening pays again for the
// first touch of every page (on a virtual machine that is most of a menu's opening time).
// Kept in the heap, the pages of one closed window serve the next. Call once, at start.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zv {

inline void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 16 << 20);  // above a full-screen window's backing store
    mallopt(M_TRIM_THRESHOLD, 64 << 20);  // free memory kept at the top of the heap
#endif
}

} // namespace zv
