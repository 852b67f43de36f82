/*
 * Works out how much of a grant a member may still draw, or how many more times, from the rules
 * tied to a fund and grant. GetGrantAvailableData lays out each rule's period, tests its
 * condition, deducts earlier grants and keeps the tightest amount rule and the tightest count
 * rule. FundPaymentSum handles shares of the member's own payments, AccumulatedRight rights built
 * up month by month. GetGrantUsedInfoList lists past payments with their expiry. Tables are opened
 * on first use and shared between walks, so ids and rules are copied out before a nested walk
 * moves a cursor.
 */
#include "tables/or/grant_rule_manager.h"

#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/lookups/or_journal_utils.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/or_records.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/fund_info_list.h"
#include "tables/or/grant_rule_tables.h"
#include "tables/or/member_table.h"

namespace brennic {
namespace {

// PERSISTENT: company control numbers.
constexpr int32_t kGrantManagerConfirmedOnly = 24775;  // "OR-GRANTRULESAPPLYTOCONFIRMEDAPPL"
// At 1 the payment date of each line decides whether it falls in a period; at 0 the application
// date of the head does.
constexpr int32_t kGrantManagerPaymentDates = 24797;   // "OR-GRANTRULESAPPLYTOPAYMENTDATES"
// PERSISTENT: indexes of the application heads and lines, the rule files and the members.
constexpr int32_t kApplicationHeadsById = 0;
// Ends in the date, so that FundPaymentSum can walk one member's applications backwards from the
// newest.
constexpr int32_t kApplicationHeadsByMemberAndDate = 2;       // (Member, ApplicationDate)
// Also ranged on its leading fields alone: GetGrantUsedInfoList may give just the member, or the
// member and the fund.
constexpr int32_t kApplicationHeadsByMemberFundAndGrant = 8;  // (Member, FundCode, Grant)
constexpr int32_t kGrantManagerApplicationLines = 0;          // (HeadId, SequenceNumber)
constexpr int32_t kGrantManagerRulesById = 0;                 // RecordId
constexpr int32_t kGrantManagerLinesByHead = 0;               // (HeadId, SequenceNumber)
constexpr int32_t kGrantManagerLinesByFundAndGrant = 2;       // (FundCode, Grant)
constexpr int32_t kGrantManagerRightsByHead = 0;              // (HeadId, SequenceNumber)
constexpr int32_t kGrantManagerMembersByNumber = 1;
// PERSISTENT: a grant payment among the application line's types of payment.
constexpr int32_t kGrantManagerPayment = 0;
// PERSISTENT: rule types and amount bases of the rule heads.
constexpr int32_t kGrantManagerRollingAmount = 0, kGrantManagerRollingCount = 1;
// Fixed periods hang on the rule's DayFrom and MonthFrom, rolling ones on the compared date.
constexpr int32_t kGrantManagerFixedAmount = 2, kGrantManagerFixedCount = 3;
// Both take RuleValue as the allowance; the second also caps what is available at the balance
// built up by AccumulatedRight.
constexpr int32_t kGrantManagerFixedAllowance = 0, kGrantManagerAccumulatedRight = 2;
// PERSISTENT: the RuleAvailableDate of a payment that never stops counting.
constexpr int32_t kGrantManagerNeverExpires = -699999;
// An expiry further ahead than this is reported as kGrantManagerNeverExpires. In 2024 the last
// year still shown as a date is 2073.
constexpr int32_t kGrantManagerNeverExpiresAfterYears = 49;
// Lies above the packed dates in use, so it serves as an open upper end.
constexpr int32_t kGrantManagerLastDate = 2147483647;
// A fixed period's anniversary lies within a few years of any date; a search past this many
// days means the day and month never come (a broken date).
constexpr int kMaxAnniversarySearchDays = 366 * 8;

Variant GrantManagerKey(int32_t value) { return Variant::Integer(value); }
Variant GrantManagerText(const String& text) { return Variant::Str(text); }
// Dates are kept signed here so that they can go into integer keys, and are turned back for the
// date helpers. The bits stay the same.
int32_t GrantManagerDate(uint32_t date) { return static_cast<int32_t>(date); }
uint32_t GrantManagerDateRec(int32_t date) { return static_cast<uint32_t>(date); }
// The year fills the upper 16 bits, month and day 8 bits each: 15 March 2023 is 2023 * 65536 + 3 *
// 256 + 15 = 132580111. Comparing two such numbers therefore compares the dates.
int GrantManagerYear(int32_t date) { return static_cast<int>(GrantManagerDateRec(date) >> 16); }
int GrantManagerMonth(int32_t date) {
  return static_cast<int>((GrantManagerDateRec(date) >> 8) & 0xFF);
}
int GrantManagerDay(int32_t date) { return static_cast<int>(GrantManagerDateRec(date) & 0xFF); }
// The day changes at midnight UTC, whatever the local time zone.
int32_t GrantManagerToday() { return GrantManagerDate(UtcTodayRec()); }

[[noreturn]] void RaiseInvalidRuleDate(int32_t ruleRecordId) {
  throw Exception(u"Grant rule with RecordID " + IntToStr(ruleRecordId) +
                  u" has an invalid date information");
}

// Ranges table on key, both ends, and lifts the range again on every exit.
class GrantManagerRange {
 public:
  GrantManagerRange(TvqTable& table, int32_t index, const std::vector<Variant>& from,
                    const std::vector<Variant>& to)
      : fTable(table) {
    // The index goes first, since the key values are matched against the fields of the current
    // index.
    table.SetIndexNumber(index);
    table.SetRange(from, to);
  }
  GrantManagerRange(TvqTable& table, int32_t index, const std::vector<Variant>& key)
      : GrantManagerRange(table, index, key, key) {}
  ~GrantManagerRange() { fTable.CancelRange(); }
  GrantManagerRange(const GrantManagerRange&) = delete;
  GrantManagerRange& operator=(const GrantManagerRange&) = delete;

 private:
  // Borrowed, so the table has to outlive the range. The destructor lifts whatever range the table
  // then has, so two of these must not be alive on one table at once.
  TvqTable& fTable;
};

}  // namespace

// The fields of a rule head the evaluation reads, taken once so that nested walks may move the
// head tables.
struct TORGrantRuleTableManager::Rule {
  int32_t recordId = 0, ruleType = 0, intervalType = 0, interval = 0, dayFrom = 0, monthFrom = 0;
  bool accumulateRule = false;
  int32_t accumulateYearCount = 0, amountBase = 0, dateVariation = 0, conditionType = 0;
  double ruleValue = 0, amountBaseRatio = 0;
  int32_t memberAgeMonthsFrom = 0, memberAgeMonthsTo = 0, conditionPaymentPeriod = 0;
  double conditionFundAmountFrom = 0, conditionFundAmountTo = 0, maxAmountForRightCalc = 0;
  String conditionFundID, fundCodeForRightCalc;
  bool conditionOnlyDisabled = false, conditionOnlyPensioners = false;
  // Left empty by RuleOf; GetGrantAvailableData fills it before it calls FundPaymentSum.
  std::vector<RuleLine> lines;  // the fund and grant pairs of the rule, for AmountBase 1

  int32_t DecByInterval(int32_t date) const {
    return GrantManagerDate(DecDateByInterval(GrantManagerDateRec(date), intervalType, interval));
  }
  int32_t IncByInterval(int32_t date) const {
    return GrantManagerDate(IncDateByInterval(GrantManagerDateRec(date), intervalType, interval));
  }
  // The fixed period's start day in date's year, packed as it stands: 29 February of a common
  // year too.
  int32_t AnniversaryIn(int32_t date) const {
    return GrantManagerDate(PackDateRec(GrantManagerYear(date), monthFrom, dayFrom));
  }
  // Raises when the start day is no date in date's year.
  void RequireAnniversaryIn(int32_t date) const {
    if (!IsValidDateRec(GrantManagerDateRec(AnniversaryIn(date)))) RaiseInvalidRuleDate(recordId);
  }
};

// Copied out of the table, so that the range on the rule lines is lifted before the rules are
// evaluated and other walks may use the same table.
struct TORGrantRuleTableManager::RuleLine {
  int32_t headId = 0;
  String fundCode, grant;
};

// One level of the fund-payment amount of an AmountBase 1 rule.
struct TORGrantRuleTableManager::FundPaymentCall {
  // Member, fund and history are borrowed from the outermost caller, and the nested levels pass
  // the same ones on.
  const String& member;
  const String& fund;
  int32_t exclude;
  const TFundInfoList* history;
  // The period bounds the payments that form the base. The limit is the last application date on
  // which an earlier grant is looked for, with 0 standing for periodEnd.
  int32_t periodStart, periodEnd, limitDate;
  // What the grant of the level above drew from this level's amount; 0 at the outermost level.
  double alreadyUsed;
  int depth;
};

TORGrantRuleTableManager::TORGrantRuleTableManager(TvqDefaultDatabase& database,
                                                   int maxFundPaymentDepth)
    : fDatabase(database), fMaxFundPaymentDepth(maxFundPaymentDepth) {}

TORGrantRuleTableManager::~TORGrantRuleTableManager() {
  // Each table is freed against the database, which therefore has to outlive the manager.
  crm::FreeOwned(fTableORApplicationHead, &fDatabase);
  crm::FreeOwned(fTableORApplicationHeadLookup, &fDatabase);
  crm::FreeOwned(fTableORApplicationLine, &fDatabase);
  crm::FreeOwned(fTableORApplicationLineLookup, &fDatabase);
  crm::FreeOwned(fTableORGrantRuleHead, &fDatabase);
  crm::FreeOwned(fTableORGrantRuleHeadLookup, &fDatabase);
  crm::FreeOwned(fTableORGrantRuleLine, &fDatabase);
  crm::FreeOwned(fTableORGrantRuleLineLookup, &fDatabase);
  crm::FreeOwned(fTableORMember, &fDatabase);
  crm::FreeOwned(fTableORGrantRuleAccumulatedRight, &fDatabase);
}

namespace {

// The application tables are read for their stored fields only.
template <class Table>
Table& OpenGrantManagerStoredFields(TvqDatabase* database, Table*& table) {
  // Noted before the open fills the pointer, so that the property is set once, on a new table.
  const bool created = table == nullptr;
  Table& open = *OpenTableForDatabase(database, table, true);
  if (created) open.SetBoolProp(tbpDoNotCalcFields, true);
  return open;
}

}  // namespace

TTableORApplicationHead& TORGrantRuleTableManager::TableORApplicationHead() {
  return OpenGrantManagerStoredFields(&fDatabase, fTableORApplicationHead);
}
// A second cursor for GetGrantUsedInfoList, whose outer walk has to keep its place while
// GetGrantAvailableData moves the first one for each payment.
TTableORApplicationHead& TORGrantRuleTableManager::TableORApplicationHeadLookup() {
  return OpenGrantManagerStoredFields(&fDatabase, fTableORApplicationHeadLookup);
}
TTableORApplicationLine& TORGrantRuleTableManager::TableORApplicationLine() {
  return OpenGrantManagerStoredFields(&fDatabase, fTableORApplicationLine);
}
TTableORApplicationLine& TORGrantRuleTableManager::TableORApplicationLineLookup() {
  return OpenGrantManagerStoredFields(&fDatabase, fTableORApplicationLineLookup);
}
TTableORGrantRuleHead& TORGrantRuleTableManager::TableORGrantRuleHead() {
  return *OpenTableForDatabase(&fDatabase, fTableORGrantRuleHead, true);
}
// Serves GetDateWhenRuleExpires, while FindRule moves the other head table.
TTableORGrantRuleHead& TORGrantRuleTableManager::TableORGrantRuleHeadLookup() {
  return *OpenTableForDatabase(&fDatabase, fTableORGrantRuleHeadLookup, true);
}
TTableORGrantRuleLine& TORGrantRuleTableManager::TableORGrantRuleLine() {
  return *OpenTableForDatabase(&fDatabase, fTableORGrantRuleLine, true);
}
TTableORGrantRuleLine& TORGrantRuleTableManager::TableORGrantRuleLineLookup() {
  return *OpenTableForDatabase(&fDatabase, fTableORGrantRuleLineLookup, true);
}
TTableORMember& TORGrantRuleTableManager::TableORMember() {
  return *OpenTableForDatabase(&fDatabase, fTableORMember, true);
}
TTableORGrantRuleAccumulatedRight& TORGrantRuleTableManager::TableORGrantRuleAccumulatedRight() {
  return *OpenTableForDatabase(&fDatabase, fTableORGrantRuleAccumulatedRight, true);
}

TOrJournalUtils& TORGrantRuleTableManager::TheORJournalUtils() {
  if (!fTheORJournalUtils) {
    std::unique_ptr<TOrJournalUtils> utils = fDatabase.CreateOrJournalUtils();
    utils->Init(fDatabase);
    // Stored only after Init has returned, so an Init that throws leaves the member empty and the
    // next call tries again.
    fTheORJournalUtils = std::move(utils);
  }
  return *fTheORJournalUtils;
}

std::unique_ptr<TFundInfoList> TORGrantRuleTableManager::PaymentHistory(const String& member,
                                                                        const String& funds,
                                                                        int32_t dateFrom,
                                                                        int32_t dateTo) {
  return TheORJournalUtils().GetORPostedPaymentHistory(member, funds, dateFrom, dateTo, String());
}

bool TORGrantRuleTableManager::IsApplicationCounted(TTableORApplicationHead& head, int32_t exclude,
                                                    int32_t dateFrom, int32_t dateTo,
                                                    const String& fund, const String& grant) {
  const ORApplicationHeadObject& h = *head.Obj();
  const int32_t status = h.Status()->GetAsInteger();
  // Any other status is refused, except 0, which counts as long as control number 24775 is 0.
  const bool confirmed = status == 1 || status == 4 || status == 5 || status == 6;
  if (!confirmed && !(status == 0 && fDatabase.GetGeCtrlNumber(kGrantManagerConfirmedOnly) == 0)) {
    return false;
  }
  // With -1 nothing is left out. Otherwise this is the RecordId of the application being judged,
  // whose own payments must not lower what is available to it.
  if (exclude != -1 && exclude == h.RecordId()->GetAsInteger()) return false;
  // When payment dates rule, the period is tested for each line in IsPaymentLineCounted instead,
  // since one application can have payments in several periods. Both ends of the period are
  // included.
  if (fDatabase.GetGeCtrlNumber(kGrantManagerPaymentDates) == 0) {
    const int32_t date = GrantManagerDate(h.ApplicationDate()->GetAsDate());
    if (date < dateFrom || date > dateTo) return false;
  }
  // An empty fund or grant sets no limit.
  if (!fund.empty() && CompareTextIcelandic(fund, h.FundCode()->GetAsString()) != 0) return false;
  return grant.empty() || CompareTextIcelandic(grant, h.Grant()->GetAsString()) == 0;
}

bool TORGrantRuleTableManager::IsPaymentLineCounted(TTableORApplicationLine& line, int32_t dateFrom,
                                                    int32_t dateTo) {
  const ORApplicationLineObject& l = *line.Obj();
  if (l.TypeOfPayment()->GetAsInteger() != kGrantManagerPayment) return false;
  if (fDatabase.GetGeCtrlNumber(kGrantManagerPaymentDates) != 1) return true;
  // The actual payment date goes first, then PaymentDate; a line with neither counts as paid
  // today.
  int32_t date = GrantManagerDate(l.ActualPaymentDate()->GetAsDate());
  if (date == 0) date = GrantManagerDate(l.PaymentDate()->GetAsDate());
  const int32_t today = GrantManagerToday();
  if (date == 0) date = today;
  // A payment dated after today is not counted even where the period reaches further. With today
  // 10 May, a line dated 1 June is refused in a period that ends on 31 December.
  return date <= today && dateFrom <= date && date <= dateTo;
}

// Gives the rules that apply to one fund and grant. The caller chooses the cursor, so that
// GetDateWhenRuleExpires can use the lookup table and GetGrantAvailableData the other.
std::vector<TORGrantRuleTableManager::RuleLine> TORGrantRuleTableManager::LinesOfFundAndGrant(
    TTableORGrantRuleLine& lines, const String& fund, const String& grant) {
  std::vector<RuleLine> result;
  const GrantManagerRange range(lines, kGrantManagerLinesByFundAndGrant,
                                {GrantManagerText(fund), GrantManagerText(grant)});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const ORGrantRuleLineObject& l = *lines.Obj();
    result.push_back(
        {l.HeadId()->GetAsInteger(), l.FundCode()->GetAsString(), l.Grant()->GetAsString()});
  }
  return result;
}

// The opposite direction: the fund and grant pairs that share one rule. A grant paid under any of
// them draws on the same allowance.
std::vector<TORGrantRuleTableManager::RuleLine> TORGrantRuleTableManager::LinesOfRule(
    int32_t ruleRecordId) {
  TTableORGrantRuleLine& lines = TableORGrantRuleLineLookup();
  std::vector<RuleLine> result;
  const GrantManagerRange range(lines, kGrantManagerLinesByHead, {GrantManagerKey(ruleRecordId)});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const ORGrantRuleLineObject& l = *lines.Obj();
    result.push_back({ruleRecordId, l.FundCode()->GetAsString(), l.Grant()->GetAsString()});
  }
  return result;
}

namespace {

// A rule line may name a head that is not found: FindRule turns the false into an exception,
// GetDateWhenRuleExpires skips the line.
bool FindGrantManagerRule(TTableORGrantRuleHead& heads, int32_t headId) {
  heads.SetIndexNumber(kGrantManagerRulesById);
  return heads.Findkey({GrantManagerKey(headId)});
}

}  // namespace

TORGrantRuleTableManager::Rule TORGrantRuleTableManager::RuleOf(const ORGrantRuleHeadObject& h) {
  Rule rule;
  rule.recordId = h.RecordId()->GetAsInteger();
  rule.ruleType = h.RuleType()->GetAsInteger();
  rule.ruleValue = h.RuleValue()->GetAsFloat();
  rule.intervalType = h.IntervalType()->GetAsInteger();
  rule.interval = h.Interval()->GetAsInteger();
  rule.dayFrom = h.DayFrom()->GetAsInteger();
  rule.monthFrom = h.MonthFrom()->GetAsInteger();
  rule.accumulateRule = h.AccumulateRule()->GetAsBoolean();
  rule.accumulateYearCount = h.AccumulateYearCount()->GetAsInteger();
  rule.amountBase = h.AmountBase()->GetAsInteger();
  rule.amountBaseRatio = h.AmountBaseRatio()->GetAsFloat();
  rule.dateVariation = h.DateVariation()->GetAsInteger();
  rule.conditionType = h.ConditionType()->GetAsInteger();
  rule.memberAgeMonthsFrom = h.MemberAgeMonthsFrom()->GetAsInteger();
  rule.memberAgeMonthsTo = h.MemberAgeMonthsTo()->GetAsInteger();
  rule.conditionFundAmountFrom = h.ConditionFundAmountFrom()->GetAsFloat();
  rule.conditionFundAmountTo = h.ConditionFundAmountTo()->GetAsFloat();
  rule.conditionFundID = h.ConditionFundID()->GetAsString();
  rule.conditionPaymentPeriod = h.ConditionPaymentPeriod()->GetAsInteger();
  rule.fundCodeForRightCalc = h.FundCodeForRightCalc()->GetAsString();
  rule.maxAmountForRightCalc = h.MaxAmountForRightCalc()->GetAsFloat();
  rule.conditionOnlyDisabled = h.ConditionOnlyDisabled()->GetAsBoolean();
  rule.conditionOnlyPensioners = h.ConditionOnlyPensioners()->GetAsBoolean();
  return rule;
}

TORGrantRuleTableManager::Rule TORGrantRuleTableManager::FindRule(int32_t headId) {
  TTableORGrantRuleHead& heads = TableORGrantRuleHead();
  if (!FindGrantManagerRule(heads, headId)) {
    throw Exception(u"Grant rule with RecordID " + IntToStr(headId) + u" not found");
  }
  return RuleOf(*heads.Obj());
}

namespace {

// The length of membership in whole months from MemberAge's years and months (3.07 is 3 years
// and 7 months).
int32_t GrantManagerMembershipMonths(double memberAge) {
  if (memberAge == 0) return 0;
  const double years = std::trunc(memberAge);
  // Rounded because the fraction is inexact in binary: 3.07 - 3 comes out just below 0.07, and
  // cutting off would give 42 months instead of 43.
  return static_cast<int32_t>(std::lround(years * 12 + (memberAge - years) * 100));
}

// The codes of a comma-separated list, each trimmed; the list ends at the first empty code.
std::vector<String> GrantManagerFundCodes(const String& list) {
  std::vector<String> codes;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = list.find(u',', start);
    const String code =
        Trim(list.substr(start, comma == String::npos ? String::npos : comma - start));
    // "A1, B2,,C3" gives A1 and B2, and C3 is not reached.
    if (code.empty()) break;
    codes.push_back(code);
    if (comma == String::npos) break;
    start = comma + 1;
  }
  return codes;
}

}  // namespace

// True means that the rule does not apply to the member. The line matters only for condition type
// 5, which needs its fund; a member who is not found raises.
bool TORGrantRuleTableManager::ConditionFails(const Rule& rule, const RuleLine& line,
                                              const String& member) {
  TTableORMember& members = TableORMember();
  TvqField& memberAge = *members.vqFieldByName(u"MemberAge", true);
  // Comes before the search, so that the value is worked out for the member that Findkey then
  // finds.
  memberAge.SetActive(true);
  members.SetIndexNumber(kGrantManagerMembersByNumber);
  if (!members.Findkey({GrantManagerText(member)})) {
    throw Exception(u"member with number " + member + u" not found");
  }
  const String ssNumber = members.vqFieldByName(u"SSNumber")->GetAsString();
  const bool disabled = members.vqFieldByName(u"Disabled")->GetAsBoolean();
  const bool retired = members.vqFieldByName(u"Retierd")->GetAsBoolean();
  const int32_t months = GrantManagerMembershipMonths(memberAge.GetAsFloat());
  const int32_t today = GrantManagerToday();

  const auto membershipFails = [&] {
    // Both limits are included: with 6 and 24, a membership of 24 months passes and one of 25
    // fails.
    return months < rule.memberAgeMonthsFrom || months > rule.memberAgeMonthsTo;
  };
  const auto paymentsFail = [&] {
    // Months whose remittances have not come in yet move the window back.
    int k = -1;
    const uint32_t monthStart = FirstDayOfMonthRec(GrantManagerDateRec(today));
    if (!fDatabase.ORJournalLineForPeriod(member, GrantManagerDate(monthStart),
                                          GrantManagerDate(LastDayOfMonthRec(monthStart)))) {
      ++k;
    }
    const uint32_t previous = DecMonths(monthStart, 1);
    if (!fDatabase.ORJournalLineForPeriod(member, GrantManagerDate(previous),
                                          GrantManagerDate(LastDayOfMonthRec(previous)))) {
      ++k;
    }
    // Take 15 May and a period of 6. With lines for both May and April, k stays -1 and the window
    // opens on 1 December, 5 months before 1 May. With one of the two months lacking k is 0 and it
    // opens on 1 November, with both lacking on 1 October. It closes on 31 May in each case.
    const std::unique_ptr<TFundInfoList> history = PaymentHistory(
        member, String(), GrantManagerDate(DecMonths(monthStart, rule.conditionPaymentPeriod + k)),
        GrantManagerDate(LastDayOfMonthRec(GrantManagerDateRec(today))));
    double sum = 0;
    for (const String& code : GrantManagerFundCodes(rule.conditionFundID)) {
      // The history was already fetched for the window only, so the sum needs no date limits of
      // its own.
      sum += history->GetTotalAmount(code, 0, kGrantManagerLastDate);
    }
    return sum < rule.conditionFundAmountFrom || sum > rule.conditionFundAmountTo;
  };

  switch (rule.conditionType) {
    case 1:
      return membershipFails();
    case 2:
      return paymentsFail();
    case 3:
      // The membership test goes first and spares reading the payment history when it already
      // fails.
      return membershipFails() || paymentsFail();
    case 4: {
      const std::unique_ptr<TFundInfoList> history = PaymentHistory(
          member, String(),
          GrantManagerDate(DecMonths(GrantManagerDateRec(today), rule.conditionPaymentPeriod)),
          today);
      // Passing takes a payment in the window and a matching group: a disabled member needs
      // ConditionOnlyDisabled on the rule, a retired one ConditionOnlyPensioners. With neither
      // flag set nobody passes.
      return history->Count() == 0 || !((disabled && rule.conditionOnlyDisabled) ||
                                        (retired && rule.conditionOnlyPensioners));
    }
    case 5:
      return !fDatabase.ORCheckMembershipRules(ssNumber, line.fundCode);
    default:
      // A condition type without a case of its own never fails, so such a rule applies to
      // everyone.
      return false;
  }
}

// Gives the part of the member's own payments that is still free to draw on. It finds the last
// grant before the limit, splits the period at the end of that grant's base, and calls itself to
// learn how much of the older part that grant left over.
double TORGrantRuleTableManager::FundPaymentSum(const Rule& rule, const FundPaymentCall& call) {
  // Each level looks for a grant before the day of the one just found, so the chain moves back in
  // time. Past the limit it raises rather than return a partial figure.
  if (call.depth > fMaxFundPaymentDepth) {
    throw Exception(u"The fund-payment amount of member " + call.member +
                    u" reaches back through more than " + IntToStr(fMaxFundPaymentDepth) +
                    u" earlier grants");
  }
  const auto ratio = [&](double x) {
    // The ratio is a percentage, and zero means the whole: 200 at a ratio of 80 gives 160, at 0 it
    // gives 200.
    return IsNonZeroAmount(rule.amountBaseRatio) ? x * rule.amountBaseRatio / 100 : x;
  };
  const auto paid = [&](int32_t from, int32_t to) {
    return call.history != nullptr ? call.history->GetTotalAmount(call.fund, from, to) : 0.0;
  };
  const int32_t limit = call.limitDate == 0 ? call.periodEnd : call.limitDate;

  // The member's last grant of the fund under this rule (every kept application of that day).
  std::vector<int32_t> kept;
  int32_t lastDate = 0;
  {
    // The surrounding block lifts this range before the recursion below ranges the same table
    // again.
    TTableORApplicationHead& heads = TableORApplicationHead();
    const GrantManagerRange range(heads, kApplicationHeadsByMemberAndDate,
                                  {GrantManagerText(call.member), GrantManagerKey(0)},
                                  {GrantManagerText(call.member), GrantManagerKey(limit)});
    for (heads.Last(); !heads.Bof() && !heads.IsEmpty(); heads.Prior()) {
      const ORApplicationHeadObject& h = *heads.Obj();
      if (CompareTextIcelandic(h.FundCode()->GetAsString(), call.fund) != 0) continue;
      // The dates are left open, as the range has already limited them.
      if (!IsApplicationCounted(heads, call.exclude, 0, kGrantManagerLastDate, String(), String()))
        continue;
      const String fund = h.FundCode()->GetAsString();
      const String grant = h.Grant()->GetAsString();
      const bool covered =
          std::any_of(rule.lines.begin(), rule.lines.end(), [&](const RuleLine& l) {
            return CompareTextIcelandic(l.fundCode, fund) == 0 &&
                   CompareTextIcelandic(l.grant, grant) == 0;
          });
      // A grant of the same fund that the rule does not cover leaves this rule's amount untouched.
      if (!covered) continue;
      const int32_t date = GrantManagerDate(h.ApplicationDate()->GetAsDate());
      // The walk goes from newest to oldest, so the first older date after a kept application ends
      // it, while applications of the same day are all collected.
      if (!kept.empty() && date < lastDate) break;
      if (kept.empty()) lastDate = date;
      kept.push_back(h.RecordId()->GetAsInteger());
    }
  }
  double used = 0;
  TTableORApplicationLine& lines = TableORApplicationLine();
  for (const int32_t headId : kept) {
    const GrantManagerRange range(lines, kGrantManagerApplicationLines, {GrantManagerKey(headId)});
    for (lines.First(); !lines.Eof(); lines.Next()) {
      if (IsPaymentLineCounted(lines, 0, kGrantManagerLastDate)) {
        used += lines.Obj()->PaymentAmount()->GetAsFloat();
      }
    }
  }

  // The end of the base period that the last grant was measured on, found in the same way as
  // periodEnd in GetGrantAvailableData. A grant on 10 February 2023 with no DateVariation gives 31
  // January 2023. Without a grant, 0 lies before the period start and the whole period counts.
  const int32_t cut = kept.empty()
                          ? 0
                          : GrantManagerDate(LastDayOfMonthRec(DecMonths(
                                DecMonths(GrantManagerDateRec(lastDate), rule.dateVariation), 1)));
  double amount = 0;
  if (cut <= call.periodStart) {
    // The last grant's base ended before this period began, or there was no grant, so nothing in
    // the period has been drawn on yet.
    amount = ratio(paid(call.periodStart, call.periodEnd));
  } else {
    // Dues paid since the last grant's base period count in full; older dues only as far as the
    // earlier grants left them.
    amount = ratio(paid(cut, call.periodEnd));
    const double older = ratio(paid(call.periodStart, call.periodEnd)) - amount;
    FundPaymentCall earlierCall = call;
    // Repeats the reckoning as it stood for the last grant: a full interval up to cut, other
    // grants looked for up to the day before it, and its own payments deducted at the end.
    earlierCall.periodStart = rule.DecByInterval(cut);
    earlierCall.periodEnd = cut;
    earlierCall.limitDate = GrantManagerDate(DecDays(GrantManagerDateRec(lastDate), 1));
    earlierCall.alreadyUsed = used;
    earlierCall.depth = call.depth + 1;
    const double earlier = FundPaymentSum(rule, earlierCall);
    // If payments since cut give 40 and older ones in the period 80, and the earlier level had 100
    // of which 70 was drawn, 30 is left over and the amount is 40 + min(80, 30) = 70.
    amount += std::min(older, earlier);
  }
  amount -= call.alreadyUsed;
  // Held at 0, so that a grant larger than its base does not eat into payments made after it.
  return amount < 0 ? 0 : amount;
}

// Replays the member's history month by month: a month with a payment adds the row's increase, and
// grants are deducted in the month they fall in. The order matters, since the balance is held
// between 0 and the maximum along the way and a single sum at the end would differ.
double TORGrantRuleTableManager::AccumulatedRight(const Rule& rule, const String& member,
                                                  int32_t exclude, TGrantInfoData& info) {
  const std::unique_ptr<TFundInfoList> history =
      PaymentHistory(member, rule.fundCodeForRightCalc, 0, kGrantManagerLastDate);
  const std::vector<RuleLine> lines = LinesOfRule(rule.recordId);
  struct Row {
    int32_t dateFrom, dateTo;
    double increasePerMonth;
  };
  std::vector<Row> rows;
  {
    TTableORGrantRuleAccumulatedRight& rights = TableORGrantRuleAccumulatedRight();
    const GrantManagerRange range(rights, kGrantManagerRightsByHead,
                                  {GrantManagerKey(rule.recordId)});
    for (rights.First(); !rights.Eof(); rights.Next()) {
      const ORGrantRuleAccumulatedRightObject& r = *rights.Obj();
      rows.push_back({GrantManagerDate(r.DateFrom()->GetAsDate()),
                      GrantManagerDate(r.DateTo()->GetAsDate()),
                      r.IncreasePerMonth()->GetAsFloat()});
    }
  }
  const double maximum = rule.maxAmountForRightCalc;
  const int32_t today = GrantManagerToday();
  double balance = 0, totalUsed = 0, accrued = 0;
  int32_t previous = 0;
  bool extraRound = false, firstWindow = true;
  // Balance, previous and extraRound carry over from row to row, so the result depends on the rows
  // coming in SequenceNumber order.
  for (const Row& row : rows) {
    int32_t month = row.dateFrom;
    // A row that reaches into the future stops at today.
    const int32_t last = today < row.dateTo ? today : row.dateTo;
    // With today 20 March and steps on the 1st, the round for 1 March moves month to 1 April and
    // turns extraRound on. The round for 1 April deducts the grants from 2 March on, moves month
    // to 1 May and turns it off again, which ends the loop.
    while (month < last || extraRound) {
      if (IsPositiveAmount(history->GetTotalAmount(
              rule.fundCodeForRightCalc, month,
              GrantManagerDate(IncMonths(GrantManagerDateRec(month), 1))))) {
        if (previous == 0) previous = month;
        if (balance < maximum) {
          // The accrual sum counts what the month really added, so a month that reaches the
          // maximum adds only what was missing; the sum is this rule's alone.
          const double before = balance;
          // With a balance of 95, an increase of 10 and a maximum of 100, the balance becomes 100
          // and accrued grows by 5.
          balance += row.increasePerMonth;
          if (balance > maximum) balance = maximum;
          accrued += balance - before;
        }
      }
      // A window ends on its month's step day and starts the day after the one before it
      // ended, so a grant paid on a step day is deducted once; only the first holds its start.
      const int32_t windowStart =
          firstWindow ? previous : GrantManagerDate(IncDays(GrantManagerDateRec(previous), 1));
      firstWindow = false;
      double used = 0;
      for (const RuleLine& line : lines) {
        used += GetGrantUsedInfo(member, line.fundCode, line.grant, windowStart, month, exclude)
                    .AvailableAmount;
        // Reversals that exceed the payments would make the sum negative and so add to the right.
        if (used < 0) used = 0;
      }
      balance -= used;
      // A grant beyond the balance leaves no debt for later months, while totalUsed still counts
      // it in full.
      if (balance < 0) balance = 0;
      totalUsed += used;
      previous = month;
      month = GrantManagerDate(IncMonths(GrantManagerDateRec(month), 1));
      // One more month after passing today deducts the grants paid since the last month start.
      if (today < month) extraRound = !extraRound;
    }
  }
  info.AccumulatedStatus = balance;
  info.TotalAccumulatedUsedAmount = totalUsed;
  info.TotalAccumulatedAmount = accrued;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A maximum
  // of 0 or less gives no right at all.
  return std::clamp(balance, 0.0, std::max(maximum, 0.0));
}

// Judges the grant as of compareDate, leaving out the application with RecordId exclude (-1 for
// none). With no rule for the pair, info comes back as constructed, so callers have to look at
// HasAmountRules and HasCountRules before they read the figures.
TGrantInfoData TORGrantRuleTableManager::GetGrantAvailableData(const String& member,
                                                               const String& fund,
                                                               const String& grant,
                                                               int32_t compareDate,
                                                               int32_t exclude) {
  TGrantInfoData info;
  bool amountTaken = false, countTaken = false, everyConditionFailed = true;
  const std::vector<RuleLine> ruleLines = LinesOfFundAndGrant(TableORGrantRuleLine(), fund, grant);

  // A share of the member's own payments needs the fund's whole history, loaded once.
  std::unique_ptr<TFundInfoList> fundHistory;
  for (const RuleLine& line : ruleLines) {
    // Raises when a rule line names a head that does not exist, before any rule is evaluated.
    const int32_t amountBase = FindRule(line.headId).amountBase;
    if (amountBase != kGrantManagerFixedAllowance && amountBase != kGrantManagerAccumulatedRight) {
      fundHistory = PaymentHistory(member, fund, 0, kGrantManagerLastDate);
      break;
    }
  }

  for (size_t i = 0; i < ruleLines.size(); ++i) {
    const RuleLine& line = ruleLines[i];
    Rule rule = FindRule(line.headId);
    // DateVariation moves the date back by whole months before the period is laid out: 15 June
    // with a variation of 2 becomes 15 April.
    const int32_t shifted =
        GrantManagerDate(DecMonths(GrantManagerDateRec(compareDate), rule.dateVariation));
    int32_t start = 0, end = 0;
    switch (rule.ruleType) {
      case kGrantManagerRollingAmount:
      case kGrantManagerRollingCount:
        // With 15 April 2023 and an interval of one year, the period runs from 15 April 2022 to 15
        // April 2023.
        start = rule.DecByInterval(shifted);
        end = shifted;
        break;
      case kGrantManagerFixedAmount:
      case kGrantManagerFixedCount: {
        // A start day that the shifted date's year lacks, such as 29 February in 2023, is refused
        // before the search begins.
        rule.RequireAnniversaryIn(shifted);
        // The first anniversary after the shifted date less one interval; the period starts
        // the day after it and ends one interval after the shifted date.
        start = rule.DecByInterval(shifted);
        // With a start day of 1 January, one year and a shifted date of 10 May 2023, the search
        // begins on 10 May 2022 and stops on 1 January 2023. The period is then 2 January 2023 to
        // 10 May 2024.
        int searched = 0;
        while (GrantManagerDay(start) != rule.dayFrom ||
               GrantManagerMonth(start) != rule.monthFrom) {
          // The longest gap between two leap days is eight years (2096 to 2104), so a start day
          // that exists is found within the limit.
          if (++searched > kMaxAnniversarySearchDays) RaiseInvalidRuleDate(rule.recordId);
          start = GrantManagerDate(IncDays(GrantManagerDateRec(start), 1));
        }
        end = rule.IncByInterval(shifted);
        start = GrantManagerDate(IncDays(GrantManagerDateRec(start), 1));
        break;
      }
      default:
        throw Exception(u"No grant rule found for type " + IntToStr(rule.ruleType));
    }

    if (rule.conditionType != 0) {
      if (ConditionFails(rule, line, member)) {
        if (i + 1 == ruleLines.size()) {
          info.HasRules = true;
          if (everyConditionFailed) info.ConditionFailed = true;
        }
        // A rule whose condition fails is left out of the comparison, so it neither limits the
        // member nor supplies an allowance.
        continue;
      }
      everyConditionFailed = false;
    }

    int32_t multiplier = 1;
    // Each earlier calendar year with a payment to the fund adds one allowance, up to
    // AccumulateYearCount in all, and the first year without one ends the count. With a count of
    // 3, a start of 10 May 2023 and payments in 2022 but not 2021, the multiplier is 2 and the
    // start 1 January 2022.
    if (rule.accumulateRule) {
      for (int32_t n = 1; n < rule.accumulateYearCount; ++n) {
        const int year = GrantManagerYear(start) - 1;
        const int32_t yearStart = GrantManagerDate(PackDateRec(year, 1, 1));
        if (PaymentHistory(member, fund, yearStart, GrantManagerDate(PackDateRec(year, 12, 31)))
                ->Count() == 0) {
          break;
        }
        ++multiplier;
        // The start has to move along with the multiplier, so that grants used in the added years
        // are set against the added allowances.
        start = yearStart;
      }
    }

    double usedAmount = 0, base = 0, right = 0;
    int32_t usedCount = 0;
    int32_t periodStart = start, periodEnd = end;
    if (rule.amountBase == kGrantManagerFixedAllowance ||
        rule.amountBase == kGrantManagerAccumulatedRight) {
      for (const RuleLine& other : LinesOfRule(rule.recordId)) {
        const TGrantInfoData used =
            GetGrantUsedInfo(member, other.fundCode, other.grant, start, end, exclude);
        // GetGrantUsedInfo returns what was paid in the fields named Available, so these are sums
        // to deduct.
        usedAmount += used.AvailableAmount;
        usedCount += used.AvailableCount;
        // Collected from each rule that gets here, also from one that turns out not to be the
        // tightest.
        info.MergeUsedGrantData(used.UsedGrantData);
      }
      if (rule.amountBase == kGrantManagerAccumulatedRight)
        right = AccumulatedRight(rule, member, exclude, info);
    } else {
      // Every other basis (1, and values no rule should hold) is a share of the member's own
      // payments to the fund over the interval before the shifted date's month.
      periodEnd = GrantManagerDate(LastDayOfMonthRec(DecMonths(GrantManagerDateRec(shifted), 1)));
      // For a shifted date of 15 April 2023 and one year, the base runs from 31 March 2022 to 31
      // March 2023.
      periodStart = rule.DecByInterval(periodEnd);
      rule.lines = LinesOfRule(rule.recordId);
      // Earlier grants are looked for up to compareDate, not just to the end of the base period,
      // so a grant given since that month end is taken into account.
      base = FundPaymentSum(rule, {member, fund, exclude, fundHistory.get(), periodStart, periodEnd,
                                   compareDate, 0, 0});
    }

    if (rule.ruleType == kGrantManagerRollingAmount || rule.ruleType == kGrantManagerFixedAmount) {
      double allowance = 0, available = 0;
      if (rule.amountBase == kGrantManagerFixedAllowance) {
        allowance = rule.ruleValue;
        // An allowance of 100, a multiplier of 2 and 130 already paid leave 70.
        available = multiplier * allowance - usedAmount;
      } else if (rule.amountBase == kGrantManagerAccumulatedRight) {
        allowance = rule.ruleValue;
        const double inPeriod = multiplier * allowance - usedAmount;
        // Two limits apply at once and the lower one holds: the right built up so far and what the
        // period still allows. The second is also reported by itself.
        available = right < inPeriod ? right : inPeriod;
        info.AvailableAmountWithinPeriod = inPeriod;
      } else {
        allowance = base;
        // FundPaymentSum has already deducted the earlier grants, so usedAmount has no part here.
        available = base;
      }
      // The tightest amount rule wins and brings its own rule amount and period along; of rules
      // that leave 80 and 50, the one with 50 is kept. On a tie the earlier rule stays, unless a
      // later one is overdrawn, since the stored figure is held at 0.
      if (!amountTaken || info.AvailableAmount > available) {
        amountTaken = true;
        info.HasRules = info.HasAmountRules = true;
        info.AvailableAmount = available > 0 ? available : 0;
        info.RuleAmount = multiplier * allowance;
        info.RuleDateFrom = periodStart;
        info.RuleDateTo = periodEnd;
      }
    } else {
      // RuleValue is stored as a floating number, so it is rounded to a whole count here.
      const int32_t allowance = static_cast<int32_t>(std::lround(rule.ruleValue));
      const int32_t available = allowance * multiplier - usedCount;
      // Compared only with other count rules. The rule dates are shared with the amount rules, so
      // when both kinds apply they show the period of whichever was taken last.
      if (!countTaken || info.AvailableCount > available) {
        countTaken = true;
        info.HasRules = info.HasCountRules = true;
        info.AvailableCount = available < 1 ? 0 : available;
        info.RuleCount = allowance * multiplier;
        info.RuleDateFrom = start;
        info.RuleDateTo = end;
      }
    }
  }
  return info;
}

// Here AvailableAmount and AvailableCount hold what has been paid, which callers deduct from an
// allowance. The first pass collects the ids of the applications that count, the second adds up
// their payments.
TGrantInfoData TORGrantRuleTableManager::GetGrantUsedInfo(const String& member, const String& fund,
                                                          const String& grant, int32_t dateFrom,
                                                          int32_t dateTo, int32_t exclude) {
  TGrantInfoData info;
  TTableORApplicationHead& heads = TableORApplicationHead();
  TTableORApplicationLine& lines = TableORApplicationLine();
  std::vector<int32_t> accepted;
  {
    const GrantManagerRange range(
        heads, kApplicationHeadsByMemberFundAndGrant,
        {GrantManagerText(member), GrantManagerText(fund), GrantManagerText(grant)});
    for (heads.First(); !heads.Eof(); heads.Next()) {
      if (IsApplicationCounted(heads, exclude, dateFrom, dateTo, String(), String())) {
        accepted.push_back(heads.Obj()->RecordId()->GetAsInteger());
      }
    }
  }
  // Each accepted application gets an entry, even when none of its payments falls in the period.
  info.UsedGrantData.resize(accepted.size());
  for (size_t i = 0; i < accepted.size(); ++i) {
    heads.SetIndexNumber(kApplicationHeadsById);
    // The first pass ran past these heads, so each is found again by its id to read its date and
    // number.
    heads.Findkey({GrantManagerKey(accepted[i])});
    const ORApplicationHeadObject& h = *heads.Obj();
    TUsedGrantData& used = info.UsedGrantData[i];
    {
      const GrantManagerRange range(lines, kGrantManagerApplicationLines,
                                    {GrantManagerKey(accepted[i])});
      for (lines.First(); !lines.Eof(); lines.Next()) {
        if (!IsPaymentLineCounted(lines, dateFrom, dateTo)) continue;
        const double amount = lines.Obj()->PaymentAmount()->GetAsFloat();
        used.Amount += amount;
        // Payments of 50 and 50 with a reversal of -50 give an amount of 50 and a count of 1.
        info.AvailableAmount += amount;
        info.AvailableCount += amount >= 0 ? 1 : -1;  // a negative line reverses a payment
      }
    }
    used.ApplicationDate = GrantManagerDate(h.ApplicationDate()->GetAsDate());
    used.ApplicationNumber = h.ApplicationNumber()->GetAsInteger();
  }
  return info;
}

std::vector<TUsedGrantData> TORGrantRuleTableManager::GetGrantUsedInfoList(const String& member,
                                                                           const String& fund,
                                                                           const String& grant) {
  TTableORApplicationHead& heads = TableORApplicationHeadLookup();
  TTableORApplicationLine& lines = TableORApplicationLineLookup();
  heads.SetIndexNumber(kApplicationHeadsByMemberFundAndGrant);
  // Drops any range still set, because without a member the walk is to cover the whole table.
  heads.CancelRange();
  if (!member.empty()) {
    // The key can use only leading fields that are filled. A grant given without a fund cannot go
    // into it; IsApplicationCounted filters on it instead.
    std::vector<Variant> key{GrantManagerText(member)};
    if (!fund.empty()) {
      key.push_back(GrantManagerText(fund));
      if (!grant.empty()) key.push_back(GrantManagerText(grant));
    }
    heads.SetRange(key, key);
  }
  // Lifts the range on every exit. The range is optional here, so GrantManagerRange, which always
  // sets one, does not fit.
  struct Lift {
    TvqTable& table;
    ~Lift() { table.CancelRange(); }
  } lift{heads};
  const int32_t today = GrantManagerToday();
  const bool byPaymentDates = fDatabase.GetGeCtrlNumber(kGrantManagerPaymentDates) == 1;
  std::vector<TUsedGrantData> result;
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (!IsApplicationCounted(heads, -1, 0, kGrantManagerLastDate, fund, grant)) continue;
    const ORApplicationHeadObject& h = *heads.Obj();
    TUsedGrantData head;
    head.ApplicationDate = GrantManagerDate(h.ApplicationDate()->GetAsDate());
    head.ApplicationAmount = h.ApplicationAmount()->GetAsFloat();
    head.TotalAmount = h.TotalAmount()->GetAsFloat();
    head.ApplicationNumber = h.ApplicationNumber()->GetAsInteger();
    head.FundCode = h.FundCode()->GetAsString();
    head.Grant = h.Grant()->GetAsString();
    head.ApplicationRecordId = h.RecordId()->GetAsInteger();
    // The payment's own member: the walk covers every member when none is given.
    const String headMember = h.Member()->GetAsString();
    const GrantManagerRange range(lines, kGrantManagerApplicationLines,
                                  {GrantManagerKey(head.ApplicationRecordId)});
    for (lines.First(); !lines.Eof(); lines.Next()) {
      if (!IsPaymentLineCounted(lines, 0, kGrantManagerLastDate)) continue;
      const ORApplicationLineObject& l = *lines.Obj();
      // Each counted payment becomes a row of its own, starting as a copy of its application's
      // values.
      TUsedGrantData payment = head;
      payment.PaymentAmount = l.PaymentAmount()->GetAsFloat();
      payment.PaymentDate = GrantManagerDate(l.PaymentDate()->GetAsDate());
      payment.ActualPaymentDate = GrantManagerDate(l.ActualPaymentDate()->GetAsDate());
      // The day the expiry is reckoned from. When payment dates rule, it follows the same
      // preference as IsPaymentLineCounted: actual date, then PaymentDate, then today.
      int32_t paidOn = head.ApplicationDate;
      if (byPaymentDates) {
        paidOn = payment.ActualPaymentDate != 0 ? payment.ActualPaymentDate
                 : payment.PaymentDate != 0     ? payment.PaymentDate
                                                : today;
      }
      payment.RuleAvailableDate = GetDateWhenRuleExpires(head.FundCode, head.Grant, paidOn,
                                                         payment.RuleRecordID, payment.RuleType);
      if (GrantManagerYear(payment.RuleAvailableDate) >
          GrantManagerYear(today) + kGrantManagerNeverExpiresAfterYears) {
        payment.RuleAvailableDate = kGrantManagerNeverExpires;
      }
      // A full evaluation for each payment, as of today and with no application left out, so these
      // figures show the present position and not the one on the payment date.
      const TGrantInfoData available =
          GetGrantAvailableData(headMember, head.FundCode, head.Grant, today, -1);
      if (available.HasAmountRules) payment.AvailableAmount = available.AvailableAmount;
      if (available.HasCountRules) payment.AvailableCount = available.AvailableCount;
      result.push_back(std::move(payment));
    }
  }
  return result;
}

// Finds when a payment stops counting under the rules of its fund and grant, and which rule
// decides it. A result of 0 with ruleRecordId 0 means that no rule gave a date; ruleType then
// keeps the value the caller passed in.
int32_t TORGrantRuleTableManager::GetDateWhenRuleExpires(const String& fund, const String& grant,
                                                         int32_t compareDate, int32_t& ruleRecordId,
                                                         int32_t& ruleType) {
  int32_t result = 0;
  ruleRecordId = 0;
  TTableORGrantRuleHead& heads = TableORGrantRuleHeadLookup();
  for (const RuleLine& line : LinesOfFundAndGrant(TableORGrantRuleLineLookup(), fund, grant)) {
    if (!FindGrantManagerRule(heads, line.headId)) continue;
    const Rule rule = RuleOf(*heads.Obj());
    int32_t expiry = 0;
    bool take = false;
    if (rule.ruleType == kGrantManagerRollingAmount || rule.ruleType == kGrantManagerRollingCount) {
      // A payment on 10 March 2023 under rolling rules of one and two years gives 10 March 2024,
      // from the shorter one.
      expiry = rule.IncByInterval(compareDate);
      take = result == 0 || expiry < result;  // the earliest expiry of the rolling rules
    } else if (rule.ruleType == kGrantManagerFixedAmount ||
               rule.ruleType == kGrantManagerFixedCount) {
      // An anniversary that the payment's year lacks still counts its interval from there:
      // 29 February 2023 and a year give 29 February 2024.
      expiry = rule.IncByInterval(rule.AnniversaryIn(compareDate));
      take = expiry > result;  // the latest of the fixed periods
    }
    if (take) {
      result = expiry;
      ruleRecordId = rule.recordId;
      ruleType = rule.ruleType;
    }
  }
  return result;
}

}  // namespace brennic
