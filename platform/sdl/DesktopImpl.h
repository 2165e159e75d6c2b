#pragma once
// The shell's SDL and ImGui state, shared by the files of platform/sdl.
#include <SDL.h>
#include <imgui.h>

#include <memory>

#include "platform/sdl/Desktop.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FrameCompositor.h"
#include "platform/sdl/InterfaceRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/TextureCache.h"

struct Desktop::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ImGuiContext* imgui = nullptr;
    FontLibrary fonts;
    SDL_Texture* fontTexture = nullptr;  // the font atlas's pixels
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<RoundedBoxes> boxes;
    std::unique_ptr<InterfaceRenderer> interface;
    std::unique_ptr<FrameCompositor> compositor;
    ItemMarks marks;
    FrameContent frame;  // the last frame built
    std::unique_ptr<SdlAudio> audio;
    Uint64 startTicks = 0;
    long framesShown = 0;
    bool minimised = false;
    int engineWidth = 0, engineHeight = 0;
    float fontScale = 1;  // the interface scale the fonts were baked for
    bool sdlStarted = false;
    bool clipboardInstalled = false;
    bool imguiPlatform = false;

    ~Impl();
    float Scale() const;
    // Renderer pixels per window coordinate (above 1 on high-density screens).
    Vec2 PixelRatio() const;
    void Forward(const SDL_Event& event);
    // Bakes the fonts again when the window has been resized enough to blur them.
    void RefreshFonts();
    // Makes the font texture from the atlas and lets the atlas drop its own copy of the pixels.
    void UploadFonts();
    // This frame's map pictures and interface draw data, with every font it needs baked.
    void BuildFrame(Scene* scene);
};
