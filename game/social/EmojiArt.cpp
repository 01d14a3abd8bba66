/*
 * Paints small square pictures from discs, ellipses, arcs and hearts, and keeps each finished one
 * for sharing. An emoji request goes from the cache to the name table, whose painter fills a fresh
 * canvas; an avatar request skips the table and paints from its hair colour. Coordinates are
 * fractions of the canvas with y pointing up, and later shapes cover earlier ones, so the order of
 * calls within a painter is part of the picture.
 */
#include "game/social/EmojiArt.h"

#include <map>
#include <string>
#include <tuple>

#include "game/social/PixelCanvas.h"

namespace game {

namespace {

constexpr int kSize = 64;
const eng::Color kFace{1, 0.8f, 0.2f, 1};
const eng::Color kDark{0.25f, 0.12f, 0.05f, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kRed{0.93f, 0.16f, 0.27f, 1};

// The skin disc is 0.03 smaller in radius than the dark one under it, which leaves a rim of about
// 2 pixels at size 64 (0.03 * 64 = 1.92). Both cover the centre, so they have to come before eyes
// and mouth.
void Face(PixelCanvas& c, eng::Color skin = kFace) {
    c.Disc(0.5f, 0.5f, 0.46f, kDark);
    c.Disc(0.5f, 0.5f, 0.43f, skin);
}

void Eyes(PixelCanvas& c) {
    c.Ellipse(0.36f, 0.6f, 0.05f, 0.08f, kDark);
    c.Ellipse(0.64f, 0.6f, 0.05f, 0.08f, kDark);
}

void Smile(PixelCanvas& c) {
    // Angles are degrees, counter-clockwise from the right: 200 to 340 is the bottom of the
    // circle, a smile, while the 40 to 140 in Angry and Sad is the top, a frown.
    c.Arc(0.5f, 0.46f, 0.2f, 0.03f, 200, 340, kDark);
}

void Like(PixelCanvas& c) {
    c.Disc(0.5f, 0.5f, 0.46f, {0.1f, 0.45f, 0.95f, 1});
    c.Box(0.27f, 0.24f, 0.4f, 0.56f, 0.03f, kWhite);      // cuff
    c.Box(0.43f, 0.24f, 0.72f, 0.56f, 0.08f, kWhite);     // fist
    c.Capsule(0.5f, 0.56f, 0.56f, 0.78f, 0.07f, kWhite);  // thumb
}

void Poop(PixelCanvas& c) {
    const eng::Color brown{0.55f, 0.33f, 0.16f, 1}, rim{0.35f, 0.2f, 0.08f, 1};
    // Each tier is a dark ellipse with a slightly smaller brown one on top; working upwards lets a
    // tier's rim overlap the tier below.
    c.Ellipse(0.5f, 0.26f, 0.42f, 0.16f, rim);
    c.Ellipse(0.5f, 0.26f, 0.39f, 0.13f, brown);
    c.Ellipse(0.5f, 0.47f, 0.31f, 0.13f, rim);
    c.Ellipse(0.5f, 0.47f, 0.28f, 0.1f, brown);
    c.Ellipse(0.5f, 0.65f, 0.2f, 0.1f, rim);
    c.Ellipse(0.5f, 0.65f, 0.17f, 0.08f, brown);
    c.Capsule(0.5f, 0.72f, 0.58f, 0.86f, 0.045f, brown);
    c.Disc(0.4f, 0.48f, 0.07f, kWhite);
    c.Disc(0.6f, 0.48f, 0.07f, kWhite);
    c.Disc(0.41f, 0.47f, 0.035f, kDark);
    c.Disc(0.61f, 0.47f, 0.035f, kDark);
    c.Arc(0.5f, 0.32f, 0.12f, 0.025f, 200, 340, kDark);
}

void Angry(PixelCanvas& c) {
    Face(c, {0.95f, 0.38f, 0.18f, 1});
    c.Capsule(0.24f, 0.74f, 0.44f, 0.64f, 0.035f, kDark);
    c.Capsule(0.56f, 0.64f, 0.76f, 0.74f, 0.035f, kDark);
    c.Disc(0.37f, 0.55f, 0.05f, kDark);
    c.Disc(0.63f, 0.55f, 0.05f, kDark);
    c.Arc(0.5f, 0.2f, 0.18f, 0.03f, 40, 140, kDark);
}

void Sad(PixelCanvas& c) {
    Face(c);
    Eyes(c);
    c.Arc(0.5f, 0.18f, 0.18f, 0.03f, 40, 140, kDark);
    c.Ellipse(0.3f, 0.42f, 0.05f, 0.08f, {0.3f, 0.65f, 1, 1});
}

void Love(PixelCanvas& c) {
    c.Disc(0.5f, 0.5f, 0.46f, kRed);
    c.Heart(0.5f, 0.48f, 0.52f, kWhite);
}

void Lovely(PixelCanvas& c) {
    Face(c);
    c.Heart(0.35f, 0.6f, 0.2f, kRed);
    c.Heart(0.65f, 0.6f, 0.2f, kRed);
    Smile(c);
}

void ToLove(PixelCanvas& c) {
    Face(c);
    c.Arc(0.36f, 0.56f, 0.07f, 0.025f, 20, 160, kDark);
    c.Arc(0.64f, 0.56f, 0.07f, 0.025f, 20, 160, kDark);
    Smile(c);
    c.Heart(0.2f, 0.8f, 0.2f, kRed);
    c.Heart(0.84f, 0.3f, 0.16f, kRed);
}

void Wow(PixelCanvas& c) {
    Face(c);
    Eyes(c);
    c.Ellipse(0.5f, 0.3f, 0.09f, 0.12f, kDark);
}

void Haha(PixelCanvas& c) {
    Face(c);
    c.Arc(0.36f, 0.58f, 0.07f, 0.025f, 20, 160, kDark);
    c.Arc(0.64f, 0.58f, 0.07f, 0.025f, 20, 160, kDark);
    c.LowerHalfDisc(0.5f, 0.44f, 0.22f, kDark);
    c.LowerHalfDisc(0.5f, 0.41f, 0.14f, kRed);
}

using Painter = void (*)(PixelCanvas&);

Painter PainterOf(std::string_view name) {
    // Names match exactly, case included: "haha" is found, "Haha" is not. std::less<> lets a
    // string_view be looked up without building a string.
    static const std::map<std::string, Painter, std::less<>> painters = {
        {"Like", Like},     {"Poop", Poop},     {"Angry", Angry}, {"Sad", Sad},  {"Love", Love},
        {"Lovely", Lovely}, {"ToLove", ToLove}, {"Wow", Wow},     {"haha", Haha}};
    auto it = painters.find(name);
    return it == painters.end() ? nullptr : it->second;
}

std::map<std::string, std::shared_ptr<eng::Texture>, std::less<>>& EmojiCache() {
    static std::map<std::string, std::shared_ptr<eng::Texture>, std::less<>> cache;
    return cache;
}

std::map<std::tuple<float, float, float>, std::shared_ptr<eng::Texture>>& AvatarCache() {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<eng::Texture>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<eng::Texture> EmojiArt::Emoji(std::string_view name) {
    auto& cache = EmojiCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Painter paint = PainterOf(name);
    // Unknown names leave before the cache is written, so they add no empty entries.
    if (!paint) return nullptr;
    PixelCanvas canvas(kSize);
    paint(canvas);
    return cache[std::string(name)] = canvas.Finish();
}

std::shared_ptr<eng::Texture> EmojiArt::Avatar(eng::Color hair) {
    // Alpha is left out of the key, so colours that differ only in alpha share the picture drawn
    // first.
    auto key = std::make_tuple(hair.r, hair.g, hair.b);
    auto& cache = AvatarCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    PixelCanvas c(kSize);
    // Lightens each channel of the hair colour: 0 becomes 0.55, 0.2 becomes 0.64 and 1 stays 1.
    eng::Color backdrop{0.55f + hair.r * 0.45f, 0.55f + hair.g * 0.45f, 0.55f + hair.b * 0.45f, 1};
    c.Disc(0.5f, 0.5f, 0.48f, backdrop);
    c.Ellipse(0.5f, 0.1f, 0.34f, 0.22f, hair);                 // shoulders
    c.Disc(0.5f, 0.56f, 0.26f, hair);                          // hair behind the face
    c.Ellipse(0.5f, 0.5f, 0.19f, 0.22f, {1, 0.84f, 0.7f, 1});  // face
    c.Ellipse(0.5f, 0.7f, 0.22f, 0.09f, hair);                 // fringe
    c.Disc(0.43f, 0.5f, 0.025f, kDark);
    c.Disc(0.57f, 0.5f, 0.025f, kDark);
    return cache[key] = c.Finish();
}

// Textures still held elsewhere live on through their shared_ptr; the next request paints a new
// one.
void EmojiArt::ClearCache() {
    EmojiCache().clear();
    AvatarCache().clear();
}

}  // namespace game
