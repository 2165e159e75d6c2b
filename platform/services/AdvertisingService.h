#pragma once
// The rewarded-video service as the game sees it: initialise once, ask whether a placement is
// ready, show it, and hear how it ended. Every callback arrives on the main thread from the
// frame loop, never from inside Show.
#include <memory>
#include <string>

class Scene;

enum class VideoResult { failed, skipped, finished };

class AdvertisingListener {
public:
    virtual ~AdvertisingListener() = default;
    // An empty placement: every placement is ready.
    virtual void OnVideoReady(const std::string& placement) { (void)placement; }
    virtual void OnVideoError(const std::string& message) { (void)message; }
    virtual void OnVideoStarted(const std::string& placement) { (void)placement; }
    virtual void OnVideoFinished(const std::string& placement, VideoResult result) = 0;
};

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;
    // The listener is not owned; nullptr removes it.
    virtual void SetListener(AdvertisingListener* listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    // Advances the service by the frame time and delivers what happened since the last frame.
    virtual void Update(float dt) = 0;
    // The scene the videos play over; a service that draws its own videos ignores it.
    virtual void UseScene(Scene& scene) { (void)scene; }
};

// The service in use; the desktop stand-in unless another was installed.
AdvertisingService& Advertising();
void InstallAdvertisingService(std::unique_ptr<AdvertisingService> service);
