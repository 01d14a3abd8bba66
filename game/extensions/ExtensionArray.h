#pragma once
// ExtensionArray — the array family shares its members with ExtensionList (see there): arrays are
// vectors here, and Add on a const vector is the array form that returns a new collection.
#include "game/extensions/ExtensionList.h"
