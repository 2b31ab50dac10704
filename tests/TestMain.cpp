// The tests' entry point.
//
// Pango and Mesa keep worker threads of their own, which end while the process exits. The leak check that the
// sanitizer makes at exit can meet such a thread half gone, and then either misses what its stack holds or fails
// to stop it. So the check is made here, once every test is done and while those threads still stand.
//
// A library that the process loads for itself stays loaded until then too: the GL driver that SDL's offscreen video
// loads and unloads again keeps blocks that only its own globals point to, and once its pages are gone the check
// would count them as leaks it can't even name ("<unknown module>"). Nothing is hidden by keeping it: a block that
// no loaded code points to is still reported, ours above all, since our code is never unloaded.

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define BRINDEL_CHECK_LEAKS_EARLY 1
#endif
#endif

#ifdef BRINDEL_CHECK_LEAKS_EARLY
/// Takes the place of the C library's own for every caller in the process; a library's handle stays valid.
extern "C" int dlclose(void*) {
    return 0;
}

/// The sanitizer's own record of each thread's blocks of dynamic TLS, which it keeps by watching `__tls_get_addr`,
/// can hold a range that glibc 2.36 never gave (seen: "DTLS 21 at 0x11cd-0x18000022cf" on the main thread), and the
/// leak check's tracer then dies reading it ("Tracer caught signal 11"). Without that record, those blocks are
/// still found as the leak check finds any other: through the thread's TLS, which points to them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Fontconfig keeps many of its pointers as offsets from the object that holds them, which the leak check can't
/// follow: the fonts of the one font map that the process keeps would all count as lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef BRINDEL_CHECK_LEAKS_EARLY
    __lsan_do_leak_check();
#endif
    return result;
}
