/*
 * Opens the SDL window, renderer, ImGui context, fonts and sound, turns SDL events into engine
 * input, and draws scenes. Open fills an Impl step by step; if a step fails it sets error and
 * returns nullptr, and the Impl destructor undoes what was done. In a running program PumpEvents
 * feeds Input, Render builds the frame and composes it, and Present shows it;
 * CountDifferencesFromWholeRedraw and SaveScreenshot look at what Render left behind. Mouse and
 * touch positions leave here in renderer output pixels, the same unit Width and Height report.
 */
#include "platform/sdl/Desktop.h"

#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/base/Input.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Clipboard.h"
#include "platform/sdl/DesktopImpl.h"
#include "platform/sdl/FrameHash.h"
#include "platform/sdl/LeakCheck.h"
#include "platform/sdl/PngFile.h"

namespace {
constexpr float referenceWidth = 540;
constexpr float referenceHeight = 960;
// An earth colour under everything: what shows where the map has no picture.
constexpr SDL_Color earth{0x6b, 0x54, 0x3a, 0xff};

// Written by the signal handler, which may do little more than set such a flag, and read by
// PumpEvents. It is never cleared, so each later pump reports quit again.
volatile std::sig_atomic_t quitSignal = 0;
void OnQuitSignal(int) {
    quitSignal = 1;
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// Keeps the requested portrait shape but never opens a window taller or wider than the screen.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // One factor for both sides keeps the shape, and the 1.0 stops it from enlarging. A 540×960
    // request on a usable 1280×720 gives min(1, 2.25, 0.7125) and so a window of 384×684.
    const float shrink = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
    width = std::max(1, static_cast<int>(width * shrink));
    height = std::max(1, static_cast<int>(height * shrink));
}
}  // namespace

// Undoes Open in reverse, with checks for what was never made, since Open may have stopped at any
// step. The clipboard and audio hooks are removed before what they call goes away, textures go
// before the renderer that made them, and SDL_Quit comes last.
Desktop::Impl::~Impl() {
    CheckLeaksBeforeClosing();
    if (clipboardInstalled) InstallClipboard({});
    Audio::Install(nullptr, nullptr);
    audio.reset();
    compositor.reset();
    interface.reset();
    boxes.reset();
    textures.reset();
    if (fontTexture) SDL_DestroyTexture(fontTexture);
    if (imguiPlatform) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext(imgui);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

float Desktop::Impl::Scale() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // The smaller ratio lets the whole 540×960 layout fit: 1080×1440 gives min(2, 1.5) = 1.5. The
    // floor keeps the scale above zero when the output size is 0.
    return std::max(0.05f, std::min(width / referenceWidth, height / referenceHeight));
}

std::unique_ptr<Desktop> Desktop::Open(const DesktopOptions& options, std::string& error) {
    if (options.headless) {
        // SDL reads these variables and hints when it starts, so they are set before SDL_Init; the
        // last 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Plain memory for the window's pixels: no GL driver is loaded where there is no screen.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (!HasDisplay()) {
        error =
            "No display found (DISPLAY/WAYLAND_DISPLAY not set); run with --headless to play without a "
            "window.";
        return nullptr;
    }
    // Our own handlers, so Ctrl+C and a kill end the game through its quit path (which saves)
    // whether or not the window's event queue is being read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    auto impl = std::make_unique<Impl>();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("Cannot start the video: ") + SDL_GetError();
        return nullptr;
    }
    impl->sdlStarted = true;
    impl->startTicks = SDL_GetTicks64();

    int width = options.width, height = options.height;
    if (!options.headless) FitToDisplay(width, height);
    impl->window =
        SDL_CreateWindow("Dustmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    if (!impl->window) {
        error = std::string("Cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 270, 480);
    // Offscreen runs draw in software, so screenshots read back exactly what was drawn.
    const Uint32 flags =
        options.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
    // Machines without a usable GPU driver still get a picture; headless runs asked for software
    // already, so a second try would change nothing.
    if (!impl->renderer && !options.headless)
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("Cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    // SDL looks at this hint when a texture is created, so it has to precede the font texture and
    // the sprites.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    IMGUI_CHECKVERSION();
    impl->imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the layout is the game's, nothing to remember between runs
    io.LogFilename = nullptr;
    // ImGui only draws: the engine's widget tree takes the pointer itself.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    impl->imguiPlatform = ImGui_ImplSDL2_InitForSDLRenderer(impl->window);
    // The compositor draws ImGui's lists itself, offsets into large meshes included.
    io.BackendRendererName = "dustmere";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    impl->fontScale = impl->Scale();
    if (!impl->imguiPlatform || !impl->fonts.Build(impl->fontScale)) {
        error = "Cannot set up the interface fonts (is fonts-dejavu-core installed?)";
        return nullptr;
    }

    impl->textures = std::make_unique<TextureCache>(impl->renderer, options.assetsDir + "/sprites");
    impl->UploadFonts();
    impl->boxes = std::make_unique<RoundedBoxes>(impl->renderer);
    impl->interface = std::make_unique<InterfaceRenderer>(*impl->textures, impl->fonts, *impl->boxes);
    impl->compositor = std::make_unique<FrameCompositor>(impl->renderer, earth);
    // The sound device opens once the first frame is shown (or at the first sound played).
    impl->audio = std::make_unique<SdlAudio>(options.assetsDir + "/sounds");
    // Audio is given plain pointers into impl->audio, hence the Install(nullptr, nullptr) in the
    // destructor.
    Audio::Install(&impl->audio->Music(), &impl->audio->Effects());
    // A headless run has no desktop to share a clipboard with: it keeps the in-process one.
    if (!options.headless) {
        InstallClipboard({[](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
                          [] {
                              // SDL hands over a string that the caller must release with
                              // SDL_free, so it is copied first; null becomes an empty string.
                              char* text = SDL_GetClipboardText();
                              std::string copy = text ? text : "";
                              SDL_free(text);
                              return copy;
                          }});
        impl->clipboardInstalled = true;
    }
    return std::unique_ptr<Desktop>(new Desktop(std::move(impl)));
}

Desktop::Desktop(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Desktop::~Desktop() = default;

int Desktop::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(impl->renderer, &width, nullptr);
    return width;
}

int Desktop::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(impl->renderer, nullptr, &height);
    return height;
}

double Desktop::Seconds() const {
    return (SDL_GetTicks64() - impl->startTicks) / 1000.0;
}

// Output pixels per window unit: a 540×960 window with a 1080×1920 output gives {2, 2}. A window
// without size gives {1, 1}, which avoids dividing by zero.
Vec2 Desktop::Impl::PixelRatio() const {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return {1, 1};
    return {static_cast<float>(pixelWidth) / windowWidth, static_cast<float>(pixelHeight) / windowHeight};
}

void Desktop::Impl::Forward(const SDL_Event& event) {
    const Vec2 ratio = PixelRatio();
    auto mouseButton = [](Uint8 button) {
        return button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : 0;
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touches come as touches; SDL's mouse copies of them would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::PushMouseMove(
                Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} * ratio);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            Input::PushMouseButton(
                mouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * ratio);
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            const float steps = event.wheel.preciseY;
            // Flipped means the system has already reversed the direction, as with natural
            // scrolling, so the sign is turned back.
            Input::PushWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0, height = 0;
            SDL_GetRendererOutputSize(renderer, &width, &height);
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // SDL gives finger positions from 0 to 1 instead of window units, so they are
            // multiplied by the output size and not by ratio: (0.5, 0.25) on 540×960 becomes (270,
            // 240).
            Input::PushTouch(static_cast<int>(event.tfinger.fingerId), phase,
                             {event.tfinger.x * width, event.tfinger.y * height});
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::PushMouseLeave();
            return;
        default:
            return;
    }
}

// Drains the whole queue even when forwardInput is false: input events are then dropped, while
// quit, pause and resume are still reported.
DesktopEvents Desktop::PumpEvents(bool forwardInput) {
    DesktopEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (forwardInput) impl->Forward(event);
        if (event.type == SDL_QUIT) events.quit = true;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.quit = true;
            // minimised lets one pause go out per minimising and one resume per return. SDL also
            // sends RESTORED when a maximised window goes back to its normal size, and the flag
            // filters that out.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !impl->minimised) {
                impl->minimised = true;
                events.paused = true;
            }
            if (event.window.event == SDL_WINDOWEVENT_RESTORED && impl->minimised) {
                impl->minimised = false;
                events.resumed = true;
            }
        }
    }
    if (quitSignal) events.quit = true;
    return events;
}

void Desktop::Impl::RefreshFonts() {
    const float scale = Scale();
    // Rebuilding the atlas is costly, so scales within 15 % of the built one are ignored: built at
    // 1.0, a scale of 1.1 changes nothing and 1.2 rebuilds. A failed build leaves fontScale alone,
    // so the next Render tries again. This has to run before ImGui::NewFrame, which locks the
    // atlas.
    if (std::fabs(scale - fontScale) < fontScale * 0.15f) return;
    if (fonts.Build(scale)) fontScale = scale;
    UploadFonts();
}

void Desktop::Impl::UploadFonts() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (fontTexture) SDL_DestroyTexture(fontTexture);
    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    // White glyphs with the atlas's coverage as alpha, written a band of rows at a time, so no
    // full-size copy of the atlas is made on the way.
    fontTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (fontTexture) {
        SDL_SetTextureBlendMode(fontTexture, SDL_BLENDMODE_BLEND);
        constexpr int bandRows = 16;
        std::vector<Uint32> band(static_cast<std::size_t>(width) * bandRows);
        for (int top = 0; top < height; top += bandRows) {
            // The last band may be short: with 100 rows it starts at 96 and has 4.
            const int rows = std::min(bandRows, height - top);
            const unsigned char* from = alpha + static_cast<std::size_t>(top) * width;
            // A coverage of 0x80 becomes 0x80FFFFFF: half-transparent white, which a vertex colour
            // can tint.
            for (int i = 0; i < width * rows; ++i) band[i] = (Uint32{from[i]} << 24) | 0x00FFFFFFu;
            const SDL_Rect place{0, top, width, rows};
            SDL_UpdateTexture(fontTexture, &place, band.data(), width * 4);
        }
    } else {
        Log::Error(std::string("Cannot make the font texture: ") + SDL_GetError());
    }
    // Draw commands recorded from now on carry this texture; the atlas's own copy of the pixels is
    // no longer needed and is freed.
    atlas.SetTexID(fontTexture);
    atlas.ClearTexData();
}

void Desktop::Impl::BuildFrame(Scene* scene) {
    for (int pass = 0; pass < 2; ++pass) {
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        // Both passes start from nothing, or the second would add its marks to those of the first.
        marks.Clear();
        frame = {};
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        if (scene) {
            const Camera& camera = scene->world().camera;
            FrameHash hash;
            hash.Add(camera.position);
            hash.Add(camera.orthographicSize);
            hash.Add(camera.pixelWidth);
            hash.Add(camera.pixelHeight);
            frame.cameraKey = hash.value;
            frame.pictures = CollectWorld(scene->world(), *textures, fonts, list, marks);
            interface->Draw(scene->canvas(), list, marks);
        }
        ImGui::Render();
        // The frame keeps pointers into ImGui's data, valid until the next NewFrame, so it has to
        // be composed before the next BuildFrame.
        frame.interface = ImGui::GetDrawData();
        frame.marked = &list;
        frame.marks = &marks;
        // A size first asked for this frame is baked now and the frame built again with it.
        if (!fonts.BakeRequested()) return;
        UploadFonts();
    }
}

void Desktop::Render(Scene* scene) {
    if (impl->framesShown > 0) impl->audio->Open();
    impl->RefreshFonts();
    impl->BuildFrame(scene);
    impl->compositor->Compose(impl->frame);
}

// Works on the frame the last Render left in impl->frame, so Render has to come first.
long Desktop::CountDifferencesFromWholeRedraw() {
    return impl->compositor->CountDifferencesFromWholeRedraw(impl->frame);
}

long Desktop::RedrawnPixels() const {
    return impl->compositor->redrawnPixels();
}

void Desktop::Present() {
    SDL_RenderPresent(impl->renderer);
    ++impl->framesShown;
}

// Reads the renderer's pixels directly, so call it after Render and before Present: SDL leaves the
// back buffer undefined once it has been presented.
bool Desktop::SaveScreenshot(const std::string& file, std::string& error) {
    const int width = Width(), height = Height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("Cannot make the screenshot: ") + SDL_GetError();
        return false;
    }
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    bool saved = SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                      surface->pitch) == 0;
    if (!saved) error = std::string("Cannot read the window's pixels: ") + SDL_GetError();
    std::string reason;
    // Skipped if the read failed, so that its message stays in error; the surface is freed either
    // way.
    if (saved && !PngFile::Save(surface, file, reason)) {
        saved = false;
        error = "Cannot write " + file + ": " + reason;
    }
    SDL_FreeSurface(surface);
    return saved;
}
