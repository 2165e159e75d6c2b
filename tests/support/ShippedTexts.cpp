// Every test reads the game's fixed texts from the shipped language files, as the game does.
#include <gtest/gtest.h>

#include "state/Texts.h"

namespace {

class ShippedTexts : public ::testing::Environment {
public:
    void SetUp() override { Texts::Load(DUSTMERE_SOURCE_DIR "/assets"); }
};

const auto* const shippedTexts = ::testing::AddGlobalTestEnvironment(new ShippedTexts);

}  // namespace
