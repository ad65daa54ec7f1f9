// The asan build's leak list: a leak inside the system's D-Bus library is let through, one in our
// own code is still found. Skipped outside the asan build.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#define HB_LEAK_CHECKS 1
#endif

namespace {

#if defined(HB_LEAK_CHECKS)
// A pointer kept where the leak scan cannot see it, so the block counts as leaked until freed.
constexpr std::uintptr_t kHide = 0x5a5a5a5a5a5a5a5aull;
std::uintptr_t g_hidden = 0;
#endif

TEST(LeakSuppressions, OnlyTheSystemDBusLibrarysLeaksAreLetThrough) {
#if !defined(HB_LEAK_CHECKS)
    GTEST_SKIP() << "leak checks run in the asan build (BUILD_TYPE=asan ./test)";
#else
    void* dbus = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (!dbus) GTEST_SKIP() << "no system D-Bus library here";
    using NewCall = void* (*)(const char*, const char*, const char*, const char*);
    auto newCall = reinterpret_cast<NewCall>(dlsym(dbus, "dbus_message_new_method_call"));
    ASSERT_NE(newCall, nullptr);
    // Made and dropped on a thread that ends: no stale copy of the pointer stays on a live stack.
    std::thread([newCall] {
        (void)newCall("org.example", "/org/example", "org.example.Probe", "Ping");
    }).join();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the library's own leak is suppressed";

    std::thread([] { g_hidden = reinterpret_cast<std::uintptr_t>(new int[64]) ^ kHide; }).join();
    // This check prints its report of the block: that report is expected.
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0) << "a leak of ours is still reported";
    delete[] reinterpret_cast<int*>(g_hidden ^ kHide);
#endif
}

} // namespace
