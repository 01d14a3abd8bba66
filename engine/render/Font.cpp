#include "engine/render/Font.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace eng {

namespace {
constexpr int kAtlasW = 1024, kAtlasH = 1024;
}

struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;                                                         // font units to atlas pixels
    std::vector<float> kern = std::vector<float>(128 * 128, std::nanf(""));  // ASCII pairs, filled on use
};

Font::~Font() = default;

std::vector<std::string> Font::DefaultSearchPaths() {
    std::vector<std::string> p;
    if (const char* env = std::getenv("SR_FONT")) p.push_back(env);
    p.push_back(Resources::PathOf("fonts/DejaVuSans.ttf"));
    p.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    p.push_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
    p.push_back("/usr/share/fonts/dejavu/DejaVuSans.ttf");
    p.push_back("/fonts/DejaVuSans.ttf");  // the web build's packed data file
    return p;
}

std::unique_ptr<Font> Font::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl->data.empty() ||
        !stbtt_InitFont(&impl->info, impl->data.data(), stbtt_GetFontOffsetForIndex(impl->data.data(), 0))) {
        if (error) *error = path + " is not a TrueType font";
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font());
    f->path_ = path;
    impl->scale = stbtt_ScaleForMappingEmToPixels(&impl->info, kEmPixels);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl->info, &asc, &desc, &gap);
    float toEm = impl->scale / kEmPixels;
    f->ascent_ = float(asc) * toEm;
    f->descent_ = float(desc) * toEm;
    f->lineGap_ = float(gap) * toEm;
    f->impl_ = std::move(impl);
    f->atlas_ = std::make_shared<Texture>(kAtlasW, kAtlasH);
    f->ascii_.resize(256);
    f->asciiReady_.assign(256, false);
    // Pre-build printable ASCII and Latin-1 so that ordinary texts never touch the atlas mid-game.
    for (uint32_t c = 32; c < 256; ++c)
        if (c < 127 || c >= 160) f->GetGlyph(c);
    f->atlas_->Apply();
    return f;
}

std::unique_ptr<Font> Font::MakePlaceholder() {
    std::unique_ptr<Font> f(new Font());
    f->placeholder_ = true;
    f->path_ = "<missing font>";
    f->ascent_ = 0.8f;
    f->descent_ = -0.2f;
    f->lineGap_ = 0.16f;
    // A solid block in the atlas: every glyph is a box drawn with it.
    f->atlas_ = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) f->atlas_->SetPixel(x, y, Color::white());
    f->ascii_.resize(256);
    f->asciiReady_.assign(256, false);
    return f;
}

Font& Font::Default() {
    static std::unique_ptr<Font> font = [] {
        std::string reasons;
        for (const std::string& p : DefaultSearchPaths()) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(p, ec)) continue;
            std::string err;
            if (auto f = LoadFile(p, &err)) return f;
            reasons += "; " + err;
        }
        std::string where;
        for (const std::string& p : DefaultSearchPaths()) where += (where.empty() ? "" : ", ") + p;
        Log::Error("Font DejaVu Sans not found (looked in: " + where + reasons +
                   "). Install fonts-dejavu-core or set SR_FONT; texts are drawn as magenta boxes.");
        return MakePlaceholder();
    }();
    return *font;
}

bool Font::AddGlyph(uint32_t cp, Glyph& g) {
    g = Glyph{};
    if (placeholder_) {
        g.advance = 0.55f;
        if (cp != ' ' && cp != '\t' && cp != '\n') {
            g.x0 = 0.06f;
            g.x1 = 0.49f;
            g.y0 = 0;
            g.y1 = 0.7f;
            g.u0 = 0.25f;
            g.v0 = 0.25f;
            g.u1 = 0.75f;
            g.v1 = 0.75f;
            g.visible = true;
        }
        return true;
    }
    stbtt_fontinfo& info = impl_->info;
    int index = stbtt_FindGlyphIndex(&info, int(cp));
    if (index == 0 && cp != 0xFFFD) {
        // Unknown characters show the replacement glyph rather than vanishing.
        g = GetGlyph(0xFFFD);
        return true;
    }
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    float toEm = impl_->scale / kEmPixels;
    g.advance = float(adv) * toEm;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info, impl_->scale, index, kPadding, 128,
                                           128.0f / float(kPadding), &w, &h, &xoff, &yoff);
    if (!sdf) return true;  // blank glyph (space)
    if (shelfX_ + w + 1 > kAtlasW) {
        shelfX_ = 1;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasH) {
        stbtt_FreeSDF(sdf, nullptr);
        Log::Warning("Font atlas full; glyph U+" + std::to_string(cp) + " is not drawn");
        return true;
    }
    // The atlas stores rows bottom-up; stb gives them top-down.
    std::vector<uint8_t>& px = atlas_->mutablePixels();
    for (int y = 0; y < h; ++y) {
        int ay = shelfY_ + (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(ay) * kAtlasW + size_t(shelfX_ + x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = sdf[y * w + x];
        }
    }
    stbtt_FreeSDF(sdf, nullptr);
    g.x0 = float(xoff) / kEmPixels;
    g.x1 = float(xoff + w) / kEmPixels;
    g.y1 = float(-yoff) / kEmPixels;
    g.y0 = float(-yoff - h) / kEmPixels;
    g.u0 = float(shelfX_) / kAtlasW;
    g.u1 = float(shelfX_ + w) / kAtlasW;
    g.v0 = float(shelfY_) / kAtlasH;
    g.v1 = float(shelfY_ + h) / kAtlasH;
    g.visible = true;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp) {
    if (cp < 256) {
        if (!asciiReady_[cp]) {
            AddGlyph(cp, ascii_[cp]);
            asciiReady_[cp] = true;
        }
        return ascii_[cp];
    }
    auto it = others_.find(cp);
    if (it != others_.end()) return it->second;
    Glyph g;
    AddGlyph(cp, g);
    if (atlas_) atlas_->Apply();
    return others_.emplace(cp, g).first->second;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    if (placeholder_ || !impl_) return 0;
    if (left < 128 && right < 128) {
        float& k = impl_->kern[left * 128 + right];
        if (std::isnan(k))
            k = float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->scale /
                kEmPixels;
        return k;
    }
    return float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->scale /
           kEmPixels;
}

}  // namespace eng
