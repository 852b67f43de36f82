// A redo log that recovery leaves in place: what is wrong with it goes to the trace and stays with
// the calling thread, for the message of the open that met it (LastRedoLogRefusal,
// record_manager.h). Internal to engine/.
#pragma once

#include <string>

namespace brennic::engine {

// What is wrong with a log, each with what the administrator can do about it.
enum class LogRefusal {
  kEntriesDoNotFit,   // its entries do not fit the file's definition
  kOutsideItsFolder,  // it names a file outside its folder, or a link
  kUnreadable,        // it cannot be read
  kNotAFile,          // an entry of the engine folder named like a log that is none
  kFileNotWritten,    // the file it owes the transaction could not be given it
  kStandingUnknown,   // whether its transaction committed cannot be told
};

// Forgets the calling thread's note: a call begins.
void ForgetRedoLogRefusal();
// Traces the refusal (one line, level Error: a transaction that committed is not finished) and
// notes it for the calling thread. log: its path as listed on the disk; file: the file it was for
// (the folder's files when it cannot be read); detail: the error of the system or the status.
void RefuseRedoLog(LogRefusal why, const std::string& log, const std::string& file,
                   const std::string& detail = std::string());

}  // namespace brennic::engine
