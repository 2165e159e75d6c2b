/*
 * Returns the process-wide state to a neutral start after every test. A static object registers a
 * gtest listener before main runs, and the listener sets the locale once at program start and
 * calls the full reset as each test ends.
 */
#include "tests/support/FreshState.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdvertisingService.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/SystemLanguage.h"
#include "session/GameSceneData.h"
#include "state/ContentCatalogue.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/PlayerHooks.h"
#include "state/StoreOpening.h"

namespace {

// The machine's language and number format play no part: every test, and every game a test
// starts, sees the same neutral locale.
void UseNeutralLocale() {
    // LC_ALL outranks the other locale variables, and the games that tests start inherit this
    // environment. The last argument makes setenv replace a value already there.
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const char* name : {"LC_MESSAGES", "LC_NUMERIC", "LANG"}) unsetenv(name);
    SetSystemLanguage("");
    UIUtils::SetDecimalSeparator(UIUtils::DecimalSeparatorForLocale("C.UTF-8"));
}

class FreshStateAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { UseNeutralLocale(); }
    // gtest calls this once the test's TearDown and its fixture's destructor have run, so the
    // reset comes after the fixture's own cleanup.
    void OnTestEnd(const testing::TestInfo&) override { ResetToFreshState(); }
};

struct Registration {
    // gtest takes ownership of the appended listener and deletes it.
    Registration() { testing::UnitTest::GetInstance()->listeners().Append(new FreshStateAfterEachTest); }
} registration;

}  // namespace

void ResetToFreshState() {
    Engine::Reset();  // first: the scenes' components still read the state and the content
    InterfaceFlags::Reset();
    PlayerHooks::Reset();
    GameSceneData::Reset();
    Global::Reset();
    Global::CloseStore();
    // The content goes after the scene data and the state have been reset, as the scene data
    // points into it.
    InstallContent({});
    Clock::UseSystemTime();
    Log::SetListener({});
    InstallLinkOpener(nullptr);
    InstallPurchaseService(nullptr);
    InstallAdvertisingService(nullptr);
    InstallLocalNotificationService(nullptr);
    UseNeutralLocale();
}
