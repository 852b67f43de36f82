// The sales lines and final products of a production plan over real files: each names an item that
// has a bill of material.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "tables/bom_fixture.h"
#include "tables/in/production_plan_tables.h"

namespace brennic::test {
namespace production_plan_detail_checks_test {

// Types item codes into a sales line and a final product and compares all the messages that the
// check collects. The fixture stores KIT with a bill and C1 without one, and both tables run
// through the same cases.
class ProductionPlanDetailChecks : public BomTest {
 protected:
  ProductionPlanDetailChecks() {
    AddItem(u"KIT", 4);
    AddItem(u"C1", 0);
    AddBill(u"U1", u"KIT", 0);
  }
};

TEST_F(ProductionPlanDetailChecks, SalesLinesAndFinalProductsNameAnItemWithABill) {
  // Each entry opens its table when its turn comes and hands it over as the common base, so one
  // loop serves both classes.
  const std::pair<const char*, std::function<std::unique_ptr<TvqTable>()>> tables[] = {
      {"sales line", [&] { return std::unique_ptr<TvqTable>(Open<TTableINProductionPlanSalesLine>()); }},
      {"final product", [&] { return std::unique_ptr<TvqTable>(Open<TTableINProductionPlanFinalProduct>()); }},
  };
  const struct {
    const char16_t* item;
    const char16_t* message;  // empty: the row passes
  } cases[] = {
      {u"KIT", u""},
      {u"C1", u"Engin uppskrift er til fyrir vörunúmer C1."},
      {u"NONE", u"Engin uppskrift er til fyrir vörunúmer NONE."},
      {u"", u"Engin uppskrift er til fyrir vörunúmer ."},
  };
  for (const auto& [name, open] : tables) {
    const std::unique_ptr<TvqTable> table = open();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + " " + ToUtf8(c.item));
      table->Insert();
      table->vqFieldByName(u"ItemCode")->SetAsString(c.item);
      const Collected collected = Collect(*table);
      // Compares the full list, so an extra message fails too. An item without a bill and an item
      // that doesn't exist get the same single message.
      EXPECT_EQ(CollectedMessages(collected.text),
                *c.message == 0 ? std::vector<String>{} : std::vector<String>{c.message});
      if (*c.message != 0) {
        EXPECT_EQ(collected.focus, u"ItemCode");
      }
      // One open table serves every case, so the typed row must go before the next Insert.
      table->Cancel();
    }
  }
}

}  // namespace production_plan_detail_checks_test
}  // namespace brennic::test
