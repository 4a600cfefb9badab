// Read by LeakSanitizer in the sanitized build of the executables.

// The system's message bus library keeps a buffer until the process ends, which the leak check at exit would
// count against us.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
