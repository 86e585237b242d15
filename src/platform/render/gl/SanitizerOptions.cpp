// What the address sanitizer's runtime is told before it reads its environment, in the builds that have it.

#if defined(__SANITIZE_ADDRESS__)
#define PLYFOLD_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLYFOLD_ADDRESS_SANITIZER
#endif
#endif

#ifdef PLYFOLD_ADDRESS_SANITIZER
/// The software GL driver loads a compiler library with thread-local data, which the C library gives each thread a
/// block of the heap for. The runtime that comes with our compiler guesses the size of such a block from the 16 bytes
/// before it, taking them for a header of an old C library; whenever the block starts 16 bytes into a page (how often
/// depends on every allocation before it, even on the length of a path), it reads the allocator's own header instead,
/// and the leak check at exit scans a bogus range and dies. Untracked, the block is still a heap block that the
/// thread's table of such blocks points to, so the leak check finds what it holds as before.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
