#pragma once
// The device's language as an ISO 639 code ("ru", "en", ...): what --system-language gave,
// else the first of LC_ALL, LC_MESSAGES and LANG that is set; empty when none says.
#include <string>

void SetSystemLanguage(const std::string& localeOrCode);
std::string SystemLanguageCode();
