// A change assessment's allocations: changed amounts of stored rows, leaving payers' open rows
// cancelled and entering payers' shares of them, and the save that applies them in one
// transaction.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/transaction_scope.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tables/gl/property_tax/allocation_rows.h"
#include "tables/gl/property_tax/property_tax_tables.h"

namespace brennic {
namespace {

using property_tax::NotZero;
String Plain(double amount) { return Format(u"%.0f", {amount}); }

// Exact equality on four values; amounts, text and record id play no part. It links a change to
// its new item, and the save uses it again to confirm the row it found.
bool SamePlace(const TAllocItem& a, const TAllocItem& b) {
  return a.AssetId == b.AssetId && a.OwnerNumber == b.OwnerNumber &&
         a.CustomerNumber == b.CustomerNumber && a.DueDate == b.DueDate;
}

// The first new item at the change's place; -1 when none.
int32_t NewItemAt(const std::vector<TAllocItem>& items, const TAllocItem& change) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].ChangeAction == TChangeAction::_Insert && SamePlace(items[i], change)) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

}  // namespace

// Turns each item from a bare change into the new total for its stored row. A stored 50000 with a
// change of -8000 gives Amount 42000, and ChangeRecId then names the row to edit.
void TFastegjController::PlaceStoredChanges(const String& n0, std::vector<uint32_t>&,
                                            bool& prepaidFound) {
  for (TAllocItem& item : *AllocList) {
    item.ChangeAction = TChangeAction::_Modify;
    bool found = false;
    ForEachStoredAllocation(
        *fGLFastGDTable, kAllocationsByPayer,
        {Variant::Str(n0), Variant::Str(item.CustomerNumber), Variant::Str(item.AssetId)},
        [&](TvqTable& row) {
          // The callback runs for each stored row of the payer and asset, so found keeps a second
          // row with the same due date from adding its amount too.
          if (found ||
              static_cast<uint32_t>(row.vqFieldByName(u"DueDate")->GetAsInteger()) != item.DueDate) {
            return;
          }
          found = true;
          const double storedAmount = row.vqFieldByName(u"Amount")->GetAsFloat();
          // Built before the amounts are added below, because item.Amount is still the bare change
          // at this point.
          String comment = FormatCatalogMessage(u"Breytt upphæð - Var áður: %s  Breyting: %s",
                                                {Plain(storedAmount), Plain(item.Amount)}, 3042977);
          if (row.vqFieldByName(u"Prepaid")->GetAsBoolean()) {
            comment = FormatCatalogMessage(u"ÚPS! Flýtigreidd!", {}, 3045456) + u" " + comment;
            prepaidFound = true;
          }
          if (row.vqFieldByName(u"PastBillingPeriod")->GetAsBoolean()) {
            comment = u"ÚPS! Þegar skuldfærð síðgreiðsla! " + comment;
            prepaidFound = true;
          }
          item.ChangeComment = comment;
          item.ChangeRecId = row.vqFieldByName(u"RecordId")->GetAsInteger();
          item.Amount += storedAmount;
          item.SumAmount += row.vqFieldByName(u"SumAmount")->GetAsFloat();
        });
    // The record id -1 marks a change with no stored row; PlacePostponedChanges looks for these
    // and expects Amount to hold the change alone.
    if (!found) {
      item.ChangeComment = FormatCatalogMessage(u"Breytt upphæð (Frestað)", {}, 3045425);
      item.ChangeRecId = -1;
    }
  }
}

// Makes a cancel for each open stored row of a leaving payer. ChangeRecId is not set here, so it
// has to come from StoredAllocation: PlaceChangesOfCancelled and the save find the row by it.
void TFastegjController::AddLeavingCancels(const String& n0, std::vector<uint32_t>& dueDates,
                                           bool& prepaidFound) {
  TvqDefaultDatabase& company = ThreadDatabase();
  const std::vector<TgbrItem>& rows = *gbrList;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TgbrItem& row = rows[i];
    if (row.gbr_inout != -1 || !NotZero(row.gbr_skt) || row.SkipThisSpecialLine) continue;
    std::vector<std::pair<TAllocItem, bool>> stored;  // with its Prepaid
    ForEachStoredAllocation(
        *fGLFastGDTable, kAllocationsByPayer,
        {Variant::Str(n0), Variant::Str(row.gbr_kt), Variant::Str(row.gbr_fnr)},
        [&](TvqTable& allocation) {
          stored.emplace_back(StoredAllocation(allocation),
                              allocation.vqFieldByName(u"Prepaid")->GetAsBoolean());
        });
    // Only a payer with no stored rows at all stops the build. Rows that are all debited or
    // prepaid give no cancels and no error.
    if (stored.empty()) {
      throw Exception(FormatCatalogMessage(
          u"Villa í Gbr, línu %s. Finn ekki færslu til að fella úr VQ gagnagrunni%s  %s  %s  %s  %s",
          {IntToStr(static_cast<int32_t>(i)), String(u"\n"), n0, row.gbr_fnr, row.gbr_enr,
           row.gbr_kt},
          3045024));
    }
    for (auto& [cancel, prepaid] : stored) {
      if (DueDateIsDebited(cancel.DueDate)) continue;
      if (prepaid) {  // left alone
        prepaidFound = true;
        continue;
      }
      cancel.Number = n0;
      cancel.AssetId = row.gbr_fnr;
      cancel.OwnerNumber = row.gbr_enr;
      cancel.CustomerNumber = row.gbr_kt;
      cancel.CustName = company.ARCustomerName(row.gbr_kt);
      cancel.ChangeAction = TChangeAction::_Delete;
      cancel.ChangeComment = FormatCatalogMessage(u"Færsla verður felld", {}, 3042979);
      // AddEnteringItems walks these dates, so a cancelled date outside the initial assessment's
      // slots must be added for its amount to pass on. A date added twice would give the entering
      // payer two items.
      if (std::find(dueDates.begin(), dueDates.end(), cancel.DueDate) == dueDates.end()) {
        dueDates.push_back(cancel.DueDate);
      }
      AllocList->push_back(std::move(cancel));
    }
  }
}

// Sums the cancelled rows of the same asset and due date, whichever payer they came from, and
// gives each entering payer an item with the whole sum; ShareAndRound then cuts it down to the
// payer's part.
void TFastegjController::AddEnteringItems(const String& n0, const std::vector<uint32_t>& dueDates) {
  TvqDefaultDatabase& company = ThreadDatabase();
  std::vector<TAllocItem> made;
  for (const TgbrItem& row : *gbrList) {
    if (row.gbr_inout != 1 || !NotZero(row.gbr_skt) || row.SkipThisSpecialLine) continue;
    for (const uint32_t dueDate : dueDates) {
      const TAllocItem* first = nullptr;
      double sum = 0, amount = 0;
      for (const TAllocItem& cancel : *AllocList) {
        if (cancel.ChangeAction != TChangeAction::_Delete || cancel.Number != n0 ||
            cancel.AssetId != row.gbr_fnr || cancel.DueDate != dueDate) {
          continue;
        }
        if (first == nullptr) first = &cancel;
        sum += cancel.SumAmount;
        amount += cancel.Amount;
      }
      if (first == nullptr) continue;
      TAllocItem item;
      item.Number = n0;
      item.AssetId = row.gbr_fnr;
      item.OwnerNumber = row.gbr_enr;
      item.CustomerNumber = row.gbr_kt;
      item.DueDateCount = first->DueDateCount;
      item.DueDateNumber = first->DueDateNumber;
      item.DueDate = first->DueDate;
      item.DeadLineDate = first->DeadLineDate;
      item.Text = first->Text;
      item.CustName = company.ARCustomerName(row.gbr_kt);
      item.ChangeAction = TChangeAction::_Insert;
      item.ChangeComment = FormatCatalogMessage(u"Ný færsla", {}, 3042980);
      item.NewRecSkattHlutfall = row.gbr_skt;
      item.HeildarSkattHlutfallBreytingar = row.HeildarSkattHlutfallBreytingar;
      item.SumAmount = sum;
      item.Amount = amount;
      made.push_back(std::move(item));
    }
  }
  ShareAndRound(made);
  // Appended only now, since first points into AllocList while the loops run and growth could move
  // its elements.
  AllocList->insert(AllocList->end(), made.begin(), made.end());
}

// An entering payer's part of the cancelled rows, in whole numbers; a rounding difference that
// will show in the journal is told in advance.
void TFastegjController::ShareAndRound(std::vector<TAllocItem>& made) {
  double newSum = 0, newAmount = 0, cancelledSum = 0, cancelledAmount = 0;
  for (TAllocItem& item : made) {
    // A payer with 100, or with a zero total, takes the cancelled sum whole; the zero test also
    // guards the division below. Otherwise 30 of a total of 60 gives half: 10001 becomes 5000.5.
    if (std::fabs(item.NewRecSkattHlutfall - 100) >= 0.0001 &&
        NotZero(item.HeildarSkattHlutfallBreytingar)) {
      const double share = item.NewRecSkattHlutfall / item.HeildarSkattHlutfallBreytingar;
      item.SumAmount *= share;
      item.Amount *= share;
    }
    // std::round takes halves away from zero, so two payers with 5000.5 each get 5001, together
    // 10002 against a cancelled 10001.
    item.SumAmount = std::round(item.SumAmount);
    item.Amount = std::round(item.Amount);
    newSum += item.SumAmount;
    newAmount += item.Amount;
  }
  for (const TAllocItem& cancel : *AllocList) {
    if (cancel.ChangeAction != TChangeAction::_Delete) continue;
    cancelledSum += cancel.SumAmount;
    cancelledAmount += cancel.Amount;
  }
  const double sumDifference = newSum - cancelledSum;
  // The sum may drift by about half a unit and the amount by 10 before a message is given, so a
  // sum that is off by 1 is told.
  if (std::fabs(sumDifference) > 0.51 || std::fabs(newAmount - cancelledAmount) > 10) {
    fMessages.Information(FormatCatalogMessage(
        u"Afrúningsskekkja: Mismunur á nýjum og felldum færslum er: %s %sÞessi munur mun koma "
        u"fram í fjárhagsdagbók þegar gjalddagar eru bókaðir.",
        {Plain(sumDifference), String(u"\n")}, 3042981));
  }
}

// Settles the changes marked -1: joined to a new item, turned into a new item, or reported as
// failed. It must run after AddEnteringItems, which makes new items, and before
// PlaceChangesOfCancelled, which sets -1 on changes it has already joined; those would get the new
// item's amount added twice.
void TFastegjController::PlacePostponedChanges(const String& n0, uint32_t lastRegular) {
  std::vector<TAllocItem>& items = *AllocList;
  bool failed = false;
  for (TAllocItem& change : items) {
    if (change.ChangeAction != TChangeAction::_Modify || change.ChangeRecId != -1) continue;
    // A change turned into an insert further down counts as a new item for later changes at the
    // same place.
    const int32_t target = NewItemAt(items, change);
    if (target >= 0) {
      TAllocItem& added = items[static_cast<size_t>(target)];
      change.ChangeComment = FormatCatalogMessage(
          u"Breyting á glænýrri álagn.færslu. Frum upphæð er: %s  Breyting: %s",
          {Plain(added.Amount), Plain(change.Amount)}, 3042977);
      // Becomes the final total, not a difference: an added 20000 with a change of 1500 gives
      // 21500. The new item keeps its 20000 and its row is overwritten by the save's second pass.
      change.Amount += added.Amount;
      change.SumAmount += added.SumAmount;
      // An index into AllocList, so the list must not be reordered or shortened between here and
      // the save.
      change.IndexOfRecordToBeModified = target;
      // Asks the save to note the record id of the inserted row, which the change needs to find
      // it.
      added.ModifyWillFollowInsert = true;
    } else if (change.DueDate > lastRegular ||
               AllDueDatesOfAssetShareDebited(n0, change.AssetId, change.CustomerNumber)) {
      change.ChangeAction = TChangeAction::_Insert;
      change.ChangeComment = FormatCatalogMessage(
          u"Viðbótar álagning á fullskuldfærða eign eða eignarhluta", {}, 3046014);
    } else {
      change.ChangeComment = FormatCatalogMessage(
          u"Breytt upphæð - VILLA: Engin færsla finnst til að breyta.", {}, 3045426);
      failed = true;
    }
  }
  if (failed) {
    fMessages.Information(FormatCatalogMessage(
        u"ATH: Það eru breytingafærslur sem ekki tókst að vinna úr, sjá skýringartexta við "
        u"færslur. Aðgerðin \"Vista úthlutun í VQ\" mun ekki takast. Hafið samband við VQ "
        u"þjónustudeild.",
        {}, 3045427));
  }
}

// Moves a change from a stored row that is to be cancelled over to the new item at the same place.
// Without this the save would try to edit a row that it also deletes.
void TFastegjController::PlaceChangesOfCancelled() {
  std::vector<TAllocItem>& items = *AllocList;
  for (TAllocItem& change : items) {
    if (change.ChangeAction != TChangeAction::_Modify || change.ChangeRecId == -1) continue;
    for (const TAllocItem& cancel : items) {
      if (cancel.ChangeAction != TChangeAction::_Delete || cancel.ChangeRecId != change.ChangeRecId) {
        continue;
      }
      // Takes the change out of the save's first pass, which edits stored rows, and into the
      // second, which edits inserted ones.
      change.ChangeRecId = -1;
      const int32_t target = NewItemAt(items, change);
      if (target < 0) {
        fMessages.Error(FormatCatalogMessage(
            u"Villa! Það er hækkun/lækkun á færlu sem á að fara að eyða og ekki endurstofnast. "
            u"%sMismunur mun myndast! Færsla: %s %s %s %s",
            {String(u"\n"), change.AssetId, change.OwnerNumber, change.CustomerNumber,
             DateToStr(DateRecToDateTime(change.DueDate))},
            3049892));
        break;
      }
      TAllocItem& added = items[static_cast<size_t>(target)];
      // change.Amount already includes the stored amount, which has to come off first. A stored
      // 40000 with a change of 2000 stands as 42000 and gives 2000 again; on a new item of 20000
      // the total becomes 22000.
      const double amountChange = change.Amount - cancel.Amount;
      change.SumAmount -= cancel.SumAmount;
      change.ChangeComment = FormatCatalogMessage(
          u"Breyting á glænýrri Delete/Insert færslu. Frum upphæð er: %s  Breyting: %s",
          {Plain(added.Amount), Plain(amountChange)}, 3042977);
      change.Amount = added.Amount + amountChange;
      change.SumAmount += added.SumAmount;
      change.IndexOfRecordToBeModified = target;
      added.ModifyWillFollowInsert = true;
      break;
    }
  }
}

void TFastegjController::BuildAllocChanges(const String& n0) {
  const uint32_t lastRegular = static_cast<uint32_t>(MaxRegularDueDate(n0));
  // The empty text is a signal: the caller returns false without showing a message for it.
  if (!FindInitialAssessment(n0)) throw Exception(String());
  std::vector<uint32_t> dueDates;
  TTableGLFastAL& initial = *fGLFastALTableLookup;
  for (int slot = 1; slot <= 12; ++slot) {
    const int32_t date = initial.vqFieldByName(u"Alloc" + IntToStr(slot) + u"DueDate")->GetAsInteger();
    if (date != 0) dueDates.push_back(static_cast<uint32_t>(date));
  }
  // A change assessment is never a monthly one: its rows change stored ones, none collides.
  MakeAllocItems(n0, false);
  bool prepaidFound = false;
  // Must come before cancels and new items join the list, because it sets every item in it to
  // _Modify.
  PlaceStoredChanges(n0, dueDates, prepaidFound);
  AddLeavingCancels(n0, dueDates, prepaidFound);
  AddEnteringItems(n0, dueDates);
  PlacePostponedChanges(n0, lastRegular);
  PlaceChangesOfCancelled();
  if (prepaidFound) {
    fMessages.Information(FormatCatalogMessage(
        u"ÚPS! Það fannst 1 eða fleiri \"flýtigreiddar\" færslur sem á að breyta eða fella. Sjá "
        u"skýringartexta við færslur. ATH Þessi ábending getur komið af tilefnislausu ef um "
        u"afbrigðilega gjalddaga er að ræða.",
        {}, 3045458));
  }
}

bool TFastegjController::MakeAllocChangesListFromRawData() {
  // Earlier lists go first, so a failure cannot leave an old result standing for a later save.
  AllocList.reset();
  DueDatesSumList.reset();
  if (!dList || !gbrList) throw Exception(u"Gögn álagningar hafa ekki verið lesin");
  const String n0 = RequiredInitialNumber();
  (void)MaxRegularDueDate(n0);  // its errors go to the caller
  try {
    BuildAllocChanges(n0);
  } catch (const Exception& e) {
    if (!e.Message().empty()) fMessages.Error(e.Message());
    AllocList.reset();
    DueDatesSumList.reset();
    return false;
  }
  return true;
}

// Applies the list in two passes inside one transaction. Changes can stand before the entering
// items in the list, so a change to a new row is written only once the first pass has inserted
// them all.
void TFastegjController::SaveAllocChangesListToGLFastGD() {
  TvqTable& allocations = *fGLFastGDTable;
  // Shown and passed over only when this save's rollback discards its rows.
  const bool outermost = RollbackWouldDiscard(ThreadDatabase());
  try {
    CheckAllocListSavable();
    RunInTransaction(ThreadDatabase(), [&] {
      for (TAllocItem& item : *AllocList) {
        if (item.ChangeAction == TChangeAction::_Insert) {
          InsertAllocation(allocations, item);
          if (item.ModifyWillFollowInsert) {
            // Read while the table still stands on the row just inserted.
            item.RecIdAfterInsert = allocations.vqFieldByName(u"RecordId")->GetAsInteger();
          }
        } else if (item.ChangeAction == TChangeAction::_Delete) {
          FindStoredAllocation(allocations, item.ChangeRecId, 3042984,
                               u"Villa við að fella færslu - Finn ekki færslu með færslunúmeri %s");
          allocations.Delete();
        } else if (item.ChangeRecId != -1) {
          FindStoredAllocation(allocations, item.ChangeRecId, 3042983,
                               u"Villa við að breyta upphæð - Finn ekki færslu með færslunúmeri %s");
          allocations.Edit();
          allocations.vqFieldByName(u"Amount")->SetAsFloat(item.Amount);
          allocations.vqFieldByName(u"SumAmount")->SetAsFloat(item.SumAmount);
          allocations.Post();
        }
      }
      for (const TAllocItem& change : *AllocList) {
        if (change.ChangeAction != TChangeAction::_Modify || change.ChangeRecId != -1) continue;
        const int32_t index = change.IndexOfRecordToBeModified;
        const int32_t recordId =
            index >= 0 && static_cast<size_t>(index) < AllocList->size()
                ? (*AllocList)[static_cast<size_t>(index)].RecIdAfterInsert
                : 0;
        allocations.SetIndexNumber(0);
        if (!allocations.Findkey({Variant::Integer(recordId)})) {
          throw Exception(FormatCatalogMessage(
              u"Villa við að breyta upphæð á glænýrri færslu. %sFinn ekki færslu með "
              u"færslunúmeri %s",
              {String(u"\n"), IntToStr(recordId)}, 3049893));
        }
        // A last check that the id leads to the asset, owner, customer and due date of the change,
        // before the amounts of some other row are overwritten.
        if (!SamePlace(StoredAllocation(allocations), change)) {
          throw Exception(Format(u"Færsla %s er ekki færslan sem átti að breyta: %s %s %s %s",
                                 {IntToStr(recordId), change.AssetId, change.OwnerNumber,
                                  change.CustomerNumber, DateToStr(DateRecToDateTime(change.DueDate))}));
        }
        allocations.Edit();
        allocations.vqFieldByName(u"Amount")->SetAsFloat(change.Amount);
        allocations.vqFieldByName(u"SumAmount")->SetAsFloat(change.SumAmount);
        allocations.Post();
      }
    });
  } catch (const Exception& e) {
    // Drops an edit or insert left open by the failure, so the table does not stay in that state.
    allocations.Cancel();
    // Inside an outer transaction the error must travel on; swallowed here, the outer one could
    // commit part of the changes.
    if (!outermost) throw;
    fMessages.Error(e.Message());
    return;
  }
  fAllocationChangesSavePerformed = true;
}

}  // namespace brennic
