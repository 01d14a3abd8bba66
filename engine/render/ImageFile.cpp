/*
 * Encodes an RGBA8 pixel buffer as a PNG file through stb_image_write, logging each failure.
 */
#include "engine/render/ImageFile.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        Log::Error("PNG " + path + " not written: empty image");
        return false;
    }
    // The row stride is width * 4 bytes, so rows must be tightly packed.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
        Log::Error("PNG " + path + " could not be written");
        return false;
    }
    return true;
}

}  // namespace eng
