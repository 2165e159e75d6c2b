#pragma once
// Content texts a language lacks: each reads in English there. One line per missing text, a
// warning for the game and a failure for --check-content, so the shipped content stays complete.
#include "state/ContentCatalogue.h"
#include "state/content/ContentProblem.h"

ContentProblems MissingTranslations(const ContentSet& content);
