// The record-count comparison of a company at data sub-version 498 whose vendors and virtual-card
// tables were restored into its "_Recovery_" folder ("Done_" + file name). Differences go to
// "_Recovery_/Recovery.log" and the console; nothing here changes data or fails the upgrade.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;

// Where the recovery lines go besides the log file: the console unless a test says otherwise.
using TRecoveryLineSink = std::function<void(const String& line)>;

class TRecoveryCheck {
 public:
  TRecoveryCheck(TvqDatabase& database, int32_t subVersion, TRecoveryLineSink console = {});

  void RecoveryCheck();
  // True when the restored copy existed and was compared.
  bool CheckRecoveredTable(const String& fileName);
  bool CompareRecoveredCounts(const String& fileName, int32_t& currentCount, int32_t& restoredCount);
  void WriteRecoveryLog(const String& text);

 private:
  TvqDatabase& fDatabase;
  int32_t fSubVersion;
  TRecoveryLineSink fConsole;
  String fCompanyFolder;
  String fRecoveryFolder;
};

}  // namespace brennic
