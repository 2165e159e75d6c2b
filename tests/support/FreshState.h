#pragma once
// What a test may change and the next one must not see. After every test of the binary the
// game's own resets run (see FreshState.cpp), so each test starts as in a fresh process however
// the tests are ordered; fixtures still reset what they set up themselves.

// The engine, the game state and its store, the content and the scene data pointing into it, the
// interface flags, the clock, the services and the locale as a fresh test process has them.
void ResetToFreshState();
