#include "tables/ge/ge_event_log_table.h"

#include "db/one_transaction.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_memo_table.h"

namespace brennic {
namespace {

// PERSISTENT: where the register keeps an event-log row's full text.
constexpr int32_t kFullTextMiscId = 500;
constexpr int32_t kFullTextPageId = 0;
// PERSISTENT: the size of the full text as the table defines it.
constexpr int32_t kFullTextSize = 2001;

// Blank as the run time trims: every unit up to ' '.
bool BlankAfterLeadingSpaces(const String& text) {
  for (char16_t unit : text) {
    if (unit > u' ') return false;
  }
  return true;
}

}  // namespace

TTableGeEventLog::TTableGeEventLog() {
  SetTableName(IdTableConsToFileName(IDTABLEGEEVENTLOG, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEEVENTLOG);
}

TTableGeEventLog::~TTableGeEventLog() {
  if (fMemoTable && !(Database() && Database()->Destroying())) delete fMemoTable;
}

void TTableGeEventLog::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = static_cast<GeEventLogObject*>(&LinkObjToFields(std::make_unique<GeEventLogObject>()));
  fFullText = vqFieldByName(u"FullText", true);
  fFullText->RecordModifiedOnChange = true;
}

void TTableGeEventLog::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"FullText", u"Allur textinn", ftString, kFullTextSize, nullptr, false, 0, 0);
}

void TTableGeEventLog::SetFullText(const String& value) {
  fFullText->SetAsString(value);
  // A write to a calculated field reports no change of its own.
  fFullText->SetModified(true);
}

void TTableGeEventLog::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (fFullText == nullptr || !fFullText->Active()) return;
  String text;
  EventLogFullText(kReadFullText, text);
  fFullText->SetAsString(text);
  fFullText->SetModified(false);
}

void TTableGeEventLog::InternalPost() {
  if (fFullText == nullptr || !fFullText->Modified()) {
    TvqTable::InternalPost();
    return;
  }
  // The insert gives a new row the RecordId its memo is addressed by; the write reads the row
  // back, so the value is taken before it.
  String fullText = fFullText->GetAsString();
  InOneTransaction(*Database(), [this, &fullText] {
    TvqTable::InternalPost();
    EventLogFullText(kStoreFullText, fullText);
  });
}

void TTableGeEventLog::InternalDelete() {
  InOneTransaction(*Database(), [this] {
    String unused;
    EventLogFullText(kDeleteFullText, unused);
    TvqTable::InternalDelete();
  });
}

TTableGEMemo& TTableGeEventLog::MemoTable() {
  if (fMemoTable == nullptr) {
    auto memo = std::make_unique<TTableGEMemo>();
    memo->SetBoolProp(tbpDoNotCalcFields, true);
    memo->SetDatabase(Database());
    fMemoTable = memo.release();  // the database frees it should it go first
  }
  if (!fMemoTable->Active()) fMemoTable->Open();
  if (fMemoTable->IndexNumber() != 1) fMemoTable->SetIndexNumber(1);
  return *fMemoTable;
}

void TTableGeEventLog::EventLogFullText(FullTextMode mode, String& text) {
  TTableGEMemo& memo = MemoTable();
  const bool found = memo.Findkey({Variant::Integer(IDTABLEGEEVENTLOG),
                                   Variant::Integer(RecordId()->GetAsInteger()),
                                   Variant::Integer(kFullTextMiscId),
                                   Variant::Integer(kFullTextPageId)});
  switch (mode) {
    case kReadFullText:
      text = found ? memo.MemoField()->GetAsString() : String();
      return;
    case kDeleteFullText:
      if (found) memo.Delete();
      return;
    case kStoreFullText:
      break;
  }
  String value = text;
  if (BlankAfterLeadingSpaces(value)) {
    if (found) memo.Delete();
    return;
  }
  if (found) {
    memo.Edit();
  } else {
    memo.Insert();
    memo.vqFieldByName(u"TableId")->SetAsInteger(IDTABLEGEEVENTLOG);
    memo.vqFieldByName(u"TableRecordId")->SetAsInteger(RecordId()->GetAsInteger());
    memo.vqFieldByName(u"MiscId")->SetAsInteger(kFullTextMiscId);
    memo.vqFieldByName(u"PageId")->SetAsInteger(kFullTextPageId);
  }
  memo.vqFieldByName(u"Action")->SetAsInteger(0);
  if (value.empty() || value.back() != u'\n') value += u"\r\n";
  memo.MemoField()->SetAsString(value);
  memo.Post();
}

}  // namespace brennic
