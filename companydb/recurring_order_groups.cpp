// The one-off repair that turns the recurring-order group codes written on sales heads into
// group rows of their own (group type 10), cutting codes that outgrow the groups' code field.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// PERSISTENT: the group type of the recurring-order groups of sales heads.
constexpr int32_t kSOHeadGroup = 10;

}  // namespace

void TvqDefaultDatabase::LinkGEGroupsAndRecurringOrders() {
  TvqTable& groups = tables::GeGroupsTable(*this);
  const size_t codeSize = static_cast<size_t>(groups.vqFieldByName(u"Group")->GetSize());
  auto linkHeads = [&](TvqTable& heads) {
    heads.SetIndexNumber(0);
    TvqField* groupField = heads.vqFieldByName(u"RecurringOrderGroup");
    for (heads.First(); !heads.Eof(); heads.Next()) {
      const String full = groupField->GetAsString();
      if (full.empty()) continue;
      String code = full;
      if (code.size() > codeSize) {
        code.resize(codeSize);
        heads.Edit();
        groupField->SetAsString(code);
        heads.Post();
      }
      if (GeGroupsExists(kSOHeadGroup, code)) continue;
      groups.Insert();
      groups.vqFieldByName(u"GroupType")->SetAsInteger(kSOHeadGroup);
      groups.vqFieldByName(u"Group")->SetAsString(code);
      groups.vqFieldByName(u"Description")->SetAsString(full);
      groups.Post();
    }
  };
  InOneTransaction(*this, [&] {
    linkHeads(tables::SoHeadTable(*this));
    linkHeads(tables::SoHeadPostedTable(*this));
    linkHeads(tables::SOPostedHeadBQTable(*this));
  });
}

}  // namespace brennic
