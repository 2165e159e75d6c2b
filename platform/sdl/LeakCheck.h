#pragma once
// In sanitizer builds: checks for leaks while the window still exists (see LeakCheck.cpp).
void CheckLeaksBeforeClosing();
