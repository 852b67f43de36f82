#include "tables/or/grant_rule_tables.h"

#include "db/table_ids.h"

namespace brennic {
namespace {

constexpr int32_t kGrantRuleLinesByHead = 0;  // (HeadId, SequenceNumber)

}  // namespace

TTableORGrantRuleHead::TTableORGrantRuleHead() : TBoundTable(u"COMPANY", IDTABLEORGRANTRULEHEAD) {}

TTableORGrantRuleLine::TTableORGrantRuleLine() : TBoundTable(u"COMPANY", IDTABLEORGRANTRULELINE) {
  SetSeqNumberIndexNumber(kGrantRuleLinesByHead);
}

TTableORGrantRuleAccumulatedRight::TTableORGrantRuleAccumulatedRight()
    : TBoundTable(u"COMPANY", IDTABLEORGRANTRULEACCUMULATEDRIGHT) {
  SetSeqNumberIndexNumber(kGrantRuleLinesByHead);
}

}  // namespace brennic
