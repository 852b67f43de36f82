/*
 * Sets up the warehouse location heads and their lines, and keeps the lines consistent with their
 * head, the items and the bar codes. A line takes code, customer and item receiver from its head,
 * first while it is inserted and again at each post. Typing an item or a bar code fills the
 * related fields through the company database, and Validate later checks the combination against
 * the same database. At the post, a line whose place fields differ from the stored ones is marked
 * through BarcodeChanged. Without a company database the fills and the checks against it are
 * skipped.
 */
#include "tables/in/warehouse_location_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/company_table_setup.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views of the items, the customers' item codes and the bar codes.
constexpr int32_t kLocationViewItems = 9216, kViewCustomerItemCodes = 8510, kViewBarCodes = 9225;

using inventory::CompanyOf;

// A look-up restricted to the rows of the line's value of linkTo.
void RestrictLookup(TvqField& field, int32_t view, TvqField* linkTo) {
  // The look-up offers only rows whose key in range index 1 equals the current value of linkTo, so
  // it follows that field as the line changes.
  field.Viewid = view;
  field.LinkToField = linkTo;
  field.LinkToFieldRangeIndex = 1;
}

}  // namespace

TTableInWhLocationHead::TTableInWhLocationHead() {
  SetUpCompanyTable(*this, IDTABLEINWHLOCATIONHEADS);
}

const TableClassInfo* TTableInWhLocationHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableInWhLocationLine");
}

void TTableInWhLocationHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Binding sets fObj, so it has to come before the first use of the fields below.
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
}

void TTableInWhLocationHead::InternalDelete() {
  if (TvqDefaultDatabase* company = CompanyOf(*this)) {
    // Found by the head's RecordId, which is read before the base class deletes the row.
    company->DeleteInCustomerWarehouseHeadBarcode(RecordId()->GetAsInteger());
  }
  BaseHeadTable::InternalDelete();
}

TTableInWhLocationLine::TTableInWhLocationLine() {
  SetUpCompanyTable(*this, IDTABLEINWHLOCATIONLINES);
  SetSeqNumberIndexNumber(0);  // HeadId, SequenceNumber
}

void TTableInWhLocationLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
  fObj->ItemCode()->Viewid = kLocationViewItems;
  // Customer item codes are narrowed to the line's customer, bar codes to the line's item.
  RestrictLookup(*fObj->CustItemCode(), kViewCustomerItemCodes, fObj->Customer());
  RestrictLookup(*fObj->Barcode(), kViewBarCodes, fObj->ItemCode());
}

// Gives null when the master is missing or of another class, which InternalPost tests for. The
// head's class must be registered under this name.
TTableInWhLocationHead* TTableInWhLocationLine::Head() {
  return dynamic_cast<TTableInWhLocationHead*>(
      GetMaster(*FindTableClassByName(u"_TTableInWhLocationHead")));
}

void TTableInWhLocationLine::CopyFromHead(const TTableInWhLocationHead& head) {
  fObj->HeadCode()->SetAsString(head.Obj()->Code()->GetAsString());
  fObj->Customer()->SetAsString(head.Obj()->Customer()->GetAsString());
  fObj->ItemReceiver()->SetAsString(head.Obj()->ItemReceiver()->GetAsString());
}

void TTableInWhLocationLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTableInWhLocationHead*>(master);
  // An existing line is left alone here; it takes the head's values when it is next posted.
  if (State() == dsInsert && head != nullptr) CopyFromHead(*head);
}

// On an insert the stored values count as empty text and 0, so a new line with nothing but a
// BinQuantity of 5 has changed, while a wholly blank one has not. Quantities are compared exactly,
// without a tolerance.
bool TTableInWhLocationLine::PlaceChanged() {
  const bool inserting = State() == dsInsert;
  for (TvqField* text :
       {fObj->Code(), fObj->ItemCode(), fObj->Barcode(), fObj->Text(), fObj->CustItemCode()}) {
    const String before = inserting ? String() : OldValue(*text).AsString();
    if (text->GetAsString() != before) return true;
  }
  for (TvqField* quantity :
       {fObj->MinOrderQuantity(), fObj->ReOrderQuantity(), fObj->BinQuantity()}) {
    if (quantity->GetAsFloat() != (inserting ? 0 : OldValueFloat(*quantity))) return true;
  }
  return false;
}

void TTableInWhLocationLine::InternalPost() {
  // The three fields copied from the head are not among those PlaceChanged compares, so a change
  // of the head alone does not mark the line.
  if (TTableInWhLocationHead* head = Head()) CopyFromHead(*head);
  // A line already marked stays marked and needs no comparison; nothing here clears the mark.
  if (!fObj->BarcodeChanged()->GetAsBoolean() && PlaceChanged()) {
    fObj->BarcodeChanged()->SetAsBoolean(true);
  }
  BaseLineTable::InternalPost();
}

void TTableInWhLocationLine::DoFieldChange(TvqField& field) {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (!fInFieldChange && company != nullptr) {
    // The assignments below can bring this method up again for the field they set. The flag keeps
    // such a nested call out of this block, so an item filled from a bar code does not replace
    // that bar code; the nested call still reaches the base class.
    fInFieldChange = true;
    RestoreOnExit done([this] { fInFieldChange = false; });
    const String itemCode = fObj->ItemCode()->GetAsString();
    if (&field == fObj->ItemCode()) {
      fObj->Text()->SetAsString(company->ItemCodeName(itemCode));
      // Clearing the item renews the description but leaves the bar code as it was.
      if (!itemCode.empty()) {
        fObj->Barcode()->SetAsString(company->GetBarcodeForInCustomerWarehouse(*fObj));
      }
    } else if (&field == fObj->Barcode() && itemCode.empty() &&
               company->BarCodeExists(field.GetAsString(), false)) {
      // Reads the row the bar-code table was left on by BarCodeExists in the condition above, so
      // no other bar-code search may come between.
      fObj->ItemCode()->SetAsString(
          tables::InBarCodeTable(*company).vqFieldByName(u"ItemCode")->GetAsString());
    }
  }
  BaseLineTable::DoFieldChange(field);
}

void TTableInWhLocationLine::Validate(StringList* warningMessage) {
  if (MasterUpdating()) return;
  TvqDefaultDatabase* company = CompanyOf(*this);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String itemCode = fObj->ItemCode()->GetAsString();
  const String barcode = fObj->Barcode()->GetAsString();
  if (OnlySpaces(fObj->Code()->GetAsString())) {
    messages.Fail(u"Staðsetningu má ekki vanta", 3033911, fObj->Code());
  }
  // A blank item gives only the first message; the search for it in the item register is made only
  // for a filled one.
  if (OnlySpaces(itemCode)) {
    messages.Fail(u"Vörunúmer má ekki vanta", 3000830, fObj->ItemCode());
  } else if (company != nullptr && !company->ItemCodeExists(itemCode, false)) {
    messages.Fail(u"Vörunúmer er ekki til", 3000831, fObj->ItemCode());
  }
  if (company != nullptr &&
      !company->ARItemReceiverExists(fObj->Customer()->GetAsString(),
                                     fObj->ItemReceiver()->GetAsString(), false)) {
    messages.Fail(u"Vörumóttakanda má ekki vanta", 3033912, fObj->ItemReceiver());
  }
  if (company != nullptr && !barcode.empty()) {
    String usedBy;
    if (company->BarcodeExistsInCustomerWarehouse(barcode, *fObj, usedBy, false)) {
      // The search itself fills usedBy with the text to show, so it is passed on without a
      // catalogue number.
      messages.FailFormatted(usedBy, fObj->Barcode());
    } else if (!company->BarCodeExists(itemCode, barcode, false) &&
               company->BarCodeExists(barcode, false)) {
      messages.Fail(
          u"Strikamerki %s finnst í strikamerkjaskrá en er tengt vörunúmerinu %s",
          {barcode, tables::InBarCodeTable(*company).vqFieldByName(u"ItemCode")->GetAsString()},
          3033913, fObj->ItemCode());
    }
  }
  // Raised before the base class runs, so its checks are reached only when none of the above
  // stopped the line.
  messages.RaiseIfAnyOnLastField();
  BaseLineTable::Validate(warningMessage);
}

}  // namespace brennic
