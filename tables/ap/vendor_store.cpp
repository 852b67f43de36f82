// The vendor's calculated values, its store and its delete: the memo and the quality notes are
// written with the row in one transaction, and a delete takes the vendor's contacts, quality
// notes, memos and file links with it in one transaction.
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/ap/vendor_table.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

constexpr int32_t kVendorTotals = 0;  // RecordType of the rows without a dimension
constexpr int32_t kMonths = 12;
constexpr int32_t kContactsByVendor = 1, kFileLinksByRecord = 1, kQualityNotesByRecord = 1;

// Stops with the name of the missing class, instead of following a null pointer when a table
// module has not been registered.
TableClassFactory ClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not registered");
  return info->create;
}

}  // namespace

void TTableAPVendor::DoLookupFields() {
  TTableAPVendorLookup::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The null check of the memo stands for the city and balance fields as well, which are used
  // below without a check of their own.
  if (company == nullptr || fMemo == nullptr) return;
  if (fMemo->Active()) {
    fMemo->SetAsString(company->GetGeMemo(TableID(), RecordId()->GetAsInteger(), ap::kMemoKind, 0));
    // Filling the field is not an edit by the user. With the flag left on, InternalPost would
    // write the memo back although nobody changed it.
    fMemo->SetModified(false);
  }
  if (fTheCity->Active()) {
    fTheCity->SetAsString(company->PostCodeName(Obj()->ZipCode()->GetAsString()));
  }
  // The balance reads all the vendor's total rows, so it is worked out only when the field is in
  // use.
  if (fVendorBalanceAmount->Active()) {
    fVendorBalanceAmount->SetAsFloat(RoundToDecimals(
        static_cast<int16_t>(fVendorBalanceAmount->Decimals), BalanceOfVendor()));
  }
  LookupQualityNotes();
}

// Sums debit less credit over every period of the vendor. The balance table is created on the
// first call and kept, so its range must be lifted on every way out, or the next use would see
// only this vendor's rows.
double TTableAPVendor::BalanceOfVendor() {
  if (fApVendorBalanceTable == nullptr) {
    fApVendorBalanceTable = DefaultDatabase(*this).Factory<TTableAPVendorBalance>().release();
  }
  TTableAPVendorBalance& balances = *fApVendorBalanceTable;
  // The vendor's total rows only: the rows per dimension value repeat the same movements.
  const std::vector<Variant> key{Variant::Str(Obj()->Number()->GetAsString()),
                                 Variant::Integer(kVendorTotals)};
  balances.SetIndexNumber(ap::kBalancesByVendor);
  // The same key as start and end limits the table to the rows of this vendor with RecordType 0.
  balances.SetRange(key, key);
  double sum = 0;
  try {
    for (balances.First(); !balances.Eof(); balances.Next()) {
      for (int32_t month = 1; month <= kMonths; ++month) {
        // A month with debit 1000 and credit 400 adds 600.
        sum += balances.GetDebet(month)->GetAsFloat() - balances.GetCredit(month)->GetAsFloat();
      }
    }
  } catch (...) {
    balances.CancelRange();
    throw;
  }
  balances.CancelRange();
  return sum;
}

void TTableAPVendor::LookupQualityNotes() {
  // Without the notes table there is nothing to look up, and the quality fields stay as they are.
  if (fTableSOMisc == nullptr) return;
  SOMiscObject& notes = *fTableSOMisc->Obj();
  fTableSOMisc->SetIndexNumber(kQualityNotesByRecord);
  // The same key of table id, record id and sequence number 1 under which InternalPost stores the
  // notes.
  if (!fTableSOMisc->Findkey({Variant::Integer(TableID()),
                              Variant::Integer(RecordId()->GetAsInteger()), Variant::Integer(1)})) {
    return;
  }
  const auto from = TTableSOMisc::QualityNoteFields(notes);
  for (int i = 0; i < kQualityFieldCount; ++i) {
    fQuality[i]->SetAsVariant(from[i]->GetAsVariant());
    // Cleared for the same reason as on the memo: InternalPost takes a set flag as a change to
    // store.
    fQuality[i]->SetModified(false);
  }
}

void TTableAPVendor::InternalPost() {
  APVendorObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool memoChanged = fMemo != nullptr && fMemo->Modified();
  // The write reads the row back into the buffer: the calculated values are taken before it.
  const String memo = memoChanged ? fMemo->GetAsString() : String();
  bool qualityChanged = false;
  std::vector<Variant> quality;
  for (TvqField* note : fQuality) {
    if (note == nullptr) continue;
    // One changed note is enough to store the whole set, so the values are collected whether
    // changed or not. Their order must match that of QualityNoteFields, since they are written
    // back by index.
    qualityChanged = qualityChanged || note->Modified();
    quality.push_back(note->GetAsVariant());
  }
  // Keeps the number without its leading spaces: "   42" is stored as "42". Set before the write,
  // so that it goes into the same row.
  row.BOffNumber()->SetAsString(TrimLeftChar(row.Number()->GetAsString(), u' '));
  RunInTransaction(*Database(), [&] {
    TTableAPVendorLookup::InternalPost();
    // Read after the row is written, because memo and notes of a new vendor must be stored under
    // the id the row has received.
    const int32_t recordId = RecordId()->GetAsInteger();
    if (memoChanged) {
      company.InsertUpdateGeMemo(TableID(), recordId, ap::kMemoKind, 0, memo,
                                 ap::kMemoPrintWithLine, Database());
    }
    if (qualityChanged && fTableSOMisc != nullptr) {
      TTableSOMisc& notes = *fTableSOMisc;
      SOMiscObject& note = *notes.Obj();
      notes.SetIndexNumber(kQualityNotesByRecord);
      // A vendor has one row of notes: an existing one is edited, and the key fields are set only
      // on a new one.
      if (notes.Findkey({Variant::Integer(TableID()), Variant::Integer(recordId),
                         Variant::Integer(1)})) {
        notes.Edit();
      } else {
        notes.Insert();
        note.TableId()->SetAsInteger(TableID());
        note.HeadRecordId()->SetAsInteger(recordId);
        note.SequenceNumber()->SetAsInteger(1);
      }
      const auto to = TTableSOMisc::QualityNoteFields(note);
      for (size_t i = 0; i < quality.size(); ++i) to[i]->SetAsVariant(quality[i]);
      notes.Post();
    }
  });
}

void TTableAPVendor::InternalDelete() {
  try {
    RunInTransaction(*Database(), [&] {
      // The dependents go first, while the vendor is still the current record: its number and
      // record id are needed to find them. An error in either step leaves the transaction by
      // exception.
      DeleteDependents();
      TTableAPVendorLookup::InternalDelete();
    });
  } catch (...) {
    // Ends the delete state of the table before the error goes on to the caller.
    EndDeleteProcess();
    throw;
  }
}

void TTableAPVendor::DeleteDependents() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  // Contacts hang on the vendor number, whereas notes, memos and file links hang on table id and
  // record id.
  company.TableDeleteTransactions(ClassNamed(u"_TTableAPContact"), kContactsByVendor,
                                  {Variant::Str(Obj()->Number()->GetAsString())});
  // Record ids are given out again: a later vendor with this id must not inherit the notes or
  // the memos, so both go whether or not quality control is on now.
  if (fTableSOMisc != nullptr) {
    fTableSOMisc->DeleteTableSOMisc(*this);
  } else {
    // Notes may remain from a time when the table was in use, so one is created just for this
    // delete and freed at the end of the block.
    std::unique_ptr<TTableSOMisc> notes = company.Factory<TTableSOMisc>();
    notes->DeleteTableSOMisc(*this);
  }
  company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
  company.TableDeleteTransactions(
      ClassNamed(u"_TTableGeFileLink"), kFileLinksByRecord,
      {Variant::Integer(TableID()), Variant::Integer(recordId), Variant::Integer(0)});
}

}  // namespace brennic
