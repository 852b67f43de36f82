// What a sales head keeps beside its row: template texts for a new head, the health-insurance
// state of its memo, and the memos, misc rows and customer values its post writes.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/so/si/si_json.h"
#include "tables/so/so_head_calc_fields.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

constexpr int32_t kByOwner = 1;  // SOHMISC: TableId, HeadRecordId, SequenceNumber
// Quality data sits in row 1 of a head and other-payer data in row 2, the row MiscSeqnumber is set
// to when the head table opens. SaveMiscRow is called once for each, so the two groups do not
// overwrite one another.
constexpr int32_t kQualityRow = 1;
constexpr int32_t kMemoAction = 0;
constexpr size_t kTemplateTexts = 3;  // Text1, Text2, ProjectText
constexpr size_t kRecipientExtraInfo = 4;

// PERSISTENT: the head record ids of table 8960 whose memos are the templates of a sales type.
int32_t TemplateRecordId(int32_t salesType) {
  // The ids fall as the types rise, but the gap at 4 and 5 rules out plain arithmetic: type 3
  // gives 252 and type 6 gives 251, not 249. A sales type added without a case of its own shares
  // the texts of record 255.
  switch (salesType) {
    case 1: return 254;
    case 2: return 253;
    case 3: return 252;
    case 6: return 251;
    case 7: return 250;
    case 8: return 249;
    default: return 255;  // 0, 4, 5
  }
}

// A field's value in a form that survives the row being read back: dates as packed dates.
Variant TakeValue(const TvqField& field) {
  if (field.DataType() == ftDate) return Variant::Integer(static_cast<int32_t>(field.GetAsDate()));
  if (field.DataType() == ftDateTime) return Variant::Double(field.GetAsDateTime());
  return field.GetAsVariant();
}

// TakeValue chooses the form by the source field's type and PutValue by the target's, so a date
// field must be paired with a date field. A type given a special form in one must get it in the
// other too.
void PutValue(TvqField& field, const Variant& value) {
  if (field.DataType() == ftDate) {
    field.SetAsDate(static_cast<uint32_t>(value.AsInteger()));
  } else if (field.DataType() == ftDateTime) {
    field.SetAsDateTime(value.AsDouble());
  } else {
    field.SetAsVariant(value);
  }
}

}  // namespace

void TTableSoHead::DoAfterInsert() {
  BaseHeadTable::DoAfterInsert();
  if (fWorkingSalesType == kNoWorkingSalesType || fCalc == nullptr) return;
  fObj->SalesType()->SetAsInteger(fWorkingSalesType);
  TvqDefaultDatabase& company = Company();
  const int32_t templateId = TemplateRecordId(fWorkingSalesType);
  // The texts are read under IDTABLESOHEAD rather than TableID(), so a head kept in another file
  // still gets the templates of the sales head table.
  const auto templateText = [&](size_t memo) {
    return company.GetGeMemo(IDTABLESOHEAD, templateId, kSoHeadMemoKinds[memo], kSoHeadMemoPage);
  };
  for (size_t i = 0; i < kTemplateTexts; ++i) {
    const String text = templateText(i);
    if (text.empty()) continue;
    // The field is activated only when its template has text; an empty template leaves the field's
    // active state and value alone.
    fCalc->memos[i]->SetActive(true);
    fCalc->memos[i]->SetAsString(text);
  }
  // This text follows the opposite rule to the loop above: it never activates the field, but when
  // the field is already active its value is replaced even by an empty template.
  if (fCalc->memos[kRecipientExtraInfo]->Active()) {
    fCalc->memos[kRecipientExtraInfo]->SetAsString(templateText(kRecipientExtraInfo));
  }
  if (fCalc->childCompanyOrderNumber->Active()) {
    fCalc->childCompanyOrderNumber->SetAsString(fObj->Dim3()->GetAsString());
  }
}

// A text that cannot be read is shown by the position and kind of the fault only: the memo
// holds a patient's data.
void TTableSoHead::LookupSIState() {
  // Cleared before the early return below, so that the memo text and modified flag of the row
  // looked at before cannot be saved under this one.
  fSIInfoMemo.clear();
  fSIInfoMemoModified = false;
  const auto& si = fCalc->si;
  bool any = false;
  for (const TvqField* field : si) any = any || field->Active();
  if (!any) return;
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  // A record id of 0 means the head is not stored yet and can have no memo. The text then stays
  // empty, nothing is parsed, and the active fields are set to false.
  if (recordId != 0) fSIInfoMemo = Company().LoadGeMemo(TableID(), recordId, kSoHeadSIMemoKind);
  std::unique_ptr<TInvoiceSIInformation> info;
  if (!fSIInfoMemo.empty()) {
    try {
      // If parsing fails, info stays null and the active flags below become false. The unread text
      // stays in fSIInfoMemo with its modified flag off, so a later save does not write it back.
      info = JsonToObject<TInvoiceSIInformation>(fSIInfoMemo);
    } catch (const ESIJsonError& error) {
      ShowErrorMessage(SafeFormat(u"Error converting JSON to Object: %s", {error.Message()}));
    }
  }
  if (si[0]->Active()) si[0]->SetAsBoolean(info != nullptr);
  const TInvoiceDocumentsSendingInfo* sending = info ? info->DocumentsSendingInfo() : nullptr;
  // The order is tied to the fields: si[0] tells whether a memo was parsed, and si[i] takes sent[i
  // - 1], so si[2] shows the specialist document. A new field in si needs its entry here at the
  // same position, or the loop reads past the array.
  const bool sent[] = {sending && sending->HasSuccessfullySentSIDocument(),
                       sending && sending->HasSuccessfullySentSISpecialistDocument(),
                       sending && sending->HasSuccessfullySentSIRannsoknDocument(),
                       sending && sending->HasSuccessfullySentHTMDocument()};
  for (size_t i = 1; i < si.size(); ++i) {
    if (si[i]->Active()) si[i]->SetAsBoolean(sent[i - 1]);
  }
}

// Copies values and modified flags out of the calculated fields, so that WriteCustomerSIValues and
// SaveSideRecords can work from the copy after the row has been read back. Without calculated
// fields the result is an unfilled set of changes.
SoHeadSideChanges TTableSoHead::TakeSideChanges() {
  SoHeadSideChanges changes;
  if (fCalc == nullptr) return changes;
  const SoHeadCalcFields& calc = *fCalc;
  // RIValidFrom, RIValidTo, ArrivalCounter, OtherServiceCounter.
  const TvqField* const customer[] = {calc.customer[0], calc.customer[1], calc.customer[3],
                                      calc.customer[4]};
  // The positions here are those of the target names in WriteCustomerSIValues. calc.customer[2] is
  // left out, so position 2 holds calc.customer[3], which is written to ArrivalCounter; both lists
  // must change together.
  for (size_t i = 0; i < changes.customer.size(); ++i) {
    changes.customerModified[i] = customer[i]->Modified();
    changes.customer[i] = TakeValue(*customer[i]);
  }
  // While posting, only the customer values are handed on. Memos, misc row, quality row and
  // health-insurance text keep the defaults of the struct.
  if (InPosting) return changes;
  for (size_t i = 0; i < calc.memos.size(); ++i) {
    changes.memoModified[i] = calc.memos[i]->Modified();
    changes.memoTexts[i] = calc.memos[i]->GetAsString();
  }
  for (size_t i = 0; i < calc.misc.size(); ++i) {
    // One flag covers the whole group, because SaveMiscRow writes the row as a unit. The values
    // are therefore taken for unchanged fields too; with only the modified ones, the rest of the
    // row would be overwritten with unset values.
    changes.miscModified = changes.miscModified || calc.misc[i]->Modified();
    changes.misc[i] = TakeValue(*calc.misc[i]);
  }
  for (size_t i = 0; i < calc.quality.size(); ++i) {
    changes.qualityModified = changes.qualityModified || calc.quality[i]->Modified();
    changes.quality[i] = TakeValue(*calc.quality[i]);
  }
  changes.siModified = fSIInfoMemoModified;
  changes.siText = fSIInfoMemo;
  return changes;
}

void TTableSoHead::WriteCustomerSIValues(const SoHeadSideChanges& changes) {
  bool any = false;
  for (bool modified : changes.customerModified) any = any || modified;
  if (!any) return;
  TTableARCustomerLookup& lookup = Database()->RegisterLookupTable<TTableARCustomerLookup>();
  lookup.SetIndexNumber(so::kByNumber);
  // The customer is found by number in the lookup table, which gives the record id, and the row to
  // edit is then found by that id in the customer table. If either search fails, nothing is
  // written and no error is raised.
  if (!lookup.Findkey({Variant::Str(fObj->Customer()->GetAsString())})) return;
  TvqTable& customers = tables::ARCustomerTable(Company());
  customers.SetIndexNumber(0);
  if (!customers.Findkey({Variant::Integer(lookup.Obj()->RecordId()->GetAsInteger())})) return;
  customers.Edit();
  const char16_t* const targets[] = {u"RIValidFrom", u"RIValidTo", u"ArrivalCounter",
                                     u"OtherServiceCounter"};
  for (size_t i = 0; i < changes.customer.size(); ++i) {
    // Only modified values are put, so the other fields keep what the customer row holds now, not
    // what it held when the head was opened. If just the arrival counter changed, only i = 2
    // writes.
    if (changes.customerModified[i]) PutValue(*customers.vqFieldByName(targets[i]), changes.customer[i]);
  }
  customers.Post();
}

void TTableSoHead::SaveSideRecords(const SoHeadSideChanges& changes) {
  TvqDefaultDatabase& company = Company();
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  for (size_t i = 0; i < changes.memoModified.size(); ++i) {
    // Memos are saved one by one, each under its own kind. A text the user has emptied still
    // counts as modified and is passed on as an empty string.
    if (!changes.memoModified[i]) continue;
    company.InsertUpdateGeMemo(TableID(), recordId, kSoHeadMemoKinds[i], kSoHeadMemoPage,
                               changes.memoTexts[i], kMemoAction, Database());
  }
  const bool miscOpen = fMisc != nullptr && fMisc->Active();
  if (changes.miscModified && MiscSeqnumber >= 0 && miscOpen) {
    SaveMiscRow(MiscSeqnumber, changes, false);
  }
  // The first quality field's visibility stands for the whole group: when it is hidden, changed
  // quality values are not written. The misc table is not opened here, so it must already be open
  // from InternalOpen.
  if (changes.qualityModified && miscOpen && fCalc->quality[0]->VisibleSystemState()) {
    SaveMiscRow(kQualityRow, changes, true);
  }
  if (changes.siModified) {
    company.SaveGeMemo(TableID(), recordId, kSoHeadSIMemoKind, changes.siText, String(), kMemoAction);
  }
}

void TTableSoHead::SaveMiscRow(int32_t sequenceNumber, const SoHeadSideChanges& changes,
                               bool quality) {
  TTableSOMisc& misc = *fMisc;
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  misc.SetIndexNumber(kByOwner);
  // The three key values are also the ones set on an inserted row, so the next save finds that row
  // and edits it instead of adding a second one.
  if (misc.Findkey({Variant::Integer(TableID()), Variant::Integer(recordId),
                    Variant::Integer(sequenceNumber)})) {
    misc.Edit();
  } else {
    misc.Insert();
    misc.Obj()->TableId()->SetAsInteger(TableID());
    misc.Obj()->HeadRecordId()->SetAsInteger(recordId);
    misc.Obj()->SequenceNumber()->SetAsInteger(sequenceNumber);
  }
  try {
    if (quality) {
      const auto fields = TTableSOMisc::QualityNoteFields(*misc.Obj());
      for (size_t i = 0; i < fields.size(); ++i) PutValue(*fields[i], changes.quality[i]);
    } else {
      for (size_t i = 0; i < changes.misc.size(); ++i) {
        PutValue(*misc.vqFieldByName(SoHeadMiscRowField(i)), changes.misc[i]);
      }
    }
    misc.Post();
  } catch (...) {
    // Leaves edit or insert mode before the error goes on, so the shared misc table is not left
    // holding a half-filled row for its next user.
    misc.Cancel();
    throw;
  }
}

// A head not stored yet takes the customer's quality row into its fields, so that its post
// writes them as its own row 1 (no row is written under record id 0).
void TTableSoHead::TakeCustomerQualityFields(ARCustomerObject* customer) {
  if (fCalc == nullptr) return;
  const int32_t customerRecordId = customer == nullptr ? 0 : customer->RecordId()->GetAsInteger();
  const bool take = customer != nullptr &&
                    fMisc->NeedsQualityCheckingConfirmation(IDTABLEARCUSTOMERS, customerRecordId);
  // The values come from the current row of fMisc, so this relies on the check above having left
  // that table on the customer's row when it answers true.
  const auto rowFields = TTableSOMisc::QualityNoteFields(*fMisc->Obj());
  for (size_t i = 0; i < fCalc->quality.size(); ++i) {
    TvqField& field = *fCalc->quality[i];
    if (take) {
      field.SetAsVariant(rowFields[i]->GetAsVariant());
      // Setting the flag by hand is what gets the row written: TakeSideChanges looks at Modified()
      // and SaveSideRecords at the resulting qualityModified. The other branch clears the flag, so
      // that emptying the fields does not by itself cause a row.
      field.SetModified(true);
    } else {
      field.SetAsVariant(field.DataType() == ftBoolean ? Variant::Boolean(false) : Variant::Str(String()));
      field.SetModified(false);
    }
  }
}

}  // namespace brennic
