#pragma once
// The desktop shell: window (or an offscreen one), renderer, fonts, textures, sound, input.
// This header is SDL-free so app/ and bench/ can use the shell without including SDL.
#include <memory>
#include <string>

struct DesktopOptions {
    int width = 540;  // window size in pixels; the interface is laid out at 540x960 and scaled
    int height = 960;
    bool headless = false;   // offscreen video and dummy audio: no display, no sound card
    std::string assetsDir;   // holds sprites/ and sounds/
};

// What one pump of the window's events asked of the game.
struct DesktopEvents {
    bool quit = false;   // window closed, SIGINT or SIGTERM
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
    // Pixels per reference pixel of the 540x960 layout.
    float Scale() const;

    DesktopEvents PumpEvents();

    // A frame: BeginFrame clears and starts the interface, the scene is drawn between them,
    // EndFrame draws the interface on top. Present shows it; a screenshot reads it back first.
    void BeginFrame();
    void EndFrame();
    void Present();
    // Writes what the last frame drew as a PNG; false with a reason when it cannot.
    bool SaveScreenshot(const std::string& file, std::string& error);
    // Seconds since the shell opened, from the monotonic timer.
    double Seconds() const;

    struct Impl;

private:
    explicit Desktop(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};
