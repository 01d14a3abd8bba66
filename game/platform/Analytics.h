#pragma once
#include <optional>
#include <string>

#include "game/main/ProgressionStatus.h"

namespace game {

/// Stand-in for the analytics service. Progression events go as JSON lines to a file beside the
/// preference store and to the event stream ("analytics"). The remote configuration is read, when the
/// service starts, from the JSON file named by RunOptions::remoteConfigFile or $SPOTLIGHT_REMOTE_CONFIG;
/// without one it is never ready. The web build reads /remote-config.json of its data file
/// (web/remote-config.json) by default, so it is ready on the first frame.
struct Analytics {
    /// Starts the service (reads the remote configuration). Must come before any event; a second
    /// call does nothing.
    static void Initialize();
    static bool IsInitialized();
    /// True once a remote configuration was read.
    static bool RemoteConfigReady();
    /// The whole remote configuration as text ("{}" when there is none).
    static std::string RemoteConfigText();
    /// The remote value of key as text, or def when the key is absent or the configuration not ready.
    static std::string RemoteValue(const std::string& key, const std::string& def);
    /// Records a progression event; events before Initialize are dropped with a warning.
    static void Progression(ProgressionStatus status, const std::string& name);
    static void Progression(ProgressionStatus status, const std::string& name, int score);
    static const char* StatusName(ProgressionStatus status);

    /// Where the events are appended ("" keeps them out of files). Default: beside the default
    /// preference store (FileBesideStore of Prefs::DefaultPath, so $SPOTLIGHT_PREFS moves it too).
    static void UseFile(std::string path);
    static const std::string& File();
    /// analytics.jsonl in the folder of the preference store at storePath: a run's files stay together.
    static std::string FileBesideStore(const std::string& storePath);
    /// Back to "not started" (tests and new runs).
    static void Reset();

private:
    static void Record(ProgressionStatus status, const std::string& name, std::optional<int> score);
};

}  // namespace game
