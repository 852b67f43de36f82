/*
 * Joins each catalogue row with a memo that is stored outside it. The memo is a calculated field,
 * filled from the company database when a row is looked up, and written or deleted in the same
 * transaction as the row. Validate refuses a second row for the same vendor and item.
 */
#include "tables/ap/vendor_in_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "tables/ap/ap_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {


}  // namespace

TTableAPVendorIn::TTableAPVendorIn()
    : TBoundTable(u"APVENDIN.DAT", u"COMPANY", IDTABLEAPVENDORSIN) {}

void TTableAPVendorIn::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Memo", FormatCatalogMessage(u"Aukaupplýsingar", {}, 3053914), ftString, 2001,
                 nullptr, false, 0, 0);
}

void TTableAPVendorIn::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Vendor()->StringRJust = true;
  fMemo = vqFieldByName(u"Memo", true);
}

void TTableAPVendorIn::DoLookupFields() {
  TBoundTable::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr || fMemo == nullptr || !fMemo->Active()) return;
  fMemo->SetAsString(company->GetGeMemo(TableID(), RecordId()->GetAsInteger(), ap::kMemoKind, 0));
}

void TTableAPVendorIn::InternalPost() {
  // Flag and text are taken before the row is written, so that the write cannot disturb them. An
  // unchanged memo is not written again.
  const bool memoChanged = fMemo != nullptr && fMemo->Modified();
  const String memo = memoChanged ? fMemo->GetAsString() : String();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    if (memoChanged) {
      // The id is read after the row is written, so that the memo of a new row is filed under the
      // id the row was stored with.
      company.InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), ap::kMemoKind, 0, memo,
                                 ap::kMemoPrintWithLine, Database());
    }
  });
}

void TTableAPVendorIn::InternalDelete() {
  // Taken before the delete, after which the current record is no longer this one.
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  try {
    RunInTransaction(*Database(), [&] {
      TBoundTable::InternalDelete();
      company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    });
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

void TTableAPVendorIn::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APVendInObject& row = *Obj();
  TValidationMessages messages(*this);
  const String item = row.ItemCode()->GetAsString();
  // The record id is read from the inventory table after the lookup, so the order of the two
  // conditions matters. A row with id 17 that finds 17 has found itself and passes; another row
  // that finds 17 is a duplicate.
  if (company.VendorInventoryItemExists(row.Vendor()->GetAsString(), item, false) &&
      tables::APVendorInventoryTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
          RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til færsla á tiltekinn lánadrottinn með vörunúmeri: %s", {item},
                  3045802, row.ItemCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
