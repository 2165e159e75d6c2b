/*
 * Holds at most one product awaiting an answer and a queue of results. Buy, Confirm and Cancel
 * never call the listener themselves; Update does, so a caller is not re-entered from its own
 * request.
 */
#include "platform/services/DesktopTestStore.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/DesktopStoreOverlay.h"

void DesktopTestStore::Buy(const std::string& productId) {
    if (IsAsking()) {
        pending.push_back([productId](PurchaseListener& l) {
            l.OnPurchaseFailed(productId, "another purchase is waiting for an answer");
        });
        return;
    }
    Log::Info("Test store: asking to confirm " + productId);
    asking = productId;
}

void DesktopTestStore::Confirm() {
    if (!IsAsking()) return;
    // Copied because asking is cleared next, which also makes a second press before the following
    // Update do nothing.
    std::string productId = asking;
    asking.clear();
    pending.push_back([productId](PurchaseListener& l) { l.OnPurchaseComplete(productId); });
}

void DesktopTestStore::Cancel() {
    if (!IsAsking()) return;
    std::string productId = asking;
    asking.clear();
    pending.push_back(
        [productId](PurchaseListener& l) { l.OnPurchaseFailed(productId, "cancelled by the player"); });
}

void DesktopTestStore::Update(float) {
    // Callbacks may buy again; what they queue waits for the next frame.
    std::deque<std::function<void(PurchaseListener&)>> now;
    now.swap(pending);
    // The listener is checked before each callback, since an earlier one may have removed it;
    // results without a listener are dropped.
    for (auto& callback : now)
        if (listener) callback(*listener);
}

void DesktopTestStore::UseScene(Scene& scene) {
    // The overlay keeps a reference to this store, so the store has to outlive it.
    scene.Add<DesktopStoreOverlay>(*this);
}
