// Storing a journal line: its amounts in the local currency, its VAT split off into the VAT line,
// its memo, offset line, exchange-difference lines and donation extension, all in one
// transaction with the line.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/trade/journal_records.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/journal_line_quiet_write.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

constexpr int32_t kCodeVatBase = 1, kCodeVat = 2, kCodeVatAdded = 3;
constexpr int32_t kMiscTypeInCurrency = 2;  // the head's JournalMiscType: amounts as entered
constexpr int32_t kMemoAction = 0;
constexpr int kSubAccountWidth = 12;
constexpr double kZeroPercent = 0.0001;

String Text(const TvqField* field) { return field->GetAsString(); }

}  // namespace

// Runs at the start of each store, so afterwards the flags tell about that store alone.
void TTableGLJournalLine::ClearCompanionFlags() {
  for (bool* flag : {&VSKRecordWasAdded, &VSKRecordWasDeleted, &VSKRecordWasChanged,
                     &ExtraRecordWasAdded, &ExtraRecordWasDeleted, &ExtraRecordWasChanged,
                     &ExchangeDifferenceAdded, &ExchangeDifferenceDeleted,
                     &ExchangeDifferenceChanged}) {
    *flag = false;
  }
}

void TTableGLJournalLine::InternalPost() {
  ClearCompanionFlags();
  // Taken before the write, because posting ends the edit state, and the offset and
  // exchange-difference steps after it still need to know how the store began.
  const bool storeBeganInEdit = State() == dsEdit;
  const bool memoModified = fAdded.Memo != nullptr && fAdded.Memo->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoModified ? fAdded.Memo->GetAsString() : String();
  const int32_t type = fObj->JournalType()->GetAsInteger();
  const String subAccount = Text(fObj->SubAccount());
  // Customer and vendor numbers are stored right-aligned in 12 characters: "1234" gets eight
  // leading blanks. An empty number is left empty, so that CalculateAmountAndPost can still
  // recognise it and put the account there.
  if ((type == gl::kCustomerJournal || type == gl::kVendorJournal) && !subAccount.empty()) {
    QuietWrite(*this).Set(fObj->SubAccount(),
                          Variant::Str(FromAnsi(RightAlignShort(ToAnsi(subAccount), kSubAccountWidth))));
  }
  TvqDefaultDatabase& company = Company();
  // Everything written from here on succeeds or fails together; an exception from any step leaves
  // no line without its companions.
  RunInTransaction(*Database(), [&] {
    // For England an empty tax code means no VAT, so group and percent are zeroed before
    // StoreWithVat reads them. Code is reset only if it marked the line as a VAT base; other codes
    // are kept.
    if (company.SystemCountry() == _scEngland && Text(fObj->TaxCode()).empty()) {
      const QuietWrite quiet(*this);
      quiet.Set(fObj->TaxGroup(), Variant::Integer(0));
      quiet.Set(fObj->TaxPercent(), Variant::Double(0));
      if (fObj->Code()->GetAsInteger() == kCodeVatBase) quiet.Set(fObj->Code(), Variant::Integer(0));
    }
    // Comes before StoreWithVat, whose post reads the row back, so the donation inputs are copied
    // as they were entered.
    StoreDonationExtension(storeBeganInEdit);
    StoreWithVat();
    // Only a changed memo is written, under the head id and the fixed line number, after the line
    // itself has been posted.
    if (memoModified) {
      company.InsertUpdateGeMemo(TableID(), fObj->HeadId()->GetAsInteger(), FixedLineNumber(),
                                 gl::kLineMemoPage, memo, kMemoAction, Database());
    }
    WriteOffsetLine(storeBeganInEdit);
    WriteExchangeDifferenceLines(storeBeganInEdit);
  });
}

// Each way out posts the line exactly once through CalculateAmountAndPost. Only the last one also
// writes a VAT line, and it does so after the base line is posted. A new early return must keep
// the post.
void TTableGLJournalLine::StoreWithVat() {
  GLJournalLineObject& row = *fObj;
  const double input = row.InputAmount()->GetAsFloat();
  if (!CreateVSKRecord || MasterUpdating()) {
    // With VAT creation off, a VAT line left from an earlier store is removed. This is skipped for
    // the VAT line itself, in the posted table and while the master is updating.
    if (!MasterUpdating() && row.Code()->GetAsInteger() != kCodeVat && !IsPostedTable()) {
      DeleteVATLine(VatLineDelete::FromStore);
    }
    CalculateAmountAndPost(input);
    return;
  }
  // A VAT line with code 3 is posted with its amounts as they are; splitting it would take VAT out
  // of VAT.
  if (row.LineType()->GetAsInteger() == gl::kVatLine &&
      row.Code()->GetAsInteger() == kCodeVatAdded) {
    CalculateAmountAndPost(input);
    return;
  }
  TvqDefaultDatabase& company = Company();
  const bool england = company.SystemCountry() == _scEngland;
  // Only the row of the line's own account tells its VAT code; no row, no code.
  const String accountCode = AccountRowFound() ? Text(GLAccountObj()->TaxCode()) : String();
  // Outside England the account's tax code overrules the one on the line, even when the account
  // has none. The percent has to be refreshed along with it, because it is tested further down.
  if (!england && CompareTextIcelandic(accountCode, Text(row.TaxCode())) != 0) {
    QuietWrite(*this).Set(row.TaxCode(), Variant::Str(accountCode));
    RefreshTaxPercent();
  }
  TTaxLineRec base;
  base.TaxCode.Set(Text(row.TaxCode()));
  base.Dim1.Set(Text(row.Dim1()));
  base.Dim2.Set(Text(row.Dim2()));
  base.Dim3.Set(Text(row.Dim3()));
  base.Account.Set(Text(row.Account()));
  base.JournalDate = static_cast<int32_t>(row.JournalDate()->GetAsDate());
  base.CurrencyCode.Set(Text(row.CurrencyCode()));
  base.CurAmount = row.CurAmount()->GetAsFloat();
  base.Amount = row.Amount()->GetAsFloat();
  base.Exchange = row.Exchange()->GetAsFloat();
  base.InputAmount = input;
  TTaxLineRec vat;
  // CreateTax works on base in both directions: the line's values go in, and its tax code, group,
  // code and amounts are read back out for the line. The record vat is kept for the VAT line. When
  // it answers false, no VAT applies and an earlier VAT line is removed.
  if (!company.CreateTax(base, vat)) {
    DeleteVATLine(VatLineDelete::FromStore);
    CalculateAmountAndPost(input);
    return;
  }
  const QuietWrite quiet(*this);
  quiet.Set(row.TaxCode(), Variant::Str(base.TaxCode.Get()));
  quiet.Set(row.TaxGroup(), Variant::Integer(static_cast<int32_t>(base.TaxGroup)));
  // At zero percent there is nothing to split off: the line keeps its full CurAmount and the
  // amount entered, and no VAT line is written.
  if (std::fabs(row.TaxPercent()->GetAsFloat()) < kZeroPercent) {
    CalculateAmountAndPost(input);
    return;
  }
  quiet.Set(row.Code(), Variant::Integer(static_cast<int32_t>(base.Code)));
  quiet.Set(row.CurAmount(), Variant::Double(base.CurAmount));
  CalculateAmountAndPost(base.InputAmount);
  WriteVATLine(vat);
}

void TTableGLJournalLine::CalculateAmountAndPost(double inputAmount) {
  GLJournalLineObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  {
    // The braces end the quiet period before the post, so the base class posts with the flag back
    // at its former value.
    const QuietWrite quiet(*this);
    // An exchange-difference line keeps its currency, rate and amount as they stand; the
    // sub-account default and InputAmount below still apply to it.
    if (row.LineType()->GetAsInteger() != gl::kExchangeDifferenceLine) {
      const double curAmount = row.CurAmount()->GetAsFloat();
      if (company.IsLocalCurrency(Text(row.CurrencyCode()))) {
        quiet.Set(row.CurrencyCode(), Variant::Str(company.LocalCurrency()));
        quiet.Set(row.Exchange(), Variant::Double(1));
        quiet.Set(row.Amount(), Variant::Double(curAmount));
      } else if (StoredHeadInteger(u"JournalMiscType") == kMiscTypeInCurrency) {
        quiet.Set(row.Amount(), Variant::Double(curAmount));
      } else if (!(StoredHeadInteger(u"JournalType") == gl::kCustomerJournal &&
                   CompareTextIcelandic(StoredHeadText(u"Code"), u"RG") == 0)) {
        // The local amount is rate times currency amount, rounded to the company's decimals: 10.01
        // at 137.5 is 1376.375, stored as 1376 with no decimals. Lines of a customer journal whose
        // head has the code RG skip this and keep their Amount.
        quiet.Set(row.Amount(),
                  Variant::Double(RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()),
                                                  row.Exchange()->GetAsFloat() * curAmount)));
      }
    }
    if (Text(row.SubAccount()).empty()) quiet.Set(row.SubAccount(), row.Account()->GetAsVariant());
    quiet.Set(row.InputAmount(), Variant::Double(inputAmount));
  }
  // Must be read before the post, which leaves the insert state; only a new line has links to be
  // rekeyed.
  const bool inserting = State() == dsInsert;
  BaseLineTable::InternalPost();
  if (inserting) RekeyNewLineLinks();
}

void TTableGLJournalLine::StoreDonationExtension(bool storeBeganInEdit) {
  if (fObj->JournalType()->GetAsInteger() != gl::kDonationJournal) return;
  Database()->OpenTable(fExtension);
  TTableGLJournalLineEx& extension = *fExtension;
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t fixedNumber = FixedLineNumber();
  extension.SetIndexNumber(gl::kExtensionByLine);
  // An edited line that has no extension row yet falls to the insert branch and gets one. The keys
  // are set there only, since a found row already carries them.
  if (storeBeganInEdit &&
      extension.Findkey({Variant::Integer(headId), Variant::Integer(fixedNumber)})) {
    extension.Edit();
  } else {
    extension.Insert();
    extension.Obj()->HeadId()->SetAsInteger(headId);
    extension.Obj()->SequenceNumber()->SetAsInteger(fixedNumber);
  }
  const GLJExtendedLineObject& row = *extension.Obj();
  try {
    for (const auto& [stored, input] : {std::pair{row.Appeal(), fAdded.Appeal},
                                        std::pair{row.Event(), fAdded.Event},
                                        std::pair{row.GiftType(), fAdded.GiftType},
                                        std::pair{row.Letter(), fAdded.Letter},
                                        std::pair{row.PaymentMode(), fAdded.PaymentMode}}) {
      stored->SetAsVariant(input->GetAsVariant());
    }
    extension.Post();
  } catch (...) {
    // Takes the extension table out of its edit or insert state, then passes the error on so that
    // the surrounding transaction fails as well.
    extension.Cancel();
    throw;
  }
}

}  // namespace brennic
