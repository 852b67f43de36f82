// Receivables transactions filled from the current sales head: the invoice, the customer's and
// the payer's parts, in-house trade, prescription parts and payments. Only field values are
// filled; the caller numbers and stores the rows.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "foundation/time_stamp.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ledger_codes_table.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_misc_table.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// PERSISTENT: origins, sequence numbers and settings of the invoice's receivables rows.
constexpr int32_t kProjectOrigin = 11;
constexpr int32_t kInHouse = 4;
constexpr int32_t kDefaultPayerSetting = 24785;
// The first setting lets the head's dimension win on all rows; the second does so only on rows
// that are not payments.
constexpr int32_t kHeadDim1Settings[] = {16676, 16675};
constexpr int32_t kDelivered = 4;
// Payer numbers are right-aligned to this width, which is why messages strip leading blanks.
constexpr int32_t kCustomerWidth = 12;

String WithoutLeadingBlanks(const String& text) { return TrimLeftChar(text, u' '); }

// ARRecordType by TypeOfSalesOrder 0..4.
constexpr int32_t kRecordTypes[] = {2, 3, 4, 3, 2};

}  // namespace

// The stamps written are those of the head, so the filled row shows who made and changed the
// invoice and when.
void TTableSoHead::CopyRecordStamps(TvqField* creator, TvqField* created, TvqField* modifier,
                                    TvqField* modified) {
  creator->SetAsString(RecordCreator()->GetAsString());
  created->SetAsTimeStamp(RecordCreated()->GetAsTimeStamp());
  modifier->SetAsString(RecordModifier()->GetAsString());
  modified->SetAsTimeStamp(RecordModified()->GetAsTimeStamp());
}

// The customer owes the whole total when there is no payer share, otherwise only the self share.
// With a total of 10000, a payer share of 8000, a self share of 2000 and 500 already paid, 1500 is
// unpaid. The result is negative when more was paid than owed.
SoHeadAmounts TTableSoHead::InvoiceAmounts() {
  const SOHeadObject& head = *fObj;
  SoHeadAmounts amounts;
  amounts.alreadyPaid = Company().SoInvoiceDepositAmount(head.RecordId()->GetAsInteger(),
                                                         BoolProp(tbpIsPostedTable));
  const double payerShare = head.TotalPayerShare()->GetAsFloat();
  const double ownPart = so::IsZero(payerShare) ? head.TotalAmount()->GetAsFloat()
                                                : head.TotalSelfShare()->GetAsFloat();
  amounts.unpaid = ownPart - amounts.alreadyPaid;
  return amounts;
}

// Names the payer once the customer has nothing left to pay, and returns an empty string
// otherwise. Both output amounts are set in either case, so a caller can use them without a payer.
String TTableSoHead::InvoicePayer(double& alreadyPaidAmount, double& totalSelfShareUnpaid) {
  const SOHeadObject& head = *fObj;
  const SoHeadAmounts amounts = InvoiceAmounts();
  alreadyPaidAmount = amounts.alreadyPaid;
  totalSelfShareUnpaid = amounts.unpaid;
  const double selfShare = head.TotalSelfShare()->GetAsFloat();
  const bool unpaidZero =
      RoundToDecimals(static_cast<int16_t>(head.TotalSelfShare()->Decimals), amounts.unpaid) == 0;
  // A payer share must exist, and the customer's own part must be zero or paid. With a self share
  // of 2000, a payment of 500 gives an empty result, and a payment of 2000 goes on to find the
  // payer.
  if (so::IsZero(head.TotalPayerShare()->GetAsFloat()) || !(so::IsZero(selfShare) || unpaidZero)) {
    return String();
  }
  TvqDefaultDatabase& company = Company();
  String payer = CustomerObj()->PayerNumber()->GetAsString();
  // A payer written in the miscellaneous row of this head goes before the customer's usual payer.
  // Without an active table or a matching row, the usual one stands.
  if (fMisc != nullptr && fMisc->Active()) {
    fMisc->SetIndexNumber(1);
    if (fMisc->Findkey({Variant::Integer(TableID()), Variant::Integer(head.RecordId()->GetAsInteger()),
                        Variant::Integer(2)})) {
      const String other = fMisc->Obj()->String1()->GetAsString();
      if (!other.empty()) payer = other;
    }
  }
  // The default payer from the settings is the last resort. If that is blank too, the caller gets
  // an empty string and no exception.
  if (Trim(payer).empty()) payer = company.GetGeCtrlString(kDefaultPayerSetting);
  if (Trim(payer).empty()) return String();
  // Trailing blanks must go before the alignment, or they would take up places in the width.
  return FromAnsi(RightAlignShort(ToAnsi(TrimRightChar(payer, u' ')), kCustomerWidth));
}

// The ledger code of the row: the head's own with several ledger codes per customer, else the
// customer's (or, for a payment, the payer's).
ARLedgerCodesObject& TTableSoHead::TransLedgerCode(ARTransObject& trans, const String& customer,
                                                   bool payment) {
  TvqDefaultDatabase& company = Company();
  if (company.GLSveitMultiCustLedgerCodes()) {
    const String code = fObj->CustLedgerCode()->GetAsString();
    if (!company.CustomerLedgerCodeExists(code, false)) {
      throw Exception(FormatCatalogMessage(u"Finn ekki bókunarflokkinn %s",
                                           {WithoutLeadingBlanks(code)}, 3042530));
    }
    // The code is written to the transaction only in this mode. With one ledger code per customer
    // the method just finds the code and leaves the field alone.
    trans.CustLedgerCode()->SetAsString(code);
    return *dynamic_cast<TTableARLedgerCodes&>(tables::ARLedgerCodesTable(company)).Obj();
  }
  ARLedgerCodesObject* ledger = company.ArCustomerLedgerCode(customer);
  if (ledger == nullptr && payment) {
    throw Exception(FormatCatalogMessage(u"Finn ekki bókunarflokk fyrir greiðanda skuldunautar %s",
                                         {customer}, 3038155));
  }
  if (ledger == nullptr) {
    throw Exception(FormatCatalogMessage(u"Finn ekki bókunarflokk fyrir skuldunaut %s",
                                         {WithoutLeadingBlanks(customer)}, 3049020));
  }
  return *ledger;
}

// The ledger code's dimension is the starting value, and the head's replaces it only if dimension
// 1 is in use, a setting allows it and the head has one. An empty head dimension therefore never
// clears the ledger's.
void TTableSoHead::TakeLedgerDim1(ARTransObject& trans, ARLedgerCodesObject& ledger, bool payment) {
  TvqDefaultDatabase& company = Company();
  trans.Dim1()->SetAsString(ledger.LedgerDim1()->GetAsString());
  const String headDim1 = fObj->Dim1()->GetAsString();
  bool headWins = company.GetGeCtrlNumber(kHeadDim1Settings[0]) != 0;
  if (!payment) headWins = headWins || company.GetGeCtrlNumber(kHeadDim1Settings[1]) != 0;
  if (company.Dim1Visible() && headWins && !headDim1.empty()) trans.Dim1()->SetAsString(headDim1);
}

// Fills the row as the plain invoice transaction first, and then lets the status change the
// customer, sequence number and amount. Fields shared by the statuses are set before the switch,
// those derived from the final amount after it. An exception can leave the row partly filled, so
// the caller must not store it then.
void TTableSoHead::AssignTo(ARTransObject& trans, ptStatus payerTransActionStatus,
                            int32_t seqCounter, double payerShare, const String& reference,
                            const String& payer, double siShare) {
  TvqDefaultDatabase& company = Company();
  const SOHeadObject& head = *fObj;
  CopyRecordStamps(trans);
  const int32_t type = head.TypeOfSalesOrder()->GetAsInteger();
  const double sign = IsSettlement(type) ? -1 : 1;
  const auto decimals = static_cast<int16_t>(company.CompanyDecimals());
  const double totalAmount = head.TotalAmount()->GetAsFloat();
  const double totalPayerShare = head.TotalPayerShare()->GetAsFloat();
  // A share passed in by the caller is used as it is, after rounding. Otherwise the customer's
  // part is what remains: a total of 10000 less a payer share of 6000 and an insurer's part of
  // 1000 gives 3000.
  const double mainAmount = !so::IsZero(payerShare) ? RoundToDecimals(decimals, payerShare)
                                                    : totalAmount - totalPayerShare - siShare;
  const String number = IntToStr(head.InvoiceNumber()->GetAsInteger());
  trans.Origin()->SetAsInteger(
      head.SalesType()->GetAsInteger() == kSoProject ? kProjectOrigin : so::kPostedInvoiceOrigin);
  trans.HeadId()->SetAsInteger(head.InvoiceNumber()->GetAsInteger());
  trans.SequenceNumber()->SetAsInteger(0);
  trans.JournalType()->SetAsInteger(-1);
  trans.SettledType()->SetAsInteger(0);
  trans.Code()->SetAsInteger(0);
  trans.Customer()->SetAsString(head.Customer()->GetAsString());
  trans.JournalDate()->SetAsInteger(head.InvoiceDate()->GetAsInteger());
  trans.CurrencyCode()->SetAsString(head.CurrencyCode()->GetAsString());
  const double exchange = head.Exchange()->GetAsFloat();
  trans.Exchange()->SetAsFloat(exchange);
  trans.CurAmount()->SetAsFloat(head.TotalCurAmount()->GetAsFloat());
  // The sign of the total and the type choose the text. On a settlement the currency amount is
  // also turned round, so a total of 500 is entered as -500.
  if (!IsSettlement(type)) {
    if (totalAmount >= 0) {
      trans.Text()->SetAsString(FormatCatalogMessage(u"Reikningur: %s", {number}, 3006368));
    } else if (type == 2) {
      trans.Text()->SetAsString(FormatCatalogMessage(u"Skilað skv. reikningi: %s", {number}, 3006369));
    } else {
      trans.Text()->SetAsString(FormatCatalogMessage(u"Kreditreikningur: %s", {number}, 3006370));
    }
  } else {
    trans.CurAmount()->SetAsFloat(-head.TotalCurAmount()->GetAsFloat());
    trans.Text()->SetAsString(totalAmount >= 0
                                  ? FormatCatalogMessage(u"Afreikningur: %s", {number}, 3006366)
                                  : FormatCatalogMessage(u"Bakfærður afreikningur: %s", {number}, 3006367));
  }
  trans.Reference()->SetAsString(!reference.empty() ? reference : head.Reference()->GetAsString());
  trans.InvoiceNumber()->SetAsString(number);
  trans.DueDate()->SetAsInteger(head.InvoiceDueDate()->GetAsInteger());
  // The dimension comes from the ledger code of the head's customer. The switch below may put
  // another customer on the row, but the dimension stays.
  TakeLedgerDim1(trans, TransLedgerCode(trans, head.Customer()->GetAsString(), false), false);
  trans.Dim2()->SetAsString(head.Dim2()->GetAsString());
  trans.Dim3()->SetAsString(head.Dim3()->GetAsString());
  // The range check protects the table lookup; a type outside 0 to 4 leaves ARRecordType as it
  // was.
  if (type >= 0 && type <= 4) trans.ARRecordType()->SetAsInteger(kRecordTypes[type]);
  if (head.DeliveryStatus()->GetAsInteger() == kDelivered) {
    trans.Request()->SetAsString(head.Goodsmarking()->GetAsString());
  }
  const auto currencyDecimals = static_cast<int16_t>(company.CurrencyDecimals(head.CurrencyCode()->GetAsString()));
  // Follows the same rule as PartInCurrency, so that a part rewritten later with the same rate
  // comes out as it was first built.
  const auto inCurrency = [&](double local) {
    return exchange == 0 ? local : RoundToDecimals(currencyDecimals, local / exchange);
  };
  switch (payerTransActionStatus) {
    case ptStatus::_ptsPayerTransAction: {
      String who = payer;
      // The payer is taken from the caller, then from the customer's record, then from the
      // settings. The result must exist as a customer, or the row is refused.
      if (who.empty()) who = CustomerObj()->PayerNumber()->GetAsString();
      if (who.empty()) who = company.GetGeCtrlString(kDefaultPayerSetting);
      trans.Customer()->SetAsString(who);
      if (!company.ARCustomerExists(who, false, false)) {
        throw Exception(FormatCatalogMessage(u"Greiðandi %s er ekki til fyrir skuldunaut %s.",
                                             {who, head.Customer()->GetText(true)}, 3037734));
      }
      trans.SequenceNumber()->SetAsInteger(so::kPayerPart);
      double part = !so::IsZero(payerShare)
                        ? RoundToDecimals(decimals, payerShare)
                        : RoundToDecimals(static_cast<int16_t>(head.TotalPayerShare()->Decimals),
                                          totalPayerShare);
      // Rounding must not make the payer owe more than the invoice. Magnitudes are compared so
      // that credit notes work too: 1001 against 1000 becomes 1000, and -1001 against -1000
      // becomes -1000.
      if (std::fabs(part) - std::fabs(totalAmount) > so::kZero) part = totalAmount;
      trans.CurAmount()->SetAsFloat(inCurrency(part) * sign);
      break;
    }
    case ptStatus::_ptsIndoorsBusiness:
      trans.SequenceNumber()->SetAsInteger(kInHouse);
      trans.Text()->SetAsString(FormatCatalogMessage(u"Innanhússviðskipti \"%s\".", {number}, 3013834));
      // The in-house row is the opposite of the main row: with a total of 500 it is -500, and on a
      // settlement the main row is -500 and this one 500.
      trans.CurAmount()->SetAsFloat(-sign * head.TotalCurAmount()->GetAsFloat());
      break;
    case ptStatus::_ptsPrescription: {
      // The sequence number comes from the caller here, whereas the other statuses use fixed ones.
      trans.SequenceNumber()->SetAsInteger(seqCounter);
      trans.IsPrescription()->SetAsBoolean(true);
      const String defaultPayer = company.GetGeCtrlString(kDefaultPayerSetting);
      trans.Customer()->SetAsString(defaultPayer.empty() ? head.Customer()->GetAsString() : defaultPayer);
      trans.Amount()->SetAsFloat(mainAmount * sign);
      break;
    }
    case ptStatus::_ptsPayerShare:
      // This status is refused outright, so a caller that still passes it fails instead of getting
      // a row with the main transaction's figures.
      throw Exception(u"Hætt að nota _ptsPayerShare");
    case ptStatus::_ptsMainTransaction:
      // As soon as someone else pays a part, the row becomes the customer's part and carries only
      // the remaining amount. Otherwise it keeps sequence number 0 and the full total.
      if (!so::IsZero(totalPayerShare) || siShare != 0) {
        trans.SequenceNumber()->SetAsInteger(so::kCustomerPart);
        trans.CurAmount()->SetAsFloat(inCurrency(mainAmount) * sign);
      }
      break;
  }
  // The rate is corrected only after the amounts are converted; either way a rate of 0 leaves
  // local amounts unchanged.
  if (trans.Exchange()->GetAsFloat() == 0) trans.Exchange()->SetAsFloat(1);
  // The debit or credit mark depends on the final currency amount, so it has to follow the switch.
  // Negative gives 1; zero and positive give 0.
  trans.DebCred()->SetAsInteger(trans.CurAmount()->GetAsFloat() < 0 ? 1 : 0);
  trans.InputAmount()->SetAsFloat(trans.CurAmount()->GetAsFloat());
}

// Builds a payment row by filling the main transaction first and then replacing what differs. The
// head's customer therefore needs a valid ledger code even when someone else pays.
void TTableSoHead::AssignTo(ARTransObject& trans, const String& payer, double totalPaid,
                            const String& aTransText, int32_t aSequenceNumber,
                            const String& reference) {
  AssignTo(trans, ptStatus::_ptsMainTransaction, 0, 0, String(), String(), 0);
  const SOHeadObject& head = *fObj;
  trans.Customer()->SetAsString(payer);
  trans.SequenceNumber()->SetAsInteger(aSequenceNumber);
  trans.InputAmount()->SetAsFloat(-totalPaid);
  // A payment reduces the debt, so it is entered with the opposite sign: 2000 paid becomes -2000,
  // and a refund of 2000, passed as -2000, becomes 2000.
  trans.CurAmount()->SetAsFloat(-totalPaid);
  // The dimension is taken again from the payer's ledger code, replacing the one the first call
  // took from the head's customer.
  TakeLedgerDim1(trans, TransLedgerCode(trans, payer, true), true);
  if (!reference.empty()) trans.Reference()->SetAsString(reference);
  if (!aTransText.empty()) {
    trans.Text()->SetAsString(aTransText);
    return;
  }
  const String number = IntToStr(head.InvoiceNumber()->GetAsInteger());
  // Shows whether the payment and the payer's share together cover the invoice. With a total of
  // 10000 and a payer share of 8000, a payment of 2000 leaves 0 and the invoice is called paid,
  // while 1500 leaves 500 and the text says part payment.
  const double rest = std::fabs(head.TotalCurAmount()->GetAsFloat()) -
                      std::fabs(totalPaid + head.TotalPayerShare()->GetAsFloat());
  if (!so::IsZero(rest)) {
    trans.Text()->SetAsString(
        IsSettlement(head.TypeOfSalesOrder()->GetAsInteger())
            ? FormatCatalogMessage(u"Frádregið af reikn. %s", {number}, 3044117)
            : FormatCatalogMessage(u"Greitt inn á reikn. %s", {number}, 3006376));
  } else if (trans.CurAmount()->GetAsFloat() <= 0) {
    trans.Text()->SetAsString(FormatCatalogMessage(u"Greiddur reikningur %s", {number}, 3006377));
  } else {
    trans.Text()->SetAsString(FormatCatalogMessage(u"Endurgreiddur reikningur %s", {number}, 3047622));
  }
}

}  // namespace brennic
