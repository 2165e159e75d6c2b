// The real-time loop of a windowed (or headless, unscripted) run.
#include "platform/engine/Engine.h"
#include "platform/sdl/DesktopImpl.h"

namespace {
// Without vsync (the software renderer) the loop would spin; 60 frames a second is plenty.
constexpr double frameSeconds = 1.0 / 60;
}  // namespace

void Desktop::SyncScreenSize() {
    const int width = Width(), height = Height();
    if (width == impl->engineWidth && height == impl->engineHeight) return;
    impl->engineWidth = width;
    impl->engineHeight = height;
    Engine::SetScreenSize(width, height);
}

void Desktop::RunRealTime() {
    double last = Seconds();
    bool paused = false;
    for (;;) {
        const DesktopEvents events = PumpEvents();
        if (events.paused) {
            paused = true;
            Engine::ApplicationPause(true);
        }
        if (events.resumed) {
            paused = false;
            Engine::ApplicationPause(false);
        }
        if (events.quit) {
            Engine::ApplicationQuit();
            return;
        }
        const double now = Seconds();
        if (paused) {
            // Nothing runs while minimised; wake for the restore.
            SDL_WaitEventTimeout(nullptr, 100);
            last = Seconds();
            continue;
        }
        SyncScreenSize();
        Engine::Frame(static_cast<float>(now - last));
        last = now;
        Render(Engine::ActiveScene());
        Present();
        const double spare = frameSeconds - (Seconds() - now);
        if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
}
