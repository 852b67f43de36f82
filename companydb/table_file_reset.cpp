// The table-file reset (table_file_reset.h).
#include "companydb/table_file_reset.h"

#include <atomic>
#include <cstring>
#include <exception>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "db/table_registry.h"
#include "engine/engine_codes.h"
#include "foundation/file_helpers.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

std::atomic<TemplateFileCopy> gTemplateCopy{&CopyFileReplacing};

// The file open exclusively under the database's engine client for the object's life, so that no
// other client opens it meanwhile. A file that does not exist is not held (nothing can use it).
class TExclusiveFileHold {
 public:
  TExclusiveFileHold(const TvqDatabase& database, const String& path)
      : fClientId(database.ClientID()) {
    KeyBufferType key;
    if (!PutFileName(key, path)) {
      throw Exception(u"The file name \"" + path + u"\" cannot be passed to the record manager.");
    }
    uint8_t owner[25] = {};
    const AnsiStr ownerName = ToAnsi(database.TableOwner()).substr(0, sizeof owner - 1);
    std::memcpy(owner, ownerName.data(), ownerName.size());
    uint32_t length = ownerName.empty() ? 0 : static_cast<uint32_t>(ownerName.size() + 1);
    const int16_t status = CallBtrieve(engine::kOpOpen, fBlock.bytes, owner, length, key.bytes,
                                       engine::kOpenExclusive, fClientId);
    std::memset(owner, 0, sizeof owner);
    if (status == engine::kStatusFileNotFound) return;
    if (status != 0) {
      throw EvqDatabaseError(
          Format(u"The file \"%s\" is in use elsewhere (error %d).", {path, int32_t{status}}),
          nullptr, status);
    }
    fHeld = true;
    // A journal left beside the file would be played into whatever file stands under its name.
    if (FileExists(path + u"-journal")) {
      Close();
      throw EvqDatabaseError(Format(u"The file \"%s\" has a journal beside it.", {path}), nullptr,
                             engine::kStatusFileInUse);
    }
  }
  ~TExclusiveFileHold() { Close(); }
  TExclusiveFileHold(const TExclusiveFileHold&) = delete;
  TExclusiveFileHold& operator=(const TExclusiveFileHold&) = delete;

 private:
  void Close() {
    if (!fHeld) return;
    fHeld = false;
    KeyBufferType key;
    uint8_t data[1] = {};
    uint32_t length = 0;
    CallBtrieve(engine::kOpClose, fBlock.bytes, data, length, key.bytes, 0, fClientId);
  }

  TTableClientID fClientId;
  TPositionBlock fBlock;
  bool fHeld = false;
};

void CloseOwnTablesOn(TvqDatabase& database, const String& path) {
  for (int i = 0; i < database.DataSetCount(); ++i) {
    TvqDatabaseDataSet* table = database.GetDataSet(i);
    if (table->Active() && SameFileName(ResolvePath(table->FileName()), path)) table->Close();
  }
}

// The template copied beside target and renamed over it: target is either the old file or the
// whole template, never a part of it.
void ReplaceWithTemplate(const String& templateFile, const String& target) {
  const String temporary = target + u".$$$";
  try {
    gTemplateCopy.load()(templateFile, temporary);
    if (!RenameFileAt(temporary, target)) {
      throw EInOutError(u"The file \"" + temporary + u"\" cannot be renamed to \"" + target +
                        u"\".");
    }
  } catch (...) {
    DeleteFileAt(temporary);
    throw;
  }
}

void ResetFile(TvqDefaultDatabase& database, int32_t tableId) {
  const String fileName = IdTableConsToFileName(tableId, u".DAT");
  const String templateFile =
      ResolvePath(IncludeTrailingPathDelimiter(ThePathsManager().DataEmptyDBPath) + u"Company" +
                  PathDelim + u"Default" + PathDelim + fileName);
  if (!FileExists(templateFile)) {
    throw Exception(u"The template \"" + templateFile + u"\" does not exist.");
  }
  // The company's file keeps its own spelling.
  const String target =
      ResolvePath(database.DataCompanyFileNamePath(database.Company(), tableId, true));
  CloseOwnTablesOn(database, target);
  TExclusiveFileHold hold(database, target);
  ReplaceWithTemplate(templateFile, target);
}

}  // namespace

TemplateFileCopy SetTemplateFileCopy(TemplateFileCopy copy) {
  return gTemplateCopy.exchange(copy != nullptr ? copy : &CopyFileReplacing);
}

void ResetCompanyTableFile(TvqDefaultDatabase& database, int32_t tableId) {
  String cause;
  try {
    ResetFile(database, tableId);
    return;
  } catch (const Exception& e) {
    cause = e.Message();
  } catch (const std::exception& e) {
    cause = FromUtf8(e.what());
  }
  ShowErrorText(cause + u"\n" +
                FormatCatalogMessage(u"Ekki er hægt að framkvæma þessa aðgerð þar sem einhver er "
                                     u"að vinna í fyrirtækinu þínu.",
                                     {}, 3031638));
  Abort();
}

void TvqDefaultDatabase::ResetTableFile(int32_t tableId) { ResetCompanyTableFile(*this, tableId); }

}  // namespace brennic
