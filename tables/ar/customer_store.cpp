// Storing a customer: the checks before the transaction, then in one transaction the member
// fees, the row, a new job, the memo, the linked persons, the quality notes and, last, the copies
// in the other companies; the CRM cache forgets the customer afterwards.
#include <vector>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/date_parsing.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/customer_copy.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/person_controller.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/member_fee_table.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: a control number, how the memo is written and the fees' index.
constexpr int32_t kCtrlJobOnNewCustomer = 29;  // "PJ-CREATEJOBONNEWCUSTOMER"
constexpr int32_t kMemoPrintWithLine = 1;
constexpr int32_t kFeesByMember = 1;

}  // namespace

// Reads the values as they were before the edit by switching the table to the old-value state for
// the three reads. The state is put back on the failing path too, else later reads in the store
// would still see old values. It is called only for an existing row; an insert uses empty values
// instead.
TTableARCustomer::StoredValues TTableARCustomer::ReadStored() {
  StoredValues stored;
  const TDataSetState saved = SetTempState(dsOldValue);
  try {
    stored.number = Obj()->Number()->GetAsString();
    stored.name = Obj()->Name()->GetAsString();
    stored.allowPhoneCall = Obj()->AllowPhoneCall()->GetAsBoolean();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return stored;
}

void TTableARCustomer::InternalPost() {
  // Every store, also one refused before the transaction, ends with the switches reset.
  struct ResetSwitches {
    TTableARCustomer& table;
    ~ResetSwitches() {
      table.UpdatingFromORMemberFee = false;
      table.CheckIfProspectExists = true;
    }
  } reset{*this};
  ARCustomerObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool inserting = State() == dsInsert;
  const StoredValues stored = inserting ? StoredValues{} : ReadStored();
  const String number = row.Number()->GetAsString();
  // The prospect check is made only when the number is new to the row: on an insert, or when an
  // edit changed it. A caller that wants to skip it must clear the switch before each store, since
  // the switch is set again when the store ends.
  if (CheckIfProspectExists && (inserting || stored.number != number) &&
      company.CRProspectExists(number, false)) {
    throw EvqDatabaseError(u"Prospect exists \"" + row.Number()->GetText(true) + u"\"",
                           row.Number(), kErrCustProspRecordExists);
  }
  // Only an empty date, held as 0, is filled from the identification number, so a date already
  // entered stays. DoFieldChange, by contrast, replaces the date when the identification number
  // changes.
  if (row.BirthDay()->GetAsDate() == 0) {
    if (const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(Trim(row.SSNumber()->GetAsString())))) {
      row.BirthDay()->SetAsDate(birth);
    }
  }
  // The number is right-justified with leading blanks, and this takes them off: "   123" gives
  // "123" for BOffNumber. A number of blanks alone becomes empty and is refused below, before any
  // transaction starts.
  const String bareNumber = TrimLeftChar(number, u' ');
  row.BOffNumber()->SetAsString(bareNumber);
  if (bareNumber.empty()) {
    RaiseDatabaseError(FormatCatalogMessage(u"Slá verður inn númer skuldunautar.", {}, 3006153),
                       {}, kErrFieldValueInvalid, row.Number());
  }
  const bool memoChanged = fMemo != nullptr && fMemo->Modified();
  // The write reads the row back into the buffer: the calculated values are taken before it.
  const String memo = memoChanged ? fMemo->GetAsString() : String();
  bool qualityChanged = false;
  std::vector<Variant> quality;
  // Every note's value is taken, changed or not, because StoreQualityNotes writes them all into
  // one row; the flag only decides whether that row is written.
  for (TvqField* note : fQuality) {
    if (note == nullptr) continue;
    qualityChanged = qualityChanged || note->Modified();
    quality.push_back(note->GetAsVariant());
  }
  RunInTransaction(*Database(), [&] {
    // Fee rows repeat the customer's name and call permission, so they are touched only when one
    // of these differs from the stored value. A store that itself comes from a member fee skips
    // this, so it does not write back into the fees.
    if (!inserting && !UpdatingFromORMemberFee &&
        (stored.name != row.Name()->GetAsString() ||
         stored.allowPhoneCall != row.AllowPhoneCall()->GetAsBoolean())) {
      RenameMemberFees();
    }
    TTableARCustomerLookup::InternalPost();
    if (inserting && company.GetGeCtrlNumber(kCtrlJobOnNewCustomer) != 0) {
      company.CreateNewJob(row, String(), String());
    }
    // Taken after the row is written, as the memo and the quality notes are filed under this
    // record id and a new customer must have been stored first.
    const int32_t recordId = RecordId()->GetAsInteger();
    if (memoChanged) {
      company.InsertUpdateGeMemo(TableID(), recordId, ar::kMemoKind, 0, memo, kMemoPrintWithLine,
                                 Database());
    }
    TTableGePerson& persons = Persons();
    TPersonController::UpdateGePerson(row, ar::kSubscriberPersons, persons, PersonLinks(),
                                      GePersonRecordId, UpdatingFromORMemberFee);
    if (qualityChanged && fQualityNotes != nullptr) StoreQualityNotes(quality);
    // Last, so that a failing store leaves no copy in the other companies.
    CopyCustomerToOtherCompanies(*this);
  });
  company.DatabaseCache().RemCRMCache(number);
}

// Brings the customer's fee rows in line with its name and call permission. The two flags are
// opposites: AllowPhoneCall true means IsDoNotCall false. Rows that already agree are not edited,
// and the range is cancelled on both paths because the same table object is used again by later
// stores and deletes.
void TTableARCustomer::RenameMemberFees() {
  TTableORMemberFee& fees = MemberFees();
  ORMemberFeeObject& fee = *fees.Obj();
  const String name = Obj()->Name()->GetAsString();
  const bool doNotCall = !Obj()->AllowPhoneCall()->GetAsBoolean();
  fees.SetIndexNumber(kFeesByMember);
  fees.SetRange(Variant::Str(Obj()->Number()->GetAsString()));
  try {
    for (fees.First(); !fees.Eof(); fees.Next()) {
      const bool renamed = fee.MemberName()->GetAsString() != name;
      const bool recalled = fee.IsDoNotCall()->GetAsBoolean() != doNotCall;
      if (!renamed && !recalled) continue;
      fees.Edit();
      if (renamed) fee.MemberName()->SetAsString(name);
      if (recalled) fee.IsDoNotCall()->SetAsBoolean(doNotCall);
      fees.Post();
    }
  } catch (...) {
    fees.CancelRange();
    throw;
  }
  fees.CancelRange();
}

// Keeps one row of notes for each customer, under the key table id, record id and 1: an existing
// row is edited, otherwise one is inserted with that key. The caller must have tested
// fQualityNotes for null.
void TTableARCustomer::StoreQualityNotes(const std::vector<Variant>& values) {
  TTableSOMisc& notes = *fQualityNotes;
  SOMiscObject& note = *notes.Obj();
  notes.SetIndexNumber(1);
  if (notes.Findkey({Variant::Integer(TableID()), Variant::Integer(RecordId()->GetAsInteger()),
                     Variant::Integer(1)})) {
    notes.Edit();
  } else {
    notes.Insert();
    note.TableId()->SetAsInteger(TableID());
    note.HeadRecordId()->SetAsInteger(RecordId()->GetAsInteger());
    note.SequenceNumber()->SetAsInteger(1);
  }
  const auto to = TTableSOMisc::QualityNoteFields(note);
  // Values are matched to fields by position, so the order of the fQuality fields and of
  // QualityNoteFields must stay the same.
  for (size_t i = 0; i < values.size() && i < kQualityFieldCount; ++i) to[i]->SetAsVariant(values[i]);
  notes.Post();
}

}  // namespace brennic
