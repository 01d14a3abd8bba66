#pragma once
// Records what the code under test syncs to disk: the test executable's own fsync stands in for the C
// library's (it still syncs) and notes the path of every file or folder it was given.
#include <string>
#include <vector>

namespace testsupport {

/// Paths synced since the last Clear, in order (a folder's path has no trailing slash).
const std::vector<std::string>& SyncedPaths();
void ClearSyncedPaths();

}  // namespace testsupport
