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

// How a store asking in the game's own window words its question; "{product}" stands for the
// product asked for. The game gives it in the player's language.
struct StoreWording {
    std::string title = "Test store";
    std::string question = "Buy {product}?";
    std::string note = "No money is charged.";
    std::string confirm = "Confirm";
    std::string cancel = "Cancel";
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
    // The wording of that dialog; a service with a dialog of its own ignores it.
    virtual void SetWording(const StoreWording& wording) { (void)wording; }
};

// The service in use; the desktop test store unless another was installed.
PurchaseService& Purchases();
void InstallPurchaseService(std::unique_ptr<PurchaseService> service);
