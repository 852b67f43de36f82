#include "tables/ge/ge_event_log_table.h"

#include "companydb/default_database.h"
#include "db/one_transaction.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_memo_table.h"

namespace brennic {
namespace {

// PERSISTENT: where the register keeps an event-log row's full text.
constexpr int32_t kFullTextMiscId = 500;
constexpr int32_t kFullTextPageId = 0;
// PERSISTENT: the size of the full text as the table defines it.
constexpr int32_t kFullTextSize = 2001;
// The module of the national-registry update (value list 419).
constexpr int32_t kRegistryUpdateModule = 5;

// The 1-based characters from..to of text, fewer where it is shorter.
String Chars(const String& text, size_t from, size_t to) {
  if (from > text.size()) return String();
  return text.substr(from - 1, to - from + 1);
}

void SetIfActive(TvqField* field, const String& value) {
  if (field != nullptr && field->Active()) field->SetAsString(value);
}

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
  fKt = vqFieldByName(u"kt", true);
  fName = vqFieldByName(u"Name", true);
  fDead = vqFieldByName(u"Dead", true);
  fZIPFrom = vqFieldByName(u"ZIPFrom", true);
  fZIPTo = vqFieldByName(u"ZIPTo", true);
}

void TTableGeEventLog::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    int32_t size;
    const char16_t* label;
    int32_t labelId;
  } registry[] = {{u"kt", 11, u"Kennitala", 3048728},   {u"Name", 31, u"Nafn", 3048729},
                  {u"Dead", 5, u"Látinn", 3048730},     {u"ZIPFrom", 4, u"Pnr. var", 3048731},
                  {u"ZIPTo", 4, u"Pnr. verður", 3048732}};
  for (const auto& field : registry) {
    AddLookupField(field.name, FormatCatalogMessage(field.label, {}, field.labelId), ftString,
                   field.size, nullptr, false, 0, 0);
  }
  AddLookupField(u"FullText", u"Allur textinn", ftString, kFullTextSize, nullptr, false, 0, 0);
}

void TTableGeEventLog::SetFullText(const String& value) {
  fFullText->SetAsString(value);
  // A write to a calculated field reports no change of its own.
  fFullText->SetModified(true);
}

void TTableGeEventLog::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (fObj->SystemModule()->GetAsInteger() == kRegistryUpdateModule) LookUpRegistryUpdate();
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

// The text starts with the identification number, with or without its hyphen, and may tell of a
// move ("Pnr. frá 101 til 105", or "Pnr. frá  til 105" without an old postcode) and a death.
void TTableGeEventLog::LookUpRegistryUpdate() {
  const String text = fObj->Text()->GetAsString();
  String kt = Chars(text, 1, 10);
  if (text.size() >= 7 && text[6] == u'-') kt = Chars(text, 1, 6) + Chars(text, 8, 11);
  if (fName != nullptr && fName->Active()) {
    auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
    const String name = company ? company->CustomerName(kt) : String();
    fName->SetAsString(name);
    if (name.empty()) kt.clear();
  }
  SetIfActive(fKt, kt);
  const size_t move = text.find(u"Pnr. frá");
  if (move != String::npos) {
    const String part = text.substr(move, 20);
    if (Chars(part, 11, 13) == u"til") {
      SetIfActive(fZIPTo, Chars(part, 15, 17));
    } else {
      SetIfActive(fZIPFrom, Chars(part, 10, 12));
      SetIfActive(fZIPTo, Chars(part, 18, 20));
    }
  }
  if (text.find(u"LÉST") != String::npos) SetIfActive(fDead, u"LÉST");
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
