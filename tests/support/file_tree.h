// Copying and removing the folders of test installations: thousands of small files each, copied
// for nearly every test. One look at each entry instead of the several that std::filesystem's
// copy and removal take (each a walk of its whole path), and no copy of what is removed again.
#pragma once

#include <string>
#include <vector>

namespace brennic::test {

// Every folder and regular file below from into to (made when missing), as std::filesystem::copy
// with recursive and overwrite_existing leaves them: links followed, each file and folder with
// its source's rights. Folders named skippedFolder (when not empty) and the folders at
// skippedPaths (below from, "Data/Company/ALFA") are left out with what they hold. Throws
// std::runtime_error naming the entry that could not be copied.
void CopyFileTree(const std::string& from, const std::string& to,
                  const std::string& skippedFolder = std::string(),
                  const std::vector<std::string>& skippedPaths = {});

// root and everything below it, links not followed; a folder whose rights a test took away gets
// its owner's rights back where it refuses to be read or emptied. Best effort, as
// std::filesystem::remove_all with an error code.
void RemoveFileTree(const std::string& root);

}  // namespace brennic::test
