// The game's synthesised sounds: all there, short, with headroom, clean edges (no click where a clip
// starts or stops) and a music loop whose seam is as smooth as its inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/platform/GameSounds.h"

TEST(GameSounds, EveryCueIsShortCleanAndLeavesHeadroom) {
    const std::vector<eng::AudioClip> clips = game::GameSounds::Make();
    std::set<std::string> names;
    for (const eng::AudioClip& c : clips) {
        names.insert(c.name);
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.samples.empty());
        EXPECT_LE(c.Peak(), 0.75f) << "room for overlapping cues under the limiter's knee";
        EXPECT_GT(c.Rms(), 0.02f) << "audible";
        double mean = 0;
        for (float s : c.samples) mean += s;
        EXPECT_LT(std::fabs(mean / double(c.samples.size())), 0.01) << "no DC offset";
        if (c.name == "music") continue;
        EXPECT_LE(c.Duration(), 2.0f);
        EXPECT_LT(std::fabs(c.samples.front()), 0.02f) << "starts from silence";
        EXPECT_LT(std::fabs(c.samples.back()), 0.02f) << "ends in silence";
    }
    EXPECT_EQ(names, (std::set<std::string>{"tap", "click", "gate_good", "gate_bad", "cheer", "boo",
                                            "tier_up", "hacker_hit", "slide", "pickup", "finish", "music"}));
}

TEST(GameSounds, TheMusicLoopsWithoutAJumpAtItsSeam) {
    for (const eng::AudioClip& c : game::GameSounds::Make()) {
        if (c.name != "music") continue;
        EXPECT_NEAR(c.Duration(), 8.0f, 1e-3f);  // four bars at 120 beats a minute
        // The step from the last sample to the first is no larger than the loop's usual steps.
        std::vector<float> steps;
        for (size_t i = 1; i < c.samples.size(); ++i)
            steps.push_back(std::fabs(c.samples[i] - c.samples[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        const float p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(c.samples.front() - c.samples.back()), p99);
        return;
    }
    FAIL() << "no music";
}

TEST(GameSounds, LengthsKnownWithoutMakingMatchTheClips) {
    const std::vector<eng::AudioClip> clips = game::GameSounds::Make();
    const std::vector<game::GameSounds::Length> lengths = game::GameSounds::Lengths();
    ASSERT_EQ(lengths.size(), clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(lengths[i].name, clips[i].name);
        EXPECT_EQ(lengths[i].frames, clips[i].samples.size()) << clips[i].name;
    }
}
