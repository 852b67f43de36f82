/*
 * Keeps one member's membership periods as a list in memory, tidies it and writes it back. Rows
 * are loaded or added in order of start date, then DoExecute fills missing dates and numbers,
 * merges periods that touch or overlap and leaves at least one period open where any can be. The
 * steps talk to each other through the items themselves: the dates, and the record modifier that
 * marks an item as deleted or changed. Nothing reaches the table before SaveData. Open ends are
 * held as the highest date from insertion until the last step of DoExecute, so that step must run
 * before saving.
 */
#include "tables/or/membership_period_manager.h"

#include "companydb/trade/stock_read_scope.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/history_item_rows.h"
#include "tables/or/membership_tables.h"

namespace brennic {
namespace {

constexpr int32_t kPeriodsByMemberDateFrom = 1;
// Never opened, closed or merged here.
constexpr int32_t kSetApartType = 3;
// While the list is tidied an open end sorts after every date.
constexpr int32_t kOpenPeriodEnd = static_cast<int32_t>(MaxDateRec);

using Period = ORMembershipPeriodValueObject;

bool SetApart(const Period& period) { return period.MembershipType == kSetApartType; }
bool MarkedDeleted(const Period& period) { return period.RecordModifier == kItemDeletedMark; }
// Clearing the modifier also wipes a deletion mark, so this must not be called on an item that is
// to stay deleted.
void MarkChanged(Period& period) { period.RecordModifier.clear(); }
void MarkDeleted(Period& period) { period.RecordModifier = kItemDeletedMark; }
// A start of 0 is unknown, so such a period can't be placed against another one.
bool Mergeable(const Period& period) {
  return !SetApart(period) && !MarkedDeleted(period) && period.DateFrom != 0;
}
bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
// The member field is stored right-aligned: a number given without its leading spaces is the same.
bool SameMember(const String& a, const String& b) {
  return SameText(TrimLeftChar(a, u' '), TrimLeftChar(b, u' '));
}
int32_t DayAfter(int32_t date) { return static_cast<int32_t>(IncDays(static_cast<uint32_t>(date), 1)); }
int32_t DayBefore(int32_t date) { return static_cast<int32_t>(DecDays(static_cast<uint32_t>(date), 1)); }

}  // namespace

TORMembershipPeriodTableManager::TORMembershipPeriodTableManager(TvqDatabase& database)
    : fDatabase(database) {
  OpenTableForDatabase(&fDatabase, fTableORMembership, false);
}

TORMembershipPeriodTableManager::~TORMembershipPeriodTableManager() {
  crm::FreeOwned(fTableORMembership, &fDatabase);
}

// The state isn't stored; it follows from the modifier and the record id at the time of the call.
TCollectionState TORMembershipPeriodTableManager::GetItemState(int32_t index) const {
  const Period& item = GetItem(index);
  return CollectionStateOf(item.RecordModifier, item.RecordId);
}

// Replaces the whole list, including changes not yet saved. The range scope ends the member's
// range on the table on every way out, also when a row raises.
void TORMembershipPeriodTableManager::LoadData(const String& member) {
  fItems.clear();
  fMember = member;
  TTableORMemberShip& periods = *OpenTableForDatabase(&fDatabase, fTableORMembership, false);
  periods.SetIndexNumber(kPeriodsByMemberDateFrom);
  periods.SetRange({Variant::Str(member)}, {Variant::Str(member)});
  const RangeScope range(periods);
  for (periods.First(); !periods.Eof(); periods.Next()) AddItem(*periods.Obj());
}

void TORMembershipPeriodTableManager::AddItem(const String& member, int32_t dateFrom,
                                              int32_t dateTo, int32_t membershipType,
                                              const String& membershipCompany) {
  auto item = std::make_unique<Period>();
  item->Member = member;
  item->DateFrom = dateFrom;
  item->DateTo = dateTo;
  item->MembershipType = membershipType;
  item->MembershipCompany = membershipCompany;
  Insert(std::move(item));
}

// The reference stays good while other items are added, because the list holds pointers and only
// these move. It ends when the item is removed, as by the next LoadData.
ORMembershipPeriodValueObject& TORMembershipPeriodTableManager::AddItem(
    const ORMembershipPeriodObject& record) {
  auto item = std::make_unique<Period>();
  TvqTable::FieldsToCollectionItem(record, *item);
  return Insert(std::move(item));
}

// Searches from the end, so rows arriving in date order are placed after one comparison. On an
// equal start the later end goes behind: with a period from 1 May to 31 May in the list, one from
// 1 May to 30 June is put after it, and one to 15 May before it.
ORMembershipPeriodValueObject& TORMembershipPeriodTableManager::Insert(std::unique_ptr<Period> item) {
  if (item->DateTo == 0 && !SetApart(*item)) item->DateTo = kOpenPeriodEnd;
  size_t place = 0;
  for (size_t k = fItems.size(); k-- > 0;) {
    const Period& other = *fItems[k];
    // A list holds one member only; a period of another member raises before anything is inserted.
    if (!SameMember(other.Member, item->Member)) {
      throw Exception(u"TORMembershipPeriodManager.AddItem");
    }
    if (other.DateFrom < item->DateFrom) {
      place = k + 1;
      break;
    }
    if (other.DateFrom == item->DateFrom) {
      place = item->DateTo > other.DateTo ? k + 1 : k;
      break;
    }
  }
  return **fItems.insert(fItems.begin() + static_cast<std::ptrdiff_t>(place), std::move(item));
}

// The order matters. Numbers are filled before merging, which compares them, and ends are reopened
// last, because merging relies on an open end being greater than every date.
void TORMembershipPeriodTableManager::DoExecute() {
  CloseGaps();
  FillMembershipNumbers();
  MergePeriods();
  OpenLatestPeriod();
}

void TORMembershipPeriodTableManager::CloseGaps() {
  for (size_t k = fItems.size(); k-- > 1;) {
    Period& before = *fItems[k - 1];
    Period& after = *fItems[k];
    // Only direct neighbours are compared, so a set-apart period between two others keeps both
    // from being filled.
    if (SetApart(before) || SetApart(after)) continue;
    // Insert replaces an end of 0, but OpenLatestPeriod puts it back. If a period reopened by an
    // earlier DoExecute is followed by one added from 1 May, it now ends on 30 April.
    if (before.DateTo == 0 && after.DateFrom != 0) {
      before.DateTo = DayBefore(after.DateFrom);
      MarkChanged(before);
    }
    if (before.DateTo != 0 && after.DateFrom == 0) {
      after.DateFrom = DayAfter(before.DateTo);
      MarkChanged(after);
    }
  }
}

// A filled number is written only with an item saved for another reason.
void TORMembershipPeriodTableManager::FillMembershipNumbers() {
  String carried;
  for (const auto& item : fItems) {
    // Until a number is known, a set-apart period may supply it, though it is never filled itself.
    // For ordinary periods, empty, 12, empty, 15, empty becomes empty, 12, 12, 15, 15: nothing is
    // carried backwards.
    if (carried.empty()) carried = item->MembershipNumber;
    if (SetApart(*item)) continue;
    if (item->MembershipNumber.empty()) item->MembershipNumber = carried;
    carried = item->MembershipNumber;
  }
}

void TORMembershipPeriodTableManager::MergePeriods() {
  for (size_t i = 0; i + 1 < fItems.size(); ++i) {
    Period& first = *fItems[i];
    if (!Mergeable(first)) continue;
    // Periods that don't match are skipped and don't end the search. As the first one's end grows,
    // it can reach further ones: January to March takes in April to June, and then also a period
    // from 1 July.
    for (size_t j = i + 1; j < fItems.size(); ++j) {
      Period& later = *fItems[j];
      if (!Mergeable(later) || later.MembershipType != first.MembershipType ||
          !SameText(later.Description, first.Description) ||
          !SameText(later.MembershipNumber, first.MembershipNumber)) {
        continue;
      }
      const bool startsWithin = later.DateFrom <= first.DateTo;
      if (later.DateFrom == DayAfter(first.DateTo) ||
          (startsWithin && later.DateTo >= first.DateTo)) {
        // The absorbed item stays in the list with its mark, so that SaveData still meets it.
        MarkDeleted(later);
        first.DateTo = later.DateTo;
        MarkChanged(first);
      } else if (startsWithin && later.DateTo <= first.DateTo) {
        MarkDeleted(later);
      }
    }
  }
}

void TORMembershipPeriodTableManager::OpenLatestPeriod() {
  Period* latest = nullptr;
  bool anyOpen = false;
  for (const auto& item : fItems) {
    if (SetApart(*item) || MarkedDeleted(*item)) continue;
    // Each period still carrying the highest date gets its 0 back, and there may be several. It is
    // marked changed even if its row was loaded with 0.
    if (item->DateTo == kOpenPeriodEnd) {
      item->DateTo = 0;
      MarkChanged(*item);
      anyOpen = true;
    }
    // With equal starts the one further down the list wins.
    if (latest == nullptr || item->DateFrom >= latest->DateFrom) latest = item.get();
  }
  // With no open period left, the one that starts last loses its end date, even one already past.
  // An empty list, or one with only set-apart or deleted items, is left as it is.
  if (anyOpen || latest == nullptr) return;
  latest->DateTo = 0;
  MarkChanged(*latest);
}

// All rows are written in one transaction, and the result is whatever WriteItemRows returns.
int32_t TORMembershipPeriodTableManager::SaveData() {
  TTableORMemberShip& periods = *OpenTableForDatabase(&fDatabase, fTableORMembership, false);
  return RunInTransaction(*periods.Database(), [&] { return WriteItemRows(periods, fItems); });
}

}  // namespace brennic
