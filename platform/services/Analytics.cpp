/*
 * Keeps one process-wide flag so that the first Initialize logs a line and later calls do nothing.
 */
#include "platform/services/Analytics.h"

#include "platform/base/Log.h"

namespace {
bool initialized = false;
}

namespace Analytics {

void Initialize() {
    if (initialized) return;
    initialized = true;
    Log::Info("Analytics initialised and logged in (desktop: nothing is sent)");
}

bool IsInitialized() {
    return initialized;
}

}  // namespace Analytics
