#pragma once
// The bytes the program has allocated now: from the sanitizer's allocator when it runs under
// AddressSanitizer (which takes malloc over), else from glibc's arenas.

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define LT_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LT_ASAN_ALLOCATOR 1
#endif
#endif

#ifdef LT_ASAN_ALLOCATOR
// From the sanitizer runtime (GCC ships no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace lt::test {

inline std::int64_t allocated_bytes() {
#ifdef LT_ASAN_ALLOCATOR
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

}  // namespace lt::test
