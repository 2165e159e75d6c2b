#pragma once
// The desktop shell: window (or an offscreen one), renderer, fonts, textures, sound, input.
// This header is SDL-free so app/ and bench/ can use the shell without including SDL.
#include <memory>
#include <string>

class Scene;

struct DesktopOptions {
    int width = 540;  // window size in pixels; the interface is laid out at 540x960 and scaled
    int height = 960;
    bool headless = false;  // offscreen video and dummy audio: no display, no sound card
    std::string assetsDir;  // holds sprites/ and sounds/
};

// What one pump of the window's events asked of the game.
struct DesktopEvents {
    bool quit = false;     // window closed, SIGINT or SIGTERM
    bool paused = false;   // minimised
    bool resumed = false;  // restored after a minimise
};

class Desktop {
public:
    // Opens the shell, or returns nullptr with a one-line reason in error.
    static std::unique_ptr<Desktop> Open(const DesktopOptions& options, std::string& error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    int Width() const;
    int Height() const;

    // Reads the window's events; pointer input goes to the engine's input queue (pass
    // forwardInput false to drop it, as a scripted run does with stray real input).
    DesktopEvents PumpEvents(bool forwardInput = true);

    // Draws a frame: the map, then the interface over it (nothing but the clear colour and an
    // empty interface frame for nullptr). Only what changed since the last frame is drawn again.
    // Present shows it; a screenshot reads it back first.
    void Render(Scene* scene);
    // Draws the last rendered frame again whole, without what was kept from earlier frames, and
    // counts the pixels in which it differs from what Render left (-1 when it cannot tell).
    long CountDifferencesFromWholeRedraw();
    // Pixels the last Render drew again.
    long RedrawnPixels() const;
    void Present();
    // Writes what the last frame drew as a PNG; false with a reason when it cannot.
    bool SaveScreenshot(const std::string& file, std::string& error);

    // Tells the engine the window's size when it changed (layout and camera follow it).
    void SyncScreenSize();
    // Runs the active scene in real time until the window closes or a quit signal comes, then
    // sends the quit to the game. Minimising pauses the game, restoring resumes it.
    void RunRealTime();
    // Seconds since the shell opened, from the monotonic timer.
    double Seconds() const;

private:
    struct Impl;
    explicit Desktop(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};
