// What a changed field of a sales head does to the others: dates, currency and rate, the
// salesperson's defaults and the price groups the salesperson may not choose.
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

constexpr int32_t kDueDateNotOnHolidays = 16651;  // "AR-BSSDUEDATENOTONBANKHOLIDAYS"

}  // namespace

void TTableSoHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  if (InPosting || (NoCalc && BoolProp(tbpIsPostedTable))) return;
  SOHeadObject& head = *fObj;
  if (&field == head.Customer()) CustomerChanged();
  if (&field == head.InvoiceDate() || &field == head.Customer() || &field == head.PaymentTerm()) {
    InvoiceDateChanged();
  } else if (&field == head.InvoiceDueDate()) {
    if (head.InvoiceDueDate()->GetAsInteger() == 0) {
      head.InvoiceDueDate()->SetAsInteger(static_cast<int32_t>(TermDueDate()));
    }
    if (head.InvoiceDueDate()->GetAsInteger() == 0) {
      head.InvoiceDueDate()->SetAsInteger(head.InvoiceDate()->GetAsInteger());
    }
  } else if (&field == head.CurrencyCode()) {
    CurrencyCodeChanged();
  } else if (&field == head.Exchange()) {
    ExchangeChanged();
  } else if (&field == head.SalesPerson()) {
    ApplySalesPersonDefaults(true);
  } else if (&field == head.PriceGroup()) {
    PriceGroupChanged();
  } else if (&field == head.ItemReceiver()) {
    ItemReceiverChanged();
  } else if (&field == head.Deliverer()) {
    DelivererChanged();
  } else if (&field == head.CContact()) {
    ContactChanged();
  }
  LedgerCodeReactions(field);
}

// The due date of the head's payment term from its invoice date, 0 when the term is not found.
// An empty term is never a stored one, so its answer needs no look-up.
uint32_t TTableSoHead::TermDueDate() {
  SOHeadObject& head = *fObj;
  const String term = head.PaymentTerm()->GetAsString();
  const auto date = static_cast<uint32_t>(head.InvoiceDate()->GetAsInteger());
  if (Trim(term).empty() || date == 0) return 0;
  TvqDefaultDatabase& company = Company();
  return company.GetGeCtrlNumber(kDueDateNotOnHolidays) == 1
             ? company.DueDateFromPaymentTermAndBankHolidays(term, date)
             : company.DueDateFromPaymentTerm(term, date);
}

void TTableSoHead::InvoiceDateChanged() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  // A customer's head follows the term whenever the date, customer or term changes, so a due date
  // drawn from an earlier invoice date is not kept.
  if (!Trim(head.Customer()->GetAsString()).empty()) {
    head.InvoiceDueDate()->SetAsInteger(static_cast<int32_t>(TermDueDate()));
  }
  if (head.InvoiceDueDate()->GetAsInteger() == 0) {
    head.InvoiceDueDate()->SetAsInteger(head.InvoiceDate()->GetAsInteger());
  }
  if (!company.CurrencyVisible()) head.CurrencyCode()->SetAsString(company.LocalCurrency());
  const String code = head.CurrencyCode()->GetAsString();
  // The local currency's rate is 1 whatever the rate table says: it is not read.
  if (company.IsLocalCurrency(code)) {
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
    head.Exchange()->SetAsFloat(1);
    return;
  }
  const auto date = static_cast<uint32_t>(head.InvoiceDate()->GetAsInteger());
  head.Exchange()->SetAsFloat(company.CurrencyRateBuy(code, date));
}

void TTableSoHead::CurrencyCodeChanged() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  const bool local = company.IsLocalCurrency(head.CurrencyCode()->GetAsString());
  if (local || !company.CurrencyVisible())
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
  const String code = head.CurrencyCode()->GetAsString();
  const auto date = static_cast<uint32_t>(head.InvoiceDate()->GetAsInteger());
  head.Exchange()->SetAsFloat(company.IsLocalCurrency(code) ? 1
                                                            : company.CurrencyRateBuy(code, date));
  if (head.Exchange()->GetAsFloat() == 0) head.Exchange()->SetAsFloat(1);
}

void TTableSoHead::ExchangeChanged() {
  TvqDefaultDatabase& company = Company();
  SOHeadObject& head = *fObj;
  const String code = head.CurrencyCode()->GetAsString();
  if (!company.IsForeignCurrency(code) || head.Exchange()->GetAsFloat() != 0) return;
  const auto date = static_cast<uint32_t>(head.InvoiceDate()->GetAsInteger());
  head.Exchange()->SetAsFloat(company.CurrencyRateBuy(code, date));
  if (head.Exchange()->GetAsFloat() == 0) head.Exchange()->SetAsFloat(1);
}

void TTableSoHead::PriceGroupChanged() {
  if (ControlsDisabled()) return;
  SOHeadObject& head = *fObj;
  GeSalesPersonObject& person = *SalesPersonObj();
  bool closed = false;
  switch (head.PriceGroup()->GetAsInteger()) {
    case 0:
      closed = person.SPPrice1Closed()->GetAsBoolean();
      break;
    case 1:
      closed = person.SPPrice2Closed()->GetAsBoolean();
      break;
    case 2:
      closed = person.SPPrice3Closed()->GetAsBoolean();
      break;
    default:
      break;
  }
  if (!closed) return;
  RaiseDatabaseError(FormatCatalogMessage(u"Sölumaður má ekki velja þetta verð", {}, 3031313), {},
                     kErrFieldValueInvalid, head.PriceGroup());
}

}  // namespace brennic
