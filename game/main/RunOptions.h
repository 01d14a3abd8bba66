#pragma once
#include <string>

namespace game {

/// Choices the command line (or the web page) hands to the game before its first scene loads.
struct RunOptions {
    /// "", "good", "bad", "random" or "thumb": the autoplay bot's mode.
    static inline std::string autoplay;
    /// JSON file standing in for the analytics service's remote configuration ("" = none).
    static inline std::string remoteConfigFile;
    /// The level to play (from 1), 0 for the stored one. A designer's choice: the run leaves the stored
    /// progress alone, and a completed level goes on to the next one in memory.
    static inline int level = 0;
    /// True when no window or renderer exists (headless runs).
    static inline bool headless = false;
    /// Developer tools may be opened (`--dev`, `?dev=1`): the menu shows the developer panel's button.
    static inline bool dev = false;
};

}  // namespace game
