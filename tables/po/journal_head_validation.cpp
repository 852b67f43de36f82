// The check of a receipt head before it is stored: the rounding remainder against the lines,
// the vendor, the account periods of the invoice and receipt dates, the purchase person, the
// invoice number (here and among the vendor invoices), the warehouse, currency and dimensions.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/number_texts.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/po/journal_head_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: control number 17424 "PO-FILEPURCHASEORDERPERSON".
constexpr int32_t kCtrlPurchasePersonNeeded = 17424;
// PERSISTENT: the vendor invoices by vendor and invoice number.
constexpr int32_t kApInvoicesByVendor = 1;
// The remainder shows with four decimals and is bounded at that precision, in whole units of
// 0.0001 so that no binary fraction tips the bound: 0.049 passes and 0.0491 fails everywhere.
constexpr int16_t kRemainderDecimals = 4;
// Goes with kRemainderDecimals: four decimals make units of 1/10000. A change of precision must
// change this factor and both bounds together.
constexpr double kRemainderUnits = 10000;
constexpr long long kRemainderBound = 490;                 // 0.049
constexpr long long kRemainderBoundWithoutDecimals = 4900;  // 0.49

// Filled by position, so the order of the members is fixed. The first two texts hold a placeholder
// for the date; the closedForPurchases text has none and is reported without arguments.
struct PeriodTexts {
  const char16_t* missing;
  int32_t missingId;
  const char16_t* closed;
  int32_t closedId;
  const char16_t* closedForPurchases;
  int32_t closedForPurchasesId;
};

// Reports at most one failure for a date. A period id of 0 means that no period covers the date,
// and this is tested first because the two closed states only make sense for an existing period.
void CheckPeriod(TvqDefaultDatabase& company, TValidationMessages& messages, TvqField* field,
                 const PeriodTexts& texts) {
  const uint32_t date = field->GetAsDate();
  const String dateText = FromAnsi(DateRecToStr(date));
  if (company.AccountPeriodIdForDate(date) == 0) {
    messages.Fail(texts.missing, {dateText}, texts.missingId, field);
  } else if (company.AccountPeriodClosed(date)) {
    messages.Fail(texts.closed, {dateText}, texts.closedId, field);
  } else if (company.AccountPeriodSalePurchaseClosed(date)) {
    messages.Fail(texts.closedForPurchases, texts.closedForPurchasesId, field);
  }
}

// Drops ordinary and no-break spaces wherever they stand, not just at the ends, so padding or
// grouping blanks in a formatted number do not reach the message: "  1 234" becomes "1234".
String WithoutBlanks(const String& text) {
  String kept;
  for (const char16_t c : text) {
    if (c != u' ' && c != u'\u00a0') kept += c;
  }
  return kept;
}

}  // namespace

// The checks only collect their failures, so one attempt can report several of them, and
// RaiseIfAny raises at the end. The collector is set to the last failing field, so the order of
// the checks decides which field is reported. The warning list is used by the base check alone.
void TTablePOrderJournalHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String vendor = row.Vendor()->GetAsString();
  const String currency = row.CurrencyCode()->GetAsString();
  // The sign is kept for the message text; the test below takes the absolute value, so a shortage
  // and an excess are bounded alike.
  const double remainder = RoundToDecimals(
      kRemainderDecimals,
      row.InvoiceCurAmountInput()->GetAsFloat() - row.LineAmountWithTax()->GetAsFloat());
  const long long bound = company.CurrencyDecimals(currency) == 0
                              ? kRemainderBoundWithoutDecimals
                              : kRemainderBound;
  // Rounding to whole units removes binary noise before the comparison. A remainder of -0.05
  // becomes 500 and fails against 490, but passes against 4900 in a currency without decimals,
  // where 0.5 becomes 5000 and fails.
  if (std::llround(std::abs(remainder) * kRemainderUnits) > bound) {
    messages.Fail(u"Afrúningur er upp á %s. Ekki er hægt að halda áfram.",
                  {WithoutBlanks(FromAnsi(FormatFloatText(kRemainderDecimals, false, false,
                                                          remainder)))},
                  3018843, row.Vendor());
  }
  if (!company.VendorExists(vendor, false)) {
    messages.Fail(u"Lánardrottinn númer \"%s\" er ekki til.", {vendor}, 3017724, row.Vendor());
  }
  CheckPeriod(company, messages, row.InvoiceDate(),
              {u"Ekki er til bókhaldstímabil fyrir dagsetningu reiknings \"%s\"", 3018801,
               u"Bókhaldstímabil er lokað eða mánuður lokaður skv. bókhaldstímabili fyrir "
               u"dagsetningu reiknings \"%s\"",
               3038497,
               u"Dagsetning reiknings er á bókhaldstímabili sem er lokað fyrir sölu og innkaup",
               3054048});
  // A zero received date means that none was entered and is accepted, whereas the invoice date is
  // checked whatever its value.
  if (row.ReceivedDate()->GetAsDate() != 0) {
    CheckPeriod(company, messages, row.ReceivedDate(),
                {u"Ekki er til bókhaldstímabil fyrir móttökudags reiknings \"%s\"", 3019777,
                 u"Bókhaldstímabil er lokað eða mánuður lokaður skv. bókhaldstímabili fyrir "
                 u"móttökudags reiknings \"%s\"",
                 3038498,
                 u"Dagseting móttöku er á bókhaldstímabili sem er lokað fyrir sölu og innkaup",
                 3054049});
  }
  const String person = row.PurchasePerson()->GetAsString();
  // While the control number is 0, an empty or unknown purchase person passes. Otherwise the
  // person must exist.
  if (company.GetGeCtrlNumber(kCtrlPurchasePersonNeeded) != 0 &&
      !company.PurchasePersonExists(person, false)) {
    messages.Fail(u"Innkaupastjóri \"%s\" er ekki til.", {person}, 3018802, row.PurchasePerson());
  }
  const String invoiceNumber = row.InvoiceNumber()->GetAsString();
  // An empty number skips both look-ups. The chain gives one message at most: a match among the
  // registered invoices keeps the posted ones from being searched. The key starts with the vendor,
  // so the same number from another vendor is no match.
  if (invoiceNumber.empty()) {
    messages.Fail(u"Reikningsnúmer má ekki vera tómt.", 3018803, row.InvoiceNumber());
  } else if (lookups::FindExact(tables::APInvoiceHeadTable(company), kApInvoicesByVendor,
                                {Variant::Str(vendor), Variant::Str(invoiceNumber)})) {
    messages.Fail(u"Reikningsnúmer er til í skráðum reikningum.", 3019235, row.InvoiceNumber());
  } else if (lookups::FindExact(tables::APInvoicePostedHeadTable(company), kApInvoicesByVendor,
                                {Variant::Str(vendor), Variant::Str(invoiceNumber)})) {
    messages.Fail(u"Reikningsnúmer er til í bókuðum reikningum.", 3019236, row.InvoiceNumber());
  }
  const String warehouse = row.Warehouse()->GetAsString();
  // An empty warehouse gets no exemption here, unlike an empty dimension below; the check is
  // skipped only while warehouses are not visible.
  if (company.InWarehouseVisible() && !company.WarehouseExists(warehouse, false)) {
    messages.Fail(u"Birgðageymsla \"%s\" er ekki til!", {warehouse}, 3018317, row.Warehouse());
  }
  // Stands outside the chain above, so it runs even when a vendor invoice has already matched. The
  // record id goes along so that the head can be told from its own stored row.
  if (company.PoJournalExists(vendor, invoiceNumber, row.RecordId()->GetAsInteger(), false)) {
    messages.Fail(u"Reikningur númer \"%s\" er þegar til hjá þessu lánardrottni",
                  {invoiceNumber}, 3018058, row.InvoiceNumber());
  }
  if (company.CurrencyVisible() && !company.CurrencyExists(currency, false)) {
    messages.Fail(u"Gjaldmiðill \"%s\" er ekki til.", {currency}, 3018804, row.CurrencyCode());
  }
  // Each row pairs a dimension with its own existence test through a member pointer, so the three
  // share one loop.
  const struct {
    bool inUse;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } dims[] = {
      {company.Dim1Visible(), row.Dim1(), &TvqDefaultDatabase::Dim1Exists,
       u"Deild \"%s\" er ekki til.", 3041701},
      {company.Dim2Visible(), row.Dim2(), &TvqDefaultDatabase::Dim2Exists,
       u"Verkefni \"%s\" er ekki til.", 3041702},
      {company.Dim3Visible(), row.Dim3(), &TvqDefaultDatabase::Dim3Exists,
       u"Viðfangsefni \"%s\" er ekki til.", 3041703},
  };
  for (const auto& dim : dims) {
    const String value = dim.field->GetAsString();
    // Dimensions are optional: an empty value passes, and a value in a dimension that is not
    // visible is not checked.
    if (dim.inUse && !value.empty() && !(company.*dim.exists)(value, false)) {
      messages.Fail(dim.text, {value}, dim.id, dim.field);
    }
  }
  // Must stay last: a failure added after this call would not be raised.
  messages.RaiseIfAny();
}

}  // namespace brennic
