/*
 * Writes event-log rows and reads back the texts logged since a mark, both through one table
 * object that OpenLogTable creates on first use and puts on its last row. Log does its whole write
 * under the global database lock, sends failures to the trace and closes the table after each row.
 * MessageBookmark remembers the RecordId of the last row; the first request for texts or their
 * count then makes CollectMessages read forward from there and keep the result.
 */
#include "companydb/logg_database.h"

#include <exception>

#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/critical_section.h"
#include "foundation/process_identity.h"
#include "platform/exception.h"
#include "platform/trace.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_event_log_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the length of the event log's Text field; longer texts also go to FullText.
constexpr size_t kTextFieldLength = 200;

// Call it only from inside a catch handler: the bare throw raises the handled exception again so
// that its type can be sorted out here, and with none in flight it would end the program. An
// exception of another type adds nothing to the text.
void TraceSwallowed(const char16_t* what) {
  String text = String(u"Event log: ") + what;
  try {
    throw;
  } catch (const Exception& error) {
    text += u": " + error.Message();
  } catch (const std::exception& error) {
    text += u": " + FromUtf8(error.what());
  } catch (...) {
  }
  // A warning: the event log never fails its caller, and a row it could not keep fails no run.
  TraceText(TraceLevel::Warning, text);
}

// Keeps FullText readable for a scope.
class FullTextReadable {
 public:
  explicit FullTextReadable(TvqField* field) : fField(field) { fField->SetActive(true); }
  // Runs also when reading a row throws, so the field is not left active for later users of the
  // same table.
  ~FullTextReadable() { fField->SetActive(false); }
  FullTextReadable(const FullTextReadable&) = delete;
  FullTextReadable& operator=(const FullTextReadable&) = delete;

 private:
  TvqField* fField;
};

}  // namespace

TvqLoggDatabase::TvqLoggDatabase() {
  SetDatabaseName(u"Database_Logger");
  SetIsDefault(false);
  SetLoggSingleton(this, true);
}

TvqLoggDatabase::~TvqLoggDatabase() { SetLoggSingleton(this, false); }

TTableGeEventLog* TvqLoggDatabase::OpenLogTable() {
  if (Company().empty()) return nullptr;
  if (fGeEventLogTable == nullptr) {
    auto table = std::make_unique<TTableGeEventLog>();
    table->SetDatabase(this);
    // From SetDatabase on the table belongs to this database, so the unique_ptr must let go of it
    // or it would be freed twice.
    fGeEventLogTable = table.release();
  }
  // Needed on each call, since Log closes the table but keeps the object.
  fGeEventLogTable->Open();
  fGeEventLogTable->Last();
  return fGeEventLogTable;
}

void TvqLoggDatabase::Log(const String& text, TComboBox_vqLogModule systemModule,
                          TComboBox_vqLogMessageType logMessageType, const String& linkToId,
                          int32_t linkId, double runId) {
  if (text.empty()) return;
  // Two levels of try: the inner one catches a failed write so that the table is still closed
  // under the lock, and the outer one catches a failure to lock or to close.
  try {
    TvqLockGuard guard(GlobalDatabaseLock());
    try {
      if (TTableGeEventLog* table = OpenLogTable()) {
        const GeEventLogObject& row = *table->Obj();
        table->Insert();
        row.ThreadId()->SetAsInteger(static_cast<int32_t>(CurrentThreadId()));
        row.Text()->SetAsString(text);
        row.RunId()->SetAsFloat(runId);
        row.LinkToId()->SetAsString(linkToId);
        row.LinkId()->SetAsInteger(linkId);
        row.SystemModule()->SetAsInteger(static_cast<int32_t>(systemModule));
        row.LogMessageType()->SetAsInteger(static_cast<int32_t>(logMessageType));
        row.TextCount()->SetAsInteger(1);
        // A text of 200 characters goes to Text alone; one of 201 goes to both fields, and
        // CollectMessages then prefers FullText.
        if (text.size() > kTextFieldLength) table->SetFullText(text);
        table->Post();
      }
    } catch (...) {
      TraceSwallowed(u"a row was not written");
    }
    if (fGeEventLogTable != nullptr) fGeEventLogTable->Close();
  } catch (...) {
    TraceSwallowed(u"the log table was not closed");
  }
}

void TvqLoggDatabase::MessageBookmark(TComboBox_vqLogModule logModule) {
  fLogModule = logModule;
  fMessageList.reset();
  TTableGeEventLog* table = OpenLogTable();
  if (table == nullptr) return;
  table->SetIndexNumber(0);
  table->Last();
  fMarkedRecordId = table->RecordId()->GetAsInteger();
  fMarkSet = true;
}

void TvqLoggDatabase::CollectMessages() {
  // A list that exists counts as collected even when it is empty, so rows logged after the first
  // request stay out until the next mark.
  if (fMessageList || !fMarkSet) return;
  fMessageList = std::make_unique<std::vector<String>>();
  TTableGeEventLog* table = OpenLogTable();
  if (table == nullptr) return;
  FullTextReadable readable(table->FullText());
  const GeEventLogObject& row = *table->Obj();
  table->SetIndexNumber(0);
  // Index 0 runs by RecordId: after a mark at 500 the walk starts at 501, or at the next higher id
  // if 501 is not there.
  table->FindNearest({Variant::Integer(fMarkedRecordId + 1)}, true);
  for (; !table->Eof(); table->Next()) {
    if (row.RecordId()->GetAsInteger() <= fMarkedRecordId) continue;
    if (row.SystemModule()->GetAsInteger() != static_cast<int32_t>(fLogModule)) continue;
    const String fullText = table->FullText()->GetAsString();
    fMessageList->push_back(fullText.empty() ? row.Text()->GetAsString() : fullText);
  }
}

String TvqLoggDatabase::GetMessageItems(int index) {
  CollectMessages();
  if (!fMessageList || index < 0 || static_cast<size_t>(index) >= fMessageList->size()) {
    return String();
  }
  return (*fMessageList)[static_cast<size_t>(index)];
}

int TvqLoggDatabase::GetMessageCount() {
  CollectMessages();
  return fMessageList ? static_cast<int>(fMessageList->size()) : 0;
}

}  // namespace brennic
