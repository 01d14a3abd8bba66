#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Resources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace eng {

namespace {
constexpr int kAtlasW = 1024, kAtlasH = 1024;
}

// The parsed TrueType font. `info` points into the bytes of `data`, so the two must live together
// and `data` must not change once the font is initialised. NaN in `kern` marks a pair not looked
// up yet, since 0 is a valid answer.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;                                                         // font units to atlas pixels
    std::vector<float> kern = std::vector<float>(128 * 128, std::nanf(""));  // ASCII pairs, filled on use
};

// Defined here because destroying the owned Impl needs its full definition.
Font::~Font() = default;

// Candidates in order of preference: Default takes the first that loads, so the environment
// variable wins over the bundled and system fonts.
std::vector<std::string> Font::DefaultSearchPaths() {
    std::vector<std::string> p;
    if (const char* env = std::getenv("SR_FONT")) p.push_back(env);
    p.push_back(Resources::PathOf("fonts/DejaVuSans.ttf"));
    p.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    p.push_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
    p.push_back("/usr/share/fonts/dejavu/DejaVuSans.ttf");
    p.push_back("/fonts/DejaVuSans.ttf");
    p.push_back("/fonts/DejaVuSans.atlas");  // the web build's packed data file: the pre-built atlas
    return p;
}

std::unique_ptr<Font::Impl> Font::ReadTrueType(std::vector<unsigned char> data) {
    auto impl = std::make_unique<Impl>();
    // The bytes move to their final place before parsing, because stb keeps a pointer to them.
    impl->data = std::move(data);
    if (impl->data.empty() ||
        !stbtt_InitFont(&impl->info, impl->data.data(), stbtt_GetFontOffsetForIndex(impl->data.data(), 0)))
        return nullptr;
    // Scales by the em square rather than by ascent minus descent, so dividing by kEmPixels later
    // gives plain em units.
    impl->scale = stbtt_ScaleForMappingEmToPixels(&impl->info, kEmPixels);
    return impl;
}

namespace {

bool ReadBytes(const std::string& path, std::vector<unsigned char>& out) {
    const std::optional<std::string> bytes = ReadWholeFile(path, FileLimit::kFont);
    if (!bytes) return false;
    out.assign(bytes->begin(), bytes->end());
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::unique_ptr<Font> Font::LoadFile(const std::string& path, std::string* error) {
    // Dropping the six characters of ".atlas" pairs "DejaVuSans.atlas" with the fallback
    // "DejaVuSans.ttf" beside it.
    if (EndsWith(path, ".atlas")) return LoadAtlas(path, path.substr(0, path.size() - 6) + ".ttf", error);
    // Pre-build printable ASCII and Latin-1 so that ordinary texts never touch the atlas mid-game.
    std::vector<uint32_t> latin1;
    // Leaves out the control characters 127 to 159, which makes 191 glyphs.
    for (uint32_t c = 32; c < 256; ++c)
        if (c < 127 || c >= 160) latin1.push_back(c);
    return LoadTrueType(path, latin1, error);
}

std::unique_ptr<Font> Font::LoadTrueType(const std::string& path, const std::vector<uint32_t>& prebuilt,
                                         std::string* error) {
    std::vector<unsigned char> bytes;
    if (!ReadBytes(path, bytes)) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    auto impl = ReadTrueType(std::move(bytes));
    if (!impl) {
        if (error) *error = path + " is not a TrueType font";
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font());
    f->path_ = path;
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl->info, &asc, &desc, &gap);
    // Converts font units to ems: with 2048 units to the em, an ascent of 1536 becomes 0.75. The
    // descent stays negative, below the baseline.
    float toEm = impl->scale / kEmPixels;
    f->ascent_ = float(asc) * toEm;
    f->descent_ = float(desc) * toEm;
    f->lineGap_ = float(gap) * toEm;
    f->impl_ = std::move(impl);
    f->atlas_ = std::make_shared<Texture>(kAtlasW, kAtlasH);
    f->ascii_.resize(256);
    f->asciiReady_.assign(256, false);
    // GetGlyph draws into the atlas through impl_ and records the result in the tables, so all of
    // these must be set up before this loop.
    for (uint32_t c : prebuilt) f->GetGlyph(c);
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

namespace {
std::string& PrebuiltAtlasPath() {
    static std::string path;
    return path;
}
}  // namespace

void Font::UsePrebuiltAtlas(std::string path) {
    PrebuiltAtlasPath() = std::move(path);
}

Font& Font::Default() {
    static std::unique_ptr<Font> font = [] {
        if (!PrebuiltAtlasPath().empty() && !std::getenv("SR_FONT")) {
            for (const std::string& p : DefaultSearchPaths()) {
                std::error_code ec;
                if (EndsWith(p, ".atlas") || !std::filesystem::is_regular_file(p, ec)) continue;
                std::string err;
                if (auto f = LoadAtlas(PrebuiltAtlasPath(), p, &err)) return f;
                Log::Warning("Font: " + err + "; drawing the glyphs from " + p);
                break;
            }
        }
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
    if (!impl_) RequestFallback();  // an atlas font: the rest of the font is its fallback
    if (!impl_) {
        // Not here yet (the browser fetches it): the replacement glyph stands in meanwhile.
        if (cp != 0xFFFD) g = GetGlyph(0xFFFD);
        return false;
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
    std::vector<uint8_t>& px = atlas()->mutablePixels();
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

// Code points below 256 sit in a flat table with a ready flag each, the others in a map. A newly
// built glyph is followed by Apply, so its texels are there when the caller draws it.
const Font::Glyph& Font::GetGlyph(uint32_t cp) {
    if (cp < 256) {
        if (!asciiReady_[cp]) {
            // One waiting for the fallback font (an atlas font in the browser) shows U+FFFD and is
            // tried again on its next use; one built now is uploaded with the atlas.
            asciiReady_[cp] = AddGlyph(cp, ascii_[cp]);
            if (asciiReady_[cp] && atlas_) atlas_->Apply();
        }
        return ascii_[cp];
    }
    auto it = others_.find(cp);
    if (it != others_.end()) return it->second;
    Glyph g;
    if (!AddGlyph(cp, g)) {
        // Not kept: it is built for real once the fallback font is attached.
        static Glyph stand;
        stand = g;
        return stand;
    }
    if (atlas_) atlas_->Apply();
    return others_.emplace(cp, g).first->second;
}

// ------------------------------------------------------------------------------- pre-built atlas
//
// The file, little-endian: "SRFA", version, ascent, descent, line gap, the shelf cursor (x, y, height),
// the glyph count and the glyphs (code point, then the Glyph's fields), the kerning count and the
// pairs (left, right, advance change), then the alpha of the atlas's first `rows` rows, each stored as
// its difference from the prediction left + up - up-left (which compresses a distance field far
// better). Texels of a glyph's rectangle are white with that alpha, the rest transparent black, as the
// font built them.

namespace {

constexpr uint32_t kAtlasVersion = 2;

// Appends values as their raw bytes, without padding between them. The byte order is the host's,
// which makes the file little-endian on little-endian machines.
struct Writer {
    std::vector<unsigned char> bytes;
    template <class T>
    void Put(T v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        bytes.insert(bytes.end(), b, b + sizeof(T));
    }
};

// Reads values back in the order they were written. A read past the end returns zero and clears
// `ok`, which is never set again, so a caller may read several values and check once.
struct Reader {
    const std::vector<unsigned char>& bytes;
    size_t at = 0;
    bool ok = true;
    template <class T>
    T Get() {
        T v{};
        if (at + sizeof(T) > bytes.size()) {
            ok = false;
            return v;
        }
        std::memcpy(&v, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
};

// The gradient prediction of texel i of an alpha plane kAtlasW wide.
uint8_t Predicted(const std::vector<uint8_t>& alpha, size_t i) {
    // Neighbours outside the plane count as 0. With left 100, up 120 and up-left 90 the prediction
    // is 130, so an actual 133 is stored as 3.
    const bool left = i % kAtlasW != 0, up = i >= size_t(kAtlasW);
    const int l = left ? alpha[i - 1] : 0, u = up ? alpha[i - kAtlasW] : 0,
              ul = left && up ? alpha[i - kAtlasW - 1] : 0;
    return uint8_t(std::clamp(l + u - ul, 0, 255));
}

void PutGlyph(Writer& w, uint32_t cp, const Font::Glyph& g) {
    w.Put(cp);
    // GetGlyphFields reads this same order; change both together and raise kAtlasVersion, or old
    // files will be misread.
    for (float f : {g.advance, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1}) w.Put(f);
    w.Put(uint8_t(g.visible ? 1 : 0));
}

Font::Glyph GetGlyphFields(Reader& r) {
    Font::Glyph g;
    for (float* f : {&g.advance, &g.x0, &g.y0, &g.x1, &g.y1, &g.u0, &g.v0, &g.u1, &g.v1}) *f = r.Get<float>();
    g.visible = r.Get<uint8_t>() != 0;
    return g;
}

// Marks a glyph's texels white, as the font does when it draws one.
void WhitenGlyph(std::vector<uint8_t>& px, const Font::Glyph& g) {
    if (!g.visible) return;
    // Texture coordinates times the atlas size give back whole texels; rounding absorbs any float
    // error. The loops below stay within the atlas whatever rectangle the file holds.
    int x0 = int(std::lround(g.u0 * kAtlasW)), x1 = int(std::lround(g.u1 * kAtlasW));
    int y0 = int(std::lround(g.v0 * kAtlasH)), y1 = int(std::lround(g.v1 * kAtlasH));
    for (int y = std::max(y0, 0); y < std::min(y1, kAtlasH); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, kAtlasW); ++x) {
            uint8_t* p = &px[(size_t(y) * kAtlasW + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
        }
}

}  // namespace

bool Font::SaveAtlas(const std::string& path, std::string* error) const {
    if (placeholder_ || !atlas() || atlas_->width() != kAtlasW || atlas_->height() != kAtlasH) {
        if (error) *error = "only a font read from a TrueType file can be saved as an atlas";
        return false;
    }
    Writer w;
    w.bytes = {'S', 'R', 'F', 'A'};
    w.Put(kAtlasVersion);
    w.Put(ascent_);
    w.Put(descent_);
    w.Put(lineGap_);
    w.Put(int32_t(shelfX_));
    w.Put(int32_t(shelfY_));
    w.Put(int32_t(shelfH_));
    std::vector<uint32_t> built;
    for (uint32_t c = 0; c < 256; ++c)
        if (asciiReady_[c]) built.push_back(c);
    w.Put(uint32_t(built.size() + others_.size()));
    for (uint32_t c : built) PutGlyph(w, c, ascii_[c]);
    std::vector<uint32_t> more;
    for (const auto& [cp, g] : others_) more.push_back(cp);
    std::sort(more.begin(), more.end());  // the same font gives the same file
    for (uint32_t cp : more) PutGlyph(w, cp, others_.at(cp));
    std::vector<std::array<uint32_t, 2>> pairs;
    std::vector<float> advances;
    std::vector<uint32_t> all = built;
    all.insert(all.end(), more.begin(), more.end());
    for (uint32_t l : all)
        for (uint32_t r : all)
            if (float k = Kerning(l, r); k != 0) {
                pairs.push_back({l, r});
                advances.push_back(k);
            }
    w.Put(uint32_t(pairs.size()));
    for (size_t i = 0; i < pairs.size(); ++i) {
        w.Put(pairs[i][0]);
        w.Put(pairs[i][1]);
        w.Put(advances[i]);
    }
    const int rows = std::min(kAtlasH, shelfY_ + shelfH_ + 1);
    w.Put(uint32_t(rows));
    const std::vector<uint8_t>& px = atlas_->pixels();
    std::vector<uint8_t> alpha(size_t(rows) * kAtlasW);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = px[i * 4 + 3];
    for (size_t i = 0; i < alpha.size(); ++i) w.bytes.push_back(uint8_t(alpha[i] - Predicted(alpha, i)));
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool written = out && std::fwrite(w.bytes.data(), 1, w.bytes.size(), out) == w.bytes.size();
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

std::unique_ptr<Font> Font::LoadAtlas(const std::string& path, std::string fallback, std::string* error) {
    std::vector<unsigned char> bytes;
    if (!ReadBytes(path, bytes)) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    auto broken = [&](const std::string& why) {
        if (error) *error = path + " is not a font atlas (" + why + ")";
        return nullptr;
    };
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "SRFA", 4) != 0) return broken("no SRFA mark");
    Reader r{bytes, 4};
    if (r.Get<uint32_t>() != kAtlasVersion) return broken("unknown version");
    std::unique_ptr<Font> f(new Font());
    f->path_ = path;
    f->fallback_ = std::move(fallback);
    f->ascent_ = r.Get<float>();
    f->descent_ = r.Get<float>();
    f->lineGap_ = r.Get<float>();
    f->shelfX_ = r.Get<int32_t>();
    f->shelfY_ = r.Get<int32_t>();
    f->shelfH_ = r.Get<int32_t>();
    f->ascii_.resize(256);
    f->asciiReady_.assign(256, false);
    const uint32_t glyphs = r.Get<uint32_t>();
    for (uint32_t i = 0; i < glyphs && r.ok; ++i) {
        const uint32_t cp = r.Get<uint32_t>();
        const Glyph g = GetGlyphFields(r);
        f->inAtlas_[cp] = true;
        if (cp < 256) {
            f->ascii_[cp] = g;
            f->asciiReady_[cp] = true;
        } else {
            f->others_[cp] = g;
        }
    }
    const uint32_t kerns = r.Get<uint32_t>();
    for (uint32_t i = 0; i < kerns && r.ok; ++i) {
        const uint32_t left = r.Get<uint32_t>(), right = r.Get<uint32_t>();
        f->atlasKerning_[uint64_t(left) << 32 | right] = r.Get<float>();
    }
    f->atlasAsciiKerning_.assign(128 * 128, std::nanf(""));
    for (uint32_t left = 0; left < 128; ++left)
        for (uint32_t right = 0; right < 128; ++right)
            if (f->inAtlas_.count(left) && f->inAtlas_.count(right)) {
                auto it = f->atlasKerning_.find(uint64_t(left) << 32 | right);
                f->atlasAsciiKerning_[left * 128 + right] = it == f->atlasKerning_.end() ? 0.0f : it->second;
            }
    const uint32_t rows = r.Get<uint32_t>();
    if (!r.ok || rows > uint32_t(kAtlasH) || r.at + size_t(rows) * kAtlasW != bytes.size())
        return broken("truncated or oversized");
    if (f->shelfX_ < 1 || f->shelfX_ > kAtlasW || f->shelfY_ < 1 || f->shelfY_ > kAtlasH || f->shelfH_ < 0)
        return broken("bad shelf cursor");
    // The texels wait until something draws (see atlas()).
    f->packedAt_ = r.at;
    f->packedRows_ = std::move(bytes);
    return f;
}

void Font::UnpackAtlas() const {
    atlas_ = std::make_shared<Texture>(kAtlasW, kAtlasH);
    std::vector<uint8_t>& px = atlas_->mutablePixels();
    for (const auto& [cp, brought] : inAtlas_) WhitenGlyph(px, cp < 256 ? ascii_[cp] : others_.at(cp));
    std::vector<uint8_t> alpha(packedRows_.size() - packedAt_);
    for (size_t i = 0; i < alpha.size(); ++i) {
        alpha[i] = uint8_t(packedRows_[packedAt_ + i] + Predicted(alpha, i));
        px[i * 4 + 3] = alpha[i];
    }
    packedRows_ = {};
    atlas_->Apply();
}

// Gives the font outlines to build further glyphs from, keeping the atlas and its cached glyphs.
// On failure nothing changes; on success the version number goes up.
bool Font::AttachTrueType(std::vector<unsigned char> data) {
    if (placeholder_) return false;
    auto impl = ReadTrueType(std::move(data));
    if (!impl) return false;
    impl_ = std::move(impl);  // stand-ins were never kept (see GetGlyph): nothing to forget
    ++version_;
    return true;
}

void Font::RequestFallback() {
    if (fallbackRequested_ || fallback_.empty()) return;
    // Set before the attempt, so a failed one isn't repeated for each further missing character.
    fallbackRequested_ = true;
#ifdef __EMSCRIPTEN__
    // Fetched beside the page, in the background: the page itself never waits for it.
    const std::string url = std::filesystem::path(fallback_).filename().string();
    // The callbacks get this font as a bare pointer, so it must still exist when the download
    // ends.
    emscripten_async_wget_data(
        url.c_str(), this,
        [](void* self, void* buf, int size) {
            // The buffer belongs to Emscripten and is released after the callback, so the bytes
            // are copied.
            auto* p = static_cast<unsigned char*>(buf);
            if (!static_cast<Font*>(self)->AttachTrueType(std::vector<unsigned char>(p, p + size)))
                Log::Warning("Font: the fallback font is not a TrueType font");
        },
        [](void*) { Log::Warning("Font: the fallback font could not be fetched"); });
#else
    std::vector<unsigned char> bytes;
    if (!ReadBytes(fallback_, bytes) || !AttachTrueType(std::move(bytes)))
        Log::Warning("Font: no fallback font at " + fallback_ + "; characters outside " + path_ +
                     " show U+FFFD");
#endif
}

// The extra advance between two characters, in ems. The atlas answers for pairs it fully covers,
// even once a fallback is attached; other pairs go to the outlines, or give 0 while there are
// none.
float Font::Kerning(uint32_t left, uint32_t right) const {
    if (left < 128 && right < 128 && !atlasAsciiKerning_.empty()) {
        const float k = atlasAsciiKerning_[left * 128 + right];
        if (!std::isnan(k)) return k;
    }
    if (!inAtlas_.empty() && inAtlas_.count(left) && inAtlas_.count(right)) {
        auto it = atlasKerning_.find(uint64_t(left) << 32 | right);
        return it == atlasKerning_.end() ? 0.0f : it->second;
    }
    if (placeholder_ || !impl_) return 0;
    if (left < 128 && right < 128) {
        // Filled on first use even though the method is const, since the table belongs to the Impl
        // behind the pointer.
        float& k = impl_->kern[left * 128 + right];
        if (std::isnan(k))
            k = float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->scale /
                kEmPixels;
        return k;
    }
    // Pairs beyond ASCII are not cached, so stb searches the font on each call.
    return float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->scale /
           kEmPixels;
}

}  // namespace eng
