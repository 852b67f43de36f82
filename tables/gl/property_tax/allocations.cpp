// The due-date allocations of an initial or monthly assessment, and the questions about debited
// due dates that the change assessment asks.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/property_tax/allocation_rows.h"
#include "tables/gl/property_tax/property_tax_tables.h"

namespace brennic {
namespace {

constexpr size_t kMostTextLength = 40;
// The same limit stands as a literal 12 in the error text of BuildDueDateSums and in
// NextDueDateToBeDebited, so the three must change together.
constexpr size_t kMostDueDates = 12;

String FeeText(const String& form, int32_t id, const String& name, const TAllocItem& item) {
  return FormatCatalogMessage(form, {name, IntToStr(item.DueDateNumber),
                                     IntToStr(item.DueDateCount)}, id);
}

// The first form that fits in 40 characters; failing all, the name cut to fit the shortest.
void CompressText(TAllocItem& item, const String& name, int32_t& cutNames) {
  // The uncut text and its length are kept beside the shortened Text, so shortening loses nothing.
  item.FullText = FeeText(u"%s - Fasteignagjöld %s af %s", 3042612, name, item);
  item.FullLength = static_cast<int32_t>(item.FullText.size());
  item.Text = item.FullText;
  const struct {
    const char16_t* form;
    int32_t id;
  } shorter[] = {{u"%s Fasteignagjöld %s af %s", 3042613},
                 {u"%s Faste.gjöld %s af %s", 3042614},
                 {u"%s Faste.gj. %s af %s", 3042615}};
  // Each pass tests the text made by the pass before it, so the last form is tested only after the
  // loop.
  for (const auto& [form, id] : shorter) {
    if (item.Text.size() <= kMostTextLength) return;
    item.Text = FeeText(form, id, name, item);
  }
  if (item.Text.size() <= kMostTextLength) return;
  // For due date 3 of 10 the shortest form takes 18 characters besides the name. A name of 30
  // gives 48, which is 8 over, so the name is cut to 22 and the text is exactly 40.
  const size_t over = item.Text.size() - kMostTextLength;
  const String cut = name.substr(0, name.size() > over ? name.size() - over : 0);
  item.Text = FeeText(u"%s Faste.gj. %s af %s", 3042616, cut, item);
  ++cutNames;
  // Reached when the name is shorter than the overrun, so that even an empty name leaves the text
  // too long.
  if (item.Text.size() > kMostTextLength) throw Exception(u"Error: Textcompress failed");
}

// Orders by the four key texts, then cancels before other rows, then by due date.
// SpreadCancellations relies on the cancels leading their group, and so does the save, which
// deletes a stored row before inserting its replacement.
bool AllocKeyLess(const TAllocItem& a, const TAllocItem& b) {
  for (const auto field : {&TAllocItem::Number, &TAllocItem::AssetId, &TAllocItem::OwnerNumber,
                           &TAllocItem::CustomerNumber}) {
    const int16_t order = CompareTextIcelandic(a.*field, b.*field);
    if (order != 0) return order < 0;
  }
  const bool aCancels = a.ChangeAction == TChangeAction::_Delete;
  const bool bCancels = b.ChangeAction == TChangeAction::_Delete;
  if (aCancels != bCancels) return aCancels;
  return a.DueDate < b.DueDate;
}

// The due date is left out on purpose: a group is all the due dates of one payer for one asset and
// owner, and a cancelled amount is spread over that whole group.
bool SameAllocKey(const TAllocItem& a, const TAllocItem& b) {
  return a.Number == b.Number && a.AssetId == b.AssetId && a.OwnerNumber == b.OwnerNumber &&
         a.CustomerNumber == b.CustomerNumber;
}

}  // namespace

String WholeAmountText(double amount) { return Format(u"%.0n", {amount}); }

// Makes one item per due-date row. ChangeAction is not set here, so the items carry the default of
// TAllocItem, and only those marked _Insert are stored by the save. dList must be present, which
// MakeAllocListFromRawData checks.
void TFastegjController::BuildAllocItems(const String& n0, int32_t& cutNames) {
  TvqDefaultDatabase& company = ThreadDatabase();
  for (const TdItem& row : *dList) {
    TAllocItem item;
    item.Number = n0;
    item.AssetId = row.d_fnr;
    item.OwnerNumber = row.d_enr;
    item.CustomerNumber = row.d_kt;
    item.SumAmount = row.d_totgjold;
    item.RuleId = row.d_gregla;
    item.DueDateCount = row.d_fjgjd;
    item.DueDateNumber = row.d_nrgj;
    item.DueDate = row.d_gd;
    item.DeadLineDate = row.d_ed;
    item.Amount = row.d_gr;
    item.CustName = company.ARCustomerName(row.d_kt);
    String name;
    FindAssetName(row.d_fnr, name);
    CompressText(item, name, cutNames);
    AllocList->push_back(std::move(item));
  }
}

// A new due date that a stored row of the same key already has cancels that row.
bool TFastegjController::AddCollisionCancels(const String& n0) {
  TvqTable& stored = *fGLFastGDTable;
  stored.SetIndexNumber(kAllocationsByKey);
  bool cancels = false;
  // The count is fixed before the loop because cancels are appended to the same list. Walking on
  // into them would find the same stored rows again and never end.
  const size_t made = AllocList->size();
  for (size_t i = 0; i < made; ++i) {
    TAllocItem& item = (*AllocList)[i];
    if (!stored.Findkey({Variant::Str(n0), Variant::Str(item.AssetId),
                         Variant::Str(item.OwnerNumber), Variant::Str(item.CustomerNumber),
                         Variant::Integer(static_cast<int32_t>(item.DueDate))})) {
      continue;
    }
    // Provisional text; DreifaDeleteUpphaed replaces it with the old and new amounts once the
    // share is known.
    item.ChangeComment = u"Árekstur. Hækkun verður: ???";
    // Starting from the stored row brings its amount and the record id that the save deletes by.
    // The key is then overwritten with the new item's, since SameAllocKey compares the texts
    // exactly.
    TAllocItem cancel = StoredAllocation(stored);
    cancel.Number = item.Number;
    cancel.AssetId = item.AssetId;
    cancel.OwnerNumber = item.OwnerNumber;
    cancel.CustomerNumber = item.CustomerNumber;
    cancel.DueDate = item.DueDate;
    cancel.CustName = item.CustName;
    // The negative amount makes the due-date sums show the net change, and DreifaDeleteUpphaed
    // turns the sign back when it adds up what was cancelled.
    cancel.Amount = -cancel.Amount;
    cancel.ChangeAction = TChangeAction::_Delete;
    cancel.ChangeComment = u"Færsla verður felld, upphæð leggst við nýjar færslur.";
    // push_back may move the list's storage, so item must not be used after this line.
    AllocList->push_back(std::move(cancel));
    cancels = true;
  }
  return cancels;
}

// Adds the cancelled amounts of one group, first to last inclusive, to its new rows in
// whole-number shares. With 200 cancelled and three new rows the share rounds to 67, and the last
// row gets 67 + (200 - 201) = 66, so the total stays 200.
void TFastegjController::DreifaDeleteUpphaed(size_t first, size_t last) {
  std::vector<TAllocItem>& items = *AllocList;
  double cancelled = 0;
  int32_t inserts = 0;
  for (size_t i = first; i <= last; ++i) {
    if (items[i].ChangeAction == TChangeAction::_Delete) cancelled -= items[i].Amount;
    if (items[i].ChangeAction == TChangeAction::_Insert) ++inserts;
  }
  // Without a new row there is nothing to carry the amount, and the division below would have a
  // zero divisor.
  if (inserts == 0 || std::fabs(cancelled) < 0.0001) {
    throw Exception(
        u"Á ekki að geta gerst: Villa í aðgerð \"DreifaDeleteUpphaed\".  InsCount eða DeleteSum "
        u"er núll.");
  }
  const double share = std::round(cancelled / inserts);
  for (size_t i = first; i <= last; ++i) {
    TAllocItem& item = items[i];
    if (item.ChangeAction != TChangeAction::_Insert) continue;
    const double before = item.Amount;
    // The rounding remainder goes to index last, which is a new row because the sort puts the
    // cancels first in the group.
    item.Amount += i == last ? share + (cancelled - inserts * share) : share;
    item.ChangeComment = FormatCatalogMessage(u"Árekstur. Hækkar úr: %s í %s",
                                              {WholeAmountText(before),
                                               WholeAmountText(item.Amount)},
                                              3045293);
  }
}

// Walks the sorted list group by group. Testing only the first row is enough, since a group with
// any cancel starts with one.
void TFastegjController::SpreadCancellations() {
  std::vector<TAllocItem>& items = *AllocList;
  for (size_t first = 0; first < items.size();) {
    size_t last = first;
    while (last + 1 < items.size() && SameAllocKey(items[last + 1], items[first])) ++last;
    if (items[first].ChangeAction == TChangeAction::_Delete) DreifaDeleteUpphaed(first, last);
    first = last + 1;
  }
}

// Totals the list per due date, leaving out _Modify rows, and cancels too unless asked for. Say
// 1000 is cancelled on the first of three dates with 5000 new on each: the spread gives 5333, 5333
// and 5334, and the sums are 4333, 5333 and 5334, still 15000 together.
void TFastegjController::BuildDueDateSums(bool withCancels) {
  DueDatesSumList.emplace();
  double allocated = 0;
  for (const TAllocItem& item : *AllocList) {
    if (item.ChangeAction == TChangeAction::_Delete && !withCancels) continue;
    if (item.ChangeAction == TChangeAction::_Modify) continue;
    auto line = std::find_if(DueDatesSumList->begin(), DueDatesSumList->end(),
                             [&](const TDueDateSumItem& sum) { return sum.DueDate == item.DueDate; });
    if (line == DueDatesSumList->end()) {
      DueDatesSumList->push_back({item.DueDate, 0});
      // The iterator is taken anew because push_back may have invalidated the one from the search.
      line = DueDatesSumList->end() - 1;
    }
    line->AmountSum += item.Amount;
    allocated += item.Amount;
  }
  std::stable_sort(DueDatesSumList->begin(), DueDatesSumList->end(),
                   [](const auto& a, const auto& b) { return a.DueDate < b.DueDate; });
  if (DueDatesSumList->size() > kMostDueDates) {
    throw Exception(u"Error: DueDate count is " + IntToStr(static_cast<int32_t>(DueDatesSumList->size())) +
                    u" but should be 12 maximum.");
  }
  double summed = 0;
  for (const TDueDateSumItem& sum : *DueDatesSumList) summed += sum.AmountSum;
  // Compares the two totals with a small tolerance, since adding doubles in a different order can
  // give slightly different results.
  if (std::fabs(summed - allocated) >= 0.0001) {
    throw Exception(u"Programing error: Mismatching amounts in DueDatesSumList and AllocationList.");
  }
}

// The list of the due-date rows as both makes build it: the items, a monthly assessment's
// collisions spread over its new rows, the key order, the due-date sums and the count of names
// cut to fit. Raises, leaving the lists half made, when the list cannot be saved.
void TFastegjController::MakeAllocItems(const String& n0, bool withCollisions) {
  AllocList.emplace();
  int32_t cutNames = 0;
  BuildAllocItems(n0, cutNames);
  const bool cancels = withCollisions && AddCollisionCancels(n0);
  // Must come before the spreading, which needs each key's rows side by side with the cancels
  // first.
  std::stable_sort(AllocList->begin(), AllocList->end(), AllocKeyLess);
  if (cancels) SpreadCancellations();
  BuildDueDateSums(cancels);
  // Told only after the steps that can raise, so the notice never concerns a list that was thrown
  // away. The count is of rows, so one long name counts once for each of its due dates.
  if (cutNames > 0) {
    fMessages.Information(FormatCatalogMessage(
        u"Þurfti að klippa aftan af heiti eignar í %s línum.%sHægt að sjá nánar með því að "
        u"vista í Excel.",
        {IntToStr(cutNames), String(u"\n")}, 3042617));
  }
}

// A list that cannot be saved is never left behind: any failure frees it.
void TFastegjController::MakeAllocListFromRawData() {
  AllocList.reset();
  DueDatesSumList.reset();
  try {
    if (!dList) throw Exception(u"Gjalddagaskráin hefur ekki verið lesin");
    const String n0 = RequiredInitialNumber();
    // Collisions are looked for only in an assessment that is monthly and not also an initial one.
    MakeAllocItems(n0, CurrentlyLoadedAlagningIsManadarAlagning() &&
                           !CurrentlyLoadedAlagningIsUpphafsAlagning());
  } catch (...) {
    AllocList.reset();
    DueDatesSumList.reset();
    throw;
  }
}

void TFastegjController::CheckAllocListSavable() const {
  if (!AllocList) throw Exception(u"Úthlutunarlisti hefur ekki verið gerður");
  (void)RequiredInitialNumber();
}

void TFastegjController::SaveAllocListToGLFastGD() {
  TvqTable& allocations = *fGLFastGDTable;
  // Shown and passed over only when this save's rollback discards its rows.
  const bool outermost = RollbackWouldDiscard(ThreadDatabase());
  try {
    CheckAllocListSavable();
    // Deletes and inserts share one transaction, so a stored row cannot vanish without the new
    // rows that take over its amount. Rows marked _Modify are passed by.
    RunInTransaction(ThreadDatabase(), [&] {
      for (const TAllocItem& item : *AllocList) {
        if (item.ChangeAction == TChangeAction::_Delete) {
          FindStoredAllocation(allocations, item.ChangeRecId, 3042984,
                               u"Villa við að fella færslu - Finn ekki færslu með færslunúmeri %s");
          allocations.Delete();
        } else if (item.ChangeAction == TChangeAction::_Insert) {
          InsertAllocation(allocations, item);
        }
      }
    });
  } catch (const Exception& e) {
    // Drops a row left open when InsertAllocation fails between Insert and Post.
    allocations.Cancel();
    // Inside a caller's transaction the failure must travel on, or the caller could commit a
    // half-saved list.
    if (!outermost) throw;
    fMessages.Error(e.Message());
    return;
  }
  // Reached only after the whole save succeeded; both ways out of the handler skip it.
  fAllocationSavePerformed = true;
}

// --- debited due dates ---

bool TFastegjController::LookupRowReady(const char16_t* function) {
  if (fGLFastALTableLookup->Active() && !fGLFastALTableLookup->IsEmpty() &&
      !fGLFastALTableLookup->Obj()->Number()->GetAsString().empty()) {
    return true;
  }
  fMessages.Error(String(u"Programing error: Function \"") + function +
                  u"\" called without previous initialization of lookup table.");
  return false;
}

// False also means that the lookup table has no usable row, in which case an error has been shown.
bool TFastegjController::DueDateIsDebited(uint32_t dueDate) {
  if (!LookupRowReady(u"DueDateIsDebited")) return false;
  return FasteignagjDueDateIsDebited(dueDate, fGLFastALTableLookup->Obj());
}

// Returns the due date of the first slot whose JrnlReady flag is off, or 0 when all are on, the
// count is 0 or no lookup row is ready. Slot 2 reads Alloc2JrnlReady and Alloc2DueDate.
uint32_t TFastegjController::NextDueDateToBeDebited() {
  if (!LookupRowReady(u"NextDueDateToBeDebited")) return 0;
  TTableGLFastAL& lookup = *fGLFastALTableLookup;
  const int32_t count = std::min(lookup.Obj()->DueDateCount()->GetAsInteger(), 12);
  for (int32_t slot = 1; slot <= count; ++slot) {
    const String prefix = u"Alloc" + IntToStr(slot);
    if (!lookup.vqFieldByName(prefix + u"JrnlReady")->GetAsBoolean()) {
      return static_cast<uint32_t>(lookup.vqFieldByName(prefix + u"DueDate")->GetAsInteger());
    }
  }
  return 0;
}

bool TFastegjController::AllDueDatesOfAssetDebited(const String& number, const String& asset) {
  // Number and AssetId are the leading fields of this index, so the range takes in every owner,
  // payer and due date of the asset.
  return AllStoredDueDatesDebited(kAllocationsByKey, {Variant::Str(number), Variant::Str(asset)});
}

bool TFastegjController::AllDueDatesOfAssetShareDebited(const String& number,
                                                        const String& asset,
                                                        const String& payer) {
  // The payer comes before the asset here because the key must follow the field order of the
  // index.
  return AllStoredDueDatesDebited(
      kAllocationsByPayer, {Variant::Str(number), Variant::Str(payer), Variant::Str(asset)});
}

// The debited state comes from the row the lookup table stands on, so the caller must have placed
// it on the assessment that the key names. A range without rows gives true.
bool TFastegjController::AllStoredDueDatesDebited(int32_t index, const std::vector<Variant>& key) {
  bool all = true;
  ForEachStoredAllocation(*fGLFastGDTable, index, key, [&](TvqTable& row) {
    // After the first undebited date the && stops further checks, so a missing lookup row is
    // reported once and not per row, though the walk still runs to its end.
    all = all && DueDateIsDebited(static_cast<uint32_t>(row.vqFieldByName(u"DueDate")->GetAsInteger()));
  });
  return all;
}

}  // namespace brennic
