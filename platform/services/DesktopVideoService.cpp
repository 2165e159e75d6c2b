/*
 * Plays a rewarded video as a timer: a warm-up counts down to ready, Show starts a video, and its
 * end or a skip starts the warm-up again. Show and Skip only change state and queue an event in
 * pending; Update advances the time and then delivers the queue, so without a call each frame no
 * video ends and no listener hears anything.
 */
#include "platform/services/DesktopVideoService.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/DesktopVideoOverlay.h"

namespace {

// Never destroyed: scenes may end during static destruction, and their GameADS still says
// goodbye to the service then.
std::unique_ptr<AdvertisingService>& Installed() {
    static auto* installed = new std::unique_ptr<AdvertisingService>();
    return *installed;
}

}  // namespace

AdvertisingService& Advertising() {
    if (!Installed()) Installed() = std::make_unique<DesktopVideoService>();
    return *Installed();
}

// Destroys the service in use, so a reference kept from Advertising() dangles afterwards. After a
// null pointer the next Advertising() call builds a fresh desktop service, not yet initialised.
void InstallAdvertisingService(std::unique_ptr<AdvertisingService> service) {
    Installed() = std::move(service);
}

void DesktopVideoService::Initialize(const std::string& gameId, bool testMode) {
    Log::Info("Rewarded videos: desktop stand-in for game " + gameId + (testMode ? " (test mode)" : ""));
    // A second call only logs; it must not restart a running warm-up.
    if (initialized) return;
    initialized = true;
    untilReady = warmUpSeconds;
    readyReported = false;
}

bool DesktopVideoService::IsReady(const std::string& placement) const {
    return initialized && untilReady <= 0 && !IsPlaying() && !placement.empty();
}

void DesktopVideoService::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        std::string reason = initialized ? "the video is not ready" : "the service is not initialised";
        // A refusal reports a finish as well as an error, so a caller waiting for the result still
        // gets one.
        pending.push_back([placement, reason](AdvertisingListener& l) {
            l.OnVideoError(reason);
            l.OnVideoFinished(placement, VideoResult::failed);
        });
        return;
    }
    playing = placement;
    played = 0;
    pending.push_back([placement](AdvertisingListener& l) { l.OnVideoStarted(placement); });
}

void DesktopVideoService::Skip() {
    if (!IsPlaying()) return;
    // Copied before the clear, because the queued event needs the name later.
    std::string placement = playing;
    playing.clear();
    untilReady = warmUpSeconds;
    readyReported = false;
    pending.push_back(
        [placement](AdvertisingListener& l) { l.OnVideoFinished(placement, VideoResult::skipped); });
}

void DesktopVideoService::Update(float dt) {
    if (IsPlaying()) {
        played += dt;
        if (played >= videoSeconds) {
            std::string placement = playing;
            playing.clear();
            untilReady = warmUpSeconds;  // the next video loads after this one
            readyReported = false;
            pending.push_back(
                [placement](AdvertisingListener& l) { l.OnVideoFinished(placement, VideoResult::finished); });
        }
    } else if (initialized && untilReady > 0) {
        untilReady -= dt;
    }
    // readyReported limits this to one report per warm-up. With steps of 0.5 s, the sixth takes 3
    // down to 0 and reports in that same call.
    if (initialized && untilReady <= 0 && !IsPlaying() && !readyReported) {
        readyReported = true;
        pending.push_back([](AdvertisingListener& l) { l.OnVideoReady(""); });
    }
    // Callbacks may show another video; what they queue waits for the next frame.
    std::deque<std::function<void(AdvertisingListener&)>> now;
    now.swap(pending);
    // The listener is read again for each event, so one removed by a callback gets no more; events
    // without a listener are dropped.
    for (auto& callback : now)
        if (listener) callback(*listener);
}

void DesktopVideoService::UseScene(Scene& scene) {
    scene.Add<DesktopVideoOverlay>(*this);
}
