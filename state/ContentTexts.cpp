/*
 * Picks a text by the global language; an empty or out-of-range version falls back to English.
 */
#include "state/ContentTexts.h"

#include "state/Global.h"

namespace ContentTexts {

const std::string& Choose(const Versions& versions) {
    const auto index = static_cast<std::size_t>(Global::language);
    const std::string* chosen = index < versions.size() ? versions[index] : versions[0];
    return chosen->empty() ? *versions[0] : *chosen;
}

}  // namespace ContentTexts
