// The EDI log row, giro slip and bank claim of an invoice, filled from the current sales head.
// Only field values are filled; the caller numbers and stores the rows.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_helpers.h"
#include "tables/ar/ledger_codes_table.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the company settings of bank claims.
constexpr int32_t kClaimOwnerSetting = 16643, kClaimBankSetting = 16641;
constexpr int32_t kFinanceCharge = 16642, kSecondFinanceCharge = 20597, kSecondChargeDays = 20598;
constexpr int32_t kBankServiceCondition = 1;

// The claim's amount without a claim row: the total less what is paid, or the own part unpaid.
double ClaimAmount(const SOHeadObject& head, const SoHeadAmounts& amounts) {
  // With a total of 10000, no own share and 2500 paid, the claim is 7500. With an own share of
  // 3000 of which 3000 is unpaid, it is 3000. Once nothing of the own share is unpaid, the total
  // less what is paid applies again.
  if (so::IsZero(head.TotalSelfShare()->GetAsFloat()) || amounts.unpaid == 0) {
    return head.TotalAmount()->GetAsFloat() - amounts.alreadyPaid;
  }
  return amounts.unpaid;
}

// The wording is the same for both callers, but the giro line and the bank claim line pass
// different message ids, so the catalog can word them separately.
String SalesInvoiceText(const SOHeadObject& head, int32_t messageId) {
  return FormatCatalogMessage(u"Sölureikningur %s", {IntToStr(head.InvoiceNumber()->GetAsInteger())},
                              messageId);
}

}  // namespace

void TTableSoHead::AssignTo(GeEDILogOutObject& edi) {
  const SOHeadObject& head = *fObj;
  CopyRecordStamps(edi);
  const int32_t serial = head.EDIOutSerialNumber()->GetAsInteger();
  // A serial number of 0 means the invoice has none. Type 0 is then set and the EAN number and
  // document id are left untouched, so a reused row object would keep its old values there. The
  // customer is looked up only in the other case.
  if (serial != 0) {
    edi.TypeOfEDI()->SetAsInteger(1);
    edi.EANNumber()->SetAsString(CustomerObj()->EANNumber()->GetAsString());
    edi.DocumentId()->SetAsInteger(serial);
  } else {
    edi.TypeOfEDI()->SetAsInteger(0);
  }
  edi.TypeOfRecord()->SetAsInteger(0);
  edi.RecordNumber()->SetAsString(IntToStr(head.InvoiceNumber()->GetAsInteger()));
}

void TTableSoHead::AssignTo(ARGiroHeadObject& giro) {
  const SOHeadObject& head = *fObj;
  CopyRecordStamps(giro);
  // Each pair is target first, source second. The values go across as variants, so the two fields
  // of a pair must hold compatible types.
  const std::pair<TvqField*, TvqField*> copies[] = {
      {giro.Customer(), head.Customer()},     {giro.CName(), head.CName()},
      {giro.CAddress1(), head.CAddress1()},   {giro.CAddress2(), head.CAddress2()},
      {giro.CZipCode(), head.CZipCode()},     {giro.CCountryCode(), head.CCountryCode()},
      {giro.CSSNumber(), head.CSSNumber()},   {giro.CPhone(), head.CPhone()},
      {giro.PaymentTerm(), head.PaymentTerm()}, {giro.Reference(), head.Reference()},
      {giro.GiroNumber(), head.GiroNumber()}};
  for (const auto& [target, source] : copies) target->SetAsVariant(source->GetAsVariant());
  giro.GiroDate()->SetAsInteger(head.InvoiceDate()->GetAsInteger());
  giro.DateDue()->SetAsInteger(head.InvoiceDueDate()->GetAsInteger());
  giro.Amount()->SetAsFloat(so::IsZero(head.TotalPayerShare()->GetAsFloat())
                                ? head.TotalAmount()->GetAsFloat()
                                : head.TotalSelfShare()->GetAsFloat());
}

void TTableSoHead::AssignTo(ARGiroLineObject& line, ARGiroHeadObject& /*giroHead*/) {
  const SOHeadObject& head = *fObj;
  CopyRecordStamps(line);
  line.Description()->SetAsString(SalesInvoiceText(head, 3006380));
  line.Amount()->SetAsFloat(so::IsZero(head.TotalPayerShare()->GetAsFloat())
                                ? head.TotalAmount()->GetAsFloat()
                                : head.TotalPayerShare()->GetAsFloat());
  line.ARTransactionRecordId()->SetAsInteger(head.ARTransactionId()->GetAsInteger());
}

void TTableSoHead::AssignTo(ARBankServiceHeadObject& claim, SOClaimObject* claimRow) {
  TvqDefaultDatabase& company = Company();
  const SOHeadObject& head = *fObj;
  CopyRecordStamps(claim);
  // Both stay empty unless the company keeps several customer ledger codes. Empty is what lets the
  // choices below fall through to the setting and to the company's own number.
  String ledgerBankId, institutionNumber;
  if (company.GLSveitMultiCustLedgerCodes()) {
    company.CustomerLedgerCodeExists(head.CustLedgerCode()->GetAsString(), true);
    ARLedgerCodesObject& ledger =
        *dynamic_cast<TTableARLedgerCodes&>(tables::ARLedgerCodesTable(company)).Obj();
    ledgerBankId = ledger.BSSID()->GetAsString();
    institutionNumber = company.GetSveitSSNoFromDim1(ledger.LedgerDim1()->GetAsString());
  }
  ARCustomerObject& customer = *CustomerObj();
  const String customerBankId =
      ar::NoBankServiceId(*customer.BSSID()) ? String() : customer.BSSID()->GetAsString();
  // The owner is the first id found of three: the customer's own, the ledger code's, then the
  // company setting. A customer without a bank service id in a ledger that has one gets the
  // ledger's id. Trim serves only to treat a blank ledger id as missing; the id itself is used
  // untrimmed.
  String owner = customerBankId;
  if (owner.empty()) owner = Trim(ledgerBankId).empty() ? String() : ledgerBankId;
  if (owner.empty()) owner = company.GetGeCtrlString(kClaimOwnerSetting);
  claim.ClaimOwnerNewId()->SetAsString(owner);
  claim.ClaimOwnerSSNumer()->SetAsString(
      institutionNumber.empty() ? company.CurrentGeCompanyObject().SSNumber()->GetAsString()
                                : institutionNumber);
  String bank;
  // The customer's own bank is used only when the customer has a bank service id and its
  // collection terms equal kBankServiceCondition. Otherwise the company's setting supplies the
  // bank.
  if (!customerBankId.empty() &&
      ar::CollectionTerms(*customer.BSSCondition()) == kBankServiceCondition) {
    // These three only receive the call's further results; the claim uses nothing but bank.
    String hb, account, ssNumber;
    company.ARBankInfoFromBankServiceID(customerBankId, bank, hb, account, ssNumber);
  } else {
    bank = company.GetGeCtrlString(kClaimBankSetting);
  }
  // The bank number registered for the chosen owner has the last word. If the setting gives one
  // bank and the owner's row names another, the owner's is written; an empty number there leaves
  // the earlier choice standing.
  if (company.ARBankServiceIDExists(owner, false)) {
    const String ownerBank = lookups::FieldText(tables::ARBankServiceIDTable(company), u"BankNumber");
    if (!ownerBank.empty()) bank = ownerBank;
  }
  claim.BankNumber()->SetAsString(bank);
  TakeClaimParty(claim);
  claim.PaymentTerm()->SetAsString(head.PaymentTerm()->GetAsString());
  claim.PaymentMode()->SetAsString(head.PaymentMode()->GetAsString());
  claim.ClaimNumber()->SetAsInteger(head.ClaimNumber()->GetAsInteger());
  claim.Sedilgjald()->SetAsFloat(head.Sedilgjald()->GetAsFloat());
  claim.ClaimLocation()->SetAsInteger(
      static_cast<int32_t>(company.ARBSSClaimLocation(head.PaymentMode()->GetAsString())));
  claim.TypeOfClaim()->SetAsInteger(0);
  claim.CreatedIn()->SetAsInteger(1);
  // With a claim row, its own date and amount are used in place of the invoice's. Without one, the
  // claim is for the amount that ClaimAmount works out, which the claim line repeats so that head
  // and line agree.
  if (claimRow != nullptr) {
    claim.ClaimDate()->SetAsInteger(claimRow->ClaimDate()->GetAsInteger());
    claim.Amount()->SetAsFloat(claimRow->Amount()->GetAsFloat());
  } else {
    const int32_t claimDate = head.InvoiceClaimDate()->GetAsInteger();
    // A claim date of 0 means none was set, and the invoice date is used instead.
    claim.ClaimDate()->SetAsInteger(claimDate != 0 ? claimDate : head.InvoiceDate()->GetAsInteger());
    claim.Amount()->SetAsFloat(ClaimAmount(head, InvoiceAmounts()));
  }
  // The setting is a whole number in hundredths: 1250 is written as 12.5. Dividing by 100.0 rather
  // than 100 keeps the decimals. The second charge below works the same way, while its day count
  // is taken as it stands.
  claim.FinanceCharge()->SetAsFloat(company.GetGeCtrlNumber(kFinanceCharge) / 100.0);
  claim.FinanceChargeDayCount()->SetAsInteger(1);
  claim.SecondFinanceCharge()->SetAsFloat(company.GetGeCtrlNumber(kSecondFinanceCharge) / 100.0);
  claim.SecondFinanceChargeDayCount()->SetAsInteger(company.GetGeCtrlNumber(kSecondChargeDays));
  if (company.GetGeCtrlNumber(kClaimOwnerSetting) != 0) {
    claim.DateDue()->SetAsInteger(claimRow != nullptr ? claimRow->DateDue()->GetAsInteger()
                                                      : head.InvoiceDueDate()->GetAsInteger());
  }
}

// The payer's address when the invoice has a payer, else the head's.
void TTableSoHead::TakeClaimParty(ARBankServiceHeadObject& claim) {
  const SOHeadObject& head = *fObj;
  // InvoicePayer returns these two amounts as well, but only the payer's number matters here; an
  // empty number means the invoice has no payer.
  double alreadyPaid = 0, unpaid = 0;
  const String payer = InvoicePayer(alreadyPaid, unpaid);
  if (payer.empty()) {
    // The same eight target fields are filled from the payer further down. A field added to one
    // list belongs in the other as well, or a claim object used again would keep the former
    // party's value.
    const std::pair<TvqField*, TvqField*> copies[] = {
        {claim.Customer(), head.Customer()},   {claim.CName(), head.CName()},
        {claim.CAddress1(), head.CAddress1()}, {claim.CAddress2(), head.CAddress2()},
        {claim.CZipCode(), head.CZipCode()},   {claim.CCountryCode(), head.CCountryCode()},
        {claim.CSSNumber(), head.CSSNumber()}, {claim.CPhone(), head.CPhone()}};
    for (const auto& [target, source] : copies) target->SetAsString(source->GetAsString());
    return;
  }
  ARCustomerObject* row = nullptr;
  String error;
  try {
    row = &Company().CustomerObject(payer);
  } catch (const Exception& e) {
    // The error is held back so that a failed read and a row without a number end in the same
    // message, which names both payer and debtor. In the second case the error part of the message
    // is empty.
    error = e.Message();
  }
  if (row == nullptr || row->Number()->GetAsString().empty()) {
    // Leading spaces are trimmed from the payer's number for the message only; the search above
    // uses it as it came. Throwing here stops the claim from being filled with the debtor's
    // address in place of the payer's.
    throw Exception(FormatCatalogMessage(u"Mistókst að sækja greiðanda \"%s\" skuldunauts \"%s\"%s%s",
                                         {TrimLeftChar(payer, u' '), head.Customer()->GetText(true),
                                          u"\n", error},
                                         3038499));
  }
  const std::pair<TvqField*, TvqField*> copies[] = {
      {claim.Customer(), row->Number()},     {claim.CName(), row->Name()},
      {claim.CAddress1(), row->Address1()},  {claim.CAddress2(), row->Address2()},
      {claim.CZipCode(), row->ZipCode()},    {claim.CCountryCode(), row->CountryCode()},
      {claim.CSSNumber(), row->SSNumber()},  {claim.CPhone(), row->Phone()}};
  for (const auto& [target, source] : copies) target->SetAsString(source->GetAsString());
}

void TTableSoHead::AssignTo(ARBankServiceLineObject& line, int32_t payerArTransRecordId,
                            SOClaimObject* claimRow) {
  const SOHeadObject& head = *fObj;
  CopyRecordStamps(line);
  line.Customer()->SetAsString(CustomerObj()->Number()->GetAsString());
  line.TransDate()->SetAsInteger(head.InvoiceDate()->GetAsInteger());
  if (claimRow != nullptr) {
    line.ARTransactionRecordId()->SetAsInteger(head.ARTransactionId()->GetAsInteger());
    // The marker <R> stands for the invoice number and is matched in either case: "Part 1 of <R>"
    // on invoice 1024 becomes "Part 1 of 1024".
    line.Description()->SetAsString(ReplaceTextIgnoreCase(
        claimRow->Description()->GetAsString(), u"<R>", IntToStr(head.InvoiceNumber()->GetAsInteger())));
    line.Amount()->SetAsFloat(claimRow->Amount()->GetAsFloat());
    return;
  }
  const SoHeadAmounts amounts = InvoiceAmounts();
  // This is the exact opposite of the first test in ClaimAmount, so the transaction id and the
  // amount always concern the same share. Change one and the other must follow.
  const bool ownPartOpen = !so::IsZero(head.TotalSelfShare()->GetAsFloat()) && amounts.unpaid != 0;
  // With payer transaction 77 and 3000 of the own share unpaid, the line points to the head's own
  // transaction; with nothing unpaid it points to 77. A payer id of 0 means there is no such
  // transaction, so the head's own is used.
  line.ARTransactionRecordId()->SetAsInteger(payerArTransRecordId == 0 || ownPartOpen
                                                 ? head.ARTransactionId()->GetAsInteger()
                                                 : payerArTransRecordId);
  line.Description()->SetAsString(SalesInvoiceText(head, 3006381));
  line.Amount()->SetAsFloat(ClaimAmount(head, amounts));
}

}  // namespace brennic
