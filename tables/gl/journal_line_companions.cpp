// The companion lines of a journal line at N + 1 (VAT), N + 2 (offset; its own VAT at N + 3)
// and N + 4/N + 5 (exchange difference), written and deleted through the sibling line table
// while it is bound to the line's head. Values go into the sibling with its field-change rules,
// in the order listed; the sibling's own store and delete handle the companions' companions.
#include <cmath>
#include <optional>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/journal_records.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base/base_head_table.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// Turns one journal line into its generated lines and takes them away again. A writer binds the
// sibling table for the length of the call, chooses between edit and insert by what already stands
// at the target sequence, puts the values in and posts. The main line's fields are only read; what
// happened is left in flags on the main table, such as VSKRecordWasAdded and
// ExchangeDifferenceDeleted. For a line at 10 the places are 11 for VAT, 12 for the offset, 13 for
// the offset's VAT, and 14 and 15 for the exchange difference. Line types are tested before a
// found line is changed or removed, since a sequence alone does not prove what the line is.
constexpr int32_t kCodeVatBase = 1, kCodeExchangeDifference = 5;
constexpr int32_t kAutomaticExchangeCalc = 24676;  // "AUTOMATICEXCHANGECALC"
constexpr int32_t kExchangeDifferenceAccount = 16880, kExchangeDifferenceDim1 = 16881;
constexpr int32_t kExchangeDifferenceText = 3004567;
// Compared with the absolute currency amount of a VAT line: 0.00005 counts as zero and the line is
// dropped, 0.01 is kept.
constexpr double kZeroAmount = 0.0001;

// A write with the field-change rules of the line that takes it.
void Put(TvqField* field, const Variant& value) { field->SetAsVariant(value); }

int32_t TypeOf(const TTableGLJournalLine& lines) {
  return lines.Obj()->LineType()->GetAsInteger();
}

// The sibling stands on the line (HeadId, sequence) of that type.
bool OnLine(TTableGLJournalLine& sibling, int32_t headId, int32_t sequence,
            std::initializer_list<int32_t> types) {
  // The index has to be chosen before Findkey, because the two key values are matched against its
  // columns. It stays chosen afterwards, which CursorOn depends on.
  sibling.SetIndexNumber(gl::kJournalLinesBySequence);
  if (!sibling.Findkey({Variant::Integer(headId), Variant::Integer(sequence)})) return false;
  for (const int32_t type : types) {
    if (TypeOf(sibling) == type) return true;
  }
  // The cursor has moved even though the answer is false; only after true may the caller edit or
  // delete at the cursor.
  return false;
}

// The line under the sibling's cursor is (HeadId, sequence) of that type.
bool CursorOn(TTableGLJournalLine& sibling, int32_t headId, int32_t sequence, int32_t type) {
  // Makes no search of its own. It is asked right after a Delete, to see whether the cursor has
  // come to rest on the second exchange-difference line.
  const GLJournalLineObject& row = *sibling.Obj();
  return !sibling.Eof() && row.HeadId()->GetAsInteger() == headId &&
         row.SequenceNumber()->GetAsInteger() == sequence && TypeOf(sibling) == type;
}

// Deleting one line of a head, which the line base refuses otherwise.
void DeleteSingleLine(TTableGLJournalLine& sibling) {
  // The earlier value is put back rather than a plain false, and the guard does so even when
  // Delete throws.
  const bool before = sibling.CanDeleteLineSeperatly();
  sibling.SetCanDeleteLineSeperatly(true);
  const RestoreOnExit restore([&] { sibling.SetCanDeleteLineSeperatly(before); });
  sibling.Delete();
}

// The sibling's validation raises its first refusal, with the main table's post-error handler
// and posted vouchers allowed; all three are given back on every way out.
class VatLineValidation {
 public:
  // The initialisers save the sibling's settings before the body overwrites them, so the
  // destructor has the old ones to give back.
  VatLineValidation(TTableGLJournalLine& sibling, const TTableGLJournalLine& main)
      : fSibling(sibling),
        fHandler(sibling.OnBeforePostError),
        fShowError(sibling.ShowDBError),
        fAllowPosted(sibling.AllowPostedVoucher) {
    sibling.OnBeforePostError = main.OnBeforePostError;
    sibling.ShowDBError = true;
    sibling.AllowPostedVoucher = true;
  }
  ~VatLineValidation() {
    fSibling.OnBeforePostError = fHandler;
    fSibling.ShowDBError = fShowError;
    fSibling.AllowPostedVoucher = fAllowPosted;
  }
  // A copy would give the settings back a second time, at the end of its own life.
  VatLineValidation(const VatLineValidation&) = delete;
  VatLineValidation& operator=(const VatLineValidation&) = delete;

 private:
  TTableGLJournalLine& fSibling;
  TvqTable::DataSetErrorEvent fHandler;
  bool fShowError;
  bool fAllowPosted;
};

}  // namespace

// Stores vat as the line after this one. A VAT line already found there is edited, otherwise one
// is inserted; a result of zero leaves no line at all.
void TTableGLJournalLine::WriteVATLine(const TTaxLineRec& vat) {
  const GLJournalLineObject& main = *fObj;
  const int32_t headId = main.HeadId()->GetAsInteger();
  const int32_t sequence = main.SequenceNumber()->GetAsInteger() + 1;
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  const GLJournalLineObject& line = *sibling.Obj();
  // Without this, posting the VAT line could start a VAT line for the VAT line. WriteOffsetLine
  // does not switch the flag off, as the offset line may have VAT of its own.
  const FlagScope noVatOfVat(sibling.CreateVSKRecord, false);
  sibling.SetIndexNumber(gl::kJournalLinesBySequence);
  sibling.FindNearest({Variant::Integer(headId), Variant::Integer(sequence)}, false);
  const bool editing = !sibling.Eof() && line.HeadId()->GetAsInteger() == headId &&
                       (TypeOf(sibling) == gl::kVatLine || TypeOf(sibling) == gl::kOffsetVatLine);
  if (editing) {
    sibling.Edit();
    VSKRecordWasChanged = true;
  } else {
    sibling.Insert();
    VSKRecordWasAdded = true;
  }
  try {
    // The main line's values come first as a base; the puts below replace what must differ, so
    // they cannot be moved above this.
    sibling.AssignObjValues(main, MasterTable());
    Put(line.HeadId(), Variant::Integer(headId));
    Put(line.SequenceNumber(), Variant::Integer(sequence));
    // Put before Account, so that the account's change rules already see journal type 0 and not
    // the type of the main line.
    Put(line.JournalType(), Variant::Integer(0));
    Put(line.LineType(),
        Variant::Integer(TypeOf(*this) == gl::kOffsetLine ? gl::kOffsetVatLine : gl::kVatLine));
    Put(line.Account(), Variant::Str(vat.Account.Get()));
    Put(line.SubAccount(), Variant::Str(vat.SubAccount.Get()));
    // Read only after Account has been put, because the question concerns the VAT account and not
    // the account of the main line.
    const bool fixedCurrency = sibling.AccountRowFound() &&
                               sibling.GLAccountObj()->UseCurrency()->GetAsBoolean() &&
                               sibling.GLAccountObj()->CurrencyFixed()->GetAsBoolean();
    // With a VAT account locked to a currency, and a main line in another currency than vat, only
    // the local amount is given. Rate and currency amount stay as the sibling's change rules leave
    // them.
    if (fixedCurrency && main.CurrencyCode()->GetAsString() != vat.CurrencyCode.Get()) {
      Put(line.Amount(), Variant::Double(vat.Amount));
    } else {
      Put(line.Exchange(), Variant::Double(vat.Exchange));
      Put(line.CurAmount(), Variant::Double(vat.CurAmount));
      // Amount is last of the three, so the amount in vat replaces whatever the rules worked out
      // from the rate and the currency amount.
      Put(line.Amount(), Variant::Double(vat.Amount));
    }
    Put(line.Dim1(), Variant::Str(vat.Dim1.Get()));
    Put(line.Dim2(), Variant::Str(vat.Dim2.Get()));
    Put(line.Dim3(), Variant::Str(vat.Dim3.Get()));
    // Taken from the line and not from vat, since the fixed-currency branch never puts
    // vat.CurAmount.
    Put(line.InputAmount(), line.CurAmount()->GetAsVariant());
    Put(line.TaxCode(), Variant::Str(vat.TaxCode.Get()));
    Put(line.TaxGroup(), Variant::Integer(static_cast<int32_t>(vat.TaxGroup)));
    // Follows TaxCode and TaxGroup, so that the percentage in vat stands even if a change of those
    // fields set another.
    Put(line.TaxPercent(), Variant::Double(vat.TaxPercent));
    Put(line.Code(), Variant::Integer(static_cast<int32_t>(vat.Code)));
    Put(line.Reference(), main.Reference()->GetAsVariant());
    Put(line.InvoiceNumber(), main.InvoiceNumber()->GetAsVariant());
    ClearProjectFields(sibling);
    const bool accountRow = sibling.AccountRowFound();
    // The quantity fields may hold the main line's values. They are kept only if the VAT account
    // takes them; an account row that is not found counts as not taking them.
    if (!accountRow || !sibling.GLAccountObj()->InputQuantity()->GetAsBoolean()) {
      Put(line.Quantity(), Variant::Double(0));
      Put(line.QuantityUnitCode(), Variant::Str(String()));
    }
    if (!accountRow || !sibling.GLAccountObj()->InputNumberOfQuantity()->GetAsBoolean()) {
      Put(line.NumberOfQuantity(), Variant::Double(0));
    }
    // Tested on the finished field, after the change rules have had their say. Cancel first gives
    // up the unsaved values, then a line that was being edited is deleted from the table; a
    // cancelled insert was never stored, so its flag is taken back.
    if (std::fabs(line.CurAmount()->GetAsFloat()) < kZeroAmount) {
      sibling.Cancel();
      if (editing) {
        DeleteSingleLine(sibling);
      } else {
        VSKRecordWasAdded = false;
      }
      return;
    }
    if (!ControlsDisabled()) {
      // The guard ends with this block, so the sibling has its own handler and flags again before
      // Post runs.
      const VatLineValidation validation(sibling, *this);
      sibling.Validate(nullptr);
    }
    sibling.Post();
  } catch (...) {
    VSKRecordWasAdded = false;
    // A failure can come before or after the sibling has left its edit state, so the state is
    // asked before cancelling.
    if (sibling.State() == dsInsert || sibling.State() == dsEdit) sibling.Cancel();
    throw;
  }
}

// Keeps the offset line equal to the offset fields of this line. An offset line returns at once,
// which stops the sibling's own store from making an offset of the offset.
void TTableGLJournalLine::WriteOffsetLine(bool storeBeganInEdit) {
  if (TypeOf(*this) == gl::kOffsetLine || IsPostedTable()) return;
  const GLJournalLineObject& main = *fObj;
  const int32_t headId = main.HeadId()->GetAsInteger();
  const int32_t sequence = main.SequenceNumber()->GetAsInteger() + 2;
  const String offsetAccount =
      fAdded.OffsetAccount != nullptr ? fAdded.OffsetAccount->GetAsString() : String();
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  const GLJournalLineObject& line = *sibling.Obj();
  // An existing offset line is looked for only when the store began as an edit; a new line goes
  // directly to the insert branch.
  if (storeBeganInEdit && OnLine(sibling, headId, sequence, {gl::kOffsetLine})) {
    // The user's emptied offset account means that the stored offset line has to go.
    if (offsetAccount.empty()) {
      sibling.Delete();
      ExtraRecordWasDeleted = true;
      return;
    }
    sibling.Edit();
    ExtraRecordWasChanged = true;
  } else {
    if (offsetAccount.empty()) return;
    sibling.Insert();
    ExtraRecordWasAdded = true;
  }
  const RestoreOnExit vatAgain([&] { sibling.CreateVSKRecord = true; });
  try {
    sibling.AssignObjValues(main, MasterTable());
    Put(line.HeadId(), Variant::Integer(headId));
    Put(line.SequenceNumber(), Variant::Integer(sequence));
    Put(line.LineType(), Variant::Integer(gl::kOffsetLine));
    // Code and TaxCode are cleared before Account is put, so the main line's tax choice does not
    // remain, while anything the offset account's rules fill in afterwards does.
    Put(line.Code(), Variant::Integer(0));
    Put(line.JournalType(), Variant::Integer(0));
    Put(line.TaxCode(), Variant::Str(String()));
    Put(line.Account(), Variant::Str(offsetAccount));
    // Only OffsetAccount was tested for null. The other offset fields are taken to exist whenever
    // that one does.
    Put(line.Reference(), fAdded.OffsetReference->GetAsVariant());
    // The dimensions come after Account, whose change rules can set dimension defaults; the values
    // entered for the offset must win.
    Put(line.Dim1(), fAdded.OffsetDim1->GetAsVariant());
    Put(line.Dim2(), fAdded.OffsetDim2->GetAsVariant());
    Put(line.Dim3(), fAdded.OffsetDim3->GetAsVariant());
    // The opposite of the entered amount: 100 on the main line gives -100 here.
    Put(line.CurAmount(), Variant::Double(-main.InputAmount()->GetAsFloat()));
    sibling.Post();
  } catch (...) {
    if (sibling.State() == dsInsert || sibling.State() == dsEdit) sibling.Cancel();
    throw;
  }
}

// Keeps the pair of lines for a calculated exchange difference. The company function decides
// whether there is one and returns its size in difference.
void TTableGLJournalLine::WriteExchangeDifferenceLines(bool storeBeganInEdit) {
  const int32_t type = TypeOf(*this);
  TvqDefaultDatabase& company = Company();
  if (IsPostedTable() || UnPostingVoucher || type == gl::kOffsetLine ||
      type == gl::kExchangeDifferenceLine || company.GetGeCtrlNumber(kAutomaticExchangeCalc) == 0) {
    return;
  }
  const GLJournalLineObject& main = *fObj;
  GLJournalLineRec copy(RecFixedSize(), 0);
  // The record is copied out before the sibling is bound, and the calculation works on this copy.
  GetCurrentRecord(copy.data());
  const std::optional<std::vector<int32_t>> tags = LinkedTags();
  // Null tells the calculation that LinkedTags gave no list, which is not the same as an empty
  // list.
  const std::vector<int32_t>* tagList = tags ? &*tags : nullptr;
  const int32_t headId = main.HeadId()->GetAsInteger();
  const int32_t sequence = main.SequenceNumber()->GetAsInteger() + 4;
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  const GLJournalLineObject& line = *sibling.Obj();
  sibling.CreateVSKRecord = false;
  const RestoreOnExit vatAgain([&] { sibling.CreateVSKRecord = true; });
  double difference = 0;
  if (storeBeganInEdit && OnLine(sibling, headId, sequence, {gl::kExchangeDifferenceLine})) {
    // No difference any more: both stored lines are removed. The second is recognised at the
    // cursor after the first is gone.
    if (!company.GLJournalLineCreateExchangeDifferenceRec(copy, difference, tagList)) {
      sibling.Delete();
      if (CursorOn(sibling, headId, sequence + 1, gl::kExchangeDifferenceLine)) sibling.Delete();
      ExchangeDifferenceDeleted = true;
      return;
    }
    sibling.Edit();
    ExchangeDifferenceChanged = true;
  } else {
    if (!company.GLJournalLineCreateExchangeDifferenceRec(copy, difference, tagList)) return;
    sibling.Insert();
    ExchangeDifferenceAdded = true;
  }
  // The line's own side, then the exchange-difference account's side at N + 5.
  const auto fill = [&](bool ownSide) {
    // Expects the sibling to be in edit or insert already and ends with its Post. Unlike the VAT
    // and offset lines, nothing is copied wholesale from the main line.
    Put(line.HeadId(), Variant::Integer(headId));
    Put(line.LineType(), Variant::Integer(gl::kExchangeDifferenceLine));
    Put(line.SequenceNumber(), Variant::Integer(ownSide ? sequence : sequence + 1));
    // Comes before SubAccount because the sub-ledger step of the change hook goes by the journal
    // type.
    Put(line.JournalType(), Variant::Integer(ownSide ? main.JournalType()->GetAsInteger() : 0));
    Put(line.JournalDate(), main.JournalDate()->GetAsVariant());
    Put(line.Text(),
        Variant::Str(FormatCatalogMessage(u"Reiknaður gengismunur", {}, kExchangeDifferenceText)));
    Put(line.Voucher(), main.Voucher()->GetAsVariant());
    Put(line.SubAccount(),
        ownSide ? main.SubAccount()->GetAsVariant()
                : Variant::Str(company.GetGeCtrlString(kExchangeDifferenceAccount)));
    Put(line.Dim1(),
        ownSide ? main.Dim1()->GetAsVariant()
                : Variant::Str(company.GetGeCtrlString(kExchangeDifferenceDim1)));
    Put(line.Reference(), main.Reference()->GetAsVariant());
    Put(line.Code(), Variant::Integer(kCodeExchangeDifference));
    Put(line.CurrencyCode(),
        ownSide ? main.CurrencyCode()->GetAsVariant() : Variant::Str(company.LocalCurrency()));
    // With a difference of 150 the own side gets currency amount 0 and amount 150, so only the
    // local balance moves. The other side gets -150 in local currency at rate 1, and the two
    // amounts add up to zero.
    Put(line.CurAmount(), Variant::Double(ownSide ? 0 : -difference));
    Put(line.Exchange(), ownSide ? main.Exchange()->GetAsVariant() : Variant::Double(1));
    Put(line.InputAmount(), Variant::Double(ownSide ? difference : -difference));
    Put(line.Amount(), Variant::Double(ownSide ? difference : -difference));
    // The control setting for the department may be empty; the main line's department then serves
    // instead.
    if (!ownSide && line.Dim1()->GetAsString().empty()) {
      Put(line.Dim1(), main.Dim1()->GetAsVariant());
    }
    Put(line.InvoiceNumber(), main.InvoiceNumber()->GetAsVariant());
    Put(line.DueDate(), main.DueDate()->GetAsVariant());
    sibling.Post();
  };
  try {
    fill(true);
    // Looked up anew even after an insert, so a line left at this place is reused and not doubled.
    // The first line must be posted by now, since the search moves the cursor.
    if (OnLine(sibling, headId, sequence + 1, {gl::kExchangeDifferenceLine})) {
      sibling.Edit();
    } else {
      sibling.Insert();
    }
    fill(false);
  } catch (...) {
    if (sibling.State() == dsInsert || sibling.State() == dsEdit) sibling.Cancel();
    throw;
  }
}

// A delete goes by the line's present Code. Otherwise the Code from before the edit counts:
// changed from 1 to 0, the old 1 shows that a VAT line may exist and has to go.
void TTableGLJournalLine::DeleteVATLine(VatLineDelete mode) {
  VSKRecordWasChanged = false;
  VSKRecordWasDeleted = false;
  if (mode == VatLineDelete::FromDelete) {
    if (fObj->Code()->GetAsInteger() != kCodeVatBase) return;
  } else if (State() != dsEdit ||
             static_cast<int32_t>(OldValueFloat(*fObj->Code())) != kCodeVatBase) {
    return;
  }
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t sequence = fObj->SequenceNumber()->GetAsInteger();
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  sibling.SetIndexNumber(gl::kJournalLinesBySequence);
  // Starts from the stored line itself and steps one forward, so a line not yet in the table has
  // nothing to delete.
  if (!sibling.Findkey({Variant::Integer(headId), Variant::Integer(sequence)})) return;
  sibling.Next();
  // The step can run past the last line or into the next voucher, so end, head and type are all
  // tested before the delete.
  if (sibling.Eof() || sibling.Obj()->HeadId()->GetAsInteger() != headId) return;
  if (TypeOf(sibling) != gl::kVatLine && TypeOf(sibling) != gl::kOffsetVatLine) return;
  sibling.Delete();
  VSKRecordWasDeleted = true;
}

void TTableGLJournalLine::DeleteOffsetLine() {
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  // The type test matters when companions are deleted in turn: the VAT line at 11 looks at 13 and
  // the offset line at 12 looks at 14, and neither place holds an offset line.
  if (OnLine(sibling, fObj->HeadId()->GetAsInteger(), fObj->SequenceNumber()->GetAsInteger() + 2,
             {gl::kOffsetLine})) {
    sibling.Delete();
  }
}

void TTableGLJournalLine::DeleteExchangeDifferenceLines() {
  ExchangeDifferenceDeleted = false;
  ExchangeDifferenceChanged = false;
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t sequence = fObj->SequenceNumber()->GetAsInteger() + 4;
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  // The second line is looked for only after the first was found and deleted, at the place where
  // the cursor then stands.
  if (!OnLine(sibling, headId, sequence, {gl::kExchangeDifferenceLine})) return;
  sibling.Delete();
  if (CursorOn(sibling, headId, sequence + 1, gl::kExchangeDifferenceLine)) sibling.Delete();
  ExchangeDifferenceDeleted = true;
}

}  // namespace brennic
