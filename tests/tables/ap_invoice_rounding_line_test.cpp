// The rounding-difference line of a purchase invoice: added, corrected and removed on the
// rounding account of the vendor's ledger code, and only for differences of a few last units.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/currency_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

constexpr char16_t kText[] = u"Mismunur - afrúningur";

class APInvoiceRoundingLine : public PlannedTablesTest {
 protected:
  APInvoiceRoundingLine()
      : PlannedTablesTest({u"APIHEAD", u"APILINE", u"APVEND", u"APLCODES", u"GELINKS",
                           u"APTRANS", u"GEDEFREC", u"CURHEADS", u"GECTRLN", u"GECTRLS",
                           u"GEMEMO", u"SOHMISC", u"APVBAL", u"USERS", u"GENUMBER", u"USERCOMP",
                           u"GEPERIOD", u"GLACCNTS", u"GECURHE", u"GEDIM1", u"GETAX", u"GETAXOLD",
                           u"APILBR", u"GECOMP", u"CURLINES"}) {
    Raw(IDTABLEAPVENDORS, {{u"Number", u"          V1"}, {u"LedgerCode", u"0001"}});
    Raw(IDTABLEAPVENDORS, {{u"Number", u"          V2"}});
    Raw(IDTABLEAPVENDORS, {{u"Number", u"          V3"}, {u"LedgerCode", u"0002"}});
    auto codes = database->Factory(IDTABLEAPLEDGERCODES, u"COMPANY");
    for (const auto& [code, rounding] : {std::pair{u"0001", u"7990"}, std::pair{u"0002", u""}}) {
      codes->Insert();
      Fill(*codes, {{u"VendorLedgerCode", code}, {u"AfrAccount", rounding},
                    {u"LedgerDim1", u"D1"}});
      codes->Post();
    }
    auto currencies = Open<TTableCurrencyHead>();
    currencies->Insert();
    currencies->CurrencyCode()->SetAsString(u"KWD");
    currencies->NumberOfDecimals()->SetAsInteger(3);
    currencies->Post();
    database->ClearStoreValue();
  }

  void Raw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }

  // A posted head of amount with one expense line per figure, the lines detached again.
  void MakeHead(const char16_t* vendor, double amount, std::initializer_list<double> lines,
                const char16_t* currency = u"") {
    heads->Insert();
    heads->Obj()->Vendor()->SetAsString(vendor);
    heads->Obj()->CurrencyCode()->SetAsString(currency);
    heads->Obj()->Exchange()->SetAsFloat(1);
    heads->Obj()->CurAmount()->SetAsFloat(amount);
    heads->Post();
    heads->ActiveDetail(this->lines.get());
    for (double figure : lines) {
      this->lines->Insert();
      this->lines->Obj()->CurAmount()->SetAsFloat(figure);
      this->lines->Post();
    }
    heads->ActiveDetail(nullptr);
    heads->Refresh();
  }

  // The CurAmount of each difference line of the current head.
  std::vector<double> DifferenceLines() {
    std::vector<double> found;
    heads->ActiveDetail(lines.get());
    for (lines->First(); !lines->Eof(); lines->Next()) {
      if (lines->Obj()->Text()->GetAsString() != kText) continue;
      found.push_back(std::round(lines->Obj()->CurAmount()->GetAsFloat() * 100) / 100);
      EXPECT_EQ(lines->Obj()->SubAccount()->GetAsString(), u"7990");
      EXPECT_EQ(lines->Obj()->Dim1()->GetAsString(), u"D1");
    }
    heads->ActiveDetail(nullptr);
    heads->Refresh();
    return found;
  }

  std::unique_ptr<TTableAPInvoiceHead> heads = Open<TTableAPInvoiceHead>();
  std::unique_ptr<TTableAPInvoiceLine> lines = Open<TTableAPInvoiceLine>();
};

TEST_F(APInvoiceRoundingLine, OnlyAFewLastUnitsOnARoundingAccountMakeALine) {
  const struct {
    const char* name;
    const char16_t* vendor;
    double amount;
    std::initializer_list<double> lines;
    bool needed;
    std::vector<double> expected;
    const char16_t* currency = u"";
  } cases[] = {
      {"three units", u"V1", 100, {60, 39.97}, true, {0.03}},
      {"ten units", u"V1", 100, {60, 39.90}, false, {}},
      {"below one unit", u"V1", 100, {60, 39.996}, false, {}},
      {"no ledger code", u"V2", 100, {99.97}, false, {}},
      {"no rounding account", u"V3", 100, {99.97}, false, {}},
      // Ten units of a 3-decimal currency are 0.01: no difference is ever small enough there.
      {"three units of three decimals", u"V1", 100, {99.997}, false, {}, u"KWD"},
      {"three hundredths of three decimals", u"V1", 100, {99.97}, false, {}, u"KWD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeHead(c.vendor, c.amount, c.lines, c.currency);
    EXPECT_EQ(heads->NeedToCreateDifference(true), c.needed);
    heads->CheckAndAddDifferenceIfNeeded();
    EXPECT_FALSE(heads->DetailActive());
    EXPECT_EQ(DifferenceLines(), c.expected);
  }
}

TEST_F(APInvoiceRoundingLine, TheDifferenceLineIsCorrectedInPlaceAndGoesAtZero) {
  MakeHead(u"V1", 100, {60, 39.97});
  heads->CheckAndAddDifferenceIfNeeded();
  heads->Refresh();  // the line's post has brought the head's ledger total to its amount
  EXPECT_FALSE(heads->NeedToCreateDifference(false));
  heads->ActiveDetail(lines.get());
  lines->First();
  lines->Edit();
  lines->Obj()->CurAmount()->SetAsFloat(60.01);
  lines->Post();
  heads->Refresh();
  heads->CheckAndAddDifferenceIfNeeded();  // on the active line table
  EXPECT_TRUE(heads->DetailActive());
  heads->ActiveDetail(nullptr);
  heads->Refresh();
  EXPECT_EQ(DifferenceLines(), std::vector<double>{0.02});
  heads->ActiveDetail(lines.get());
  lines->First();
  lines->Edit();
  lines->Obj()->CurAmount()->SetAsFloat(60.03);  // the head now differs by -0.02
  lines->Post();
  heads->ActiveDetail(nullptr);
  heads->Refresh();
  heads->CheckAndAddDifferenceIfNeeded();
  EXPECT_EQ(DifferenceLines(), std::vector<double>{});
}

// The line's post writes the head's totals, which a read-only head refuses: the error passes and
// the temporary line table is detached. Two things detach it, the difference line's guard and the
// line table's own destructor; either alone keeps this test green, both gone fail it.
TEST_F(APInvoiceRoundingLine, AnErrorOfTheLineLeavesNoTemporaryLineTableOnTheHead) {
  MakeHead(u"V1", 100, {99.97});
  auto readOnly = std::make_unique<TTableAPInvoiceHead>();
  readOnly->SetDatabase(database.get());
  readOnly->SetOpenMode(omREADONLY);
  readOnly->Open();
  readOnly->First();
  EXPECT_ANY_THROW(readOnly->CheckAndAddDifferenceIfNeeded());
  EXPECT_FALSE(readOnly->DetailActive());
  EXPECT_EQ(DifferenceLines(), std::vector<double>{});
}

}  // namespace
}  // namespace brennic::test
