#pragma once
// The base of every map object that taps and carriers recognise; a lookup goes from the touched
// collider up through its parents to the first one.
#include "platform/engine/Component.h"

class Entity : public Component {};
