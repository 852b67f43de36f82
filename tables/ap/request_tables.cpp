/*
 * Keeps payables requests consistent while they are edited and stored, and turns a request line
 * into a ledger row. Field creation sets alignment and hides what the company does not use, the
 * record and field events fill in defaults and names, and each InternalPost settles the currency
 * amounts just before the base class writes the row. The two AssignTo overloads share AssignShared
 * for the common fields and then set what differs between the ledgers. Neither of them posts the
 * target.
 */
#include "tables/ap/request_tables.h"

#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/data_change_lock.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {
namespace {

// PERSISTENT: how request rows show in the ledgers.
constexpr int32_t kGlOriginApRequest = 47, kApOriginInvoice = 9;
constexpr int32_t kJournalTypeAp = 2, kJournalHTypeAp = 1;
constexpr const char16_t* kJournalHCodeAp = u"AP";

// Each dimension follows its own company switch: with only dimension 2 visible, the fields of 1
// and 3 are hidden.
void HideUnusedDimensions(TvqDefaultDatabase& company, TvqField* dim1, TvqField* dim2,
                          TvqField* dim3) {
  if (!company.Dim1Visible()) HideField(dim1);
  if (!company.Dim2Visible()) HideField(dim2);
  if (!company.Dim3Visible()) HideField(dim3);
}

// The fields a ledger row takes from a request line alike in both ledgers.
template <class Target>
void AssignShared(const APRequestLineObject& line, Target& to) {
  // The pairs hold field pointers, so a value is read only when its turn comes in the loop.
  // Amounts keep the sign they have on the line.
  for (const auto& [from, target] :
       {std::pair{line.RecordCreator(), to.RecordCreator()},
        std::pair{line.RecordCreated(), to.RecordCreated()},
        std::pair{line.RecordModifier(), to.RecordModifier()},
        std::pair{line.RecordModified(), to.RecordModified()}, std::pair{line.HeadId(), to.HeadId()},
        std::pair{line.SequenceNumber(), to.SequenceNumber()},
        std::pair{line.Voucher(), to.Voucher()}, std::pair{line.Code(), to.Code()},
        std::pair{line.Text(), to.Text()}, std::pair{line.Reference(), to.Reference()},
        std::pair{line.InvoiceNumber(), to.InvoiceNumber()},
        std::pair{line.DueDate(), to.DueDate()}, std::pair{line.DebCred(), to.DebCred()},
        std::pair{line.Amount(), to.Amount()}, std::pair{line.InputAmount(), to.InputAmount()},
        std::pair{line.CurAmount(), to.CurAmount()}, std::pair{line.Dim1(), to.Dim1()},
        std::pair{line.Dim2(), to.Dim2()}, std::pair{line.Dim3(), to.Dim3()}}) {
    target->SetAsVariant(from->GetAsVariant());
  }
  to.JournalType()->SetAsInteger(kJournalTypeAp);
  to.JournalHCode()->SetAsString(kJournalHCodeAp);
  to.JournalHType()->SetAsInteger(kJournalHTypeAp);
  // Derived here rather than copied: an Amount of -1250 gives 1250, while the target's Amount
  // stays -1250.
  to.ABSAmount()->SetAsFloat(std::fabs(line.Amount()->GetAsFloat()));
  // The target may be a row in edit state, so the exchange adjustment marks are reset explicitly
  // instead of being left as they were.
  to.ExchAdjusted()->SetAsBoolean(false);
  to.LastExchAdj()->SetAsInteger(0);
  to.ExchStatus()->SetAsInteger(0);
}

}  // namespace

TTableAPRequestHead::TTableAPRequestHead() : TBoundTable(u"COMPANY", IDTABLEAPREQUESTHEAD) {}

void TTableAPRequestHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  APRequestHeadObject& row = *Obj();
  for (TvqField* f : {row.Vendor(), row.Voucher(), row.EmplNumberOBy(), row.EmplNumberEBy()}) {
    f->StringRJust = true;
  }
  row.Vendor()->Viewid = IDTABLEAPVENDORS;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Only a company database can tell which dimensions and currencies are in use; on another kind
  // of database the fields keep their visibility.
  if (company == nullptr) return;
  HideUnusedDimensions(*company, row.Dim1(), row.Dim2(), row.Dim3());
  if (!company->CurrencyVisible()) {
    for (TvqField* f : {row.CurrencyCode(), row.Exchange(), row.CurAmount(), row.ExchAdjusted()}) {
      HideField(f);
    }
  }
}

void TTableAPRequestHead::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // The day is taken in UTC, so around midnight it can differ from the user's local date.
  Obj()->InvoiceDate()->SetAsDate(UtcTodayRec());
  Obj()->UserName()->SetAsString(Database()->UserId);
}

// Keeps the employee names in step with the numbers. The changed field is recognised by its
// address, and since the name fields match neither branch, writing a name starts no further lookup
// here.
void TTableAPRequestHead::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  APRequestHeadObject& row = *Obj();
  if (&field == row.EmplNumberOBy()) {
    row.EmplNameOBy()->SetAsString(company->EmployeeName(field.GetAsString()));
  } else if (&field == row.EmplNumberEBy()) {
    row.EmplNameEBy()->SetAsString(company->EmployeeName(field.GetAsString()));
  }
}

void TTableAPRequestHead::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APRequestHeadObject& row = *Obj();
  const String code = row.CurrencyCode()->GetAsString();
  // A blank code counts as local currency. An Amount of 5000 with no code is stored with the local
  // code, rate 1 and CurAmount 5000; with a foreign code all three stay as entered. This has to
  // happen before the base call, which writes the row.
  if (code.empty() || company.IsLocalCurrency(code)) {
    row.CurrencyCode()->SetAsString(company.LocalCurrency());
    row.Exchange()->SetAsFloat(1);
    row.CurAmount()->SetAsFloat(row.Amount()->GetAsFloat());
  }
  TBoundTable::InternalPost();
}

TTableAPRequestLine::TTableAPRequestLine() : TBoundTable(u"COMPANY", IDTABLEAPREQUESTLINE) {}

// The accounts table was released from its smart pointer in DoOnCalcFields, so this object has to
// delete it unless the database is already doing so.
TTableAPRequestLine::~TTableAPRequestLine() {
  // While the database is being destroyed it frees the owned tables itself.
  if (Database() == nullptr || !Database()->Destroying()) delete fAccounts;
}

void TTableAPRequestLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  APRequestLineObject& row = *Obj();
  row.Vendor()->StringRJust = true;
  row.Voucher()->StringRJust = true;
  fColumns.Bind(*this);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company != nullptr) HideUnusedDimensions(*company, row.Dim1(), row.Dim2(), row.Dim3());
}

void TTableAPRequestLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  TInvoiceLineAccountColumns::CreateFields(*this);
}

void TTableAPRequestLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // Created for the first calculated row and kept for the following ones, so that the chart of
  // accounts is not opened anew for each line. The open check is separate, because a kept table
  // may have been closed in between.
  if (fAccounts == nullptr) {
    fAccounts = DefaultDatabase(*this).Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY").release();
  }
  if (!fAccounts->Active()) fAccounts->Open();
  fColumns.Calculate(*this, *fAccounts);
}

void TTableAPRequestLine::InternalPost() {
  APRequestLineObject& row = *Obj();
  // Fills a missing currency amount only: Amount 750 with CurAmount 0 is stored as 750 in both,
  // while a CurAmount already entered is left alone. An Amount below 0.0001 in size counts as zero
  // and is not copied.
  if (std::fabs(row.CurAmount()->GetAsFloat()) <= 1e-12 &&
      std::fabs(row.Amount()->GetAsFloat()) >= 0.0001) {
    row.CurAmount()->SetAsFloat(row.Amount()->GetAsFloat());
  }
  TBoundTable::InternalPost();
}

// Adds the account, tax and allocation fields to the shared ones, then clears the settlement and
// export fields, for which a request line has no values.
void TTableAPRequestLine::AssignTo(GLTransObject& trans) {
  const APRequestLineObject& line = *Obj();
  AssignShared(line, trans);
  trans.Origin()->SetAsInteger(kGlOriginApRequest);
  for (const auto& [from, target] :
       {std::pair{line.Account(), trans.Account()}, std::pair{line.TaxCode(), trans.TaxCode()},
        std::pair{line.TaxGroup(), trans.TaxGroup()},
        std::pair{line.TaxPercent(), trans.TaxPercent()},
        std::pair{line.SubAccount(), trans.SubAccount()},
        std::pair{line.AllocateLevel(), trans.AllocateLevel()},
        std::pair{line.MixedBuisnessRatio(), trans.MixedBuisnessRatio()},
        std::pair{line.ContractBuisnessRatio(), trans.ContractBuisnessRatio()}}) {
    target->SetAsVariant(from->GetAsVariant());
  }
  const uint32_t invoiceDate = line.InvoiceDate()->GetAsDate();
  // Date 0 means that the line has no invoice date; the journal date is then today.
  trans.JournalDate()->SetAsDate(invoiceDate != 0 ? invoiceDate : UtcTodayRec());
  trans.PeriodId()->SetAsString(
      IntToStr(DefaultDatabase(*this).AccountPeriodIdForDate(invoiceDate)));
  // Cleared explicitly, so that a target in edit state does not keep the bank settlement of its
  // former contents.
  for (TvqField* f : {trans.BankSettlement(), trans.RecordBridgeUsed(), trans.IsBankSettled()}) {
    f->SetAsBoolean(false);
  }
  for (TvqField* f : {trans.BankSettlementId(), trans.NumberOfQuantity(),
                      trans.PercentageOfVATUsed(), trans.GlExportDate(), trans.BankSettleDate(),
                      trans.PostOriginCode()}) {
    f->SetAsInteger(0);
  }
  trans.Krofunumer()->SetAsString(String());
  trans.QuantityUnitCode()->SetAsString(String());
}

void TTableAPRequestLine::AssignTo(APTransObject& trans) {
  const APRequestLineObject& line = *Obj();
  AssignShared(line, trans);
  trans.Vendor()->SetAsVariant(line.Vendor()->GetAsVariant());
  // Compared as text elsewhere: the origin is a text field in some company files.
  trans.Origin()->SetAsString(IntToStr(kApOriginInvoice));
  const uint32_t invoiceDate = line.InvoiceDate()->GetAsDate();
  // Unlike in the general ledger, a journal date already in the target survives when the line has
  // no invoice date. Today is used only when both are empty.
  if (invoiceDate != 0) {
    trans.JournalDate()->SetAsDate(invoiceDate);
  } else if (trans.JournalDate()->GetAsDate() == 0) {
    trans.JournalDate()->SetAsDate(UtcTodayRec());
  }
}

}  // namespace brennic
