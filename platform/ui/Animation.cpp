/*
 * Keeps one progress value between 0 and 1: Play chooses its direction, Tick moves it by elapsed
 * time, and Apply turns it into the offset that layout adds to the target widget.
 */
#include "platform/ui/Animation.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/ui/Widget.h"

namespace {
// Eases out: quick start, soft landing.
float Ease(float t) {
    return 1 - (1 - t) * (1 - t);
}
}  // namespace

bool Animation::Play(std::string_view clip) {
    if (!target_) return false;
    if (clip == "Show") {
        if (!target_->activeSelf()) shown_ = 0;
        target_->SetActive(true);
        // A panel already fully in place gets direction 0, so no clip runs.
        direction_ = shown_ < 1 ? 1 : 0;
    } else if (clip == "Hide") {
        if (!target_->activeSelf()) return true;  // already out of sight
        direction_ = -1;
    } else {
        Log::Warning("no animation clip \"" + std::string(clip) + "\" on " + target_->name);
        return false;
    }
    if (duration <= 0) Finish();
    Apply();
    return true;
}

void Animation::Finish() {
    if (direction_ == 0) return;
    Tick(duration > 0 ? duration : 1);
}

void Animation::Tick(float dt) {
    if (direction_ == 0 || !target_) return;
    const float step = duration > 0 ? dt / duration : 1;
    shown_ = std::clamp(shown_ + static_cast<float>(direction_) * step, 0.0f, 1.0f);
    if (direction_ > 0 && shown_ >= 1) direction_ = 0;
    if (direction_ < 0 && shown_ <= 0) {
        direction_ = 0;
        target_->SetActive(false);
    }
    Apply();
}

void Animation::Apply() {
    // Halfway through, Ease(0.5) is 0.75, so a quarter of hiddenOffset is left: 240 of the default
    // 960.
    if (target_) target_->animationOffset = hiddenOffset * (1 - Ease(shown_));
}
