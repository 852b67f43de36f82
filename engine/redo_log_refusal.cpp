/*
 * Builds one message for each refused redo log, traces it and keeps it for the calling thread.
 * RefuseRedoLog joins what is wrong (Reason) with what the administrator can do (Remedy). The note
 * stays until the same thread refuses another log or calls ForgetRedoLogRefusal, so a call that
 * skips the latter could report an earlier call's refusal.
 */
#include "engine/redo_log_refusal.h"

#include "engine/record_manager.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace brennic::engine {
namespace {

// Being per thread it needs no lock, but a refusal met on one thread cannot be read from another.
thread_local std::string gRefusal;

// The text carries no final full stop, since RefuseRedoLog adds it before the remedy.
std::string Reason(LogRefusal why, const std::string& detail) {
  switch (why) {
    case LogRefusal::kEntriesDoNotFit:
      return "its entries do not fit the file's definition (record length or keys), which has "
             "changed since the transaction was written";
    case LogRefusal::kOutsideItsFolder:
      return "it names a file outside its folder or a link";
    case LogRefusal::kUnreadable:
      return "the log cannot be read (" + detail + ")";
    case LogRefusal::kNotAFile:
      return "it is no file";
    case LogRefusal::kFileNotWritten:
      return "the file could not be given the transaction (" + detail + ")";
    case LogRefusal::kStandingUnknown:
      return "whether the transaction committed cannot be told (" + detail + ")";
  }
  // Without a default above, compilers can warn when a new enumerator has no case.
  return std::string();
}

std::string Remedy(LogRefusal why) {
  switch (why) {
    case LogRefusal::kEntriesDoNotFit:
      return "No file of the folder is opened until it is finished: put the file back with the "
             "definition it had when the transaction was written (from a copy made before the "
             "change), and the next run finishes the transaction.";
    case LogRefusal::kOutsideItsFolder:
      return "No file of the folder is opened while it is there. A log finishes only plain files "
             "of its own folder: where the file it names is a link in this folder, put the file "
             "itself in the link's place; otherwise move the log out of the folder, which gives "
             "its transaction up (the file it names stays as it is), and run again.";
    // A new enumerator lands here silently, so check that this advice fits it.
    default:
      return "No file of the folder is opened until it is finished: check the disk and run "
             "again; the log stays until then.";
  }
}

}  // namespace

void ForgetRedoLogRefusal() { gRefusal.clear(); }

void RefuseRedoLog(LogRefusal why, const std::string& log, const std::string& file,
                   const std::string& detail) {
  // An entry that is no file, or a log that cannot be read, may be no committed transaction's.
  if (why == LogRefusal::kNotAFile) {
    gRefusal = "The entry \"" + log +
               "\" is named like a redo log but is no file. The files of \"" + file +
               "\" are not opened while it is there: move it out of the folder and run again.";
  } else {
    // For kUnreadable with detail "EIO": The redo log "L" was not finished in "F": the log cannot
    // be read (EIO). Then the remedy follows.
    gRefusal = "The redo log \"" + log + "\"" +
               (why == LogRefusal::kUnreadable ? "" : " of a committed transaction") +
               " was not finished in \"" + file + "\": " + Reason(why, detail) + ". " + Remedy(why);
  }
  TraceText(TraceLevel::Error, FromUtf8("Record manager: " + gRefusal));
}

// Empty when this thread has refused nothing since the last ForgetRedoLogRefusal.
std::string LastRedoLogRefusal() { return gRefusal; }

}  // namespace brennic::engine
