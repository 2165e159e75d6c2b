#pragma once
// Reaching the widgets of the active scene by path, as a player's script does, for screen tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Selectable.h"

class ActiveScenePaths {
protected:
    void Frame(float dt = 1.0f / 60) { Engine::Frame(dt); }
    Canvas& canvas() { return Engine::ActiveScene()->canvas(); }
    Widget* At(const std::string& path) { return canvas().Resolve(path).widget; }
    std::string TextAt(const std::string& path) { return At(path)->DisplayText(); }
    bool Interactable(const std::string& path) { return As<Selectable>(At(path))->interactable; }
    bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }
    // A press as the player makes it, then the frame that answers it.
    void Click(const std::string& path) {
        ActionResult result = canvas().Click(path);
        ASSERT_TRUE(result.ok) << path << ": " << result.error;
        Frame();
    }
};
