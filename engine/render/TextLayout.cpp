#include "engine/render/TextLayout.h"

#include <algorithm>

namespace eng {

namespace {

bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t';
}

int Column(TextAnchor a) {
    return int(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return int(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

// Needs chars_ already parsed. A maxWidth of 0 or less turns wrapping off, leaving only newlines
// to break lines; empty text still gives one line.
void TextLayout::BreakLines(const TextSettings& s, float maxWidth, Font& font) {
    lines_.clear();
    advances_.resize(chars_.size());
    kerns_.resize(chars_.size());
    for (size_t i = 0; i < chars_.size(); ++i) {
        const StyledChar& c = chars_[i];
        float em = s.fontSize * c.sizeScale;
        float adv = c.codepoint == '\n' ? 0 : font.GetGlyph(c.codepoint).advance * em;
        if (c.codepoint == '\t') adv = font.GetGlyph(' ').advance * em * 4;
        advances_[i] = adv;
        // A character after a newline gets no kerning; the first character of a wrapped line loses
        // its own where widths are summed.
        kerns_[i] = (i > 0 && chars_[i - 1].codepoint != '\n')
                        ? font.Kerning(chars_[i - 1].codepoint, c.codepoint) * em
                        : 0;
    }
    const float lineEm = font.lineHeight() * s.lineSpacing;
    auto push = [&](size_t b, size_t e) {
        // Trailing blanks of a line take no room.
        size_t visibleEnd = e;
        while (visibleEnd > b && IsSpace(chars_[visibleEnd - 1].codepoint)) --visibleEnd;
        float w = 0, maxScale = 0;
        for (size_t k = b; k < visibleEnd; ++k) w += advances_[k] + (k > b ? kerns_[k] : 0);
        // Trimmed blanks still count for the height, and an empty line falls back to scale 1 so
        // that it keeps its room.
        for (size_t k = b; k < e; ++k) maxScale = std::max(maxScale, chars_[k].sizeScale);
        if (maxScale == 0) maxScale = 1;
        lines_.push_back(
            {b, visibleEnd, w, lineEm * s.fontSize * maxScale, font.ascent() * s.fontSize * maxScale});
    };
    size_t lineStart = 0;
    float width = 0;
    size_t lastBreak = SIZE_MAX;  // index just after the last blank of this line
    for (size_t i = 0; i < chars_.size(); ++i) {
        uint32_t cp = chars_[i].codepoint;
        if (cp == '\n') {
            push(lineStart, i);
            lineStart = i + 1;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        float step = advances_[i] + (i > lineStart ? kerns_[i] : 0);
        // Blanks never overflow, and a line takes at least one character, so a limit narrower than
        // a glyph still moves on.
        bool overflow = maxWidth > 0 && !IsSpace(cp) && i > lineStart && width + step > maxWidth + 1e-3f;
        if (overflow) {
            // Break after the last blank; a word longer than the line breaks where it overflows.
            size_t cut = (lastBreak != SIZE_MAX && lastBreak > lineStart) ? lastBreak : i;
            // With advances of 10, no kerning and a limit of 40, "ab cd" overflows at d: the cut
            // is 3, the pushed line is "ab" of width 20, and c opens the next line at width 10.
            push(lineStart, cut);
            lineStart = cut;
            while (lineStart < i && IsSpace(chars_[lineStart].codepoint)) ++lineStart;
            width = 0;
            for (size_t k = lineStart; k < i; ++k) width += advances_[k] + (k > lineStart ? kerns_[k] : 0);
            lastBreak = SIZE_MAX;
            // The character may now open the line, in which case its kerning no longer counts.
            step = advances_[i] + (i > lineStart ? kerns_[i] : 0);
        }
        width += step;
        if (IsSpace(cp)) lastBreak = i + 1;
    }
    push(lineStart, chars_.size());
}

void TextLayout::Build(std::string_view text, const TextSettings& s, Vector2 rectSize, Font& font) {
    RichText::Parse(text, s.color, s.fontSize, s.richText, chars_);
    BreakLines(s, s.wrap ? rectSize.x : 0, font);
    quads_.clear();
    inkX0_ = inkY0_ = inkX1_ = inkY1_ = 0;
    float total = 0, widest = 0;
    for (const Line& l : lines_) {
        total += l.height;
        widest = std::max(widest, l.width);
    }
    lineCount_ = int(lines_.size());
    size_ = {widest, total};
    float y;
    switch (Row(s.alignment)) {
        case 0:
            y = rectSize.y;
            break;
        case 1:
            y = rectSize.y * 0.5f + total * 0.5f;
            break;
        default:
            y = total;
            break;
    }
    for (const Line& l : lines_) {
        float baseline = y - l.ascent;
        float x;
        switch (Column(s.alignment)) {
            case 0:
                x = 0;
                break;
            case 1:
                x = (rectSize.x - l.width) * 0.5f;
                break;
            default:
                x = rectSize.x - l.width;
                break;
        }
        for (size_t k = l.begin; k < l.end; ++k) {
            const StyledChar& c = chars_[k];
            float em = s.fontSize * c.sizeScale;
            if (k > l.begin) x += kerns_[k];
            const Font::Glyph& g = font.GetGlyph(c.codepoint);
            if (g.visible) {
                const float pad = float(Font::kPadding) / Font::kEmPixels * em;
                const float ix0 = x + g.x0 * em + pad, ix1 = x + g.x1 * em - pad;
                const float iy0 = baseline + g.y0 * em + pad, iy1 = baseline + g.y1 * em - pad;
                if (ix1 > ix0 && iy1 > iy0) {
                    bool first = inkX1_ <= inkX0_;
                    inkX0_ = first ? ix0 : std::min(inkX0_, ix0);
                    inkY0_ = first ? iy0 : std::min(inkY0_, iy0);
                    inkX1_ = first ? ix1 : std::max(inkX1_, ix1);
                    inkY1_ = first ? iy1 : std::max(inkY1_, iy1);
                }
                quads_.push_back({x + g.x0 * em, baseline + g.y0 * em, x + g.x1 * em, baseline + g.y1 * em,
                                  g.u0, g.v0, g.u1, g.v1, c.color,
                                  c.italic ? 0.2f * (g.y1 - g.y0) * em : 0.0f, c.bold});
            }
            x += advances_[k];
        }
        y -= l.height;
    }
}

bool TextLayout::InkBounds(Rect& out) const {
    if (inkX1_ <= inkX0_ || inkY1_ <= inkY0_) return false;
    out = {inkX0_, inkY0_, inkX1_ - inkX0_, inkY1_ - inkY0_};
    return true;
}

Vector2 TextLayout::Measure(std::string_view text, const TextSettings& s, float maxWidth, Font& font) {
    // One scratch layout per thread keeps its buffers between calls without sharing them across
    // threads.
    thread_local TextLayout scratch;
    RichText::Parse(text, s.color, s.fontSize, s.richText, scratch.chars_);
    scratch.BreakLines(s, maxWidth, font);
    float total = 0, widest = 0;
    for (const Line& l : scratch.lines_) {
        total += l.height;
        widest = std::max(widest, l.width);
    }
    return {widest, total};
}

}  // namespace eng
