// Large buffers on Windows. The Windows heap maps each of its large blocks on its own and
// gives it straight back to the system when it is freed, so a program that fills a
// large buffer, frees it and fills the next one pays the page faults of fresh memory
// every time (and large pages are not offered without a privilege). glibc keeps such
// blocks in its heap; this keeps a bounded number of freed buffers the same way.

#include <windows.h>

#include <cstdint>
#include <new>

#include "platform/platform.h"

namespace platform {
namespace {

// At most this much memory of freed buffers is kept for the next ones: the command
// buffer of about a million entities, a few times over for smaller ones. A 32-bit
// process has only 2 GB of addresses to share, so it keeps less.
constexpr size_t kKeptBytesAtMost = (sizeof(void*) == 8 ? size_t{128} : size_t{32}) << 20;
constexpr size_t kKeptBuffersAtMost = 64;

struct KeptBuffer {
  void* data;
  size_t bytes;
};

// Freed buffers, in no order; guarded by the lock.
SRWLOCK g_lock = SRWLOCK_INIT;
KeptBuffer g_kept[kKeptBuffersAtMost];
size_t g_kept_count = 0;
size_t g_kept_bytes = 0;

// A kept buffer of exactly this size, or nullptr.
void* TakeKept(size_t bytes) {
  AcquireSRWLockExclusive(&g_lock);
  void* data = nullptr;
  for (size_t k = g_kept_count; k-- > 0;) {
    if (g_kept[k].bytes != bytes) continue;
    data = g_kept[k].data;
    g_kept[k] = g_kept[--g_kept_count];
    g_kept_bytes -= bytes;
    break;
  }
  ReleaseSRWLockExclusive(&g_lock);
  return data;
}

// True when the buffer is kept for a later one.
bool Keep(void* data, size_t bytes) {
  AcquireSRWLockExclusive(&g_lock);
  const bool room = g_kept_count < kKeptBuffersAtMost && bytes <= kKeptBytesAtMost - g_kept_bytes;
  if (room) {
    g_kept[g_kept_count++] = KeptBuffer{data, bytes};
    g_kept_bytes += bytes;
  }
  ReleaseSRWLockExclusive(&g_lock);
  return room;
}

// Gives every kept buffer back to the system.
void ReleaseKept() {
  AcquireSRWLockExclusive(&g_lock);
  for (size_t k = 0; k < g_kept_count; ++k) VirtualFree(g_kept[k].data, 0, MEM_RELEASE);
  g_kept_count = 0;
  g_kept_bytes = 0;
  ReleaseSRWLockExclusive(&g_lock);
}

void* CommittedMemory(size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

}  // namespace

// VirtualAlloc hands out memory on 64 KB boundaries; there are no large pages to align
// for, so the 2 MB boundary of the interface does not matter here.
void* NewLargeBuffer(size_t bytes) {
  if (void* const kept = TakeKept(bytes)) return kept;
  void* data = CommittedMemory(bytes);
  if (data == nullptr) {
    // Buffers kept for later never make an allocation fail.
    ReleaseKept();
    data = CommittedMemory(bytes);
  }
  if (data == nullptr) throw std::bad_alloc();
  return data;
}

void DeleteLargeBuffer(void* data, size_t bytes) noexcept {
  if (data == nullptr || Keep(data, bytes)) return;
  VirtualFree(data, 0, MEM_RELEASE);
}

}  // namespace platform
