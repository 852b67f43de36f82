// The grant-rule manager over the company's tables: evaluates the grant rules of a fund's grant
// for a member against the member's counted applications, posted dues payments and membership
// data. It only reads, opens no transaction and writes nothing.
//
// Ownership: the ten table objects are opened on the database on first use and owned (freed
// with the manager unless the database is already freeing its tables); the journal utilities
// are made by the database on first use and owned. The database must outlive the manager.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "companydb/membership/grant_rule_manager.h"

namespace brennic {

class ORGrantRuleHeadObject;
class TFundInfoList;
class TOrJournalUtils;
class TTableORApplicationHead;
class TTableORApplicationLine;
class TTableORGrantRuleAccumulatedRight;
class TTableORGrantRuleHead;
class TTableORGrantRuleLine;
class TTableORMember;
class TvqDefaultDatabase;

class TORGrantRuleTableManager : public TORGrantRuleManager {
 public:
  // Each level of the fund-payment amount of a share-of-dues rule looks only at applications
  // dated before the last one of the level above, so real data stays far below this many
  // levels; the bound guards against a loop all the same, raising an error naming the member.
  static constexpr int kMaxFundPaymentDepth = 500;
  explicit TORGrantRuleTableManager(TvqDefaultDatabase& database,
                                    int maxFundPaymentDepth = kMaxFundPaymentDepth);
  ~TORGrantRuleTableManager() override;
  TORGrantRuleTableManager(const TORGrantRuleTableManager&) = delete;
  TORGrantRuleTableManager& operator=(const TORGrantRuleTableManager&) = delete;

  TGrantInfoData GetGrantAvailableData(const String& member, const String& fund,
                                       const String& grant, int32_t compareDate,
                                       int32_t excludeApplicationRecordID) override;
  TGrantInfoData GetGrantUsedInfo(const String& member, const String& fund, const String& grant,
                                  int32_t dateFrom, int32_t dateTo,
                                  int32_t excludeApplicationRecordID) override;
  std::vector<TUsedGrantData> GetGrantUsedInfoList(const String& member, const String& fund,
                                                   const String& grant) override;
  // A fixed period's expiry is its start day in compareDate's year, packed as it stands (also
  // when that year has no such day), plus the rule's interval; nothing here raises for it.
  int32_t GetDateWhenRuleExpires(const String& fund, const String& grant, int32_t compareDate,
                                 int32_t& ruleRecordId, int32_t& ruleType) override;

  // Each opened on first use; the lookup instances serve the nested walks.
  TTableORApplicationHead& TableORApplicationHead();
  TTableORApplicationHead& TableORApplicationHeadLookup();
  TTableORApplicationLine& TableORApplicationLine();
  TTableORApplicationLine& TableORApplicationLineLookup();
  TTableORGrantRuleHead& TableORGrantRuleHead();
  TTableORGrantRuleHead& TableORGrantRuleHeadLookup();
  TTableORGrantRuleLine& TableORGrantRuleLine();
  TTableORGrantRuleLine& TableORGrantRuleLineLookup();
  TTableORMember& TableORMember();
  TTableORGrantRuleAccumulatedRight& TableORGrantRuleAccumulatedRight();
  TOrJournalUtils& TheORJournalUtils();

 private:
  struct Rule;
  struct RuleLine;
  struct FundPaymentCall;

  static Rule RuleOf(const ORGrantRuleHeadObject& head);
  // The rule of a line's HeadId on head index 0; raises "not found" when it is missing.
  Rule FindRule(int32_t headId);
  std::vector<RuleLine> LinesOfFundAndGrant(TTableORGrantRuleLine& lines, const String& fund,
                                            const String& grant);
  std::vector<RuleLine> LinesOfRule(int32_t ruleRecordId);
  // Whether the member fails the rule's condition; line is the current rule line.
  bool ConditionFails(const Rule& rule, const RuleLine& line, const String& member);
  double FundPaymentSum(const Rule& rule, const FundPaymentCall& call);
  // The accumulated right of an AmountBase 2 rule, with its totals into info.
  double AccumulatedRight(const Rule& rule, const String& member, int32_t exclude,
                          TGrantInfoData& info);
  bool IsApplicationCounted(TTableORApplicationHead& head, int32_t exclude, int32_t dateFrom,
                            int32_t dateTo, const String& fund, const String& grant);
  bool IsPaymentLineCounted(TTableORApplicationLine& line, int32_t dateFrom, int32_t dateTo);
  std::unique_ptr<TFundInfoList> PaymentHistory(const String& member, const String& funds,
                                                int32_t dateFrom, int32_t dateTo);

  TvqDefaultDatabase& fDatabase;
  int fMaxFundPaymentDepth;
  TTableORApplicationHead* fTableORApplicationHead = nullptr;
  TTableORApplicationHead* fTableORApplicationHeadLookup = nullptr;
  TTableORApplicationLine* fTableORApplicationLine = nullptr;
  TTableORApplicationLine* fTableORApplicationLineLookup = nullptr;
  TTableORGrantRuleHead* fTableORGrantRuleHead = nullptr;
  TTableORGrantRuleHead* fTableORGrantRuleHeadLookup = nullptr;
  TTableORGrantRuleLine* fTableORGrantRuleLine = nullptr;
  TTableORGrantRuleLine* fTableORGrantRuleLineLookup = nullptr;
  TTableORMember* fTableORMember = nullptr;
  TTableORGrantRuleAccumulatedRight* fTableORGrantRuleAccumulatedRight = nullptr;
  std::unique_ptr<TOrJournalUtils> fTheORJournalUtils;
};

}  // namespace brennic
