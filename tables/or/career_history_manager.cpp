/*
 * Builds a member's career history as a list of closed, sorted periods, merges them and writes
 * them back. LoadData reads the stored rows and AddItem fills in missing workplace, division and
 * end date from neighbouring periods or posted remittances; DoExecute merges the list in memory,
 * and SaveData writes it in one transaction and may reopen the current period. FixWorkPlace
 * repairs stored rows directly, without the list. An end date of 0 means an open period
 * throughout. Searches run on a second career table, so they leave the cursor of the table being
 * walked alone.
 */
#include "tables/or/career_history_manager.h"

#include <set>

#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "foundation/time_stamp.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/career_period_merge.h"
#include "tables/or/career_tables.h"
#include "tables/or/history_item_rows.h"
#include "tables/or/posted_journal_tables.h"
#include "tables/registered_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the career indexes by their key parts, and the posted remittances'.
constexpr int32_t kCareersByMemberStart = 1, kCareersByCompanyMemberStart = 2,
                  kCareersByMemberFirst = 3, kCareersByWorkplaceCompanyMemberStart = 8;
constexpr int32_t kPostedLinesByMemberDate = 7, kPostedHeadsById = 0;
// The same message under two ids, one for each caller of PostedRemittanceEnd.
constexpr int32_t kMissingHeadInAddItem = 3026652, kMissingHeadInFixWorkPlace = 3026653;
// The current period stays open while it ended less than this many months ago.
constexpr int kReopenWithinMonths = 6;
constexpr int kAdminRowsKeptYears = 2;
constexpr int kSortKeyPartWidth = 12, kSortKeySalaryGroupWidth = 6;

using Item = ORMemberCareerHistoryValueObject;
using Row = ORMemberCareerHistoryObject;

Variant Str(const String& text) { return Variant::Str(text); }
Variant Date(int32_t date) { return Variant::UInt32(static_cast<uint32_t>(date)); }
int32_t DayAfter(int32_t date) { return static_cast<int32_t>(IncDays(static_cast<uint32_t>(date), 1)); }
int32_t DayBefore(int32_t date) { return static_cast<int32_t>(DecDays(static_cast<uint32_t>(date), 1)); }
int32_t DateOf(const TvqField* field) { return static_cast<int32_t>(field->GetAsDate()); }
// The field's own comparison: right-aligned numbers compare equal however they are given.
bool Holds(const TvqField* field, const String& value) { return field->Compare(Str(value)) == 0; }
bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
// Leading blanks are ignored, so a right-aligned "   12" equals "12".
bool SameTrimmed(const String& a, const String& b) {
  return SameText(TrimLeftChar(a, u' '), TrimLeftChar(b, u' '));
}
// GetItemState works out an item's state from this modifier and the record id, so a step that
// alters a loaded item has to clear it for the change to show.
void MarkChanged(Item& item) { item.RecordModifier.clear(); }

String RightAligned(const String& text, int width) {
  return FromAnsi(RightAlignShort(ToAnsi(text), width));
}
// Equal keys keep the order the items were added in.
String SortKey(const Item& item) {
  // Employer, workplace and percentage come before the start date, so periods of one job stand
  // together in date order when DoExecute merges them. The padding makes text order follow number
  // order: "9" padded to 12 sorts before "10" padded to 12, as a blank sorts before a digit.
  return RightAligned(item.Company, kSortKeyPartWidth) +
         RightAligned(item.Workplace, kSortKeyPartWidth) +
         RightAligned(FloatToStr(item.WorkPercentage), kSortKeyPartWidth) +
         RightAligned(IntToStr(item.DateFrom), kSortKeyPartWidth) +
         RightAligned(item.SalaryGroup, kSortKeySalaryGroupWidth);
}

// On index: backward, the last row whose key is at most key (its missing parts highest);
// forward, the first row at least key. False when there is none.
bool Nearest(TvqTable& table, int32_t index, const std::vector<Variant>& key, bool forward) {
  table.SetIndexNumber(index);
  table.FindNearest(key, forward);
  // Nothing read: the record buffer still holds an earlier row.
  if (table.BufCount() == 0) return false;
  // Only the key parts given are compared, and the first difference decides. With equal leading
  // parts, a key date of 1 March against a row of 1 May gives a negative order: forward accepts
  // the row, backward refuses it.
  int order = 0;  // the key against the row
  for (size_t i = 0; i < key.size() && order == 0; ++i) {
    order = table.IndexFields(static_cast<int>(i))->Compare(key[i]);
  }
  return forward ? order <= 0 : order >= 0;
}

// A visitor's answer about a row: go on to the next, use this one, or end the walk with nothing
// found.
enum class Seen { kPass, kTake, kStop };

// From the nearest row of key, row by row until one is taken (true) or the walk stops (false).
template <class Visit>
bool Search(TTableORMemCareer& lookup, int32_t index, const std::vector<Variant>& key,
            bool forward, Visit visit) {
  // The walk is not ranged, so the visitor must answer kStop once a row leaves the member or
  // employer wanted; otherwise it runs on to the end of the table. After a take the table stands
  // on the taken row.
  if (!Nearest(lookup, index, key, forward)) return false;
  for (;;) {
    switch (visit(*lookup.Obj())) {
      case Seen::kTake: return true;
      case Seen::kStop: return false;
      case Seen::kPass: break;
    }
    if (forward) {
      lookup.Next();
      if (lookup.Eof()) return false;
    } else {
      lookup.Prior();
      if (lookup.Bof()) return false;
    }
  }
}

// The job values a period takes from its neighbour.
void CopyJob(const Row& from, Item& item, bool withWorkplace, bool withJobTitle) {
  // The flags cover only the workplace and job title. The values below them replace the item's own
  // even when the neighbour's are blank or zero, while the dates and work percentage stay the
  // item's.
  if (withWorkplace) item.Workplace = from.Workplace()->GetAsString();
  if (withJobTitle) item.JobTitleCode = from.JobTitleCode()->GetAsString();
  item.Description = from.Description()->GetAsString();
  item.WorkplaceDivision = from.WorkplaceDivision()->GetAsString();
  item.SalaryTable = from.SalaryTable()->GetAsString();
  item.SalaryGroup = from.SalaryGroup()->GetAsString();
  item.SalaryBracket = from.SalaryBracket()->GetAsString();
  item.SalaryLevel = from.SalaryLevel()->GetAsInteger();
  item.SalaryRate = from.SalaryRate()->GetAsFloat();
  item.SalaryAmount = from.SalaryAmount()->GetAsFloat();
  item.HourlyJob = from.HourlyJob()->GetAsBoolean();
  item.MembershipCompany = from.MembershipCompany()->GetAsString();
  MarkChanged(item);
}

bool OfPeriod(const Row& row, const Item& item, bool withWorkplace) {
  return Holds(row.Member(), item.Member) && Holds(row.Company(), item.Company) &&
         (!withWorkplace || Holds(row.Workplace(), item.Workplace));
}

// The workplace and job of the nearest earlier, else later, period of the same employer.
bool TakeWorkplace(TTableORMemCareer& lookup, Item& item, bool withJobTitle) {
  const auto visit = [&](const Row& row) {
    // The index keeps the periods of one employer and member together, so the first row outside
    // them ends the walk. The item's own row and rows without a workplace have nothing to give and
    // are stepped over.
    if (!OfPeriod(row, item, false)) return Seen::kStop;
    if (row.RecordId()->GetAsInteger() == item.RecordId || OnlySpaces(row.Workplace()->GetAsString())) {
      return Seen::kPass;
    }
    CopyJob(row, item, true, withJobTitle);
    return Seen::kTake;
  };
  const std::vector<Variant> key{Str(item.Company), Str(item.Member), Date(item.DateFrom)};
  // The forward search runs only when the backward one took nothing, so an earlier period wins
  // over a later one.
  return Search(lookup, kCareersByCompanyMemberStart, key, false, visit) ||
         Search(lookup, kCareersByCompanyMemberStart, key, true, visit);
}

// The division and job of the nearest earlier, else later, period at the same workplace.
void TakeDivision(TTableORMemCareer& lookup, Item& item) {
  const auto visit = [&](const Row& row) {
    if (row.RecordId()->GetAsInteger() == item.RecordId || !OfPeriod(row, item, true)) {
      return Seen::kStop;
    }
    if (OnlySpaces(row.WorkplaceDivision()->GetAsString())) return Seen::kPass;
    CopyJob(row, item, false, false);
    return Seen::kTake;
  };
  const auto key = [&](int32_t date) {
    return std::vector<Variant>{Str(item.Workplace), Str(item.Company), Str(item.Member), Date(date)};
  };
  // The backward search starts the day before, so the item's own row is not met there: a period
  // from 1 May looks back from 30 April.
  if (!Search(lookup, kCareersByWorkplaceCompanyMemberStart, key(DayBefore(item.DateFrom)), false,
              visit)) {
    Search(lookup, kCareersByWorkplaceCompanyMemberStart, key(item.DateFrom), true, visit);
  }
}

// An open period ends the day before the next one of its employer (and workplace when it has
// one) begins.
bool EndBeforeNextOfEmployer(TTableORMemCareer& lookup, Item& item, bool atWorkplace) {
  // The key starts a day after the item's own start, so neither its own row nor another starting
  // the same day can end it. A period from 1 January whose next begins on 15 March ends on 14
  // March.
  const std::vector<Variant> key =
      atWorkplace ? std::vector<Variant>{Str(item.Workplace), Str(item.Company), Str(item.Member),
                                         Date(DayAfter(item.DateFrom))}
                  : std::vector<Variant>{Str(item.Company), Str(item.Member),
                                         Date(DayAfter(item.DateFrom))};
  const int32_t index =
      atWorkplace ? kCareersByWorkplaceCompanyMemberStart : kCareersByCompanyMemberStart;
  // The nearest row may belong to another member or employer, which means there is no later period
  // and the item stays open.
  if (!Nearest(lookup, index, key, true) || !OfPeriod(*lookup.Obj(), item, atWorkplace)) {
    return false;
  }
  item.DateTo = DayBefore(DateOf(lookup.Obj()->DateFrom()));
  MarkChanged(item);
  return true;
}

}  // namespace

TORMemberCareerHistoryTableManager::TORMemberCareerHistoryTableManager(TvqDatabase& database)
    : fDatabase(database) {
  // Both career tables read the same rows but keep separate cursors. Were the look-ups made on
  // Careers(), they would move the index and position that LoadData and FixWorkPlace are walking.
  Careers();
  Lookup();
  OpenTableForDatabase(&fDatabase, fORPostedJournalHeadTable, true);
  OpenRegisteredTable(&fDatabase, fORPostedJournalLineTable, u"_TTableORPostedJournalLine");
}

TORMemberCareerHistoryTableManager::~TORMemberCareerHistoryTableManager() {
  crm::FreeOwned(fTableORMemCareer, &fDatabase);
  crm::FreeOwned(fTableORMemCareerLookup, &fDatabase);
  crm::FreeOwned(fORPostedJournalHeadTable, &fDatabase);
  crm::FreeOwned(fORPostedJournalLineTable, &fDatabase);
}

TTableORMemCareer& TORMemberCareerHistoryTableManager::Careers() {
  return *OpenTableForDatabase(&fDatabase, fTableORMemCareer, false);
}

TTableORMemCareer& TORMemberCareerHistoryTableManager::Lookup() {
  return *OpenTableForDatabase(&fDatabase, fTableORMemCareerLookup, true);
}

TCollectionState TORMemberCareerHistoryTableManager::GetItemState(int32_t index) const {
  const Item& item = GetItem(index);
  return CollectionStateOf(item.RecordModifier, item.RecordId);
}

bool TORMemberCareerHistoryTableManager::NeedLoadingAndSaving(
    const String& member, const String& company, const String& workplace,
    const String& jobTitleCode, int32_t dateFrom, int32_t dateTo, double workPercentage,
    const String& /*membershipCompany*/, const String& workPlaceDivision) {
  TTableORMemCareer& lookup = Lookup();
  lookup.SetIndexNumber(kCareersByMemberStart);
  // Lands on the latest period starting on or before dateFrom. The row may still be another
  // member's, so the member is tested again below.
  lookup.FindNearest({Str(member), Date(dateFrom)}, false);
  if (lookup.BufCount() == 0) return true;
  const Row& row = *lookup.Obj();
  const int32_t rowTo = DateOf(row.DateTo());
  // An open row covers any end date, and a percentage of 0 asks for no particular one. A row from
  // 1 January to 15 February does not cover a request for the whole of February, so the answer is
  // true.
  const bool covered = SameTrimmed(row.Member()->GetAsString(), member) &&
                       SameTrimmed(row.Company()->GetAsString(), company) &&
                       dateFrom >= DateOf(row.DateFrom()) && (rowTo == 0 || rowTo >= dateTo) &&
                       (workPercentage == 0 ||
                        !IsNonZeroAmount(workPercentage - row.WorkPercentage()->GetAsFloat()));
  if (!covered) return true;
  // An empty argument means the caller has no value to compare and does not count as a difference.
  return (!workplace.empty() && !SameTrimmed(workplace, row.Workplace()->GetAsString())) ||
         (!jobTitleCode.empty() && !SameText(jobTitleCode, row.JobTitleCode()->GetAsString())) ||
         (!workPlaceDivision.empty() &&
          !SameText(workPlaceDivision, row.WorkplaceDivision()->GetAsString()));
}

void TORMemberCareerHistoryTableManager::LoadData(const String& member, bool deleteIfDatesInMess,
                                                  bool skipAdmin) {
  fItems.clear();
  fMember = member;
  TTableORMemCareer& careers = Careers();
  const auto load = [&] {
    careers.SetIndexNumber(kCareersByMemberStart);
    careers.SetRange({Str(member)}, {Str(member)});
    const RangeScope range(careers);
    const uint32_t today = UtcTodayRec();
    // Holds the ids already dealt with. After a delete the cursor may stand on a row loaded
    // before, which would otherwise enter the list twice.
    std::set<int32_t> seen;
    for (careers.First(); !careers.Eof();) {
      const Row& row = *careers.Obj();
      const int32_t id = row.RecordId()->GetAsInteger();
      if (seen.count(id) != 0) {
        careers.Next();
        continue;
      }
      const int32_t from = DateOf(row.DateFrom()), to = DateOf(row.DateTo());
      // With skipAdmin these rows are deleted from the table, not just left out of the list. A row
      // created on 10 March 2020 is kept through 10 March 2022 and goes from the day after.
      const bool oldAdminRow =
          skipAdmin && SameText(row.RecordCreator()->GetAsString(), u"ADMIN") &&
          IncYears(TimeStampToDateRec(row.RecordCreated()->GetAsTimeStamp()), kAdminRowsKeptYears) <
              today;
      // An end date of 0 is an open period, not a wrong one, so only a real end before the start
      // counts.
      const bool datesInMess = deleteIfDatesInMess && to > 0 && to < from;
      seen.insert(id);
      if (oldAdminRow || datesInMess) {
        // The cursor goes to a neighbour; one already seen is stepped over.
        careers.Delete();
        continue;
      }
      AddItem(row);
      careers.Next();
    }
  };
  // Deleting rows is all or nothing; a plain load writes nothing and needs no transaction.
  if (deleteIfDatesInMess || skipAdmin) {
    RunInTransaction(*careers.Database(), load);
  } else {
    load();
  }
}

void TORMemberCareerHistoryTableManager::AddItem(const String& member, const String& company,
                                                 const String& workplace,
                                                 const String& salaryGroup, int32_t dateFrom,
                                                 int32_t dateTo, double workPercentage,
                                                 const String& membershipCompany,
                                                 const String& workPlaceDivision) {
  TTableORMemCareer& careers = Careers();
  // The inserted record is only a carrier for the values, so that both overloads share the same
  // adjustments. It is cancelled on success and on failure alike and never posted.
  careers.Insert();
  try {
    Row& record = *careers.Obj();
    record.Member()->SetAsString(member);
    record.Company()->SetAsString(company);
    record.DateFrom()->SetAsDate(static_cast<uint32_t>(dateFrom));
    record.DateTo()->SetAsDate(static_cast<uint32_t>(dateTo));
    record.WorkPercentage()->SetAsFloat(workPercentage);
    record.Workplace()->SetAsString(workplace);
    record.MembershipCompany()->SetAsString(membershipCompany);
    record.WorkplaceDivision()->SetAsString(workPlaceDivision);
    // An empty group leaves the field as the insert set it up.
    if (!salaryGroup.empty()) record.SalaryGroup()->SetAsString(salaryGroup);
    AddItem(record);
  } catch (...) {
    careers.Cancel();
    throw;
  }
  careers.Cancel();
}

// The adjustments go into the copy; the record itself is left as it is.
ORMemberCareerHistoryValueObject& TORMemberCareerHistoryTableManager::AddItem(
    const ORMemberCareerHistoryObject& record) {
  auto item = std::make_unique<Item>();
  TvqTable::FieldsToCollectionItem(record, *item);
  fMember = item->Member;
  // Anything below 1 percent, 0 included, counts as not filled in and becomes full time.
  if (item->WorkPercentage < 1) {
    item->WorkPercentage = 100;
    MarkChanged(*item);
  }
  TTableORMemCareer& lookup = Lookup();
  // Decided before the workplace is filled in: an item that takes its workplace from a neighbour
  // still gets its end date from the employer's next period at any workplace.
  const bool atWorkplace = !OnlySpaces(item->Workplace);
  if (atWorkplace) {
    if (OnlySpaces(item->WorkplaceDivision)) TakeDivision(lookup, *item);
  } else {
    TakeWorkplace(lookup, *item, false);
  }
  // The end date is sought in falling order of closeness: the employer's next period, the member's
  // next period, then the posted remittances. Each step runs only while the date is still 0.
  if (item->DateTo == 0 && !EndBeforeNextOfEmployer(lookup, *item, atWorkplace)) {
    EndBeforeNextOfMember(*item);
  }
  if (item->DateTo == 0) {
    item->DateTo = PostedRemittanceEnd(item->Member, item->Company, kMissingHeadInAddItem);
    MarkChanged(*item);
  }
  // Catches an end before the start and also a 0 left when there are no remittances. A period from
  // 10 March with nothing to end it closes on 31 March.
  if (item->DateTo < item->DateFrom) {
    item->DateTo = static_cast<int32_t>(LastDayOfMonthRec(static_cast<uint32_t>(item->DateFrom)));
    MarkChanged(*item);
  }
  const String key = SortKey(*item);
  size_t place = 0;
  // Walks from the back to the last tag not above the key and inserts after it: tags A, B, B, D
  // and key B give place 3. Without such a tag the item goes first. Meeting an item of another
  // member raises, as a list holds one member's periods.
  for (size_t k = fItems.size(); k-- > 0;) {
    if (!SameTrimmed(fItems[k]->Member, item->Member)) {
      throw Exception(u"TORMemberCareerHistoryManager.AddItem");
    }
    if (fItems[k]->StringTag() <= key) {
      place = k + 1;
      break;
    }
  }
  item->SetStringTag(key);
  return **fItems.insert(fItems.begin() + static_cast<std::ptrdiff_t>(place), std::move(item));
}

// The day before the member's next period of any employer begins.
bool TORMemberCareerHistoryTableManager::EndBeforeNextOfMember(Item& item) {
  // The search includes the start date itself, hence the test on the item's own id. Another period
  // starting the same day, 1 May, gives an end of 30 April, which AddItem then moves to 31 May.
  return Search(Lookup(), kCareersByMemberStart, {Str(item.Member), Date(item.DateFrom)}, true,
                [&](const Row& row) {
                  if (!Holds(row.Member(), item.Member)) return Seen::kStop;
                  if (row.RecordId()->GetAsInteger() == item.RecordId) return Seen::kPass;
                  item.DateTo = DayBefore(DateOf(row.DateFrom()));
                  MarkChanged(item);
                  return Seen::kTake;
                });
}

// From the member's latest remittance backward: a remittance of the company ends the period on
// its own end; one of another employer ends it the day before that remittance's period, and the
// walk goes on to earlier ones.
int32_t TORMemberCareerHistoryTableManager::PostedRemittanceEnd(const String& member,
                                                                const String& company,
                                                                int32_t messageId) {
  TvqTable& lines =
      OpenRegisteredTable(&fDatabase, fORPostedJournalLineTable, u"_TTableORPostedJournalLine");
  TTableORPostedJournalHead& heads =
      *OpenTableForDatabase(&fDatabase, fORPostedJournalHeadTable, true);
  heads.SetIndexNumber(kPostedHeadsById);
  lines.SetIndexNumber(kPostedLinesByMemberDate);
  lines.SetRange({Str(member)}, {Str(member)});
  const RangeScope range(lines);
  lines.Last();
  // Without remittances the result is 0, which the callers take as no end found.
  if (lines.IsEmpty()) return 0;
  int32_t candidate = 0;
  for (;;) {
    const int32_t headId = lines.vqFieldByName(u"HeadId")->GetAsInteger();
    if (!heads.Findkey({Variant::Integer(headId)})) {
      throw Exception(FormatCatalogMessage(u"Finn ekki hausfærslu með auðkenni %s",
                                           {IntToStr(headId)}, messageId));
    }
    if (SameTrimmed(heads.vqFieldByName(u"Customer")->GetAsString(), company)) {
      return DateOf(lines.vqFieldByName(u"DateTo"));
    }
    // Overwritten on each step, so without a remittance of the company the result is the day
    // before the earliest one visited. For company A, with B's remittances from 1 June and 1 May
    // and A's to 30 April before them, the walk goes past both of B's and returns 30 April.
    candidate = DayBefore(DateOf(lines.vqFieldByName(u"DateFrom")));
    lines.Prior();
    if (lines.Bof()) return candidate;
  }
}

void TORMemberCareerHistoryTableManager::DoExecute() { MergeCareerPeriods(fItems); }

int32_t TORMemberCareerHistoryTableManager::SaveData() {
  if (fItems.empty()) return 0;
  TTableORMemCareer& careers = Careers();
  return RunInTransaction(*careers.Database(), [&] {
    const int32_t count = WriteItemRows(careers, fItems);
    // With only the member given, the backward search lands on the member's last row on this
    // index. The test on Member rejects a neighbour's row when the member has none.
    if (Nearest(careers, kCareersByMemberFirst, {Str(fMember)}, false) &&
        Holds(careers.Obj()->Member(), fMember)) {
      const uint32_t end = careers.Obj()->DateTo()->GetAsDate();
      // AddItem gave open periods an end date, and this opens the current one again. An end of 15
      // January is cleared up to 14 July and stays from 15 July. The reopening is not part of the
      // returned count.
      if (IncMonths(end, kReopenWithinMonths) > UtcTodayRec()) {
        careers.Edit();
        try {
          careers.Obj()->DateTo()->SetAsDate(0);
          careers.Post();
        } catch (...) {
          careers.Cancel();
          throw;
        }
      }
    }
    return count;
  });
}

void TORMemberCareerHistoryTableManager::FixWorkPlace(const String& member) {
  TTableORMemCareer& careers = Careers();
  TTableORMemCareer& lookup = Lookup();
  careers.SetIndexNumber(kCareersByMemberStart);
  careers.SetRange({Str(member)}, {Str(member)});
  const RangeScope range(careers);
  // The rows are posted while the range is being walked. The repairs change neither member nor
  // start date, so a row keeps its place on this index and the walk goes on from it.
  for (careers.First(); !careers.Eof(); careers.Next()) {
    Item item;
    TvqTable::FieldsToCollectionItem(*careers.Obj(), item);
    // The workplace is filled before the end date is sought, because the next step searches by
    // workplace. Unlike AddItem, this also takes over the job title.
    if (OnlySpaces(item.Workplace) && TakeWorkplace(lookup, item, true)) {
      PostItemRow(careers, item, false);
    }
    if (item.DateTo == 0 && EndBeforeNextOfEmployer(lookup, item, true)) {
      PostItemRow(careers, item, false);
    }
    if (item.DateTo == 0) {
      item.DateTo = PostedRemittanceEnd(item.Member, item.Company, kMissingHeadInFixWorkPlace);
      // Without a remittance the row stays open and is not written.
      if (item.DateTo != 0) PostItemRow(careers, item, false);
    }
  }
}

}  // namespace brennic
