// TvqLoggDatabase: the process's event-log database. It follows the default company database
// (which points it at its data whenever it connects) and writes the rows of every thread to the
// company's event-log table, one row per Log under the global lock. It can also mark the end of
// the log and hand back the texts logged for one module since the mark.
//
// Mark: none -> set (MessageBookmark) -> collected once (the first GetMessageItems or
// GetMessageCount) -> answered unchanged until the next mark.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "db/database.h"

namespace brennic {

enum class TComboBox_vqLogModule : uint8_t;
enum class TComboBox_vqLogMessageType : uint8_t;
class TTableGeEventLog;

class TvqLoggDatabase : public TvqDatabase {
 public:
  // Named "Database_Logger", never default; becomes the process's event-log database when
  // there is none yet.
  TvqLoggDatabase();
  // Clears the process's reference when it is the one.
  ~TvqLoggDatabase() override;

  // Writes one row; an empty text or a database without company writes none. Never raises: a
  // failure goes to the trace sink, with the table closed and the lock released. Text keeps what
  // its field holds; a text longer than 200 characters is also kept whole in FullText.
  void Log(const String& text, TComboBox_vqLogModule systemModule,
           TComboBox_vqLogMessageType logMessageType, const String& linkToId, int32_t linkId,
           double runId);
  // Marks the current end of the log for logModule and drops the texts collected so far. Used
  // by the thread that reads the texts; no lock.
  void MessageBookmark(TComboBox_vqLogModule logModule);
  // The index-th text logged for the marked module since the mark; empty without a mark.
  String GetMessageItems(int index);
  // How many such texts there are; 0 without a mark.
  int GetMessageCount();
  int MessageCount() { return GetMessageCount(); }

 private:
  // The log table open and on its last row; null when the database has no company.
  TTableGeEventLog* OpenLogTable();
  void CollectMessages();

  TTableGeEventLog* fGeEventLogTable = nullptr;  // bound to this database, which frees it
  int32_t fMarkedRecordId = 0;
  bool fMarkSet = false;  // a mark on an empty log is a mark at RecordId 0
  std::unique_ptr<std::vector<String>> fMessageList;
  TComboBox_vqLogModule fLogModule{};
};

}  // namespace brennic
