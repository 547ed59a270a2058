// Linked into every program of a sanitizer build, so that the sanitizers report only faults of ours.

// Fontconfig keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Unloading the graphics driver would orphan the tables that it keeps for good.
extern "C" int dlclose(void*) noexcept { return 0; }

// A library's thread-local block that starts 16 bytes into a page makes AddressSanitizer read a size and
// start from what lies before it, and LeakSanitizer then scans that range at exit: now and then it crashes
// after every test has passed. Those blocks are heap blocks that the thread's own table points to, so leaks
// are found without following them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
