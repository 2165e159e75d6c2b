#pragma once
// The desktop stand-in for the purchase service: a test store that charges nothing. Buy asks
// the player to confirm in an overlay; Confirm reports the purchase completed, Cancel reports it
// failed. One purchase at a time: asking again while one waits fails the new one.
#include <deque>
#include <functional>
#include <string>

#include "platform/services/PurchaseService.h"

class DesktopTestStore : public PurchaseService {
public:
    void SetListener(PurchaseListener* listener) override { this->listener = listener; }
    void Buy(const std::string& productId) override;
    void Update(float dt) override;
    // Adds the overlay that asks to confirm.
    void UseScene(Scene& scene) override;
    void SetWording(const StoreWording& wording) override { this->wording = wording; }
    const StoreWording& Wording() const { return wording; }

    bool IsAsking() const { return !asking.empty(); }
    const std::string& ProductAsked() const { return asking; }
    // The overlay's buttons; the result is delivered on the next Update.
    void Confirm();
    void Cancel();

private:
    PurchaseListener* listener = nullptr;
    std::string asking;  // the product waiting for the player's answer, empty when none
    StoreWording wording;
    std::deque<std::function<void(PurchaseListener&)>> pending;
};
