/*
 * Lays a fading gold pulse over the button that the accepted story quest points to. Each Update
 * looks up the quest, turns its prompt into a widget path, resolves the button and switches off
 * the pulses over other buttons. A press stores the quest's name, and Update then finds no target
 * until another quest is current.
 */
#include "quests/UIQuestGuide.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Scene.h"
#include "quests/QuestEngine.h"
#include "ui/ScreenStyle.h"

namespace {

constexpr float pulseSeconds = 1.6f;
constexpr float lowAlpha = 0.12f;
constexpr float highAlpha = 0.5f;

}  // namespace

const char* UIQuestGuide::PromptTarget(PromptType prompt) {
    switch (prompt) {
        case PromptType::quest:
            return "UIMenu/buttonTown";  // the quest list is in the town screen
        case PromptType::building:
        case PromptType::workers:  // the buildings are managed from the build list
            return "UIMenu/buttonBuild";
        case PromptType::research:
            return "UIMenu/buttonResearch";
        case PromptType::heroes:
            return "UIMenu/buttonPeople";
        case PromptType::boosts:
            return "UIMenu/buttonBoosts";
        case PromptType::shop:
            return "UIMenu/buttonShop";
        case PromptType::none:
            break;
    }
    return nullptr;
}

const Image* UIQuestGuide::PulseOver(const Button& button) const {
    const auto found = pulses_.find(&button);
    return found == pulses_.end() ? nullptr : found->second;
}

Image& UIQuestGuide::Pulse(Button& button) {
    // The lookup adds an empty entry for a new button. It is filled below before the map is walked
    // again, because Update uses each pulse without a null check.
    if (Image* made = pulses_[&button]) return *made;
    // The last child is drawn last: over the button's label and marks.
    Image& pulse = button.AddChild<Image>("guidePulse");
    pulse.Stretch(-4);
    pulse.raycastTarget = false;
    pulses_[&button] = &pulse;
    // Added once, together with the pulse, and still there when later quests point elsewhere, so
    // it has to check that this button is the target now.
    button.onClick.AddSceneListener([this, &button] {
        const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
        if (quest && target_ == &button) pressedFor_ = quest->name;
    });
    return pulse;
}

void UIQuestGuide::Update(float dt) {
    const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
    const char* path = quest && quest->name != pressedFor_ ? PromptTarget(quest->promptType) : nullptr;
    Button* button = path ? As<Button>(scene().canvas().Resolve(path).widget) : nullptr;
    target_ = button;
    // With no target, button is null and matches no entry, so all pulses go off.
    for (auto& [pointed, pulse] : pulses_) pulse->SetActive(pointed == button);
    if (!button) return;

    // The wave starts and ends each period at 0, so wrapping the time causes no jump: alpha is
    // 0.12 at 0 s, 0.5 at 0.8 s and 0.12 again at 1.6 s.
    time_ = std::fmod(time_ + dt, pulseSeconds);
    const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * time_ / pulseSeconds);
    Image& pulse = Pulse(*button);
    pulse.SetActive(true);
    pulse.color = ScreenStyle::goldColor;
    pulse.color.a = lowAlpha + (highAlpha - lowAlpha) * wave;
}
