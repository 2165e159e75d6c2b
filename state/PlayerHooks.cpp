/*
 * Passes each report from the rules to the matching function in one shared set of hooks, testing
 * first that it is filled, since calling an empty std::function throws. Info, RecipeError and
 * ChapterEnded fall back to the log; the others do nothing without a hook.
 */
#include "state/PlayerHooks.h"

#include <utility>

#include "platform/base/Log.h"

namespace PlayerHooks {

namespace {
Hooks installed;
}  // namespace

Hooks Install(Hooks hooks) {
    // The whole set is swapped, so a hook left empty in the new set also silences the old one.
    return std::exchange(installed, std::move(hooks));
}

void Reset() {
    installed = {};
}

void Info(const std::string& text) {
    if (installed.info)
        installed.info(text);
    else
        Log::Info(text);
}

void PushMessage(const std::string& text, float seconds) {
    if (installed.pushMessage) installed.pushMessage(text, seconds);
}

void RecipeError(const std::string& text) {
    if (installed.recipeError)
        installed.recipeError(text);
    else
        Log::Info(text);
}

void CheckQuests() {
    if (installed.checkQuests) installed.checkQuests();
}

void VideoReward(AdsType purpose) {
    if (installed.videoReward) installed.videoReward(purpose);
}

void Gain(const ScriptableItem& item, int64_t amount, GainKind kind) {
    if (installed.gain) installed.gain(item, amount, kind);
}

void Achievement(const std::string& title) {
    if (installed.achievement) installed.achievement(title);
}

void ChapterEnded(const ScriptableQuest& quest) {
    if (installed.chapterEnded)
        installed.chapterEnded(quest);
    else
        Log::Info("Chapter ended: " + quest.chapterEndTitleEng);
}

}  // namespace PlayerHooks
