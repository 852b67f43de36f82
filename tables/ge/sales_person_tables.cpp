/*
 * Gives sales person rows their look-ups, a calculated employee name and their validation. The
 * lookup class opens read-only without calculated fields; the full class builds on it, turns both
 * settings round and adds the name field. The name is refilled by each field look-up, and
 * validation checks the employee, warehouse and item codes against the company's registers.
 */
#include "tables/ge/sales_person_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewItems = 9216;
constexpr int32_t kViewWarehouses = 9221;
constexpr int32_t kEmployeeNameSize = 41;

}  // namespace

TTableGeSalesPersonLookup::TTableGeSalesPersonLookup()
    : TBoundTable(u"GESPERSN.DAT", u"COMPANY", IDTABLEGESALESPERSONS) {
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableGeSalesPersonLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
  Obj()->Employee()->Viewid = ge::kViewEmployees;
  Obj()->SPItemCode()->Viewid = kViewItems;
  Obj()->SPItemCode2()->Viewid = kViewItems;
  Obj()->Warehouse()->Viewid = kViewWarehouses;
}

TTableGeSalesPerson::TTableGeSalesPerson() {
  // The lookup constructor has already run and set read-only mode without calculated fields. These
  // calls undo that, and without them the employee name would not be calculated.
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGeSalesPerson::DoCreateCalcFields() {
  TTableGeSalesPersonLookup::DoCreateCalcFields();
  AddLookupField(u"EmployeeName", FormatCatalogMessage(u"Nafn starfsmanns", {}, 3037564),
                 ftString, kEmployeeNameSize, nullptr, false, 0, 0);
}

void TTableGeSalesPerson::DoCreateFields() {
  TTableGeSalesPersonLookup::DoCreateFields();
  fEmployeeName = vqFieldByName(u"EmployeeName", true);
  fEmployeeName->SetActive(true);
  // Both item codes are hidden in this class, yet Validate still checks them when they hold a
  // value.
  ge::Hide(*Obj()->SPItemCode());
  ge::Hide(*Obj()->SPItemCode2());
}

void TTableGeSalesPerson::DoLookupFields() {
  TTableGeSalesPersonLookup::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Skips the employee search when the name field is missing or inactive, or when there is no
  // company.
  if (fEmployeeName == nullptr || !fEmployeeName->Active() || company == nullptr) return;
  // The key is kept right-justified; the employees are found by the typed number.
  const String employee = Trim(Obj()->Employee()->GetAsString());
  // The existence check comes first because it places the employee table on the row whose name is
  // then read. An unknown employee gives an empty name, so an earlier one does not remain.
  fEmployeeName->SetAsString(
      company->GeEmployeeExists(employee, false)
          ? tables::GeEmployeeTable(*company).vqFieldByName(u"Name")->GetAsString()
          : String());
}

void TTableGeSalesPerson::Validate(StringList* warningMessage) {
  TTableGeSalesPersonLookup::Validate(warningMessage);
  TValidationMessages messages(*this);
  GeSalesPersonObject& row = *Obj();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (ge::IsBlank(*row.Number())) {
    messages.Fail(u"Númer sölumanns má ekki vera autt.", 3037565, row.Number());
  }
  const String employee = Trim(row.Employee()->GetAsString());
  // The tests form one chain, so the employee field gets at most one message: missing, unknown, or
  // taken by another sales person.
  if (ge::IsBlank(*row.Employee())) {
    messages.Fail(u"Slá verður inn númer starfsmanns.", 3011240, row.Employee());
  } else if (company != nullptr && !company->GeEmployeeExists(employee, false)) {
    messages.Fail(u"Starfsmaður %s er ekki til", {employee}, 3037566, row.Employee());
  } else if (company != nullptr) {
    const String owner = company->SalesPersonsNumber(employee);
    // Finding the row's own number is no conflict. If the employee is registered on sales person
    // 7, row 7 passes and row 9 fails; an empty owner means the employee is free.
    if (!owner.empty() && CompareTextIcelandic(owner, row.Number()->GetAsString()) != 0) {
      messages.Fail(u"Starfsmaður %s er þegar skráður á annan sölumann.", {employee}, 3039573,
                    row.Employee());
    }
  }
  if (ge::IsBlank(*row.NameOnSalesOrders())) {
    messages.Fail(u"Slá verður inn nafn á sölumanni", 3037567, row.NameOnSalesOrders());
  }
  if (company != nullptr) {
    const String warehouse = row.Warehouse()->GetAsString();
    // The warehouse is optional, as are the item codes below: only a value that was entered has to
    // exist.
    if (!warehouse.empty() && !company->WarehouseExists(warehouse, false)) {
      messages.Fail(u"Birgðageymslan %s er ekki til", {warehouse}, 3037568, row.Warehouse());
    }
    // Both item codes follow the same rule but have their own message numbers, so the pair is
    // listed here.
    const struct {
      TvqField* field;
      int32_t messageId;
    } items[] = {{row.SPItemCode(), 3037569}, {row.SPItemCode2(), 3039406}};
    for (const auto& item : items) {
      const String code = item.field->GetAsString();
      if (!code.empty() && !company->ItemCodeExists(code, false)) {
        messages.Fail(u"Vörunúmerið %s er ekki til", {code}, item.messageId, item.field);
      }
    }
  }
  // Raises everything collected above at once, so the user sees all the row's failures together.
  messages.RaiseIfAny();
}

}  // namespace brennic
