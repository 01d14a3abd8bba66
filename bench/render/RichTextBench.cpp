// Cost of reading rich text per input byte: a label's worth of ordinary markup, and texts made of '<'
// that never close (or close once, at the very end), which must stay linear in their length.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/RichText.h"

namespace {

using namespace eng;

void ParseAll(benchmark::State& state, const std::string& text) {
    std::vector<StyledChar> out;
    for (auto _ : state) {
        RichText::Parse(text, Color::white(), 20, true, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_ParseLabelMarkup(benchmark::State& state) {
    std::string text;
    while (text.size() < size_t(state.range(0)))
        text += "<color=#FFD700><b>+12</b></color> followers <size=28>\xE2\x98\x85</size> ";
    ParseAll(state, text);
}
BENCHMARK(BM_ParseLabelMarkup)->Arg(1 << 10)->Arg(1 << 16);

void BM_ParseUnclosedTags(benchmark::State& state) {
    ParseAll(state, std::string(size_t(state.range(0)), '<'));
}
BENCHMARK(BM_ParseUnclosedTags)->RangeMultiplier(4)->Range(1 << 12, 1 << 20);

void BM_ParseUnclosedTagsClosedAtTheEnd(benchmark::State& state) {
    std::string text;
    while (text.size() < size_t(state.range(0))) text += "<size=1";
    ParseAll(state, text + ">");
}
BENCHMARK(BM_ParseUnclosedTagsClosedAtTheEnd)->RangeMultiplier(4)->Range(1 << 12, 1 << 20);

}  // namespace
