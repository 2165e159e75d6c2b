#pragma once
// The in-app purchase service as the game sees it: ask to buy a consumable product and hear
// whether it completed or failed. Every result arrives on the main thread from the frame loop,
// never from inside Buy, and each completed purchase is reported exactly once.
#include <memory>
#include <string>

class Scene;

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // The listener is not owned; nullptr removes it.
    virtual void SetListener(PurchaseListener* listener) = 0;
    virtual void Buy(const std::string& productId) = 0;
    // Delivers what happened since the last frame.
    virtual void Update(float dt) = 0;
    // The scene the store's own dialog shows over; a service with its own dialog ignores it.
    virtual void UseScene(Scene& scene) { (void)scene; }
};

// The service in use; the desktop test store unless another was installed.
PurchaseService& Purchases();
void InstallPurchaseService(std::unique_ptr<PurchaseService> service);
