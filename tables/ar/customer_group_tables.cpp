/*
 * Sets up the company tables for customer groups, payer groups, customers' IP addresses and
 * customers' users. Each constructor names the company database and a table id, and the field
 * hooks call the base before they touch a field. The group tables gather their validation messages
 * and raise them together at the end. The IP table creates its customer columns in one hook,
 * fetches their pointers in the next and fills them from the company's customer table for each
 * calculated row.
 */
#include "tables/ar/customer_group_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableARGroup::TTableARGroup() : TBoundTable(u"COMPANY", IDTABLEARGROUPS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableARGroup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARGroupObject& row = *Obj();
  row.ParentGroup()->Viewid = IDTABLEARGROUPS;
  for (TvqField* field : {row.ParentGroup(), row.ARGroupType(), row.ARGroupName()}) {
    HideField(field);
  }
}

// The base checks run first and may already stop the store. The selection check and the blank
// check then both add to the same messages, and nothing of theirs is raised until RaiseIfAny, so
// one attempt can report both.
void TTableARGroup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* focus = nullptr;
  TvqField* group = Obj()->GroupId();
  const String selection = ValidateForSelection(*group, focus);
  if (!selection.empty()) messages.FailFormatted(selection, group);
  if (OnlySpaces(group->GetAsString())) messages.Fail(u"Slá verður inn flokk.", 3006170, group);
  messages.RaiseIfAny();
}

TTableARPayerGroup::TTableARPayerGroup() : TBoundTable(u"COMPANY", IDTABLEARPAYERG) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableARPayerGroup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* group = Obj()->GroupId();
  if (OnlySpaces(group->GetAsString())) {
    messages.Fail(u"Slá verður inn hópanúmer.", 3040012, group);
  }
  messages.RaiseIfAny();
}

TTableARCustIP::TTableARCustIP() : TBoundTable(u"COMPANY", IDTABLEARCUSTIP) {}

void TTableARCustIP::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"CustName", FormatCatalogMessage(u"Nafn ", {}, 3022737), ftString, 31, nullptr,
                 false, 0, 0);
  AddLookupField(u"CustAddress1", FormatCatalogMessage(u"Heimili", {}, 3022738), ftString, 31,
                 nullptr, false, 0, 0);
  AddLookupField(u"CustZipCode", FormatCatalogMessage(u"Póstnúmer", {}, 3022739), ftString, 11,
                 nullptr, false, 0, 0);
}

void TTableARCustIP::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // The names must match those added in DoCreateCalcFields, since these pointers are what
  // DoOnCalcFields fills.
  fCustName = vqFieldByName(u"CustName", true);
  fCustAddress1 = vqFieldByName(u"CustAddress1", true);
  fCustZipCode = vqFieldByName(u"CustZipCode", true);
}

void TTableARCustIP::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The look-up must come right before the loop: the values are read from the company's customer
  // table without a search of their own, so they rely on the row this call found. An unknown
  // number gives empty texts instead of those of another customer.
  const bool found = company.CustomerExists(Obj()->CustomerNumber()->GetAsString(), false);
  const struct {
    TvqField* field;
    const char16_t* source;
  } values[] = {{fCustName, u"Name"}, {fCustAddress1, u"Address1"}, {fCustZipCode, u"ZipCode"}};
  for (const auto& value : values) {
    // A column that is missing or switched off is skipped, so it costs no read.
    if (value.field == nullptr || !value.field->Active()) continue;
    value.field->SetAsString(
        found ? tables::ARCustomerTable(company).vqFieldByName(value.source)->GetAsString()
              : String());
  }
}

TTableARUsers::TTableARUsers() : TBoundTable(u"COMPANY", IDTABLEARUSERS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableARUsers::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
  Obj()->Customer()->Viewid = IDTABLEARCUSTOMERS;
}

}  // namespace brennic
