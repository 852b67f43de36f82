/*
 * Stores grant rules as head rows with two kinds of child rows, and keeps them consistent as rows
 * are added, posted and deleted. A head derives its period length and clears unused start fields
 * on each post; its delete removes the children before itself in one transaction. Lines follow a
 * linked head: a scroll ranges them on its RecordId, and new lines take that id. Accumulated
 * rights have no such link; their new rows take the id the caller put in LinkToHeadID.
 */
#include "tables/or/grant_rule_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes the grant rules read.
constexpr int32_t kGrantRuleHeadsByRecordId = 0;
constexpr int32_t kGrantRuleLinesByHead = 0;         // HeadId, SequenceNumber
constexpr int32_t kGrantRuleAccumulatedByHead = 0;   // HeadId, SequenceNumber

// PERSISTENT: the stored codes of IntervalType and RuleType.
constexpr int32_t kIntervalMonths = 1, kIntervalYears = 2;
constexpr int32_t kRuleAmountPerFixedPeriod = 2, kRuleCountPerFixedPeriod = 3;

// An approximate length, used for the stored PeriodInDays; a type that is neither months nor years
// counts as days.
int32_t DaysPerIntervalUnit(int32_t intervalType) {
  switch (intervalType) {
    case kIntervalMonths: return 30;
    case kIntervalYears: return 365;
    default: return 1;
  }
}

}  // namespace

TTableORGrantRuleHead::TTableORGrantRuleHead() : TBoundTable(u"COMPANY", IDTABLEORGRANTRULEHEAD) {}

TTableORGrantRuleHead::~TTableORGrantRuleHead() {
  // The linked line table is not owned and may live on, so it must stop following a head that is
  // about to be gone.
  if (fLines != nullptr) fLines->LinkMaster(nullptr);
  crm::FreeOwned(fOwnLines, Database());
  crm::FreeOwned(fAccumulatedRights, Database());
}

// Steps by calendar units, so the result can differ from subtracting PeriodInDays: three months
// back is DecMonths by 3, not 90 days.
uint32_t DecDateByInterval(uint32_t date, int32_t intervalType, int32_t interval) {
  switch (intervalType) {
    case kIntervalYears: return DecYears(date, interval);
    case kIntervalMonths: return DecMonths(date, interval);
    default: return DecDays(date, interval);
  }
}

uint32_t IncDateByInterval(uint32_t date, int32_t intervalType, int32_t interval) {
  switch (intervalType) {
    case kIntervalYears: return IncYears(date, interval);
    case kIntervalMonths: return IncMonths(date, interval);
    default: return IncDays(date, interval);
  }
}

uint32_t TTableORGrantRuleHead::DecByInterval(uint32_t date) const {
  return DecDateByInterval(date, Obj()->IntervalType()->GetAsInteger(),
                           Obj()->Interval()->GetAsInteger());
}

uint32_t TTableORGrantRuleHead::IncByInterval(uint32_t date) const {
  return IncDateByInterval(date, Obj()->IntervalType()->GetAsInteger(),
                           Obj()->Interval()->GetAsInteger());
}

TTableORGrantRuleLine& TTableORGrantRuleHead::OwnLines() {
  return *OpenTableForDatabase(Database(), fOwnLines, false);
}

TTableORGrantRuleAccumulatedRight& TTableORGrantRuleHead::AccumulatedRights() {
  return *OpenTableForDatabase(Database(), fAccumulatedRights, false);
}

void TTableORGrantRuleHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ConditionFundID()->Viewid = IDTABLEDOFUNDS;
  Obj()->FundCodeForRightCalc()->Viewid = IDTABLEDOFUNDS;
}

// Equal bounds pass, but a lower bound with the upper left at 0 fails: from 12, to 0 gives 0 < 12.
// Both pairs are checked before anything is raised.
void TTableORGrantRuleHead::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  const ORGrantRuleHeadObject& rule = *Obj();
  TValidationMessages messages(*this);
  if (rule.MemberAgeMonthsTo()->GetAsInteger() < rule.MemberAgeMonthsFrom()->GetAsInteger()) {
    messages.Fail(u"Tímabil aðildar frá og til eru ekki rétt valin", 3043199,
                  rule.MemberAgeMonthsFrom());
  }
  if (rule.ConditionFundAmountTo()->GetAsFloat() < rule.ConditionFundAmountFrom()->GetAsFloat()) {
    messages.Fail(u"Sjóðagjöld frá og til eru ekki rétt valin", 3043200,
                  rule.ConditionFundAmountFrom());
  }
  messages.RaiseIfAny();
}

void TTableORGrantRuleHead::InternalPost() {
  ORGrantRuleHeadObject& rule = *Obj();
  // Derived anew on each post, so a value set by hand is overwritten. Interval 6 in months stores
  // 30 * 6 = 180, 2 in years stores 730, 10 in days stores 10.
  rule.PeriodInDays()->SetAsInteger(DaysPerIntervalUnit(rule.IntervalType()->GetAsInteger()) *
                                    rule.Interval()->GetAsInteger());
  const int32_t ruleType = rule.RuleType()->GetAsInteger();
  // Other rule types do not use a start month and day; 0 keeps a start entered under an earlier
  // type from staying in the row.
  if (ruleType != kRuleAmountPerFixedPeriod && ruleType != kRuleCountPerFixedPeriod) {
    rule.MonthFrom()->SetAsInteger(0);
    rule.DayFrom()->SetAsInteger(0);
  }
  TBoundTable::InternalPost();
}

void TTableORGrantRuleHead::InternalDelete() {
  const Variant headId = Variant::Integer(Obj()->RecordId()->GetAsInteger());
  RunInTransaction(*Database(), [&] {
    // The linked table is ranged on this head again first, since the delete removes whatever its
    // current range holds.
    if (fLines != nullptr) {
      fLines->AfterMasterScroll(*this);
      crm::DeleteAllInRange(*fLines);
    } else {
      crm::DeleteRangeOf(OwnLines(), kGrantRuleLinesByHead, {headId});
    }
    crm::DeleteRangeOf(AccumulatedRights(), kGrantRuleAccumulatedByHead, {headId});
    TBoundTable::InternalDelete();
  });
}

TTableORGrantRuleLine::TTableORGrantRuleLine() : TBoundTable(u"COMPANY", IDTABLEORGRANTRULELINE) {
  SetSeqNumberIndexNumber(kGrantRuleLinesByHead);
}

// Makes the head forget this table; otherwise its fLines would point at a freed table, which its
// next delete would use.
TTableORGrantRuleLine::~TTableORGrantRuleLine() { fHeadLink.Link(nullptr); }

// The argument is not used: the head comes from Master(). Without one, the range stays as it was.
void TTableORGrantRuleLine::AfterMasterScroll(TvqTable&) {
  TTableORGrantRuleHead* head = Master();
  if (head == nullptr) return;
  RangeOnHeadRecord(*this, kGrantRuleLinesByHead, head->Obj()->RecordId()->GetAsInteger());
}

void TTableORGrantRuleLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"GrantDescription", FormatCatalogMessage(u"Lýsing styrks", {}, 3022789),
                 ftString, 41, nullptr, false, 0, 0);
  AddLookupField(u"FundDescription", FormatCatalogMessage(u"Lýsing sjóðs", {}, 3022790), ftString,
                 61, nullptr, false, 0, 0);
}

void TTableORGrantRuleLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->FundCode()->Viewid = IDTABLEDOFUNDS;
  Obj()->Grant()->Viewid = IDTABLEORGRANT;
  fGrantDescription = vqFieldByName(u"GrantDescription", true);
  fFundDescription = vqFieldByName(u"FundDescription", true);
  // A description is computed from the line's keys, so they are read whenever it is.
  fGrantDescription->OnActivate = [this](TvqField& description) {
    // Switching a description off leaves the keys active, as the other description may still need
    // FundCode.
    if (!description.Active()) return;
    Obj()->FundCode()->SetActive(true);
    Obj()->Grant()->SetActive(true);
  };
  fFundDescription->OnActivate = [this](TvqField& description) {
    if (description.Active()) Obj()->FundCode()->SetActive(true);
  };
}

void TTableORGrantRuleLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String fund = Obj()->FundCode()->GetAsString();
  if (fGrantDescription->Active()) {
    fGrantDescription->SetAsString(company.OrGrantName(fund, Obj()->Grant()->GetAsString()));
  }
  if (fFundDescription->Active()) fFundDescription->SetAsString(company.DoFundName(fund));
}

void TTableORGrantRuleLine::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (TTableORGrantRuleHead* head = Master()) {
    Obj()->HeadId()->SetAsInteger(head->Obj()->RecordId()->GetAsInteger());
  }
}

TTableORGrantRuleAccumulatedRight::TTableORGrantRuleAccumulatedRight()
    : TBoundTable(u"COMPANY", IDTABLEORGRANTRULEACCUMULATEDRIGHT) {
  SetSeqNumberIndexNumber(kGrantRuleAccumulatedByHead);
}

TTableORGrantRuleAccumulatedRight::~TTableORGrantRuleAccumulatedRight() {
  crm::FreeOwned(fHeads, Database());
}

// The head table opened here opens its own accumulated rights only when asked for them, so the two
// classes do not open each other endlessly.
void TTableORGrantRuleAccumulatedRight::InternalOpen() {
  TBoundTable::InternalOpen();
  OpenTableForDatabase(Database(), fHeads, false);
}

void TTableORGrantRuleAccumulatedRight::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // The caller has to set LinkToHeadID before the insert; it starts at 0 and is stored as it
  // stands.
  Obj()->HeadId()->SetAsInteger(LinkToHeadID);
  if (fHeads == nullptr) return;
  fHeads->SetIndexNumber(kGrantRuleHeadsByRecordId);
  fHeads->Findkey({Variant::Integer(LinkToHeadID)});
}

}  // namespace brennic
