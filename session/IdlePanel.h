#pragma once
// The idle panel of the play session, in a version for Russian and one for the other languages
// (both read the language files): what the town made
// while the player was away, granted on closing, or three times over through a rewarded video
// (the video grants it twice, then the close once more). UIGameHelper owns it; its widgets are
// UIGameHelper's fields and register under "UIGameHelper/...".
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "ui/ScreenFields.h"

class IdlePanel {
public:
    // Builds both versions under parent (the interface root).
    IdlePanel(const ScreenFields& field, Widget& parent);
    IdlePanel(const IdlePanel&) = delete;
    IdlePanel& operator=(const IdlePanel&) = delete;

    // The return step: caps and collects the time away; when a yield was collected, fills the
    // panel of the current language and shows it. Returns the seconds the waiting yield covers.
    float LoadLastSession(bool showResourcesInIdlePanel);
    // Every frame: the video buttons can be pressed exactly while a video is ready.
    void Update(bool videoReady);

    // The idleTime video was watched to the end: the yield twice, then the panel closes.
    void GrantWithVideo();

    // Buttons.
    void ClosePanelIdleTime();
    void ShowAdIdleTime();

    Panel* panelIdleTimeEng = nullptr;
    Panel* panelIdleTimeRus = nullptr;
    Text* textAwayTimeCurrentEng = nullptr;
    Text* textAwayTimeCurrentRus = nullptr;
    Text* textAwayTimeMaxEng = nullptr;
    Text* textAwayTimeMaxRus = nullptr;
    Panel* panelResourcesEng = nullptr;
    Panel* panelResourcesRus = nullptr;
    Panel* contentIdleTimeEng = nullptr;
    Panel* contentIdleTimeRus = nullptr;
    std::unique_ptr<Panel> idleTimeSlotTemplate;
    Button* buttonShowAdEng = nullptr;
    Button* buttonShowAdRus = nullptr;
    Button* buttonCloseIdleTimeEng = nullptr;
    Button* buttonCloseIdleTimeRus = nullptr;

private:
    struct Version {
        Panel*& panel;
        Text*& textAwayTimeCurrent;
        Text*& textAwayTimeMax;
        Panel*& panelResources;
        Panel*& contentIdleTime;
        Button*& buttonShowAd;
        Button*& buttonClose;
    };
    Version English();
    Version Russian();
    void Build(const ScreenFields& field, Widget& parent, Version version, const std::string& suffix);
    void Fill(bool russian, float availableSeconds, bool showResources);
};
