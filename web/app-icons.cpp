// Writes the web page's app icons (the manifest's 192 and 512 px PNGs) as the game draws them
// (game/social/AppIcon), so the page ships no picture drawn anywhere else:
//   app-icons OUT_DIR     -> OUT_DIR/icon-192.png, OUT_DIR/icon-512.png
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "game/social/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: app-icons OUT_DIR\n");
        return 2;
    }
    for (int size : {192, 512}) {
        auto icon = game::AppIcon::Draw(size);
        // The texture's rows run bottom to top (y up); a PNG's top to bottom.
        const std::vector<uint8_t>& pixels = icon->pixels();
        std::vector<uint8_t> topDown(pixels.size());
        const size_t row = size_t(size) * 4;
        for (int y = 0; y < size; ++y)
            std::copy_n(pixels.begin() + ptrdiff_t(row * size_t(size - 1 - y)), row,
                        topDown.begin() + ptrdiff_t(row * size_t(y)));
        const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!eng::WritePng(path, size, size, topDown.data())) return 1;
    }
    return 0;
}
