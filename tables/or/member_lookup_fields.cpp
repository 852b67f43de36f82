/*
 * Calculates a member row's lookup columns: ages, membership and job periods, subgroups, funds and
 * marks for linked rows. DoCreateCalcFields makes the columns and BindFields, run from
 * DoCreateFields, finds them again by name; until then the calculating, lookup and activation
 * methods do no more than their base part. For a row, DoLookupFields takes the member's item from
 * the company database's cache or makes a new one, and Fill works out the parts whose flag is
 * unset and copies them into the fields. FieldActivation empties that cache when a cached column
 * is newly switched on, since older items lack its value.
 */
#include "tables/or/member_lookup_fields.h"

#include <cmath>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "companydb/member_cache_items.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/communication_tables.h"
#include "tables/index_layout_check.h"
#include "tables/or/career_tables.h"
#include "tables/or/member_fee_table.h"
#include "tables/or/member_workplace.h"
#include "tables/or/membership_tables.h"

namespace brennic {
namespace {

// PERSISTENT: control values.
constexpr int32_t kSubgroupsFromGroupMemberType = 11;
// A control value of 0 hides the UnreadCommunication column.
constexpr int32_t kShowMemberMessages = 24987;
// PERSISTENT: the indexes the scans read: (Member, DateFrom), communications (MemberType, Member).
constexpr int32_t kMemberRowsIndex = 1;
// The order of this index is also the order of the ActiveInFund columns.
constexpr int32_t kFundsByCodeIndex = 1;
constexpr int32_t kMemberCommunicationType = 11;
// Rows per fetch of the scans: a member has few periods.
constexpr int32_t kScanBatch = 3;
// In percent; the ceiling for the summed ratio of a member's open jobs.
constexpr double kFullJobRatio = 100;

// Whole years, and the remaining whole months as hundredths (5 years and 3 months: 5.03).
double YearsAndMonths(double months) {
  // The part month is dropped: 71.9 months give 5 + 11/100 = 5.11. The decimals are a month count,
  // not a fraction of a year, so two results must not be added or averaged.
  return std::trunc(months / 12) + static_cast<double>(static_cast<int64_t>(std::trunc(months)) % 12) / 100;
}

// The months of one scan: periods in index order, an overlapped part counted once.
struct TMonthTotal {
  double total = 0;
  // The latest end counted so far, as a packed date; 0 before the first period, so that one counts
  // from its own start.
  uint32_t lastEnd = 0;
  // False when the period ends before the last one counted and is passed over.
  bool Add(uint32_t from, uint32_t to) {
    // Only the part after the last counted end is new: after January to June, a period from April
    // to September adds June to September. This holds only when the rows come in order of their
    // start.
    const uint32_t start = from > lastEnd ? from : lastEnd;
    // An end equal to the last one passes this test, adds no months and returns true. FillCareer
    // needs that: two open jobs both end at OpenEnd, and the second must still reach the ratio
    // sum.
    if (to < lastEnd) return false;
    lastEnd = to;
    // A period that starts on or after its end, such as one beginning after OpenEnd, adds nothing.
    if (start < to) total += MonthFractionBetween(start, to);
    return true;
  }
};

// Reads the member's rows of a private table in small batches and only the named fields;
// every setting comes back as it was when the scan ends, also by an exception.
template <class Table, class EachRow>
void ScanMemberRows(Table& table, const String& number, std::initializer_list<TvqField*> used,
                    EachRow each) {
  const bool allFields = table.AllFields();
  const int32_t batch = table.MaxReadRecordCount;
  // Set up before the first setting is changed, with the old values already read, so that a
  // failure in any step below still puts them back.
  RestoreOnExit restore([&] {
    table.CancelRange();
    table.MaxReadRecordCount = batch;
    table.SetAllFields(allFields);
  });
  // Everything is switched off first, then the fields needed are switched on. Member is activated
  // here because the loop compares it, so callers need not name it; any other field that a
  // callback reads must be in the used list.
  table.SetAllFields(false);
  table.Obj()->Member()->SetActive(true);
  for (TvqField* field : used) field->SetActive(true);
  table.MaxReadRecordCount = kScanBatch;
  table.SetIndexNumber(kMemberRowsIndex);
  // The range holds the rows from the first at or after the number up to another member's.
  table.SetRange({Variant::Str(number)}, {Variant::Str(number)});
  for (table.First(); !table.Eof(); table.Next()) {
    if (CompareTextIcelandic(table.Obj()->Member()->GetAsString(), number) != 0) break;
    each(*table.Obj());
  }
}

}  // namespace

// One handler serves all member tables. It must be set before DoCreateCalcFields runs for the fund
// columns to be made; while it is empty, Fill leaves those columns alone.
std::function<bool(const String&, const String&)> TTableORMember::OnGetActiveInFund;

// The host's database is asked for here, so the host must still be usable when the lookups are
// destroyed.
TTableORMember::TLookups::~TLookups() {
  TvqDatabase* database = host.Database();
  crm::FreeOwned(careers, database);
  crm::FreeOwned(memberships, database);
  crm::FreeOwned(communications, database);
  crm::FreeOwned(fees, database);
}

// The end used for a period without one: the host's comparison date when it is set, otherwise
// today. A member's age can thus be worked out as of another day.
uint32_t TTableORMember::TLookups::OpenEnd() const {
  return host.CompareAgeDate != 0 ? host.CompareAgeDate : DateTimeToDateRec(Date());
}

void TTableORMember::TLookups::FillMembership(TMemberCacheItem& item, const String& number) {
  TTableORMemberShipLookup& periods = *OpenTableForDatabase(host.Database(), memberships, true);
  ORMembershipPeriodObject* p = periods.Obj();
  TMonthTotal months;
  String membership;
  uint32_t startYear = 0;
  ScanMemberRows(periods, number,
                 {p->MembershipNumber(), p->MembershipType(), p->DateFrom(), p->DateTo()},
                 [&](ORMembershipPeriodObject& row) {
                   const String periodNumber = row.MembershipNumber()->GetAsString();
                   // Rows come by start date, so the number of the latest period that has one
                   // wins; a later blank does not clear it.
                   if (!periodNumber.empty()) membership = periodNumber;
                   const int32_t type = row.MembershipType()->GetAsInteger();
                   const uint32_t from = row.DateFrom()->GetAsDate();
                   // Rows of types 2 and 3 and rows without a start date have already had their
                   // number taken above; they are left out of the months and the start date only.
                   if (type == 2 || type == 3 || from == 0) return;
                   if (startYear == 0 || from < startYear) startYear = from;
                   const uint32_t to = row.DateTo()->GetAsDate();
                   months.Add(from, to != 0 ? to : OpenEnd());
                 });
  item.MembershipNumber = membership;
  item.MemberAge = YearsAndMonths(months.total);
  // Holds the whole packed start date, not a year; Fill hands it to the field with SetAsDate.
  item.MemberStartYear = static_cast<int32_t>(startYear);
  // Set last: if the scan fails, the flag stays false, and the item, which is cached even then,
  // gets this part at the next lookup.
  item.ActiveMemberAge = true;
}

void TTableORMember::TLookups::FillCareer(TMemberCacheItem& item, const String& number) {
  TTableORMemCareerLookup& careerRows = *OpenTableForDatabase(host.Database(), careers, true);
  ORMemberCareerHistoryObject* c = careerRows.Obj();
  TMonthTotal months;
  double ratio = 0;
  ScanMemberRows(careerRows, number, {c->DateFrom(), c->DateTo(), c->WorkPercentage()},
                 [&](ORMemberCareerHistoryObject& row) {
                   const uint32_t from = row.DateFrom()->GetAsDate();
                   const uint32_t to = row.DateTo()->GetAsDate();
                   // A row that ends before the last counted end is dropped altogether. A row
                   // without a start date adds no months but goes on to the ratio when it has no
                   // end date.
                   if (from != 0 && !months.Add(from, to != 0 ? to : OpenEnd())) return;
                   if (to == 0) {
                     // Only jobs without an end date count, and the sum is capped: open jobs of 60
                     // and 50 percent give 100, not 110.
                     ratio += row.WorkPercentage()->GetAsFloat();
                     if (ratio > kFullJobRatio) ratio = kFullJobRatio;
                   }
                 });
  item.ORMemCareer = YearsAndMonths(months.total);
  item.LastJobRatio = ratio;
  item.ActiveORMemCareer = true;
}

bool TTableORMember::TLookups::HasCommunication(const String& number) {
  TTableGECommunication& rows = *OpenTableForDatabase(host.Database(), communications, true);
  rows.SetIndexNumber(kMemberRowsIndex);
  // The key values of the search are given by position, so the index has to begin with these
  // fields in this order.
  RequireIndexFields(
      rows, kMemberRowsIndex,
      {{u"MemberType", KeyValueKind::kWholeNumber}, {u"Member", KeyValueKind::kText}});
  // The search may stop on the nearest row instead of an exact one. Only having no row at all
  // settles the answer here; otherwise the row found is compared below.
  if (!rows.FindNearest({Variant::Integer(kMemberCommunicationType), Variant::Str(number)}, true) &&
      rows.Eof()) {
    return false;
  }
  return !rows.Eof() && rows.vqFieldByName(u"MemberType")->GetAsInteger() == kMemberCommunicationType &&
         CompareTextIcelandic(rows.vqFieldByName(u"Member")->GetAsString(), number) == 0;
}

bool TTableORMember::TLookups::HasFee(const String& number) {
  TTableORMemberFee& rows = *OpenTableForDatabase(host.Database(), fees, true);
  // Only Member is read from the row found, so the fee table's calculated fields would be wasted
  // work.
  rows.SetBoolProp(tbpDoNotCalcFields, true);
  rows.SetIndexNumber(kMemberRowsIndex);
  RequireIndexFields(rows, kMemberRowsIndex, {{u"Member", KeyValueKind::kText}});
  // The result is not used: the row the cursor stands on is compared with the number instead,
  // which also covers a nearest row of another member.
  rows.FindNearest({Variant::Str(number)}, true);
  return !rows.Eof() && CompareTextIcelandic(rows.Obj()->Member()->GetAsString(), number) == 0;
}

// Fills the active fields of the current row. Each cached part is worked out when its flag in the
// item is unset and is then marked, so one item can be completed bit by bit over several lookups.
void TTableORMember::TLookups::Fill(TMemberCacheItem& item, const String& number) {
  TvqDefaultDatabase& company = DefaultDatabase(host);
  if (firstName->Active()) {
    const String name = host.Obj()->Name()->GetAsString();
    // Without a space, find gives npos and the whole name is taken. The value comes from the
    // host's own row, so it is not kept in the item.
    firstName->SetAsString(name.substr(0, name.find(u' ')));
  }
  if (hasCommunication->Active()) {
    if (!item.ActiveCommunication) {
      item.Communication = HasCommunication(number);
      item.ActiveCommunication = true;
    }
    hasCommunication->SetAsBoolean(item.Communication);
  }
  // The three values come from one scan, so if any of the fields is active, all three are worked
  // out and set.
  if (membershipNumber->Active() || memberAge->Active() || memberStartYear->Active()) {
    if (!item.ActiveMemberAge) FillMembership(item, number);
    membershipNumber->SetAsString(item.MembershipNumber);
    memberAge->SetAsFloat(item.MemberAge);
    memberStartYear->SetAsDate(static_cast<uint32_t>(item.MemberStartYear));
  }
  if (careerAge->Active() || lastJobRatio->Active()) {
    if (!item.ActiveORMemCareer) FillCareer(item, number);
    careerAge->SetAsFloat(item.ORMemCareer);
    lastJobRatio->SetAsFloat(item.LastJobRatio);
  }
  // Pointers to members let one loop serve both groups, pairing each group's column with its own
  // text and flag in the item.
  const struct {
    const String& group;
    TvqField* field;
    String TMemberCacheItem::*text;
    bool TMemberCacheItem::*known;
  } subgroups[] = {
      {fromGroup1, subgroups1, &TMemberCacheItem::SubgroupsFromGroup1,
       &TMemberCacheItem::ActiveSubgroupsFromGroup1},
      {fromGroup2, subgroups2, &TMemberCacheItem::SubgroupsFromGroup2,
       &TMemberCacheItem::ActiveSubgroupsFromGroup2},
  };
  for (const auto& s : subgroups) {
    // A group that is not configured has no subgroups to look for, and its column is hidden by
    // DoCreateFields.
    if (s.group.empty()) continue;
    if (!(item.*s.known)) {
      item.*s.text = company.OrMembershipSubGroupFromSetup(number, s.group, true);
      item.*s.known = true;
    }
    s.field->SetAsString(item.*s.text);
  }
  host.fMemberWorkplace->DoOnLookupfields(number, host.MemberWorkplaceCompany, u"");
  if (OnGetActiveInFund) {
    for (size_t i = 0; i < activeInFund.size(); ++i) {
      if (activeInFund[i]->Active()) {
        // The field and the fund code share an index, which rests on both lists being built in the
        // same order. The answer is not kept in the item, so the handler is asked at each lookup.
        activeInFund[i]->SetAsBoolean(OnGetActiveInFund(number, activeInFundNumber[i]));
      }
    }
  }
  if (hasOrMemberFee->Active()) {
    if (!item.ActiveOrMemberFee) {
      item.OrMemberFee = HasFee(number);
      item.ActiveOrMemberFee = true;
    }
    hasOrMemberFee->SetAsBoolean(item.OrMemberFee);
  }
  if (latestEducation->Active()) {
    if (!item.ActiveLatestEducationDesc) {
      item.LatestEducationDesc = company.ORGetLatestEducationDescription(number);
      item.ActiveLatestEducationDesc = true;
    }
    latestEducation->SetAsString(item.LatestEducationDesc);
  }
  if (groupName->Active()) {
    groupName->SetAsString(company.CustomerGroupName(host.Obj()->Group()->GetAsString()));
  }
}

void TTableORMember::DoCreateCalcFields() {
  TTableARCustomer::DoCreateCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TLookups& l = *fLookups;
  // Kept in the lookups because Fill and DoCreateFields use them later; they are read before the
  // table below, which takes its labels from them.
  l.fromGroup1 = company.ORSubgroupsFromGroupInMember(1);
  l.fromGroup2 = company.ORSubgroupsFromGroupInMember(2);
  struct CalcField {
    const char16_t* name;
    TFieldType type;
    int32_t size;
    String label;
    int32_t decimals;
  };
  auto text = [](const char16_t* t, int32_t id) { return FormatCatalogMessage(t, {}, id); };
  // No group configured: the column stays hidden, and no group file need be there.
  auto groupLabel = [&company](const String& group) {
    return group.empty() ? String() : company.ORGroupName(kSubgroupsFromGroupMemberType, group);
  };
  const CalcField fields[] = {
      {u"Age", ftInteger, 4, text(u"Aldur", 3022745), 0},
      {u"AgeAtYear", ftInteger, 4, text(u"Aldur á árinu", 3054934), 0},
      {u"IsActive", ftBoolean, 1, text(u"Virkur", 3026333), 0},
      {u"MemberAge", ftFloat, 8, text(u"Félagsaldur", 3022744), 2},
      {u"MemberStartYear", ftDate, 4, text(u"Meðlimur síðan", 3036520), 0},
      {u"CareerAge", ftFloat, 8, text(u"Starfsaldur", 3022746), 2},
      {u"LastJobRatio", ftFloat, 8, text(u"Starfshlutfall", 3031684), 2},
      {u"SubgroupsFromGroup1", ftString, 51, groupLabel(l.fromGroup1), 0},
      {u"SubgroupsFromGroup2", ftString, 51, groupLabel(l.fromGroup2), 0},
      {u"MembershipNumber", ftString, 13, text(u"Félagsnúmer", 3029080), 0},
      {u"HasCommunication", ftBoolean, 1, text(u"Á samskiptafærslur", 3036521), 0},
      {u"HasOrMemberFee", ftBoolean, 1, text(u"Á gjaldafærslu", 3045072), 0},
      {u"FirstName", ftString, 13, text(u"Fornafn", 3045937), 0},
      {u"LatestEducationDescription", ftString, 61, text(u"Lýsing nýjustu menntunar", 3047738),
       0},
      {u"UnreadCommunication", ftBoolean, 1, text(u"Ólesin skilaboð", 3050291), 0},
      {u"GroupName", ftString, 31, text(u"Heiti flokks", 3051205), 0},
  };
  for (const CalcField& f : fields) {
    AddLookupField(f.name, f.label, f.type, f.size, nullptr, false, 0, f.decimals);
  }
  // Cleared so that making the fields again does not append the codes a second time and shift the
  // indexes.
  l.activeInFundNumber.clear();
  if (OnGetActiveInFund && LoadGetActiveInFund) {
    TvqTable& funds = tables::DoFundTable(company);
    funds.SetIndexNumber(kFundsByCodeIndex);
    for (funds.First(); !funds.Eof() && l.activeInFundNumber.size() < kMaxActiveInFund;
         funds.Next()) {
      if (!funds.vqFieldByName(u"ShowCompliesFundRulesOnMember")->GetAsBoolean()) continue;
      // The suffix counts the funds taken so far, not the rows read: if the first and third funds
      // are marked, they become ActiveInFund0 and ActiveInFund1. BindFields stops at the first
      // missing suffix, so there must be no gap.
      AddLookupField(u"ActiveInFund" + IntToStr(static_cast<int32_t>(l.activeInFundNumber.size())),
                     funds.vqFieldByName(u"Name")->GetAsString(), ftBoolean, 1, nullptr, false, 0,
                     0);
      // Added after the field is made, because the list's size before this step is the field's
      // suffix.
      l.activeInFundNumber.push_back(funds.vqFieldByName(u"FundCode")->GetAsString());
    }
  }
  fMemberWorkplace->DoCreateCalcFields();
}

// Looks the columns up by the names DoCreateCalcFields gave them, so a name changed in one place
// must be changed in the other.
void TTableORMember::TLookups::BindFields() {
  auto field = [this](const char16_t* name) { return host.vqFieldByName(name, true); };
  age = field(u"Age");
  ageAtYear = field(u"AgeAtYear");
  memberAge = field(u"MemberAge");
  memberStartYear = field(u"MemberStartYear");
  careerAge = field(u"CareerAge");
  lastJobRatio = field(u"LastJobRatio");
  subgroups1 = field(u"SubgroupsFromGroup1");
  subgroups2 = field(u"SubgroupsFromGroup2");
  membershipNumber = field(u"MembershipNumber");
  hasCommunication = field(u"HasCommunication");
  hasOrMemberFee = field(u"HasOrMemberFee");
  firstName = field(u"FirstName");
  latestEducation = field(u"LatestEducationDescription");
  unreadCommunication = field(u"UnreadCommunication");
  groupName = field(u"GroupName");
  activeInFund.clear();
  while (activeInFund.size() < kMaxActiveInFund) {
    TvqField* fund = host.vqFindField(u"ActiveInFund" + IntToStr(static_cast<int32_t>(activeInFund.size())));
    if (fund == nullptr) break;
    activeInFund.push_back(fund);
  }
}

void TTableORMember::DoCreateFields() {
  TTableARCustomer::DoCreateFields();
  // The customer's memo is its calculated memo field: the customer file has no memo of its own.
  if (Memo() != nullptr) HideField(Memo());
  fIsActive = vqFieldByName(u"IsActive", true);
  TLookups& l = *fLookups;
  l.BindFields();
  // Hiding also keeps the column inactive: FieldActivation refuses a subgroup field that is not
  // visible.
  if (l.fromGroup1.empty()) HideField(l.subgroups1);
  if (l.fromGroup2.empty()) HideField(l.subgroups2);
  fMemberWorkplace->DoCreateFields();
  l.careerAge->Decimals = 2;
  Obj()->Blocked()->SetDisplayLabel(FormatCatalogMessage(u"Óvirkur", {}, 3022743));
  if (DefaultDatabase(*this).GetGeCtrlNumber(kShowMemberMessages) == 0) {
    HideField(l.unreadCommunication);
  }
}

void TTableORMember::DoOnCalcFields() {
  TTableARCustomer::DoOnCalcFields();
  // Null until DoCreateFields has run; the lookup fields used below are bound in that same method.
  if (fIsActive == nullptr) return;
  fIsActive->SetAsBoolean(!Obj()->Blocked()->GetAsBoolean());
  const uint32_t birth = Obj()->BirthDay()->GetAsDate();
  TLookups& l = *fLookups;
  l.age->SetAsInteger(birth == 0 ? 0 : AgeInYears(DateRecToDateTime(birth)));
  // Counting from 1 January of the birth year gives the age reached during the year: someone born
  // in November 2000 is 23 in May 2024 by Age and 24 by AgeAtYear. An unknown birthday gives 0 in
  // both.
  l.ageAtYear->SetAsInteger(birth == 0 ? 0 : AgeInYears(DateRecToDateTime(FirstDayOfYearRec(birth))));
}

// The active flag is passed by reference, so this method can turn a request down; the refusals
// come before the cache is told, so it records the outcome and not the request.
void TTableORMember::FieldActivation(TvqField& field, bool& active) {
  TTableARCustomer::FieldActivation(field, active);
  TLookups& l = *fLookups;
  if (l.memberAge == nullptr) return;  // the fields are being made
  if (&field == Memo()) active = false;
  if ((&field == l.subgroups1 || &field == l.subgroups2) && !field.VisibleSystemState()) {
    active = false;
  }
  // The columns whose values are kept in the cache item. A new column that Fill stores in the item
  // belongs here too, or switching it on would not clear older items.
  const TvqField* cached[] = {l.careerAge,  l.lastJobRatio,     l.hasCommunication,
                              l.hasOrMemberFee, l.memberAge, l.subgroups1, l.subgroups2,
                              l.latestEducation, l.membershipNumber, l.memberStartYear};
  bool isCached = false;
  for (const TvqField* c : cached) isCached = isCached || c == &field;
  if (!isCached) return;
  TvqDatabaseCache& cache = DefaultDatabase(*this).DatabaseCache();
  const String& name = field.FieldName();
  // An unchanged status leaves the cache as it is; otherwise each repeated activation would throw
  // away all members' items.
  if (cache.MemberFieldActiveStatus(name) == active) return;
  // The cached items hold no value of a field that was not active when they were filled.
  if (active) cache.CleanMemberCache();
  cache.SetFieldActiveStatus(name, active);
}

void TTableORMember::DoLookupFields() {
  TTableARCustomer::DoLookupFields();
  if (fLookups->memberAge == nullptr) return;
  const String number = Obj()->Number()->GetAsString();
  TvqDatabaseCache& cache = DefaultDatabase(*this).DatabaseCache();
  // Fill works on the cached item itself, so any part it adds is there for the next lookup.
  if (TMemberCacheItem* cached = cache.GetMemberCache(number)) {
    fLookups->Fill(*cached, number);
    return;
  }
  auto item = std::make_unique<TMemberCacheItem>();
  // The reference stays good when the pointer is moved into the cache, since the item itself does
  // not move.
  TMemberCacheItem& filled = *item;
  // What was found goes into the cache also when a later step fails.
  RestoreOnExit putBack([&] { cache.PutMemberCache(number, std::move(item)); });
  fLookups->Fill(filled, number);
}

int32_t TTableORMember::ActiveInFoundCount() const {
  return static_cast<int32_t>(fLookups->activeInFund.size());
}

TvqField* TTableORMember::GetActiveInFund(int32_t index) const {
  // The valid range is 0 to the count less one. Negative values are caught here, before the cast
  // to size_t would turn them into huge indexes.
  if (index < 0 || index >= ActiveInFoundCount()) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field ActiveInFund", {index}, kErrRangeError);
  }
  return fLookups->activeInFund[static_cast<size_t>(index)];
}

String TTableORMember::GetActiveInFundNumber(int32_t index) const {
  // Checked against the list of codes, which is filled in DoCreateCalcFields, before the fields
  // are bound.
  if (index < 0 || index >= static_cast<int32_t>(fLookups->activeInFundNumber.size())) {
    RaiseDatabaseError(u"Index \"%d\" out of range for ActiveInFundNumber", {index}, kErrRangeError);
  }
  return fLookups->activeInFundNumber[static_cast<size_t>(index)];
}

// Needs the fields bound by DoCreateFields. Both values come from the same membership scan, so the
// second one costs no further reading.
void TTableORMember::ActivateMemberExtras() {
  fLookups->membershipNumber->SetActive(true);
  fLookups->memberStartYear->SetActive(true);
}

TvqField* TTableORMember::MembershipNumberField() { return fLookups->membershipNumber; }
TvqField* TTableORMember::MemberStartYearField() { return fLookups->memberStartYear; }
TvqField* TTableORMember::WorkplaceNumberField() { return fMemberWorkplace->NumberField(); }
TvqField* TTableORMember::WorkplaceNameField() { return fMemberWorkplace->NameField(); }

}  // namespace brennic
