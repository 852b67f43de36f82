// What a sales head takes over when its customer, goods receiver, carrier, contact or (with
// several ledger codes per customer) its order group or ledger code changes.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/id_numbers.h"
#include "foundation/locale_manager.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_misc_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// Fills a sales head from the records its codes point to. Each handler reads the changed code from
// the head in fObj, looks the record up and writes its values into other fields of the same head.
// DoFieldChange calls the handlers, and the customer's handler runs before the due date and rate
// are worked out, since those depend on the term, date and currency it sets. The ledger code
// handler calls DoFieldChange itself, so one change can set off another.
constexpr int32_t kHeadGroupType = static_cast<int32_t>(TComboBox_GeGroups::_cbGroupSOHeadGroup);

void CopyText(TvqField* to, TvqField* from) { to->SetAsString(from->GetAsString()); }

// A customer file that keeps the figure as text may hold none: that is 0.
double FigureOf(const TvqField* field) {
  return Trim(field->GetAsString()).empty() ? 0 : field->GetAsFloat();
}

// Keeps what the head already has when the source is empty, where CopyText would clear it.
void CopyIfNotEmpty(TvqField* to, const String& value) {
  if (!value.empty()) to->SetAsString(value);
}

}  // namespace

// DoFieldChange calls InvoiceDateChanged right after this method. The payment term, invoice date
// and currency code must therefore be in place when it returns, or the due date and rate are drawn
// from the former customer's values.
void TTableSoHead::CustomerChanged() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  ARCustomerObject& customer = *CustomerObj();
  const String number = customer.Number()->GetAsString();
  // A number that finds no customer stays in the head as entered; it is not overwritten with the
  // empty one of the cleared row.
  if (!number.empty()) head.Customer()->SetAsString(number);
  // An empty code is never a stored one: it needs no look-up.
  const String term = customer.PaymentTerm()->GetAsString();
  // A term that is not in the term table becomes empty. TermDueDate then answers 0, and
  // InvoiceDateChanged falls back to the invoice date as the due date.
  head.PaymentTerm()->SetAsString(
      !Trim(term).empty() && company.ARPaymentTermsExists(term, false) ? term : String());
  const String mode = customer.PaymentMode()->GetAsString();
  head.PaymentMode()->SetAsString(
      !Trim(mode).empty() && company.ARPaymentModesExists(mode, false) ? mode : String());
  if (head.InvoiceDate()->GetAsInteger() == 0) {
    head.InvoiceDate()->SetAsInteger(company.UserInvoiceDate(true));
  }
  CopyText(head.CName(), customer.Name());
  const String idNumber = customer.SSNumber()->GetAsString();
  // An empty id number is let through without the validity test, so that it clears the one already
  // in the head.
  if (Trim(idNumber).empty() || IsValidIdNumber(ToAnsi(idNumber))) {
    head.CSSNumber()->SetAsString(idNumber);
  }
  TakeCustomerAddress(customer);
  CopyText(head.TermOfDelivery(), customer.TermOfDelivery());
  CopyText(head.DeliveryMode(), customer.DeliveryMode());
  // An unknown customer's cleared row holds no numbers: its figures count as 0.
  const bool known = !number.empty();
  head.DiscountPercent()->SetAsFloat(known ? FigureOf(customer.Discount()) : 0);
  head.PriceGroup()->SetAsInteger(known ? customer.PriceGroup()->GetAsInteger() : 0);
  CopyText(head.Group(), customer.Group());
  const String warehouse = customer.Warehouse()->GetAsString();
  if (company.InWarehouseVisible() && !warehouse.empty()) head.Warehouse()->SetAsString(warehouse);
  // The customer's warehouse comes first, then the one the head already has, and the default only
  // when both leave the field empty.
  if (head.Warehouse()->GetAsString().empty()) {
    head.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  }
  CopyText(head.Deliverer(), customer.Deliverer());
  const String deliverer = head.Deliverer()->GetAsString();
  if (head.DelName()->GetAsString().empty() && !Trim(deliverer).empty()) {
    head.DelName()->SetAsString(company.ARDelivererName(deliverer));
  }
  CopyIfNotEmpty(head.SalesPerson(), company.SalesPerson(head.Customer()->GetAsString()));
  ApplySalesPersonDefaults(false);
  // Only the code is taken here; the matching rate is set afterwards by InvoiceDateChanged.
  CopyText(head.CurrencyCode(), customer.CurrencyCode());
  // Tax is turned off only when the customer is known, has DisableTax set and the company's
  // SkipVATIncompany is off. With DisableTax and SkipVATIncompany both on, the head keeps tax
  // enabled.
  head.TaxEnabled()->SetAsBoolean(
      !known || !customer.DisableTax()->GetAsBoolean() ||
      company.CurrentGeCompanyObject().SkipVATIncompany()->GetAsBoolean());
  CopyIfNotEmpty(head.Dim1(), customer.Dim1()->GetAsString());
  CopyIfNotEmpty(head.Dim2(), customer.Dim2()->GetAsString());
  CopyIfNotEmpty(head.Dim3(), customer.Dim3()->GetAsString());
  // An unknown customer is passed as null, which removes a stored head's misc rows without copying
  // new ones.
  TakeCustomerQualityRows(known ? &customer : nullptr);
  DoLookupFields();
}

void TTableSoHead::TakeCustomerAddress(ARCustomerObject& customer) {
  SOHeadObject& head = *fObj;
  CopyText(head.CAddress1(), customer.Address1());
  CopyText(head.CAddress2(), customer.Address2());
  CopyText(head.CAddress3(), customer.Address3());
  CopyText(head.CAddress4(), customer.Address4());
  CopyText(head.CZipCode(), customer.ZipCode());
  const String country = customer.CountryCode()->GetAsString();
  head.CCountryCode()->SetAsString(country.empty() ? InstallationCountryCode : country);
  CopyText(head.CPhone(), customer.Phone());
  // A contact is looked up under its customer, so the code and name of the former customer's
  // contact must not stay behind.
  head.CContact()->SetAsString(String());
  head.CContactName()->SetAsString(String());
}

// A head not stored yet has no record id of its own: rows written now would land under record
// id 0, shared by every unsaved head, so nothing is deleted or copied then.
void TTableSoHead::TakeCustomerQualityRows(ARCustomerObject* customer) {
  if (fMisc == nullptr || !fMisc->Active()) return;
  if (Company().GetGeCtrlNumber(so::kQualityControl) != 1) return;
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  if (recordId == 0) {
    TakeCustomerQualityFields(customer);
    return;
  }
  // The old rows go before the copy, so rows from two customers never stand together under one
  // head. The deletion also comes before the null test, because an unknown customer must clear
  // them too.
  fMisc->DeleteTableSOMisc(*this);
  if (customer == nullptr) return;
  const int32_t customerRecordId = customer->RecordId()->GetAsInteger();
  // Rows are copied only when the customer's own record calls for quality confirmation; otherwise
  // the head is left without any.
  if (fMisc->NeedsQualityCheckingConfirmation(IDTABLEARCUSTOMERS, customerRecordId)) {
    fMisc->CopyTableSOMiscFromTo(IDTABLEARCUSTOMERS, customerRecordId, TableID(), recordId, true);
  }
}

void TTableSoHead::ItemReceiverChanged() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  // A receiver not found (an empty number never is) leaves the receiver fields empty, not those
  // of the row last read.
  const String number = head.ItemReceiver()->GetAsString();
  // The key is the customer together with the receiver's number, so the same number can mean
  // different receivers for different customers. The look-up also makes the row current that the
  // text function below reads.
  const bool found = !Trim(number).empty() &&
                     company.ARItemReceiverExists(head.Customer()->GetAsString(), number, false);
  const TvqTable& receiver = tables::ARItemReceiverTable(company);
  const auto text = [&](const char16_t* name) {
    return found ? lookups::FieldText(receiver, name) : String();
  };
  head.IRName()->SetAsString(text(u"Name"));
  head.IRAddress1()->SetAsString(text(u"Address1"));
  head.IRAddress2()->SetAsString(text(u"Address2"));
  head.IRAddress3()->SetAsString(text(u"Address3"));
  head.IRAddress4()->SetAsString(text(u"Address4"));
  head.IRZipCode()->SetAsString(text(u"ZipCode"));
  head.IRCountryCode()->SetAsString(text(u"CountryCode"));
  const String dim1 = text(u"Dim1"), dim2 = text(u"Dim2"), dim3 = text(u"Dim3");
  const String warehouse = text(u"Warehouse");
  // The name and address are emptied when no receiver is found, but the warehouse and the
  // dimensions are replaced only by a value that is there. A warehouse code must also exist in the
  // warehouse table.
  if (!warehouse.empty() && company.WarehouseExists(warehouse, false)) {
    head.Warehouse()->SetAsString(warehouse);
  }
  CopyIfNotEmpty(head.Dim1(), dim1);
  CopyIfNotEmpty(head.Dim2(), dim2);
  CopyIfNotEmpty(head.Dim3(), dim3);
}

void TTableSoHead::DelivererChanged() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  // The carrier's fields are read from the row this look-up leaves current, so they are used only
  // on a hit; an unknown code empties the name and the country.
  const bool found = company.ARDelivererExists(head.Deliverer()->GetAsString(), false);
  const TvqTable& carrier = tables::ARDelivererTable(company);
  head.DelName()->SetAsString(found ? lookups::FieldText(carrier, u"Name") : String());
  head.DelCountryCode()->SetAsString(found ? lookups::FieldText(carrier, u"CountryCode")
                                           : String());
}

void TTableSoHead::ContactChanged() {
  SOHeadObject& head = *fObj;
  head.CContactName()->SetAsString(Company().CustomerContactName(
      head.Customer()->GetAsString(), head.CContact()->GetAsString()));
}

// Does nothing unless the company uses several ledger codes per customer. DoFieldChange calls it
// last, after the field's ordinary reactions.
void TTableSoHead::LedgerCodeReactions(TvqField& field) {
  TvqDefaultDatabase& company = Company();
  if (!company.GLSveitMultiCustLedgerCodes()) return;
  SOHeadObject& head = *fObj;
  if (&field == head.RecurringOrderGroup()) {
    const String group = head.RecurringOrderGroup()->GetAsString();
    if (group.empty() || !company.GeGroupsExists(kHeadGroupType, group)) return;
    const String dim1 = lookups::FieldText(tables::GeGroupsTable(company), u"Dim1");
    if (dim1.empty()) return;
    // The Dim1 of the order group serves as the customer's ledger code. A group that is empty,
    // unknown or without Dim1 leaves the code as it was.
    head.CustLedgerCode()->SetAsString(dim1);
    // This comes back to this method with the ledger code as the changed field, so the branch
    // below sets the payment mode and term.
    DoFieldChange(*head.CustLedgerCode());
  } else if (&field == head.CustLedgerCode()) {
    const String code = head.CustLedgerCode()->GetAsString();
    company.SetSveitPaymentModeField(*head.PaymentMode(), head.Customer()->GetAsString(), code);
    company.SetSveitPaymentTermField(*head.PaymentTerm(), code);
    // Brings the due date in line with the new term through InvoiceDateChanged. The chain ends
    // here, since the payment term matches neither branch of this method.
    DoFieldChange(*head.PaymentTerm());
  }
}

}  // namespace brennic
