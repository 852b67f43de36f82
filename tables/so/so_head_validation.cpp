// The checks a sales head must pass before it is stored: its customer and the customer's ledger
// code, references, receiver and contact, dates and periods, salesperson, discount, kind of
// invoice, credit limit, currency, dimensions and payer. Errors are raised at once or collected
// as the database asks; warnings only go to the caller's list.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/id_numbers.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_checks.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers and codes the checks read.
constexpr int32_t kTodayOnlyForRegisters = 25957;
// The first number selects a control number and the second is the value it must hold for
// ClaimSlipIdNumberCheck to apply.
constexpr int32_t kInvoiceAsClaimSlip = 32, kClaimSlip = 2;
constexpr int32_t kBackOrderSkipsCreditLimit = 24789;
constexpr int32_t kDim1Mandatory = 11, kDim1WarnOnOne = 24920, kDim1WarnOnTwo = 24921;
constexpr int32_t kDefaultPayer = 24785;
// The window reaches this far both back and ahead. The warning text in DateAndSalesPersonChecks
// spells out 10 itself, so the two must change together.
constexpr int32_t kDaysFromToday = 10;
constexpr char16_t kNoIdNumber[] = u"0000000000";

// Text of nothing but spaces counts as missing here, unlike in the checks that call empty()
// directly.
bool IsBlank(const String& text) { return Trim(text).empty(); }

}  // namespace

// The base table's checks come first. The SoHeadChecks object lives for this one call, so its
// collected messages, focus and warned flag start anew with each validation.
void TTableSoHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  SoHeadChecks(*this, warningMessage).Run();
}

// The customer is not fetched here but at the start of Run. Warn and most of the checks read it,
// so they may only be called from there on.
SoHeadChecks::SoHeadChecks(TTableSoHead& table, StringList* warnings)
    : table(table), head(*table.Obj()), company(DefaultDatabase(table)), warnings(warnings) {}

// When messages are collected rather than raised, this returns and the calling check goes on. Code
// after a Fail must therefore cope with the value just refused, or return. The focus stays on the
// first failing field, however many follow.
void SoHeadChecks::Fail(const String& message, TvqField* field) {
  if (focus == nullptr) focus = field;
  table.ThrowOrAddValidateMessage(message, field, collected);
}

void SoHeadChecks::Fail(const String& text, const FormatArgs& args, int32_t id, TvqField* field) {
  Fail(FormatCatalogMessage(text, args, id), field);
}

// Without a list the warning is dropped. The line naming the customer is added once, ahead of the
// first warning, so a head without warnings adds nothing to the list.
void SoHeadChecks::Warn(const String& text, const FormatArgs& args, int32_t id) {
  if (warnings == nullptr) return;
  if (!warned) {
    warnings->Add(Trim(so::Text(customer->Number())) + u" " + so::Text(customer->Name()));
    warned = true;
  }
  warnings->Add(FormatCatalogMessage(text, args, id));
}

bool SoHeadChecks::SalesTypeIn(std::initializer_list<int32_t> types) const {
  const int32_t salesType = head.SalesType()->GetAsInteger();
  for (int32_t type : types) {
    if (type == salesType) return true;
  }
  return false;
}

void SoHeadChecks::Run() {
  // Every CustomerObj call clears this flag, so it has to be set directly before the call. The
  // checks then judge the customer as stored now, not as read earlier.
  table.ForceCustomerObj = true;
  customer = table.CustomerObj();
  // The number tested is that of the row found, not the one typed in the head, so a head naming a
  // customer without a row is refused as well. A quotation may lack a customer and then runs the
  // checks below against an empty customer object.
  if (RemoveChar(so::Text(customer->Number()), u' ').empty() &&
      head.SalesType()->GetAsInteger() != kSoQuotation) {
    Fail(u"Skuldunaut má ekki vanta", {}, 3000820, head.Customer());
  } else {
    CustomerChecks();
    // The two ledger code checks exclude each other: the code comes from the customer in the
    // ordinary setup and from the head when customers may have several.
    if (company.Dim1Visible() && !company.GLSveitMultiCustLedgerCodes()) LedgerCodeChecks();
    if (company.GLSveitMultiCustLedgerCodes()) MultiLedgerCodeChecks();
    if (head.Origin()->GetAsInteger() != so::kPosOrigin) NonPointOfSaleChecks();
    const String warehouse = so::Text(head.Warehouse());
    if (company.InWarehouseVisible() && !warehouse.empty() &&
        !company.WarehouseExists(warehouse, false)) {
      Fail(u"Birgðageymsla er ekki til", {}, 3000818, head.Warehouse());
    }
    PeriodChecks();
    CreditLimitCheck();
    CurrencyChecks();
    DimensionChecks();
    PayerCheck();
  }
  // The lines are checked even when the head has no customer, so their messages can be reported
  // together with that one.
  LineChecks();
  // Messages collected so far are raised here in one go, with the first failing field as focus. A
  // check placed after this call would not be part of that.
  table.ThrowValidateMessageIfNeeded(collected, focus);
}

void SoHeadChecks::CustomerChecks() {
  if (head.Origin()->GetAsInteger() == so::kPosOrigin) return;
  const int32_t origin = head.Origin()->GetAsInteger();
  // For origins 0 and 4 only a head without an invoice number is tested: number 0 is checked,
  // number 1234 is not. Any other origin is tested whatever its number, unless the sales type is
  // 8.
  const bool applies = ((origin == 0 || origin == 4) && head.InvoiceNumber()->GetAsInteger() == 0) ||
                       (origin != 0 && origin != 4 && !SalesTypeIn({8}));
  if (!applies) return;
  if (customer->Blocked()->GetAsBoolean() && !SalesTypeIn({kSoQuotation})) {
    // A quotation passes the Blocked flag but goes on to the BlockedForSalesInvoice test in the
    // next branch.
    Fail(u"Skuldunautur er lokaður og því má ekki bóka á hann", {}, 3001007, head.Customer());
  } else if (customer->BlockedForSalesInvoice()->GetAsBoolean()) {
    Fail(u"Lokað er fyrir sölu á skuldunaut", {}, 3001009, head.Customer());
  }
}

void SoHeadChecks::LedgerCodeChecks() {
  const String code = so::Text(customer->LedgerCode());
  if (code.empty()) {
    Fail(u"Vantar að tilgreina bókunarflokk fyrir skuldunaut", {}, 3000808, head.Customer());
  } else if (!company.CustomerLedgerCodeExists(code, false)) {
    Fail(u"Bókunarflokkur skuldunautar er ekki til", {}, 3000810, head.Customer());
  } else {
    // The department is read from the ledger code table's current row, which the existence check
    // above has just looked up. Another lookup in that table between the two could give the
    // department of a different code.
    const String dim1 = lookups::FieldText(tables::ARLedgerCodesTable(company), u"LedgerDim1");
    if (dim1.empty()) {
      Fail(u"Deild vantar á bókunarflokk skuldunautar", {}, 3012391, head.Customer());
    } else if (!company.Dim1Exists(dim1, false)) {
      Fail(u"Deild á bókunarflokki skuldunautar er ekki til", {}, 3012392, head.Customer());
    }
  }
}

// Works on the code in the head, not the customer's own. Each failure returns at once, since the
// department can only be read from a ledger code row that was found.
void SoHeadChecks::MultiLedgerCodeChecks() {
  TvqField* field = head.CustLedgerCode();
  const String code = so::Text(field);
  if (code.empty()) {
    Fail(u"Í sveitarfélaga útgáfu er nauðsynlegt að tilgreina bókunarflokk í söluhaus.", {},
         3042526, field);
    return;
  }
  if (!company.CustomerLedgerCodeExists(code, false)) {
    Fail(u"Bókunarflokkur %s sem tilgreindur er í sölhausnum er ekki til", {code}, 3042527, field);
    return;
  }
  // The ledger code itself is required even where departments are not in use; only its department
  // depends on their being visible.
  if (!company.Dim1Visible()) return;
  const String dim1 = lookups::FieldText(tables::ARLedgerCodesTable(company), u"LedgerDim1");
  if (dim1.empty()) {
    Fail(u"Deild vantar á bókunarflokk %s sem tilgreidur er í söluhausnum", {code}, 3042528, field);
  } else if (!company.Dim1Exists(dim1, false)) {
    Fail(u"Deild á bókunarflokki %s sem tilgreindur er í söluhausnum er ekki til", {code}, 3042529,
         field);
  }
}

void SoHeadChecks::NonPointOfSaleChecks() {
  if (customer->SalesOrderRequest()->GetAsBoolean() && IsBlank(so::Text(head.Reference()))) {
    Fail(u"Nauðsynlegt að skrá inn beiðni (tilvísun) fyrir úttekt", {}, 3000994, head.Reference());
  }
  ReceiverAndContactChecks();
  DateAndSalesPersonChecks();
  const double discount = head.DiscountPercent()->GetAsFloat();
  // Both ends are allowed: 0 and 100 pass, while -1 and 100.5 are refused.
  if (discount < 0) {
    Fail(u"Afsláttarprósenta má ekki vera negatíf", {}, 3000828, head.DiscountPercent());
  } else if (discount > 100) {
    Fail(u"Afsláttarprósenta má ekki fara yfir 100%%.", {}, 3000829, head.DiscountPercent());
  }
  const double total = head.TotalCurAmount()->GetAsFloat();
  const int32_t kind = head.TypeOfSalesOrder()->GetAsInteger();
  // Kind 0 may not have a negative total, and kinds 1 and 2 may not have a positive one beyond a
  // rounding remainder of 0.0001. Kind 1 with 250 is refused and with -250 passes; kind 1 with
  // 0.00005 passes too. Other kinds are not tested for sign.
  if (SalesTypeIn({0, 4, 5, 7, 8}) && total != 0 && !table.SkipTypeOfSalesOrderValidation &&
      ((kind == 0 && total < 0) || ((kind == 1 || kind == 2) && total > 0.0001))) {
    Fail(u"Upphæð reiknings er ekki í samræmi við tegund debet/kredit/skilað", {}, 3011899,
         head.TypeOfSalesOrder());
  }
  ClaimSlipIdNumberCheck();
}

void SoHeadChecks::ReceiverAndContactChecks() {
  const String customerNumber = so::Text(head.Customer());
  if (customer->UseItemReceiver()->GetAsBoolean()) {
    const String receiver = so::Text(head.ItemReceiver());
    if (IsBlank(receiver)) {
      Fail(u"Vantar að tilgreina vörumóttakanda", {}, 3001002, head.ItemReceiver());
    }
    // The receiver is looked up together with the customer number, so one registered only under
    // another customer does not pass.
    if (!company.ARItemReceiverExists(customerNumber, receiver, false)) {
      Fail(u"Valin vörumóttakandi er ekki til fyrir valin skuldunaut", {}, 3001003,
           head.ItemReceiver());
    }
  }
  if (!customer->UseARContact()->GetAsBoolean()) return;
  const String contact = so::Text(head.IRContact());
  // A contact name typed in the head is enough without a contact code. A code that is given must
  // exist for the customer, even when a name is there too.
  if (IsBlank(contact) && IsBlank(so::Text(head.CContactName()))) {
    Fail(u"Vantar að tilgreina tengilið", {}, 3049923, head.IRContact());
  } else if (!IsBlank(contact) && !company.ARContactExists(customerNumber, contact, false)) {
    Fail(u"Valin tengiliður %s er ekki til fyrir valin skuldunaut", {contact}, 3049924,
         head.IRContact());
  }
}

void SoHeadChecks::DateAndSalesPersonChecks() {
  const auto date = static_cast<uint32_t>(head.InvoiceDate()->GetAsInteger());
  // Today is the UTC day, both for the register rule and for the distance in days below.
  const uint32_t today = UtcTodayRec();
  const int32_t kind = head.TypeOfSalesOrder()->GetAsInteger();
  // All of these must hold before the date is forced to today. An invoice that already has its
  // number, a settlement, or a computer without a register name may carry another date.
  if (company.SORetailUnitVisible() && !IsBlank(so::Text(head.RURegisterId())) &&
      head.InvoiceNumber()->GetAsInteger() == 0 && SalesTypeIn({0, 4, 5, 7, 8}) &&
      !company.ComputerRegisterName(String()).empty() &&
      company.GetGeCtrlNumber(kTodayOnlyForRegisters) == 0 && date != today &&
      !IsSettlement(kind)) {
    Fail(u"Reikningur verður að vera dagsettur í dag", {}, 3000842, head.InvoiceDate());
  }
  if (!SalesTypeIn({0, 4, 5, 7, 8})) return;
  // The packed dates are turned into date-times first, so that the difference is a count of days.
  // Exactly 10 days either way is silent; 11 gives the warning, which does not stop the store.
  const double days = DateRecToDateTime(date) - DateRecToDateTime(today);
  if (days > kDaysFromToday || days < -kDaysFromToday) {
    Warn(u"Dagsetning reiknings er meira en 10 dögum frá vélardagsetningu", {}, 3001108);
  }
  if (!company.SalesPersonExists(so::Text(head.SalesPerson()), false)) {
    Fail(u"Sölumaður er ekki til", {}, 3000826, head.SalesPerson());
  }
}

void SoHeadChecks::ClaimSlipIdNumberCheck() {
  const double total = head.TotalAmount()->GetAsFloat();
  // The ID number matters only for an unpaid positive invoice in local currency whose payment mode
  // creates a claim. Whether it is fully paid is asked last, so that lookup runs only when
  // everything else holds.
  if (company.GetGeCtrlNumber(kInvoiceAsClaimSlip) != kClaimSlip || total <= 0 ||
      !company.IsLocalCurrency(so::Text(head.CurrencyCode())) ||
      !company.IsCreatingClaim(so::Text(head.PaymentMode())) ||
      company.SoInvoiceFullyPaid(total, head.RecordId()->GetAsInteger(),
                                 table.BoolProp(tbpIsPostedTable))) {
    return;
  }
  const String idNumber = so::Text(head.CSSNumber());
  // The placeholder number is refused separately, whatever IsValidIdNumber says of it.
  if (IsValidIdNumber(ToAnsi(idNumber)) && idNumber != kNoIdNumber) return;
  Fail(u"Kennitala er röng eða hana vantar þar sem gerð sölureiknings er Kröfuseðill.", {},
       3000993, head.CSSNumber());
}

void SoHeadChecks::PeriodChecks() {
  TvqField* field = head.InvoiceDate();
  const auto date = static_cast<uint32_t>(field->GetAsInteger());
  if (date == 0) Fail(u"Vantar dagsetningu á reikning", {}, 3000827, field);
  if (company.AccountPeriodIdForDate(date) == 0) {
    Fail(u"Bókhaldstímabil sem passar fyrir dagsetningu reiknings er ekki til", {}, 3000822, field);
  }
  // Sales type 7 needs a period that exists, as every type does, but is not held to an open one.
  if (!SalesTypeIn({0, 4, 5, 8})) return;
  if (company.AccountPeriodClosed(date)) {
    // One test covers a closed period and a closed month, so the message joins both texts from the
    // catalog with the word for "or" between them.
    Fail(FormatCatalogMessage(u"Bókhaldstímabil er lokað", {}, 3000823) +
             FormatCatalogMessage(u" eða ", {}, 3030967) +
             FormatCatalogMessage(u"Mánuður er lokaður samkvæmt bókhaldstímabili", {}, 3000824),
         field);
  } else if (company.AccountPeriodSalePurchaseClosed(date)) {
    Fail(u"Bókhaldstímabil fyrir sölu og innkaup er lokað", {}, 3054050, field);
  }
}

void SoHeadChecks::CreditLimitCheck() {
  // Kinds from 3 up, quotations and totals that are zero, negative or no more than 0.0001 are not
  // measured against the limit.
  if (head.TypeOfSalesOrder()->GetAsInteger() >= 3 || head.TotalAmount()->GetAsFloat() <= 0.0001 ||
      SalesTypeIn({kSoQuotation})) {
    return;
  }
  if (SalesTypeIn({kSoBackOrder}) && company.GetGeCtrlNumber(kBackOrderSkipsCreditLimit) == 1)
    return;
  const String text = table.OverCreditLimit(0, 0);
  // The customer object is a row of the shared lookup, which OverCreditLimit may have moved. It is
  // fetched again so that the currency and payer checks after this one read the right customer.
  customer = table.CustomerObj();
  if (!text.empty()) Fail(text, head.Customer());
}

void SoHeadChecks::CurrencyChecks() {
  if (!company.CurrencyVisible()) return;
  TvqField* field = head.CurrencyCode();
  const String code = so::Text(field);
  if (!code.empty() && !company.CurrencyExists(code, false)) {
    Fail(u"Gjaldmiðillinn %s er ekki til", {code}, 3045172, field);
  }
  if (head.TotalAmount()->GetAsFloat() == 0 && head.Exchange()->GetAsFloat() == 0 &&
      !code.empty()) {
    Warn(u"Reikningur í erl. mynt en gengi 0 (sjá F5 valmynd)", {}, 3001127);
  }
  const String fixed = so::Text(customer->CurrencyCode());
  // A head without a currency code passes even when the customer's currency is fixed; only a code
  // that differs from the fixed one is refused.
  if (!table.SkipValidateCustomerCurrency && customer->CurrencyFixed()->GetAsBoolean() &&
      !code.empty() && fixed != code) {
    Fail(
        u"Skuldunautur %s er með fastan gjaldmiðil %s.  Reikningur má því ekki vera í "
        u"gjaldmiðlinum %s",
        {Trim(so::Text(customer->Number())), fixed, code}, 3045149, field);
  }
}

// One loop serves three dimensions. Each row pairs an existence check with the table that check
// searches, and the two must belong together because the loop reads Closed from that table after
// the check.
void SoHeadChecks::DimensionChecks() {
  struct Dimension {
    bool visible;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    TvqTable& (*table)(TvqDefaultDatabase&);
    const char16_t* unknown;
    int32_t unknownId;
    const char16_t* closed;
    int32_t closedId;
  };
  const Dimension dimensions[] = {
      {company.Dim1Visible(), head.Dim1(), &TvqDefaultDatabase::Dim1Exists, &tables::GEDim1Table,
       u"Deild er ekki til", 3000987, u"Deild er lokuð og því má ekki bóka á deildina", 3000990},
      {company.Dim2Visible(), head.Dim2(), &TvqDefaultDatabase::Dim2Exists, &tables::GEDim2Table,
       u"Verkefni er ekki til", 3000796, u"Verkefni er lokað og því má ekki bóka á verkefnið",
       3000806},
      {company.Dim3Visible(), head.Dim3(), &TvqDefaultDatabase::Dim3Exists, &tables::GEDim3Table,
       u"Viðfangsefni er ekki til", 3000989,
       u"Viðfangsefni er lokað og því má ekki bóka á viðfangsefnið", 3000992},
  };
  for (const Dimension& dim : dimensions) {
    if (!dim.visible) continue;
    const String value = so::Text(dim.field);
    // An empty dimension is no error here; only the first dimension is looked at again below, and
    // then merely for a warning.
    if (value.empty()) continue;
    if (!(company.*dim.exists)(value, false)) {
      Fail(dim.unknown, {}, dim.unknownId, dim.field);
    } else if (lookups::FieldBoolean(dim.table(company), u"Closed")) {
      Fail(dim.closed, {}, dim.closedId, dim.field);
    }
  }
  if (!company.Dim1Visible() || !so::Text(head.Dim1()).empty()) return;
  const int32_t mandatory = company.GetGeCtrlNumber(kDim1Mandatory);
  // Each mandatory setting has its own warning switch. With the setting at 1, only kDim1WarnOnOne
  // counts: if that is 0 the head stays without a warning, even when kDim1WarnOnTwo is 1.
  if ((mandatory == 1 && company.GetGeCtrlNumber(kDim1WarnOnOne) == 1) ||
      (mandatory == 2 && company.GetGeCtrlNumber(kDim1WarnOnTwo) == 1)) {
    Warn(u"Vantar að skrá deild í haus á reikningi", {}, 3030167);
  }
}

void SoHeadChecks::PayerCheck() {
  // A negative payer share needs a payer just as a positive one does; only exactly 0 skips the
  // check.
  if (head.TotalPayerShare()->GetAsFloat() == 0) return;
  String payer = company.SOInvoicePayerNumber(head.RecordId()->GetAsInteger(),
                                              table.BoolProp(tbpIsPostedTable));
  // The payer is sought in order: on the invoice, on the customer, then the company's default. The
  // check fails only when all three are blank, so a default payer in the control strings means it
  // never fails.
  if (IsBlank(payer)) payer = so::Text(customer->PayerNumber());
  if (IsBlank(payer)) payer = company.GetGeCtrlString(kDefaultPayer);
  if (!IsBlank(payer)) return;
  Fail(u"Greiðandi er hvorki skráður á reikning né á skuldunaut, en hluti greiðanda er stærri en 0.",
       {}, 3050902, head.TotalPayerShare());
}

}  // namespace brennic
