// Compiled into every executable of the asan build only. LeakSanitizer asks the program for its
// default suppressions at start-up, so tests and window runs alike get this list without any
// environment. It names the system's D-Bus library alone (SDL reaches it when a window and its
// input start); a leak in the game's own code still fails the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
