/*
 * Turns a problem into one line, leaving out empty asset and field.
 */
#include "state/content/ContentProblem.h"

std::string ContentProblem::Line() const {
    std::string line = file;
    for (const std::string* part : {&asset, &field})
        if (!part->empty()) line += ": " + *part;
    return line + ": " + message;
}
