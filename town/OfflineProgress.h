#pragma once
// Progress for time away. A return from absence caps the time away by the allowance, shrinks the
// allowance and collects the yield into resourcesIdleTime for the idle panel; closing the panel
// advances constructions and researches by that time and grants the yield.
//
// For the idle panel (UIGameHelper):
//   LoadLastSession:       IdleReturn r = Global::ReturnFromAbsence(); availableSeconds =
//                          r.pendingSeconds; when r.showPanel, fill the panel from resourcesIdleTime
//                          (its time label from r.pendingSeconds) and show it.
//   ClosePanelIdleTime:    click sound, hide both panels, Global::ApplyIdleTime().
//   the idleTime video:    Global::GrantIdleTimeWithVideo(), then ClosePanelIdleTime().
// A return that collects while the panel is still open (a pause and resume) adds its yield and
// its seconds to the ones waiting, so nothing collected earlier is lost; the panel is simply
// refilled. idleSecondsPending is 0 once the panel has been closed. A yield not collected when
// the game ends is saved with it and shown again at the next start.
#include <cstdint>

#include "platform/base/Clock.h"
#include "state/Global.h"
#include "state/IdleAllowance.h"

namespace Global {

struct IdleReturn {
    bool showPanel = false;      // a yield waits: fill and show the idle panel
    float availableSeconds = 0;  // this return's time away, capped by the allowance
    float pendingSeconds = 0;    // all the time the waiting yield covers (= idleSecondsPending)
};
// The return step: nothing when "LastSession" is missing or unreadable; otherwise updates the
// allowance ("AvailableIdleAwayTime") and, with showIdleAway and more than 10 s, collects.
IdleReturn ReturnFromAbsence();
IdleReturn ReturnFromAbsence(Clock::TimePoint lastSession, Clock::TimePoint now);

// Starts a new resourcesIdleTime with the hunters' and water workers' yield (more than 10 s).
void AddResourcesByWorkersOnIdleTime(float availableSeconds);
// Adds the dollar income and the mining of every built building to resourcesIdleTime.
void AddResourcesByMinningOnIdleTime(float availableSeconds);
// Advances or completes the constructions and the researches under way.
void DecreaseBuildingConstructionTime(float availableSeconds);
void DecreaseResearchTime(float availableSeconds);
// Grants every entry of resourcesIdleTime, its amount shifted left by ads bits (x2 for ads 1).
void AddResourceFromIdleTimeList(int ads);
// Adds to resourcesIdleTime, merging with an entry of the same item.
void AddResourceToIdleTimeList(const ScriptableItemAndAmount& resource);

// Closing the idle panel: constructions and researches advance by the waiting seconds, then the
// yield is granted once. Nothing when nothing waits.
void ApplyIdleTime();
// The idle panel's video: grants the waiting yield twice over (the close then grants it once
// more). Nothing when nothing waits.
void GrantIdleTimeWithVideo();

}  // namespace Global
