// Writes the glyph atlas the web page ships instead of the TrueType font (Font::SaveAtlas): the
// characters the game writes, that is printable ASCII, U+FFFD and every other character of the scene
// and template files under ASSETS. Anything else (a typed name with accents or in another script) comes
// from the font itself, which the page fetches only then. Built for Node by the web build, which runs it
// at build time.
//
//   font-atlas FONT.ttf ASSETS_DIR OUT.atlas
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace {

// Code points beyond ASCII in UTF-8 text (malformed bytes are skipped).
void CollectNonAscii(const std::string& text, std::set<uint32_t>& out) {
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
        if (ok && cp >= 128) out.insert(cp);
        i += ok ? size_t(extra) + 1 : 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: font-atlas FONT.ttf ASSETS_DIR OUT.atlas\n");
        return 2;
    }
    std::set<uint32_t> wanted{0xFFFD};
    for (uint32_t c = 32; c < 127; ++c) wanted.insert(c);
    size_t ascii = wanted.size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[2])) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        CollectNonAscii(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                        wanted);
    }
    std::string error;
    auto font = eng::Font::LoadTrueType(argv[1], std::vector<uint32_t>(wanted.begin(), wanted.end()), &error);
    if (!font) {
        std::fprintf(stderr, "font-atlas: %s\n", error.c_str());
        return 1;
    }
    if (!font->SaveAtlas(argv[3], &error)) {
        std::fprintf(stderr, "font-atlas: %s\n", error.c_str());
        return 1;
    }
    std::printf("font-atlas: printable ASCII, U+FFFD and %zu more characters into %s\n",
                wanted.size() - ascii, argv[3]);
    return 0;
}
