#pragma once
// The core layer's entry point.

namespace eng {

/// Registers Component, Behaviour and Transform: before any other library's types.
void RegisterCoreTypes();

}  // namespace eng
