#pragma once
// Finding a program the way a shell would, minus the current folder: an empty PATH entry (or
// ".") would let a file dropped beside the game run in place of the real program.
#include <string>

// The full path of the first executable regular file named `program` in a PATH folder; empty
// when there is none. Empty entries are skipped.
std::string FindOnPath(const std::string& program);
