#pragma once
// The idle panel of the play session: what the town made while the player was away, granted on
// closing, or three times over through a rewarded video (the video grants it twice, then the
// close once more). One panel for every language: its texts come from the language files and
// follow a language switch while it is open. UIGameHelper owns it; its widgets are UIGameHelper's
// fields and register under "UIGameHelper/...".
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "ui/ScreenFields.h"

class IdlePanel {
public:
    // Builds the panel under parent (the interface root).
    IdlePanel(const ScreenFields& field, Widget& parent);
    IdlePanel(const IdlePanel&) = delete;
    IdlePanel& operator=(const IdlePanel&) = delete;

    // The return step: caps and collects the time away; when a yield was collected, fills the
    // panel and shows it. Returns the seconds the waiting yield covers.
    float LoadLastSession(bool showResourcesInIdlePanel);
    // Every frame: the video button can be pressed exactly while a video is ready; an open panel
    // takes a new language's words.
    void Update(bool videoReady);

    // The idleTime video was watched to the end: the yield twice, then the panel closes.
    void GrantWithVideo();

    // Buttons.
    void ClosePanelIdleTime();
    void ShowAdIdleTime();

    // The names keep the "Eng" of the time the panel came in two languages: scripts know them.
    Panel* panelIdleTimeEng = nullptr;
    Text* textAwayTimeCurrentEng = nullptr;
    Text* textAwayTimeMaxEng = nullptr;
    Panel* panelResourcesEng = nullptr;
    Panel* contentIdleTimeEng = nullptr;
    std::unique_ptr<Panel> idleTimeSlotTemplate;
    Button* buttonShowAdEng = nullptr;
    Button* buttonCloseIdleTimeEng = nullptr;

private:
    void Build(const ScreenFields& field, Widget& parent);
    void Fill(float availableSeconds, bool showResources);
    // The time away, the allowance and the rows, in the current language.
    void ShowTexts();

    float shownSeconds = 0;
    Languages shownLanguage = Languages::Eng;
};
