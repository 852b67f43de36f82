/*
 * Shows and checks the customer of a reservation head. One hook declares the calculated
 * CustomerName, another binds it to a pointer, and a third fills it from the company database by
 * the row's customer number. Validate asks the same database, so that a missing or unknown
 * customer is refused.
 */
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/em/reservation_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kReservationViewCustomers = 8448;

}  // namespace

TTableEMReservation::TTableEMReservation() : TBoundTable(u"COMPANY", IDTABLEEMRERVATION) {}

void TTableEMReservation::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"CustomerName", FormatCatalogMessage(u"Nafn skuldunauts", {}, 3032124),
                 ftString, 41, nullptr, false, 0, 0);
}

void TTableEMReservation::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ArCustNumber()->Viewid = kReservationViewCustomers;
  fCustomerName = vqFieldByName(u"CustomerName", true);
}

void TTableEMReservation::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // Spares the customer look-up when the name is not active; the null test covers a call made
  // before DoCreateFields has bound the pointer.
  if (fCustomerName == nullptr || !fCustomerName->Active()) return;
  fCustomerName->SetAsString(
      DefaultDatabase(*this).CustomerName(Obj()->ArCustNumber()->GetAsString()));
}

void TTableEMReservation::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqField* customerField = Obj()->ArCustNumber();
  const String customer = customerField->GetAsString();
  TValidationMessages messages(*this);
  if (customer.empty()) {
    // An empty number gives only this message, since the existence test is then not reached.
    messages.Fail(u"Nauðsynlegt að fylla út skuldunaut", 3032125, customerField);
  } else if (!DefaultDatabase(*this).CustomerExists(customer, false)) {
    messages.Fail(u"Skuldunauturinn \"%s\" er ekki til", {FormatArg(customer)}, 3032126,
                  customerField);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
