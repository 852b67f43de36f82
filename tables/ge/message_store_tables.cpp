#include "tables/ge/message_store_tables.h"

#include <memory>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/text.h"

namespace brennic {

// --- e-mails ---

TTableGeEmailLine::TTableGeEmailLine() : TBoundTable(u"COMPANY", IDTABLEGEEMAILLINE) {}

TTableGeEmailHead::TTableGeEmailHead() : TBoundTable(u"COMPANY", IDTABLEGEEMAILHEAD) {}

TTableGeEmailHead::~TTableGeEmailHead() {
  if (fLines && !(Database() && Database()->Destroying())) delete fLines;
}

TTableGeEmailLine& TTableGeEmailHead::Lines() {
  if (fLines == nullptr) {
    auto lines = std::make_unique<TTableGeEmailLine>();
    lines->SetDatabase(Database());
    fLines = lines.release();  // the database frees it should it go first
  }
  if (!fLines->Active()) fLines->Open();
  if (fLines->IndexNumber() != 0) fLines->SetIndexNumber(0);
  return *fLines;
}

String TTableGeEmailHead::GetEmailBOdyString() {
  const int32_t headId = RecordId()->GetAsInteger();
  if (headId == 0) return String();
  TTableGeEmailLine& lines = Lines();
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  String body;
  try {
    for (lines.First(); !lines.Eof(); lines.Next()) body += lines.MemoField()->GetAsString();
  } catch (...) {
    lines.CancelRange();
    throw;
  }
  lines.CancelRange();
  return body;
}

// --- web-service calls ---

TTableSOAPMessageHead::TTableSOAPMessageHead()
    : TBoundTable(u"COMPANY", IDTABLEGESOAPMESSAGEHEAD) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableSOAPMessageHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"RequestTimeMs", FormatCatalogMessage(u"Lengd vefkalls í ms", {}, 3049866),
                 ftInteger, 4, nullptr, false, 0, 0);
  AddLookupField(u"RequestTime", FormatCatalogMessage(u"Lengd vefkalls", {}, 3049867), ftString,
                 21, nullptr, false, 0, 0);
}

void TTableSOAPMessageHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fRequestTimeMs = vqFieldByName(u"RequestTimeMs", true);
  fRequestTime = vqFieldByName(u"RequestTime", true);
}

void TTableSOAPMessageHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (!fRequestTimeMs->Active() && !fRequestTime->Active()) return;
  const double created = Obj()->RecordCreated()->GetAsDateTime();
  const double modified = Obj()->RecordModified()->GetAsDateTime();
  if (fRequestTimeMs->Active()) {
    fRequestTimeMs->SetAsInteger(static_cast<int32_t>(MillisecondsBetween(modified, created)));
  }
  if (fRequestTime->Active()) {
    fRequestTime->SetAsString(FromAnsi(DurationBetweenText(false, false, modified, created)));
  }
}

TTableSOAPMessageLine::TTableSOAPMessageLine()
    : TBoundTable(u"COMPANY", IDTABLEGESOAPMESSAGELINE) {
  SetBoolProp(tbpUseDefaultRec, true);
}

}  // namespace brennic
