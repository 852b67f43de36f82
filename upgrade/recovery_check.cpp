/*
 * Compares the record counts of two company tables with those of their restored copies and logs
 * the differences. The constructor derives the company folder and the recovery folder below it,
 * which the later methods share. RecoveryCheck passes each file name to CheckRecoveredTable, which
 * skips a table without a copy and otherwise has CompareRecoveredCounts open both and count.
 * Differences and caught errors go through WriteRecoveryLog, to the log file first and then to the
 * sink or console.
 */
#include "upgrade/recovery_check.h"

#include <exception>
#include <memory>

#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/console.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/sync_errors.h"

namespace brennic {
namespace {

// PERSISTENT: the only sub-version whose companies went through the recovery.
constexpr int32_t kRecoverySubVersion = 498;
constexpr int32_t kVendorsTableId = 8704;
constexpr int32_t kVirtualCardsTableId = 8521;

// The project's own Exception carries its text as a String; any other exception's what() is
// converted from UTF-8.
String MessageOf(const std::exception& error) {
  if (const auto* e = dynamic_cast<const Exception*>(&error)) return e->Message();
  return FromUtf8(error.what());
}

}  // namespace

TRecoveryCheck::TRecoveryCheck(TvqDatabase& database, int32_t subVersion, TRecoveryLineSink console)
    : fDatabase(database), fSubVersion(subVersion), fConsole(std::move(console)) {
  fCompanyFolder = CompanyFolderOf(database);
  fRecoveryFolder = IncludeTrailingPathDelimiter(ResolvePath(fCompanyFolder + u"_Recovery_"));
}

void TRecoveryCheck::RecoveryCheck() {
  if (fSubVersion != kRecoverySubVersion || !DirectoryExists(fRecoveryFolder)) return;
  try {
    CheckRecoveredTable(IdTableConsToFileName(kVendorsTableId, u".DAT"));
    CheckRecoveredTable(IdTableConsToFileName(kVirtualCardsTableId, u".DAT"));
  } catch (const std::exception& error) {
    WriteRecoveryLog(u"Villa: " + MessageOf(error));
  }
}

bool TRecoveryCheck::CheckRecoveredTable(const String& fileName) {
  if (!FileExists(fRecoveryFolder + u"Done_" + fileName)) return false;
  try {
    int32_t current = 0, restored = 0;
    // An error caught here ends only this table's check, so the next table is still compared.
    return CompareRecoveredCounts(fileName, current, restored);
  } catch (const std::exception& error) {
    WriteRecoveryLog(u"Villa: " + MessageOf(error));
  }
  return false;
}

bool TRecoveryCheck::CompareRecoveredCounts(const String& fileName, int32_t& currentCount,
                                            int32_t& restoredCount) {
  RunWithSyncErrors(fileName, [&] {
    const String definition = TableDefIdForTableId(FileNameToTableId(fileName));
    std::unique_ptr<TvqTable> current =
        NewPlainSyncTable(fDatabase, fCompanyFolder, fileName, definition);
    // Both tables use the definition found from the plain file name, as the copy's own name has
    // the prefix.
    std::unique_ptr<TvqTable> restored =
        NewPlainSyncTable(fDatabase, fRecoveryFolder, u"Done_" + fileName, definition);
    restored->SetTableID(current->TableID());
    current->Open();
    restored->Open();
    currentCount = current->GetRecordCount();
    restoredCount = restored->GetRecordCount();
  });
  if (currentCount != restoredCount) {
    // With 120 current and 150 restored records the marker is X, as the company has fewer; with
    // 150 and 120 it is blank. Equal counts write no line.
    const String marker = currentCount < restoredCount ? u"X" : u" ";
    WriteRecoveryLog(Format(u"Recordcount:%s [%s] - Taflan: %s [%s]",
                            {IntToStr(currentCount), IntToStr(restoredCount),
                             fCompanyFolder + fileName, marker}));
  }
  return true;
}

void TRecoveryCheck::WriteRecoveryLog(const String& text) {
  WriteTextLine(text, fRecoveryFolder + u"Recovery.log", true);
  try {
    if (fConsole) {
      fConsole(text);
    } else {
      ConsoleWriteLine(text);
    }
  } catch (...) {
    // The console may be gone; the log file has the line.
  }
}

}  // namespace brennic
