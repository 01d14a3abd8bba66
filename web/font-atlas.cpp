// Writes the glyph atlas the web page ships instead of the TrueType font (Font::SaveAtlas): printable
// ASCII and Latin-1 (as the font always builds them), U+FFFD, and every other character the scene and
// template files under ASSETS write. Built for Node by the web build, which runs it at build time.
//
//   font-atlas FONT.ttf ASSETS_DIR OUT.atlas
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/Font.h"

namespace {

// Code points from 256 up in UTF-8 text (malformed bytes are skipped).
void CollectWide(const std::string& text, std::set<uint32_t>& out) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra == 0 || i + size_t(extra) >= text.size()) {
            ++i;
            continue;
        }
        uint32_t cp = c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + size_t(k)]);
            ok = ok && (n & 0xC0) == 0x80;
            cp = cp << 6 | (n & 0x3F);
        }
        if (ok && cp >= 256) out.insert(cp);
        i += ok ? size_t(extra) + 1 : 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: font-atlas FONT.ttf ASSETS_DIR OUT.atlas\n");
        return 2;
    }
    std::string error;
    auto font = eng::Font::LoadFile(argv[1], &error);
    if (!font) {
        std::fprintf(stderr, "font-atlas: %s\n", error.c_str());
        return 1;
    }
    std::set<uint32_t> wide{0xFFFD};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[2])) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        CollectWide(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), wide);
    }
    for (uint32_t cp : wide) font->GetGlyph(cp);
    if (!font->SaveAtlas(argv[3], &error)) {
        std::fprintf(stderr, "font-atlas: %s\n", error.c_str());
        return 1;
    }
    std::printf("font-atlas: %zu characters beyond Latin-1 (with U+FFFD) into %s\n", wide.size(), argv[3]);
    return 0;
}
