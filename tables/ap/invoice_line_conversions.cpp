// The records posting a purchase invoice writes from each of its lines: a general-ledger journal
// line (two for payment and offset lines), a general-ledger transaction and a vendor ledger row.
// Each is filled into the caller's record object; the caller inserts and stores the row.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/ap_helpers.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/quiet_journal.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: how invoice rows show in the ledgers, and the control numbers read here.
constexpr int32_t kJournalGL = 0, kJournalAR = 1, kJournalAP = 2, kJournalJobs = 3,
                  kJournalAssets = 5;
constexpr int32_t kJournalHTypeAP = 1;
constexpr const char16_t* kJournalHCodeAP = u"AP";
constexpr int32_t kFromSubLedger = 1;
constexpr int32_t kCtrlExtendedJobLines = 171;  // "AP-USEEXTENDEDJOBTOAPILINEFORM"
// Width the customer number of an offset line is right-aligned to; the other line types copy
// SubAccount unpadded.
constexpr int kSubAccountWidth = 12;

// Goes through a Variant, so the same call serves text, number, date and boolean fields.
void CopyValue(TvqField* to, const TvqField* from) { to->SetAsVariant(from->GetAsVariant()); }

// The line's date, else the head's, else today (UTC).
uint32_t JournalDateOf(const APInvoiceLineObject& line, const APInvoiceHeadObject& head) {
  // A date of 0 means not filled in, which is what moves the choice on to the next source.
  if (const uint32_t date = line.InvoiceDate()->GetAsDate(); date != 0) return date;
  if (const uint32_t date = head.InvoiceDate()->GetAsDate(); date != 0) return date;
  return UtcTodayRec();
}

bool IsCreditNote(const APInvoiceHeadObject& head) { return head.DebCred()->GetAsInteger() == 1; }

// The part of a journal line that depends on the invoice line's type. S is -1 on a credit
// note; quiet writes are made with the journal line's reactions held.
struct JournalFill {
  GLJournalLineObject& to;
  const APInvoiceLineObject& line;
  const APInvoiceHeadObject& head;
  TvqDefaultDatabase& company;
  // Null when the record's fields do not belong to a TTableGLJournalLine. It is used only to
  // construct the QuietJournal guards.
  TTableGLJournalLine* journal;

  double S() const { return IsCreditNote(head) ? -1 : 1; }
  double Input() const { return line.InputAmount()->GetAsFloat(); }
  String SubAccount() const { return line.SubAccount()->GetAsString(); }

  void ExpenseLine() {
    // UseCurrency is read from the account table without a key, so it relies on AccountExists
    // having just looked up this account; the order of the two tests matters.
    if (company.AccountExists(line.Account()->GetAsString(), false) &&
        lookups::FieldBoolean(tables::GLAccountTable(company), u"UseCurrency")) {
      to.CurAmount()->SetAsFloat(S() * Input());
    } else {
      // An account not kept in currency is posted in local currency at rate 1, replacing the
      // head's currency and rate that AssignTo copied. The conversion must read the rate from
      // head, since to.Exchange is already 1 here. An input of 100 at 140.5 with no decimals
      // becomes 14050, or -14050 on a credit note.
      const String local = company.LocalCurrency();
      to.CurrencyCode()->SetAsString(local);
      to.Exchange()->SetAsFloat(1);
      to.CurAmount()->SetAsFloat(
          S() * RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(local)),
                                Input() * head.Exchange()->GetAsFloat()));
    }
    // Only the vendor number is written quietly; the currency and amount above are set before the
    // guard exists.
    const QuietJournal quiet(journal);
    CopyValue(to.SubAccount(), head.Vendor());
  }
  // A payment on its own account, or an offset on the customer.
  void FirstOfPair(int32_t type) {
    // A payment keeps the general-ledger type and the account AssignTo copied, so only the amount
    // is left to set. It is the negative of what VendorSide writes: an input of 100 gives -100
    // here and 100 there, and the pair sums to zero.
    if (type == 1) {
      to.CurAmount()->SetAsFloat(-S() * Input());
      return;
    }
    {
      // The block ends the guard's life before the amount is written, so the identifying fields go
      // in quietly and CurAmount does not. The other methods with such a block follow the same
      // order.
      const QuietJournal quiet(journal);
      to.JournalType()->SetAsInteger(kJournalAR);
      to.SubAccount()->SetAsString(ap::RightAligned(SubAccount(), kSubAccountWidth));
      CopyValue(to.Account(), line.Account());
      CopyValue(to.CustLedgerCode(), line.CustLedgerCode());
      CopyValue(to.InvoiceNumber(), head.InvoiceNumber());
    }
    // The offset takes CurAmount while VendorSide takes InputAmount, so the pair balances as long
    // as the two fields of the invoice line agree.
    to.CurAmount()->SetAsFloat(-S() * line.CurAmount()->GetAsFloat());
  }
  void VendorSide() {
    {
      const QuietJournal quiet(journal);
      to.JournalType()->SetAsInteger(kJournalAP);
      // With a ledger code for the vendor, its account and first dimension replace those copied
      // from the line; without one the line's own values stay.
      if (const APLedgerCodesObject* ledger = company.ApLedgerCode(head.Vendor()->GetAsString())) {
        CopyValue(to.Account(), ledger->LedgerAccount());
        CopyValue(to.Dim1(), ledger->LedgerDim1());
      }
      // The vendor comes from the head, because SubAccount on a payment or offset line names the
      // other party to the entry.
      CopyValue(to.SubAccount(), head.Vendor());
    }
    to.CurAmount()->SetAsFloat(S() * Input());
  }
  void JobLine(int32_t type) {
    {
      const QuietJournal quiet(journal);
      to.JournalType()->SetAsInteger(kJournalJobs);
      to.SubAccount()->SetAsString(SubAccount());
      // In these cases the line's SubAccount holds a job request, not a job. The request is kept
      // in JobRequestId and SubAccount is overwritten with the job number looked up from it.
      if (type == 7 || company.GetGeCtrlNumber(ap::kCtrlUseJobRequests) == 1) {
        to.JobRequestId()->SetAsString(SubAccount());
        to.SubAccount()->SetAsString(company.PjJobNumberOfJobRequest(SubAccount()));
      }
    }
    to.CurAmount()->SetAsFloat(S() * Input());
    to.PjAmount()->SetAsFloat(S() * line.PjAmount()->GetAsFloat());
    // Clears the cost price AssignTo has already stored here, so this must run after the common
    // part is filled.
    if (company.GetGeCtrlNumber(kCtrlExtendedJobLines) == 1) to.NumberOfQuantity()->SetAsFloat(0);
    for (const auto& [target, from] :
         {std::pair{to.PjEmployer(), line.PjEmployer()}, {to.PjItemCode(), line.PjItemCode()},
          {to.PjPhaseId(), line.PjPhaseId()}, {to.PjTaskId(), line.PjTaskId()}}) {
      CopyValue(target, from);
    }
  }
  void AssetLine() {
    {
      const QuietJournal quiet(journal);
      to.JournalType()->SetAsInteger(kJournalAssets);
      // The line's account is written again together with the asset fields, this time under the
      // guard and after the journal type is set.
      for (const auto& [target, from] :
           {std::pair{to.SubAccount(), line.SubAccount()}, {to.Account(), line.Account()},
            {to.FixedAssetPersIdNumber(), line.FixedAssetPersIdNumber()},
            {to.FixedAssetPostpGainLoss(), line.FixedAssetPostpGainLoss()},
            {to.FixedAssetPostpGroup(), line.FixedAssetPostpGroup()}}) {
        CopyValue(target, from);
      }
    }
    to.CurAmount()->SetAsFloat(S() * Input());
  }
  void CustomerLine() {
    {
      const QuietJournal quiet(journal);
      to.JournalType()->SetAsInteger(kJournalAR);
      for (const auto& [target, from] :
           {std::pair{to.SubAccount(), line.SubAccount()}, {to.Account(), line.Account()},
            {to.CustLedgerCode(), line.CustLedgerCode()}}) {
        CopyValue(target, from);
      }
    }
    to.CurAmount()->SetAsFloat(S() * Input());
  }
  void VendorLine() {
    {
      const QuietJournal quiet(journal);
      to.JournalType()->SetAsInteger(kJournalAP);
      // The vendor is the one typed on the line, unlike VendorSide, which takes the head's.
      // Account stays as AssignTo copied it.
      CopyValue(to.SubAccount(), line.SubAccount());
    }
    to.CurAmount()->SetAsFloat(S() * Input());
  }
};

}  // namespace

// Fills the part common to all line types first and lets JournalLineByType overwrite what differs,
// such as journal type, sub-account, currency or account. Running the type step earlier would lose
// those changes. The amount is set only in the type step.
void TTableAPInvoiceLine::AssignTo(GLJournalLineObject& journalLine) {
  const APInvoiceLineObject& line = *fObj;
  const APInvoiceHeadObject& head = HeadObj();
  GLJournalLineObject& to = journalLine;
  // Found through the record's own field, so the caller need not pass the table; the result is
  // null for a field of another kind of table.
  auto* journal = dynamic_cast<TTableGLJournalLine*>(to.Account()->Table());
  const double sign = IsCreditNote(head) ? -1 : 1;
  to.LineType()->SetAsInteger(0);
  CopyValue(to.JournalDate(), head.InvoiceDate());
  to.Voucher()->SetAsString(ap::RightAligned(head.Voucher()->GetAsString(), ap::kVoucherWidth));
  CopyValue(to.Code(), line.Code());
  to.JournalType()->SetAsInteger(kJournalGL);
  // Currency, rate, invoice number and due date come from the head, the rest from the line.
  for (const auto& [target, from] :
       {std::pair{to.Account(), line.Account()}, {to.Text(), line.Text()},
        {to.Reference(), line.Reference()}, {to.TaxCode(), line.TaxCode()},
        {to.TaxGroup(), line.TaxGroup()}, {to.TaxPercent(), line.TaxPercent()},
        {to.Dim1(), line.Dim1()}, {to.Dim2(), line.Dim2()}, {to.Dim3(), line.Dim3()},
        {to.AllocateLevel(), line.AllocateLevel()},
        {to.MixedBuisnessRatio(), line.MixedBuisnessRatio()},
        {to.CurrencyCode(), head.CurrencyCode()}, {to.Exchange(), head.Exchange()},
        {to.ExchAdjusted(), head.ExchAdjusted()}, {to.InvoiceNumber(), head.InvoiceNumber()},
        {to.DueDate(), head.DueDate()}}) {
    CopyValue(target, from);
  }
  to.PostOriginCode()->SetAsInteger(kFromSubLedger);
  // Quantities change sign here; amounts get theirs in JournalFill, so a credit note for 3 units
  // gives -3.
  to.Quantity()->SetAsFloat(sign * line.Quantity()->GetAsFloat());
  to.NumberOfQuantity()->SetAsFloat(sign * line.CostPrice()->GetAsFloat());
  JournalLineByType(to, journal);
}

// Payment and offset lines (types 1 and 2) need two AssignTo calls, each into its own journal
// line. The first finds fNeedAssignToExtra false, writes the line's own side and sets the flag;
// the second writes the vendor side and clears it. The caller has to make the second call before
// moving to another line, or the flag stays set and the next payment or offset would begin with
// its vendor side.
void TTableAPInvoiceLine::JournalLineByType(GLJournalLineObject& to, TTableGLJournalLine* journal) {
  JournalFill fill{to, *fObj, HeadObj(), DefaultDatabase(*this), journal};
  switch (const int32_t type = fObj->InvoiceLineType()->GetAsInteger()) {
    case 0: fill.ExpenseLine(); return;
    case 1:
    case 2:
      if (fNeedAssignToExtra) {
        fill.VendorSide();
      } else {
        fill.FirstOfPair(type);
      }
      fNeedAssignToExtra = !fNeedAssignToExtra;
      return;
    case 3:
    case 7: fill.JobLine(type); return;
    case 4: fill.AssetLine(); return;
    case 5: fill.CustomerLine(); return;
    case 6: fill.VendorLine(); return;
    // An unlisted type keeps the common fields and the general-ledger journal type, and its
    // CurAmount is not written.
    default: return;
  }
}

// Builds the ledger transaction straight from the invoice line, with one row whatever the line
// type. Plain copies come first, then the values that depend on the head, the account or the
// credit note sign, and last the fields given fixed starting values.
void TTableAPInvoiceLine::AssignTo(GLTransObject& glTrans) {
  const APInvoiceLineObject& line = *fObj;
  const APInvoiceHeadObject& head = HeadObj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLTransObject& to = glTrans;
  for (const auto& [target, from] :
       {std::pair{to.RecordCreator(), line.RecordCreator()},
        {to.RecordCreated(), line.RecordCreated()}, {to.RecordModifier(), line.RecordModifier()},
        {to.RecordModified(), line.RecordModified()}, {to.HeadId(), line.HeadId()},
        {to.SequenceNumber(), line.SequenceNumber()}, {to.Account(), line.Account()},
        {to.Code(), line.Code()}, {to.Text(), line.Text()}, {to.Reference(), line.Reference()},
        {to.InvoiceNumber(), line.InvoiceNumber()}, {to.DueDate(), line.DueDate()},
        {to.TaxCode(), line.TaxCode()}, {to.TaxGroup(), line.TaxGroup()},
        {to.TaxPercent(), line.TaxPercent()}, {to.SubAccount(), line.SubAccount()},
        {to.Dim1(), line.Dim1()}, {to.Dim2(), line.Dim2()}, {to.Dim3(), line.Dim3()},
        {to.AllocateLevel(), line.AllocateLevel()},
        {to.MixedBuisnessRatio(), line.MixedBuisnessRatio()},
        {to.ContractBuisnessRatio(), line.ContractBuisnessRatio()},
        {to.Quantity(), line.Quantity()}, {to.Voucher(), head.Voucher()}}) {
    CopyValue(target, from);
  }
  to.Origin()->SetAsInteger(ap::kOriginInvoice);
  to.JournalDate()->SetAsDate(JournalDateOf(line, head));
  to.JournalType()->SetAsInteger(kJournalAP);
  to.JournalHCode()->SetAsString(kJournalHCodeAP);
  to.JournalHType()->SetAsInteger(kJournalHTypeAP);
  const String account = line.Account()->GetAsString();
  const double amount = line.Amount()->GetAsFloat();
  // Both start as the local amount and are replaced only when the account is kept in currency.
  // With Amount 14050 and CurAmount 100, a currency account gets 100 at the head's rate, another
  // account 14050 at rate 1.
  double cur = amount, input = amount;
  if (company.AccountExists(account, false) &&
      lookups::FieldBoolean(tables::GLAccountTable(company), u"UseCurrency")) {
    CopyValue(to.CurrencyCode(), head.CurrencyCode());
    CopyValue(to.Exchange(), head.Exchange());
    cur = line.CurAmount()->GetAsFloat();
    input = line.InputAmount()->GetAsFloat();
  } else {
    to.CurrencyCode()->SetAsString(company.LocalCurrency());
    to.Exchange()->SetAsFloat(1);
  }
  const double sign = IsCreditNote(head) ? -1 : 1;
  // Follows the kind of invoice, not the sign of the amount. A line of -300 on a credit note is
  // stored with DebCred 1 and Amount 300.
  to.DebCred()->SetAsInteger(IsCreditNote(head) ? 1 : 0);
  to.Amount()->SetAsFloat(sign * amount);
  to.CurAmount()->SetAsFloat(sign * cur);
  to.InputAmount()->SetAsFloat(sign * input);
  // Taken from the unsigned-by-head amount; the credit note sign could not change an absolute
  // value.
  to.ABSAmount()->SetAsFloat(std::fabs(amount));
  to.PeriodId()->SetAsString(IntToStr(company.AccountPeriodIdForDate(line.InvoiceDate()->GetAsDate())));
  // The settlement, exchange and export fields are written explicitly, so nothing is carried over
  // from what the caller's record object held before.
  for (TvqField* f : {to.ExchAdjusted(), to.BankSettlement(), to.RecordBridgeUsed(),
                      to.IsBankSettled()}) {
    f->SetAsBoolean(false);
  }
  for (TvqField* f : {to.LastExchAdj(), to.ExchStatus(), to.BankSettlementId(),
                      to.NumberOfQuantity(), to.PercentageOfVATUsed(), to.GlExportDate(),
                      to.BankSettleDate(), to.PostOriginCode()}) {
    f->SetAsInteger(0);
  }
  to.Krofunumer()->SetAsString(String());
  to.QuantityUnitCode()->SetAsString(String());
}

// Fills the vendor ledger row. Unlike the general-ledger transaction it does not ask whether the
// account uses currency: the head's currency and rate and the line's currency amounts are taken as
// they are, and only the credit note sign is applied.
void TTableAPInvoiceLine::AssignTo(APTransObject& apTrans) {
  const APInvoiceLineObject& line = *fObj;
  const APInvoiceHeadObject& head = HeadObj();
  APTransObject& to = apTrans;
  for (const auto& [target, from] :
       {std::pair{to.RecordCreator(), line.RecordCreator()},
        {to.RecordCreated(), line.RecordCreated()}, {to.RecordModifier(), line.RecordModifier()},
        {to.RecordModified(), line.RecordModified()}, {to.HeadId(), line.HeadId()},
        {to.SequenceNumber(), line.SequenceNumber()}, {to.Vendor(), line.Vendor()},
        {to.Code(), line.Code()}, {to.Text(), line.Text()}, {to.Reference(), line.Reference()},
        {to.InvoiceNumber(), line.InvoiceNumber()}, {to.DueDate(), line.DueDate()},
        {to.Dim1(), line.Dim1()}, {to.Dim2(), line.Dim2()}, {to.Dim3(), line.Dim3()},
        {to.CurrencyCode(), head.CurrencyCode()}, {to.Exchange(), head.Exchange()}}) {
    CopyValue(target, from);
  }
  // Compared as text elsewhere: the origin is a text field in some company files.
  to.Origin()->SetAsString(IntToStr(ap::kOriginInvoice));
  // The row's date falls back from line to head to today, the same rule as for the general-ledger
  // transaction, so both ledgers get the same date for a line.
  to.JournalDate()->SetAsDate(JournalDateOf(line, head));
  to.Voucher()->SetAsString(ap::RightAligned(head.Voucher()->GetAsString(), ap::kVoucherWidth));
  to.JournalType()->SetAsInteger(kJournalAP);
  to.JournalHCode()->SetAsString(kJournalHCodeAP);
  to.JournalHType()->SetAsInteger(kJournalHTypeAP);
  const double sign = IsCreditNote(head) ? -1 : 1;
  // Kept without the credit note sign, since both the signed Amount and ABSAmount are derived from
  // it.
  const double amount = line.Amount()->GetAsFloat();
  to.DebCred()->SetAsInteger(IsCreditNote(head) ? 1 : 0);
  to.Amount()->SetAsFloat(sign * amount);
  to.InputAmount()->SetAsFloat(sign * line.InputAmount()->GetAsFloat());
  to.CurAmount()->SetAsFloat(sign * line.CurAmount()->GetAsFloat());
  to.ABSAmount()->SetAsFloat(std::fabs(amount));
  to.ExchAdjusted()->SetAsBoolean(false);
  to.LastExchAdj()->SetAsInteger(0);
  to.ExchStatus()->SetAsInteger(0);
}

}  // namespace brennic
