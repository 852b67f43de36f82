// The price rules and offers of the old sample company through the upgrade: no step converts
// them or their memos and ledger codes, the upgraded rows read back through their classes as
// they were written and pass their rules again, and the sales-price search finds the special
// price.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/in/mix_and_match_tables.h"
#include "tables/in/price_rule_tables.h"
#include "tables/in/sales_side_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using PF = TComboBox_PriceFromType;

class SamplePriceOffers : public ::testing::Test {
 protected:
  void SetUp() override { ConnectToCompany(forn, copy, u"FORN"); }
  // The first row of the class's table on index 0 whose field holds the text; with its
  // calculated and look-up fields when asked.
  template <class T>
  std::unique_ptr<T> RowWith(const char16_t* field, const String& value, bool shown = false) {
    auto table = forn.Factory<T>();
    if (shown) table->ActivateAllCalcFields(false, true);
    for (table->First(); !table->Eof(); table->Next()) {
      if (table->vqFieldByName(field)->GetAsString() == value) return table;
    }
    ADD_FAILURE() << "no row with " << ToUtf8(value);
    return table;
  }
  static String Text(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field)->GetAsString();
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
};

TEST_F(SamplePriceOffers, TheRulesReadBackThroughTheirClassesAndPassTheirChecks) {
  auto discount = RowWith<TTableInPriceDiscount>(u"CouponCode", u"VOR24");
  EXPECT_EQ(discount->Obj()->CustomerPriceType()->GetAsInteger(), 2);
  EXPECT_EQ(discount->Obj()->DiscountPercent()->GetAsFloat(), 20);
  EXPECT_EQ(discount->Obj()->ToDate()->GetAsDate(), PackDateRec(2030, 12, 31));
  auto price = RowWith<TTableInSpecialPrice>(u"Item", u"VERD2");
  EXPECT_EQ(Text(*price, u"Customer"), u"      VERDK1");
  EXPECT_EQ(price->Obj()->Price()->GetAsFloat(), 700);
  auto breaks = forn.Factory<TTableInQuantityDiscount>();
  int ownBreaks = 0;
  for (breaks->First(); !breaks->Eof(); breaks->Next()) {
    const int32_t rule = breaks->Obj()->DiscountSpecialPriceId()->GetAsInteger();
    const int32_t type = breaks->Obj()->TypeOfQuantityDiscount()->GetAsInteger();
    if ((type == 0 && rule == discount->RecordId()->GetAsInteger()) ||
        (type == 1 && rule == price->RecordId()->GetAsInteger())) {
      ++ownBreaks;
    }
  }
  EXPECT_EQ(ownBreaks, 4);
  auto offer = RowWith<TTableInMixAndMatchHead>(u"Code", u"TVENNA");
  auto lines = forn.Factory<TTableInMixAndMatchLine>();
  lines->LinkMaster(offer.get());
  lines->AfterMasterScroll(*offer);
  int lineCount = 0;
  for (; !lines->Eof(); lines->Next()) ++lineCount;
  EXPECT_EQ(lineCount, 2);
  lines->LinkMaster(nullptr);
  auto perWarehouse = RowWith<TTableInSalesLedgerCodesWH>(u"SalesLedgerCode", u"VERDSALA");
  EXPECT_EQ(Text(*perWarehouse, u"SalesAccountVSK"), u"3100");
  auto jobCodes = RowWith<TTableInJobAccountingLedgerCodes>(u"JobAccountingLedgerCode", u"VERK1");
  EXPECT_EQ(Text(*jobCodes, u"WorkInProgressAccount"), u"1900");
  auto share = RowWith<TTableInPayerShare>(u"Item", u"VERD2");
  EXPECT_EQ(share->Obj()->PayerSharePercent()->GetAsFloat(), 30);
  auto usage = RowWith<TTableInPrescriptionUsageInfo>(u"Code", u"A1");
  EXPECT_EQ(Text(*usage, u"Line2"), u"med mat");
  // A stored row posted again unchanged is let through by its own rules.
  for (TvqTable* row : std::initializer_list<TvqTable*>{discount.get(), price.get(),
                                                        usage.get()}) {
    SCOPED_TRACE(ToUtf8(row->TableName()));
    row->Edit();
    EXPECT_NO_THROW(row->Validate(nullptr));
    row->Cancel();
  }
}

// Each rule shows the memo page the older release kept under the rule's RecordId.
TEST_F(SamplePriceOffers, EachRuleShowsItsMemo) {
  auto discount = RowWith<TTableInPriceDiscount>(u"CouponCode", u"VOR24", true);
  auto price = RowWith<TTableInSpecialPrice>(u"Item", u"VERD2", true);
  for (const auto& [rule, text] : {std::pair<TvqTable*, const char*>{discount.get(),
                                                                     sample::kSampleDiscountMemo},
                                   {price.get(), sample::kSampleSpecialPriceMemo}}) {
    SCOPED_TRACE(ToUtf8(rule->TableName()));
    TvqField* memo = rule->vqFieldByName(u"Memo", true);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(ToUtf8(memo->GetAsString()), text);
  }
}

TEST(SamplePriceOfferRows, TheRuleMemosAndTheLedgerCodesComeThroughByteEqual) {
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
  } kept[] = {
      {u"GEMEMO", u"TableId", IntToStr(IDTABLEINPRICEDISCOUNT)},
      {u"GEMEMO", u"TableId", IntToStr(IDTABLEINSPECIALPRICE)},
      {u"INPLCODE", u"PurchaseLedgerCode", sample::kSamplePurchaseLedgerCode},
      {u"INSLCODE", u"SalesLedgerCode", u"SV1"},
  };
  for (const auto& k : kept) ExpectRowsKept(k.table, k.field, k.value, 1);
}

TEST_F(SamplePriceOffers, TheSalesPriceSearchFindsTheSpecialPrice) {
  double unitPrice = 1000, withTax = 1000, discount = 0, payerShare = 0;
  bool payerShareIsAmount = true;
  const PF result = forn.SOGetPricesOrDiscount(
      u"      VERDK1", u"VERD2", 1, 0, static_cast<int32_t>(PackDateRec(2025, 6, 1)), 1, unitPrice,
      withTax, discount, payerShare, payerShareIsAmount, TComboBox_PriceGroup::_cbPrice1);
  // The item allows no discount: the special price is the price, and the result says so.
  EXPECT_EQ(static_cast<int>(result), static_cast<int>(PF::_cbItemNoDiscountAllowed));
  EXPECT_EQ(unitPrice, 700);
  EXPECT_EQ(payerShare, 30);
}

}  // namespace
}  // namespace brennic::test
