#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

// A fresh engine with an empty, started scene for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        scene = &Engine::NewScene("Test");
        Engine::Frame(0);
    }
    void TearDown() override { Engine::Reset(); }

    void RunFrames(const std::vector<float>& frames) {
        for (float dt : frames) Engine::Frame(dt);
    }

    Scene* scene = nullptr;
};
