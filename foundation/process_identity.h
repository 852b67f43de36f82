// Opening files and web addresses with the desktop's opener, the main thread, and who and where
// the program runs: user, computer, terminal client.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Starts xdg-open with the address (an argument vector, never a shell); "http://" is put in
// front unless it begins with "http://" or "https://". The outcome is not checked.
void OpenUrl(const String& address);
// Starts xdg-open with the file. A missing file or folder, a file that may not be read, or an
// opener that cannot be started is shown through ErrorDialog with the file and an error code.
void ShellOpenFile(const String& path);

// The kernel id of the calling thread.
uint64_t CurrentThreadId();
// True when the id (0: the calling thread) is the process's main thread.
bool IsMainThread(uint64_t threadId);

// The variable's value, empty when unset.
AnsiStr GetEnvironmentVariableShort(const AnsiStr& name);
// The name of the effective user in the password database (at most 253 characters).
String GetWindowsUserName();
// The host name without its domain (at most 15 characters); empty when it cannot be read.
String GetLocalComputerName();
// There are no terminal-server sessions here: always false.
bool IsTerminalSession();
// The terminal client's name in a terminal session, else GetLocalComputerName.
String GetTerminalClientName();

}  // namespace brennic
