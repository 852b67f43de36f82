// What a journal line shows beside its record: debit or credit, whether it has an attachment,
// the donation fields of its extension row, its memo, the account's name and the input of its
// offset line.
#include <initializer_list>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ge/file_link_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// Runs read on the first row with the leading key values on the index, if there is one; the
// table's range is given back on every way out.
template <class Read>
bool WithFirstRowOf(TvqTable& table, int32_t index, const std::vector<Variant>& values, Read read) {
  // The index is chosen before the range, since the range values are matched against the leading
  // fields of the current index. The caller must give them in that order.
  table.SetIndexNumber(index);
  table.SetRange(values);
  bool found = false;
  try {
    table.First();
    found = !table.Eof();
    // The result says whether a row exists, also when read does nothing. The range is still on
    // while read runs, so read must not change the table's index or range.
    if (found) read();
  } catch (...) {
    // The table outlives this call, so a range left on after an exception would hide rows from its
    // next user.
    table.CancelRange();
    throw;
  }
  table.CancelRange();
  return found;
}

}  // namespace

// Shows the signed Amount as two columns: 250 goes to DebetAmount as 250, and -250 goes to
// CreditAmount as 250, without its sign.
void TTableGLJournalLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  if (fAdded.DebetAmount->Active() || fAdded.CreditAmount->Active()) {
    const double amount = fObj->Amount()->GetAsFloat();
    if (amount > 0.0001) {
      fAdded.DebetAmount->SetAsFloat(amount);
    } else {
      fAdded.CreditAmount->SetAsFloat(-amount);
    }
  }
  // The answer takes a search in the file links, so it is only looked up when the field is active.
  if (fAdded.HasAttachment->Active()) fAdded.HasAttachment->SetAsBoolean(AttachmentExists());
}

// The key is table id, head and sequence number, the same three values DoLineRenumbered uses when
// it moves attachments to a new number. The empty callback is enough, as only the existence of a
// row counts.
bool TTableGLJournalLine::AttachmentExists() {
  Database()->OpenTable(fFileLinks);
  return WithFirstRowOf(
      *fFileLinks, gl::kFileLinksByRecord,
      {Variant::Integer(TableID()), Variant::Integer(fObj->HeadId()->GetAsInteger()),
       Variant::Integer(fObj->SequenceNumber()->GetAsInteger())},
      [] {});
}

// Fills the inputs from what is stored, so that the user starts from the line's present values.
// The fields of the extension row are read for donation lines only.
void TTableGLJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  SetLookupViewsByJournalType();
  if (fObj->JournalType()->GetAsInteger() == gl::kDonationJournal) LookupDonationFields();
  if (fAdded.Memo->Active()) RefreshMemoText();
  if (fAdded.AccountName->Active()) {
    fAdded.AccountName->SetAsString(Company().AccountName(fObj->Account()->GetAsString()));
  }
  LookupOffsetFields();
  fAdded.AmountInput->SetAsFloat(fObj->CurAmount()->GetAsFloat());
  // Leading blanks of the stored code are dropped for the input: "   1234" is shown as "1234".
  fAdded.SubaccountInput->SetAsString(TrimLeftChar(fObj->SubAccount()->GetAsString(), u' '));
}

// Without an open extension table, or without a row for this line, the donation inputs are not
// touched here.
void TTableGLJournalLine::LookupDonationFields() {
  if (fExtension == nullptr || !fExtension->Active()) return;
  // The extension row is found by LineFixedSeqNumber_, while attachments and the offset line go by
  // SequenceNumber. The two numbers must not be swapped.
  WithFirstRowOf(*fExtension, gl::kExtensionByLine,
                 {Variant::Integer(fObj->HeadId()->GetAsInteger()),
                  Variant::Integer(LineFixedSeqNumber_()->GetAsInteger())},
                 [this] {
                   const GLJExtendedLineObject& row = *fExtension->Obj();
                   const struct {
                     TvqField* input;
                     TvqField* stored;
                   } fields[] = {{fAdded.Appeal, row.Appeal()},
                                 {fAdded.Event, row.Event()},
                                 {fAdded.GiftType, row.GiftType()},
                                 {fAdded.Letter, row.Letter()},
                                 {fAdded.PaymentMode, row.PaymentMode()}};
                   for (const auto& field : fields) {
                     if (field.input->Active()) {
                       // Copied as a variant because the five fields are not of one type: Letter
                       // is a boolean, the others are strings.
                       field.input->SetAsVariant(field.stored->GetAsVariant());
                     }
                   }
                 });
}

// Looks for the offset line that follows this one and copies its account, reference and dimensions
// to the inputs. When there is none, the line's own amount is shown as its balance.
void TTableGLJournalLine::LookupOffsetFields() {
  const int32_t lineType = fObj->LineType()->GetAsInteger();
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t sequence = fObj->SequenceNumber()->GetAsInteger();
  // The search moves the sibling, while fObj goes on standing for the line shown; it is read again
  // at the end.
  const SiblingBinding binding(*this);
  TTableGLJournalLine& sibling = binding.Sibling();
  sibling.SetIndexNumber(gl::kJournalLinesBySequence);
  auto offsetLineAt = [&](int32_t step) {
    // A hit on the number is not enough, since an ordinary line may have it. Only a row with the
    // offset line type counts.
    return sibling.Findkey({Variant::Integer(headId), Variant::Integer(sequence + step)}) &&
           sibling.Obj()->LineType()->GetAsInteger() == gl::kOffsetLine;
  };
  // The offset line stands two numbers after the line, with room for a VAT line between. For a
  // line numbered 10 it is 12, and the VAT line numbered 11 reaches the same row with a step of 1.
  const bool found = offsetLineAt(2) || (lineType == gl::kVatLine && offsetLineAt(1));
  if (found && lineType != gl::kVatLine) {
    const GLJournalLineObject& offset = *sibling.Obj();
    const struct {
      TvqField* input;
      TvqField* stored;
    } fields[] = {{fAdded.OffsetAccount, offset.Account()},
                  {fAdded.OffsetReference, offset.Reference()},
                  {fAdded.OffsetDim1, offset.Dim1()},
                  {fAdded.OffsetDim2, offset.Dim2()},
                  {fAdded.OffsetDim3, offset.Dim3()}};
    for (const auto& field : fields) {
      field.input->SetAsString(field.stored->GetAsString());
      // The value came from the stored offset line and not from the user, so it must not count as
      // an entry.
      field.input->SetModified(false);
    }
  } else if (!found && lineType != gl::kOffsetLine && lineType != gl::kOffsetVatLine) {
    // Reached by a line without an offset line, unless it is itself an offset line or the VAT line
    // of one. A VAT line that has an offset line gets neither the inputs nor the balance.
    fAdded.OffsetBalance->SetAsFloat(fObj->Amount()->GetAsFloat());
  }
}

}  // namespace brennic
