#pragma once
// Content texts a language lacks: each reads in English there. One warning line per missing text.
#include "state/ContentCatalogue.h"
#include "state/content/ContentProblem.h"

ContentProblems MissingTranslations(const ContentSet& content);
