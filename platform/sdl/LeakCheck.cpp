// The system's GL driver and D-Bus library keep allocations for the life of the process, and
// once SDL unloads the driver its leaks cannot be told apart from ours. So sanitizer builds check
// for leaks once the game has shut down but before the window closes, with those libraries
// excused; leaks of our own still fail the run.
#include "platform/sdl/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n"
           "leak:libgallium\n";
}

void CheckLeaksBeforeClosing() {
    __lsan_do_leak_check();
}
#else
void CheckLeaksBeforeClosing() {}
#endif
