// The engine folders whose new entries this process is told of (inotify), for quiet_folders.h:
// each watch counts the entries other than lock files made or renamed into its folder.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace brennic::engine {

struct WatchState {
  uint64_t watch = 0;    // 0: the folder is not watched (it answers nothing)
  uint64_t entries = 0;  // the entries other than lock files seen to come since the watch began
};

// Watches the folder (device and inode as a stat just found them) unless it is watched already,
// reads what the watches were told so far, and answers its watch's state. A folder that cannot
// be watched, one whose watch lost events, and any folder in a forked child until it watches
// again answer a state of no watch.
WatchState WatchFolder(const std::string& folder, dev_t device, ino_t inode);

// Whether the folder is on a local file system (ext2-4, XFS, Btrfs, tmpfs): there every entry is
// made by this machine, so a watch is told of it and it sets the folder's time as it comes.
bool OnLocalFileSystem(const std::string& folder);

}  // namespace brennic::engine
