// The checks a sales line passes before it is stored, over real files: one table of failing lines
// (each with its text and field), the heading of the collected errors, the warnings, and the
// batch-warehouse row the checks create.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/record_link_keys.h"
#include "platform/string_list.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "support/scoped_country.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// Setting numbers that a case switches on with the value 1 through Controls. The loop of the table
// test writes 0 back afterwards.
constexpr int32_t kExtraFee = 25736;
constexpr int32_t kRentalDates = 24637, kDailyRate = 24671, kCustomerItemCodes = 24883;
// Both the head and each validated line carry this date. The batch expiry dates, the VAT code's
// end date and the end date of the margin row are chosen to fall before or after it.
const uint32_t kLineValidationInvoiceDate = PackDateRec(2024, 3, 15);

// What one validation run reported: the collected text and its field, and the warnings.
struct Outcome {
  // Counts calls of the message handler, not broken rules: a line that breaks two rules still
  // gives 1, because the errors of a run are collected into one message.
  int raised = 0;
  // Both stay empty when nothing was raised. The field reads "(none)" when the handler was handed
  // a null field.
  String text, field;
  // In the order Validate added them. When there is a warning the item number comes first, so the
  // first warning text is at index 1.
  std::vector<String> warnings;
};

// The constructor seeds items, batches, salespersons and one sales head, each made to fail one
// rule or to pass. A test then switches settings on with Controls and calls Validated, which
// builds a good line, lets the caller spoil it, runs the checks and returns an Outcome. Errors
// arrive through the table's message handler and warnings through the list, so the two are
// collected separately.
class SalesLineValidation : public PlannedTablesTest {
 protected:
  SalesLineValidation()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST",
                           u"GESPERSN", u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS",
                           u"GEEMPL", u"CURHEADS", u"INITEMS", u"INBARCOD", u"INBATCH",
                           u"INITBHWH", u"GLJTEXT", u"INITMWH", u"INWHOUSE", u"GEGROUPS",
                           u"INCPWH", u"GETAX", u"GETAXOLD", u"INBMHEAD", u"GEDIM1", u"GEDIM2",
                           u"GEDIM3", u"INARCITM", u"INUNITS", u"UBLCTRLS", u"SOMINMRA",
                           u"ARINCODE", u"GELINKS", u"INUNCODE",
                           u"INTRANS", u"SOLINEX", u"GEMEMO", u"PJTRANS", u"PJPJLINE",
                           u"PJJLINE", u"PJJOB", u"PJJBAL", u"PJTAXCOD", u"INGROUPS"}) {
    // C1 is the customer of the head, and the case of the unknown customer item code puts it on
    // the line.
    AddBareCustomer(*database, u"C1");
    // The one VAT code in the file. An item naming S9 therefore points at nothing, and a test that
    // needs an outdated code can take the first row.
    AddPlainRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S1")}});
    // The default item of Validated. Its number and description together form the heading "A1
    // Vara" that the collected errors stand under.
    AddItem({{u"ItemCode", Variant::Str(u"A1")}, {u"Description", Variant::Str(u"Vara")},
             {u"SalesTaxCode", Variant::Str(u"S1")}});
    // A code of two blanks counts as no code: the case expects the message that it is lacking, not
    // the one that it does not exist.
    AddItem({{u"ItemCode", Variant::Str(u"NOTAX")}, {u"SalesTaxCode", Variant::Str(u"  ")}});
    AddItem({{u"ItemCode", Variant::Str(u"BADTAX")}, {u"SalesTaxCode", Variant::Str(u"S9")}});
    // The VAT code is valid and no bill of materials is stored for BOM1, so the lacking bill is
    // the single rule this item breaks.
    AddItem({{u"ItemCode", Variant::Str(u"BOM1")}, {u"SalesTaxCode", Variant::Str(u"S1")},
             {u"ItemClass", Variant::Integer(4)}});
    // NOFEE is not added as an item, which gives the extra-fee check something it cannot find. It
    // only matters while the kExtraFee setting is on.
    AddItem({{u"ItemCode", Variant::Str(u"FEE")}, {u"SalesTaxCode", Variant::Str(u"S1")},
             {u"ExtraFeeItemCode", Variant::Str(u"NOFEE")}});
    AddItem({{u"ItemCode", Variant::Str(u"BAT")}, {u"SalesTaxCode", Variant::Str(u"S1")},
             {u"UseBatchStock", Variant::Boolean(true)}});
    // Stock rows exist in AÐAL only, so A1 moved to ANNAR fails the warehouse check. NOTAX and
    // BADTAX get no row, and their cases leave the warehouse setting alone.
    for (const char16_t* item : {u"A1", u"BAT", u"FEE", u"BOM1"}) {
      AddPlainRow(IDTABLEINITEMWAREHOUSE,
                  {{u"ItemCode", Variant::Str(item)}, {u"Warehouse", Variant::Str(u"AÐAL")}});
    }
    struct Batch {
      const char16_t* number;
      bool closed;
      uint32_t expiry;
    };
    // L1 is closed but expires in 2025, and L2 is open but expired on 14 March 2024, one day
    // before the invoice date, so each breaks one rule. L3 is open and unexpired and passes both.
    // L9, used by a case, is not among them.
    for (const Batch& b : {Batch{u"L1", true, PackDateRec(2025, 1, 1)},
                           Batch{u"L2", false, PackDateRec(2024, 3, 14)},
                           Batch{u"L3", false, PackDateRec(2025, 1, 1)}}) {
      AddPlainRow(IDTABLEINBATCHNUMBERS,
                  {{u"ItemCode", Variant::Str(u"BAT")}, {u"BatchNumber", Variant::Str(b.number)},
                   {u"Closed", Variant::Boolean(b.closed)},
                   {u"ExpiryDate", Variant::UInt32(b.expiry)}});
    }
    // S1 is tied to ANNAR and may not change warehouse, so a line in AÐAL with this salesperson is
    // refused. The number is the same as that of the VAT code, but the two live in different
    // tables.
    AddPlainRow(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"S1")},
                                        {u"Warehouse", Variant::Str(u"ANNAR")},
                                        {u"CanChangeWarehouse", Variant::Boolean(false)}});
    // The warehouse is that of the lines in lower case. It must match AÐAL, including the letter
    // outside ASCII, so a comparison that folds only A to Z would refuse the line.
    AddPlainRow(IDTABLEGESALESPERSONS, {{u"Number", Variant::Str(u"S2")},
                                        {u"Warehouse", Variant::Str(u"aðal")}});
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(u"C1")},
                                {u"Exchange", Variant::Double(1)},
                                {u"InvoiceNumber", Variant::Integer(5001)},
                                {u"InvoiceDate", Variant::UInt32(kLineValidationInvoiceDate)},
                                {u"Warehouse", Variant::Str(u"AÐAL")}});
    // Opened after the head row is stored and placed on it, because Validated hands this table to
    // the lines as their master and the current row is the head they belong to.
    head = Open<TTableSoHead>();
    head->First();
    // Does nothing on purpose: the tests read their results from the handler Validated sets on the
    // line table, not from this event.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  }

  void AddItem(ClassRowValues values) { AddPlainRow(IDTABLEINITEMS, values); }

  // Writes all the values first and clears the database's stored values once at the end. The loop
  // that switches settings off again keeps the same order.
  void Controls(const std::vector<std::pair<int32_t, int32_t>>& controls) {
    for (const auto& [number, value] : controls) database->SetGeCtrlNumber(number, value);
    database->ClearStoreValue();
  }

  // A new line of item A1 in AÐAL under the head, changed by the caller, validated.
  Outcome Validated(const std::function<void(SOLineObject&, TTableSoLine&)>& change) {
    // A new table for each run, so neither a handler nor an unfinished line is carried over from
    // an earlier case.
    auto lines = Open<TTableSoLine>();
    // Set before the line is appended and filled, so that it is in force while the caller writes
    // values such as a margin of 12.5, which the margin test expects to find unchanged in the
    // message.
    lines->NoCalc = true;
    lines->ActiveMaster(head.get(), false);
    Outcome outcome;
    // Must be in place before Validate runs. A second call would overwrite the text and field of
    // the first, which is why the calls are counted as well.
    lines->OnThrowValidateMessage = [&](TvqTable&, const String& message, TvqField* field) {
      ++outcome.raised;
      outcome.text = message;
      outcome.field = field != nullptr ? field->FieldName() : u"(none)";
    };
    lines->Append();
    SOLineObject& line = *lines->Obj();
    // The good values are written before the caller's change, so a change replaces what it sets
    // and the rest of the line stays valid.
    line.ItemCode()->SetAsString(u"A1");
    line.ItemDescription()->SetAsString(u"Vara");
    line.Warehouse()->SetAsString(u"AÐAL");
    line.InvoiceDate()->SetAsInteger(static_cast<int32_t>(kLineValidationInvoiceDate));
    // An empty function, as given by nullptr, leaves the ordinary line as it is.
    if (change) change(line, *lines);
    StringList warnings;
    lines->Validate(&warnings);
    for (int32_t i = 0; i < warnings.Count(); ++i) outcome.warnings.push_back(warnings[i]);
    // The line is given up instead of posted, so no run leaves a line under the head. Rows that
    // Validate itself stores in other tables do remain.
    lines->Cancel();
    return outcome;
  }

  // Stays on the one head row and outlives the line tables that use it as master. As a member of
  // the derived class it is destroyed before the base fixture and its database.
  std::unique_ptr<TTableSoHead> head;
};

TEST_F(SalesLineValidation, EachBrokenRuleIsReportedOnItsField) {
  using Change = std::function<void(SOLineObject&, TTableSoLine&)>;
  // Makes a change that replaces only the item number. The lambda keeps the bare pointer, which
  // holds because the callers pass string literals.
  const auto item = [](const char16_t* code) {
    return [code](SOLineObject& l, TTableSoLine&) { l.ItemCode()->SetAsString(code); };
  };
  // The text is a part of the expected message, not the whole, since the message also has its
  // heading. The settings are those switched on for this case alone.
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> controls;
    Change change;
    const char16_t* text;
    const char16_t* field;
  };
  const Case cases[] = {
      {"no item", {}, item(u""), u"Vörunúmer má ekki vanta", u"ItemCode"},
      {"unknown item", {}, item(u"ZZ"), u"Vörunúmer er ekki til", u"ItemCode"},
      {"no VAT code", {}, item(u"NOTAX"), u"Sölu VSK flokkur vörunúmers vantar", u"ItemCode"},
      {"unknown VAT code", {}, item(u"BADTAX"), u"Sölu VSK flokkur vörunúmers er ekki til",
       u"ItemCode"},
      {"unknown price group", {},
       [](SOLineObject& l, TTableSoLine&) { l.VarGroup()->SetAsString(u"PG9"); },
       u"Verðflokkun \"PG9\"er ekki til!", u"VarGroup"},
      {"unknown customer item code", {{kCustomerItemCodes, 1}},
       [](SOLineObject& l, TTableSoLine& t) {
         // The expected message names three things: the code K9, this customer, and the default
         // item A1 that the code should have been tied to.
         l.Customer()->SetAsString(u"C1");
         t.vqFieldByName(u"CustItemCode", true)->SetAsString(u"K9");
       },
       u"Vörunúmer \"K9\" skuldunautar \"C1\" er ekki til eða tengt \"A1\" vörunúmeri.",
       u"CustItemCode"},
      {"no warehouse", {{kWarehouses, 1}},
       [](SOLineObject& l, TTableSoLine&) { l.Warehouse()->SetAsString(u""); },
       u"Birgðageymslu má ekki vanta", u"Warehouse"},
      {"item not in the warehouse", {{kWarehouses, 1}},
       [](SOLineObject& l, TTableSoLine&) { l.Warehouse()->SetAsString(u"ANNAR"); },
       u"Vörunúmer er ekki til í birgðageymslu", u"Warehouse"},
      {"salesperson of another warehouse", {},
       [](SOLineObject& l, TTableSoLine&) { l.SalesPerson()->SetAsString(u"S1"); },
       u"Sölumaður má ekki taka út úr þessari birgðageymslu", u"Warehouse"},
      {"unknown batch", {{kUseBatches, 1}},
       [](SOLineObject& l, TTableSoLine&) {
         // The item has to change too, since A1 is not added with batch stock and BAT is.
         l.ItemCode()->SetAsString(u"BAT");
         l.BatchNumber()->SetAsString(u"L9");
       },
       u"Lota finnst ekki", u"BatchNumber"},
      {"closed batch", {{kUseBatches, 1}},
       [](SOLineObject& l, TTableSoLine&) {
         l.ItemCode()->SetAsString(u"BAT");
         // L1 does not expire until 2025, so the message can only come from its being closed.
         l.BatchNumber()->SetAsString(u"L1");
       },
       u"Lota er lokuð", u"BatchNumber"},
      {"expired batch", {{kUseBatches, 1}},
       [](SOLineObject& l, TTableSoLine&) {
         l.ItemCode()->SetAsString(u"BAT");
         // L2 is not closed and expired on 14 March, so a line dated 15 March is one day too late.
         l.BatchNumber()->SetAsString(u"L2");
       },
       u"Lota er komin fram yfir fyrningardag", u"BatchNumber"},
      {"bill of materials missing", {}, item(u"BOM1"),
       u"Finn ekki uppskrift fyrir vörunúmer \"BOM1\".", u"ItemCode"},
      // Also an empty department must exist when departments are used.
      {"no department", {{kGeDim1, 1}}, nullptr, u"Deild er ekki til", u"Dim1"},
      {"unknown department", {{kGeDim1, 1}},
       [](SOLineObject& l, TTableSoLine&) { l.Dim1()->SetAsString(u"D9"); },
       u"Deild er ekki til", u"Dim1"},
      {"unknown extra-fee item", {{kExtraFee, 1}}, item(u"FEE"),
       u"Vörunúmer NOFEE fyrir vörugjald er ekki til.", u"ItemCode"},
      {"rental ends before it starts", {{kRentalDates, 1}, {kDailyRate, 1}},
       [](SOLineObject& l, TTableSoLine&) {
         // The period runs from 10 March back to 5 March. The error is reported on the item
         // number, not on either date field.
         l.RecurringOrderDailyRate()->SetAsBoolean(true);
         l.RegistrationDateFrom()->SetAsInteger(static_cast<int32_t>(PackDateRec(2024, 3, 10)));
         l.RegistrationDateTo()->SetAsInteger(static_cast<int32_t>(PackDateRec(2024, 3, 5)));
       },
       u"Gildir til dagsetning", u"ItemCode"},
  };
  // The cases share one database, so each has to leave the settings as it found them. The checks
  // are expectations rather than assertions, so a failing case still reaches the lines that switch
  // its settings off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controls(c.controls);
    const Outcome outcome = Validated(c.change);
    // Exactly one call: none would mean the rule was not applied, and more would mean the errors
    // were not collected into one message.
    EXPECT_EQ(outcome.raised, 1);
    EXPECT_NE(outcome.text.find(c.text), String::npos) << ToUtf8(outcome.text);
    EXPECT_EQ(outcome.field, c.field);
    // If departments stayed on, for instance, the extra-fee line that follows, which has no
    // department, would break a second rule.
    for (auto [number, value] : c.controls) database->SetGeCtrlNumber(number, 0);
    database->ClearStoreValue();
  }
}

TEST_F(SalesLineValidation, WithUBLSendingAUnitMustBeAUBLUnit) {
  // Holds for the whole test, as the object lives until the end of its scope.
  const test_support::ScopedCountry iceland(u"IS");
  Controls({{25732, 1}});
  // STK leads to EA, which is stored as a constant below, so it passes. KASSI is a known unit with
  // an empty UBL unit, and KG gets no row at all, which gives the two different errors.
  AddPlainRow(IDTABLEINUNITS, {{u"Code", Variant::Str(u"STK")}, {u"UBLUnit", Variant::Str(u"EA")}});
  AddPlainRow(IDTABLEINUNITS, {{u"Code", Variant::Str(u"KASSI")}, {u"UBLUnit", Variant::Str(u"")}});
  // Goes into SYSTEM, unlike the unit rows, which are added without naming a company.
  AddPlainRow(IDTABLEUBLCONSTANTS,
              {{u"ConstantCategory", Variant::Integer(1)}, {u"Key", Variant::Str(u"EA")}}, u"SYSTEM");
  struct Case {
    const char16_t* unit;
    const char16_t* text;  // null: passes
  };
  // An empty unit passes: the check is about a unit that was given, not about giving one.
  for (const Case& c : {Case{u"STK", nullptr}, Case{u"", nullptr},
                        Case{u"KG", u"Eining finnst ekki í einingatöflu"},
                        Case{u"KASSI", u"Eining er ekki lögleg UBL eining."}}) {
    SCOPED_TRACE(ToUtf8(c.unit));
    const Outcome outcome = Validated(
        [&](SOLineObject& l, TTableSoLine&) { l.UnitCode()->SetAsString(c.unit); });
    if (c.text == nullptr) {
      EXPECT_EQ(outcome.raised, 0) << ToUtf8(outcome.text);
    } else {
      // Also fails when nothing was raised, because the expected text cannot be found in an empty
      // string.
      EXPECT_NE(outcome.text.find(c.text), String::npos) << ToUtf8(outcome.text);
      EXPECT_EQ(outcome.field, u"UnitCode");
    }
  }
}

TEST_F(SalesLineValidation, AnOrdinaryLinePassesWhateverItsQuantityDiscountOrPrice) {
  Controls({{kWarehouses, 1}});
  // An item without serial numbers needs none, whatever the quantity.
  for (const double quantity : {0.0, 3.0}) {
    SCOPED_TRACE(quantity);
    const Outcome outcome = Validated([quantity](SOLineObject& l, TTableSoLine&) {
      // None of these values may count as an error: a quantity of zero, a negative discount, or a
      // price of 10 under a cost of 100.
      l.Quantity()->SetAsFloat(quantity);
      l.DiscountPercent()->SetAsFloat(-5);
      l.CostPrice()->SetAsFloat(100);
      l.UnitPrice()->SetAsFloat(10);
      // A salesperson of the line's warehouse, in another case.
      l.SalesPerson()->SetAsString(u"S2");
    });
    EXPECT_EQ(outcome.raised, 0) << ToUtf8(outcome.text);
    // The item number goes on the list only together with a warning, so a clean run leaves the
    // list entirely empty.
    EXPECT_TRUE(outcome.warnings.empty());
  }
}

TEST_F(SalesLineValidation, TheErrorsOfARunStandUnderOneHeadingNamingTheItem) {
  const Outcome outcome = Validated([](SOLineObject& l, TTableSoLine&) {
    // Two rules are broken at once, the price group and the salesperson's warehouse, to see how
    // their messages are joined.
    l.VarGroup()->SetAsString(u"PG9");
    l.SalesPerson()->SetAsString(u"S1");
  });
  EXPECT_EQ(outcome.raised, 1);
  const String heading = u"Vörunúmer: \"A1 Vara\" \n";
  // Searching from the end gives the last occurrence, so position 0 shows both that the heading
  // opens the text and that it is not repeated further on.
  EXPECT_EQ(outcome.text.rfind(heading), 0u) << ToUtf8(outcome.text);
  EXPECT_EQ(outcome.text.find(heading, 1), String::npos);
  EXPECT_NE(outcome.text.find(u"Verðflokkun"), String::npos);
  EXPECT_NE(outcome.text.find(u"Sölumaður má ekki"), String::npos);
  // The last failing field takes the focus.
  EXPECT_EQ(outcome.field, u"Warehouse");
}

TEST_F(SalesLineValidation, ALineWithoutASalespersonIsNotBoundToTheCurrentSalespersonsWarehouse) {
  // The salesperson table stands on S1, whose warehouse is another one.
  ASSERT_TRUE(database->SalesPersonExists(u"S1", false));
  // The line has no salesperson and stands in AÐAL, while S1 belongs to ANNAR. A check that read
  // the table's current row instead of the line's own salesperson would refuse it.
  const Outcome outcome = Validated(nullptr);
  EXPECT_EQ(outcome.raised, 0) << ToUtf8(outcome.text);
}

TEST_F(SalesLineValidation, WarningsFollowTheItemNumberAndNeverRefuse) {
  auto taxCodes = database->Factory(IDTABLEGETAXCODES, u"COMPANY");
  // Lands on S1, the single VAT code and the one A1 uses.
  taxCodes->First();
  taxCodes->Edit();
  // Ends the code's validity before the invoice date of 15 March 2024, which gives a warning and
  // no error.
  taxCodes->vqFieldByName(u"ValidToDate")->SetAsInteger(static_cast<int32_t>(PackDateRec(2024, 1, 1)));
  taxCodes->Post();
  const Outcome outcome = Validated(nullptr);
  EXPECT_EQ(outcome.raised, 0) << ToUtf8(outcome.text);
  EXPECT_EQ(outcome.warnings,
            (std::vector<String>{u"A1",
                                 u"Gildir til dagsetning á VSK flokki er eldri en innslegin "
                                 u"dagsetning"}));
}

TEST_F(SalesLineValidation, AGoodBatchGetsItsWarehouseRowEvenWhenTheLineIsRefused) {
  Controls({{kUseBatches, 1}});
  const Outcome outcome = Validated([](SOLineObject& l, TTableSoLine&) {
    l.ItemCode()->SetAsString(u"BAT");
    l.BatchNumber()->SetAsString(u"L3");
    // The batch itself is good; the unknown price group is what gets the line refused.
    l.VarGroup()->SetAsString(u"PG9");
  });
  EXPECT_EQ(outcome.raised, 1);
  // The line was cancelled inside Validated, so a row found here was stored by the checks
  // themselves and not by a post of the line.
  auto rows = database->Factory(IDTABLEINITEMBATCHWAREHOUSE, u"COMPANY");
  rows->First();
  // Stops the test here when there is no row, since the reads below need one.
  ASSERT_FALSE(rows->Eof());
  EXPECT_EQ(rows->vqFieldByName(u"ItemCode")->GetAsString(), u"BAT");
  EXPECT_EQ(rows->vqFieldByName(u"BatchNumber")->GetAsString(), u"L3");
  EXPECT_EQ(rows->vqFieldByName(u"Warehouse")->GetAsString(), u"AÐAL");
  // The row is made without stock on it: the line's quantity has not been booked.
  EXPECT_EQ(rows->vqFieldByName(u"Quantity")->GetAsFloat(), 0);
  rows->Next();
  // One run adds one row and no second one.
  EXPECT_TRUE(rows->Eof());
}

TEST_F(SalesLineValidation, AnEditedBackOrderLineLinkedToAPurchaseOrderWarnsOfTheOrder) {
  // The link is stored on the head before the line table is attached to it, so the line is made
  // under a linked head.
  head->Edit();
  head->Obj()->LinkId()->SetAsInteger(3);
  head->Post();
  // Validated cannot be used here: it only handles a new line that it cancels, while this rule
  // concerns editing a line that is already stored.
  auto lines = Open<TTableSoLine>();
  lines->NoCalc = true;
  lines->ActiveMaster(head.get(), false);
  lines->Append();
  lines->Obj()->ItemCode()->SetAsString(u"A1");
  lines->Obj()->SalesType()->SetAsInteger(1);
  lines->Obj()->Quantity()->SetAsFloat(5);
  lines->Post();
  // Built after the post, from the head id and sequence number of the stored line. The link is
  // filed under this key.
  const String key = SoPoLineDebugText(lines->Obj()->HeadId()->GetAsInteger(),
                                       lines->Obj()->SequenceNumber()->GetAsInteger(), false);
  // The last value is the order number that the warning ends with.
  database->SetGeLinksValue(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, key, u"PO",
                            0, 4711);
  struct Case {
    double quantity;
    bool warned;
  };
  // The stored quantity is 5. Editing it to the same 5 gives no warning, while 8 gives two
  // entries, the item number and the text about the order.
  for (const Case& c : {Case{5, false}, Case{8, true}}) {
    SCOPED_TRACE(c.quantity);
    lines->Edit();
    lines->Obj()->Quantity()->SetAsFloat(c.quantity);
    StringList warnings;
    lines->Validate(&warnings);
    // An assertion, because the second entry is read right after it.
    ASSERT_EQ(warnings.Count(), c.warned ? 2 : 0);
    if (c.warned) {
      EXPECT_EQ(warnings[1], u"Athugið að þessi lína er tengd innkaupapöntun 4711");
    }
    // Puts the stored quantity of 5 back, so the next case is compared with 5 as well.
    lines->Cancel();
  }
}

// The salesperson's lowest margin for the item: below it an error or a warning, as the row says.
TEST_F(SalesLineValidation, AMarginBelowTheSalespersonsLowestIsAnErrorOrAWarning) {
  // The margin and the limit are written with two decimals and a decimal comma, so 12.5 becomes
  // 12,50%.
  const String below =
      u"Framlegð sölulínu 12,50% er komin niður fyrir leyfilega lágmarksframlegð 25,00% vöru A1.";
  // The limit itself is allowed: a margin of 25 against a lowest of 25 gives neither error nor
  // warning.
  const struct {
    const char* name;
    bool showAsError;
    double margin;
    int raised;
    std::vector<String> warnings;
  } cases[] = {
      {"below, as an error", true, 12.5, 1, {}},
      {"below, as a warning", false, 12.5, 0, {u"A1", below}},
      {"at the lowest", true, 25, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Added anew for each case because ShowAsError differs. It is valid to the end of 2024, past
    // the invoice date.
    AddPlainRow(IDTABLESOMINMARGINRATIO,
                {{u"SalesPerson", Variant::Str(u"S2")}, {u"ItemCode", Variant::Str(u"A1")},
                 {u"MarginRatioPercent", Variant::Double(25)},
                 {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))},
                 {u"ShowAsError", Variant::Boolean(c.showAsError)}});
    const Outcome outcome = Validated([&](SOLineObject& l, TTableSoLine&) {
      // S2 belongs to the line's warehouse, so the margin is the only rule that can fail.
      l.SalesPerson()->SetAsString(u"S2");
      l.MarginRatioPercent()->SetAsFloat(c.margin);
    });
    EXPECT_EQ(outcome.raised, c.raised) << ToUtf8(outcome.text);
    if (c.raised != 0) {
      EXPECT_NE(outcome.text.find(below), String::npos) << ToUtf8(outcome.text);
      EXPECT_EQ(outcome.field, u"ItemCode");
    }
    // As an error the text is not repeated among the warnings, and as a warning it raises nothing.
    EXPECT_EQ(outcome.warnings, c.warnings);
    auto margins = database->Factory(IDTABLESOMINMARGINRATIO, u"COMPANY");
    // There is no step forward in the loop: it ends because each delete leaves the table on the
    // row that follows. A row left behind would still apply to the next case.
    for (margins->First(); !margins->Eof();) margins->Delete();
  }
}

}  // namespace
}  // namespace brennic::test
