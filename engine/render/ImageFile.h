#pragma once
#include <cstdint>
#include <string>

namespace eng {

/// Writes RGBA8 pixels (rows top to bottom) as a PNG file; false (and a log line) when it cannot.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgbaTopDown);

}  // namespace eng
