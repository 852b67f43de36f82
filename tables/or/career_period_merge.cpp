#include "tables/or/career_period_merge.h"

#include "companydb/membership/member_history_managers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"

namespace brennic {
// Named, so that its helpers stay apart from those of the other units built with it.
namespace career_period_merge {
namespace {

using Item = ORMemberCareerHistoryValueObject;

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
int32_t DayBefore(int32_t date) {
  return static_cast<int32_t>(DecDays(static_cast<uint32_t>(date), 1));
}
void MarkChanged(Item& item) { item.RecordModifier.clear(); }
void MarkDeleted(Item& item) { item.RecordModifier = kItemDeletedMark; }
bool Mergeable(const Item& item) {
  return item.RecordModifier != kItemDeletedMark && item.DateFrom != 0;
}

bool SameJob(const Item& a, const Item& b) {
  return SameText(a.Company, b.Company) && SameText(a.Workplace, b.Workplace) &&
         SameText(a.WorkplaceDivision, b.WorkplaceDivision) &&
         SameText(a.SalaryGroup, b.SalaryGroup);
}

// keeper starts no later than other. A period that adjoins keeper's end or overlaps it is
// deleted, and keeper takes its end when that is later; true when other was deleted.
bool Absorb(Item& keeper, Item& other) {
  const bool reaches = keeper.DateTo >= other.DateFrom;
  if (keeper.DateTo == DayBefore(other.DateFrom) || (reaches && other.DateTo >= keeper.DateTo)) {
    MarkDeleted(other);
    keeper.DateTo = other.DateTo;
    MarkChanged(keeper);
    return true;
  }
  if (reaches) {
    MarkDeleted(other);  // inside keeper
    return true;
  }
  return false;
}

// Each item against every later one; an item keeps its new end for the later comparisons.
// True when any two were joined.
bool MergePass(std::vector<std::unique_ptr<Item>>& items) {
  bool joined = false;
  for (size_t a = 0; a + 1 < items.size(); ++a) {
    Item& first = *items[a];
    for (size_t b = a + 1; b < items.size() && Mergeable(first); ++b) {
      Item& later = *items[b];
      if (!Mergeable(later) || !SameJob(first, later)) continue;
      const bool laterStartsFirst = later.DateFrom < first.DateFrom;
      joined |= laterStartsFirst ? Absorb(later, first) : Absorb(first, later);
    }
  }
  return joined;
}

}  // namespace
}  // namespace career_period_merge

// A pass can join two periods that one of its earlier comparisons found apart (a gap that a
// period sorted later closes), so passes go on until none joins any more.
void MergeCareerPeriods(std::vector<std::unique_ptr<ORMemberCareerHistoryValueObject>>& items) {
  while (career_period_merge::MergePass(items)) {
  }
}

}  // namespace brennic
