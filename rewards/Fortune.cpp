/*
 * Works out the wheel's movement and pays out its prizes. The functions in Fortune are pure
 * arithmetic and checks on their arguments, while AddFortuneReward changes the global inhabitants,
 * heroes, resources and boosts. It collects what the result panel shows in a FortuneGrant and
 * passes hero prizes to GrantHeroParts, which adds to the same grant.
 */
#include "rewards/Fortune.h"

#include <cmath>

#include "economy/Ledger.h"
#include "heroes/Heroes.h"
#include "rewards/RewardFeedback.h"
#include "state/ContentTexts.h"
#include "state/Global.h"
#include "state/Texts.h"

namespace Fortune {

// For 65 steps and 0.9 the product is 58.5, which gives 58, not 59.
int StepBoundary(int steps, float fraction) {
    const float product = static_cast<float>(steps) * fraction;
    return static_cast<int>(std::nearbyint(product));  // the default rounding: a half to even
}

// The tests run from the highest boundary down, so the first match is the right band. In a spin of
// 100 steps, steps 41 to 60 wait 0.04, 61 to 80 wait 0.06, 81 to 90 wait 0.08 and later ones 0.1.
float StepWait(int step, int steps, float speed) {
    if (step > StepBoundary(steps, 0.9f)) return 0.1f;
    if (step > StepBoundary(steps, 0.8f)) return 0.08f;
    if (step > StepBoundary(steps, 0.6f)) return 0.06f;
    if (step > StepBoundary(steps, 0.4f)) return 0.04f;
    return speed;
}

int EndPosition(int position, int steps) {
    int end = (position + steps) % positions;
    // Odd positions lie between sectors. From position 0, 71 steps reach 17, and the extra step
    // wraps to 0, which is why the modulo is applied again.
    if (end % 2 == 1) end = (end + 1) % positions;
    return end;
}

// The item kinds tested here must match the branches of AddFortuneReward, or a prize would be
// judged differently from what it pays.
bool GrantsSomething(const Reward& reward) {
    if (reward.workers > 0) return true;
    const ScriptableItem* item = reward.item.item;
    if (item == nullptr || reward.item.amount <= 0) return false;
    return dynamic_cast<const ScriptablePeople*>(item) || dynamic_cast<const ScriptableResource*>(item) ||
           dynamic_cast<const ScriptableBoost*>(item);
}

}  // namespace Fortune

namespace Global {

namespace {

void Notify(const Sprite* image, const TextMessage& text, NotificationsType type) {
    if (showInfoPanel) AddNotification({image, text, type});
}

void GrantHeroParts(const ScriptablePeople& hero, int32_t amount, FortuneGrant& grant) {
    const std::string name = ContentTexts::Name(hero);
    grant.shown.push_back({name, amount, hero.image});
    const int index = FindHeroIndexInGlobalList(hero.name);
    // A first-time hero gets its entry with the parts already in it and returns early, so neither
    // the notification nor the upgrade check below runs.
    if (index == -1) {
        heroes.push_back(People{hero.name, amount, 0, "", &hero});
        return;
    }
    heroes[index].parts += amount;
    Notify(hero.image, TextMessage::Keyed("fortune.wonHeroParts").Name("hero", hero).Number("amount", amount),
           NotificationsType::people);
    // Checked after the parts are added, so this prize counts towards the upgrade.
    if (HeroCanUpgrade(heroes[index])) {
        Notify(hero.image, TextMessage::Keyed("fortune.heroPartsCollected").Name("hero", hero),
               NotificationsType::none);
        grant.heroReadyToUpgrade = true;
    }
}

}  // namespace

FortuneGrant AddFortuneReward(const Reward& reward) {
    FortuneGrant grant;
    // Not an alternative to the item below: a sector with both pays both, inhabitants first.
    if (reward.workers > 0) {
        grant.shown.push_back({Texts::Get("fortune.inhabitants"), reward.workers, reward.image});
        inhabitantsCurrent += reward.workers;  // a prize is not held back by the housing
        Notify(reward.image, TextMessage::Keyed("fortune.wonWorkers").Number("amount", reward.workers),
               NotificationsType::none);
    }
    const ScriptableItem* item = reward.item.item;
    if (item == nullptr) return grant;
    const int64_t amount = reward.item.amount;
    const auto amount32 = static_cast<int32_t>(amount);
    const TextMessage won =
        TextMessage::Keyed("fortune.wonItem").Name("item", *item).Number("amount", amount);
    if (const auto* hero = dynamic_cast<const ScriptablePeople*>(item)) {
        GrantHeroParts(*hero, amount32, grant);
    } else if (dynamic_cast<const ScriptableResource*>(item)) {
        grant.shown.push_back({ContentTexts::Name(*item), amount32, item->image});
        // The panel entry above shows the full prize, while the feedback gets the result of
        // AddResource, which has to run before the gain is shown.
        RewardFeedback::Show(*item, AddResource(reward.item));
        Notify(item->image, won, NotificationsType::resource);
    } else if (dynamic_cast<const ScriptableBoost*>(item)) {
        grant.shown.push_back({ContentTexts::Name(*item), amount32, item->image});
        boosts[item->name] += amount32;
        Notify(item->image, won, NotificationsType::boosts);
    }
    return grant;
}

}  // namespace Global
