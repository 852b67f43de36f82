// The item, vendor, journal and bill-of-material helpers over real files of company ALFA, the
// rows written as stored (generic table objects, so no table rules run).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/answers.h"
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/base/head_line_fillers.h"
#include "support/raised_message.h"
#include "tables/po/po_line_tables.h"

namespace brennic::test {
namespace {

// Writes raw rows into the company's tables, calls helpers of the database object and compares
// each answer, turned into text, with an expected string. Cases are entries of name, lambda and
// expected text, which RunCases runs from top to bottom. The cases of one test share its database,
// so a control number set or a row added in one case is still there for the later ones, and
// reordering them can change answers. The pinned clock keeps "today" the same on whatever day the
// tests run.
constexpr int32_t kStockItem = 0, kServiceItem = 1, kBillItem = 4;
// The number of the control that a case of the first test sets to 1 halfway through, to show that
// plating lines then block a deletion.
constexpr int32_t kPlatingInUse = 25743;
// PackDateRec gives an unsigned value; it is cast because the journal date columns here and
// HasOpenInJournals and HasOpenPoJournals take a signed 32-bit date.
const int32_t kFeb10 = static_cast<int32_t>(PackDateRec(2024, 2, 10));
const int32_t kFeb12 = static_cast<int32_t>(PackDateRec(2024, 2, 12));

// Each test gets a new instance of this fixture, and with it a counter that starts at 0 again. The
// base class takes the names of the files the tests need; a helper that reads a further table
// needs that table's file in the list too.
class ItemHelpers : public PlannedCompanyTest {
 protected:
  // The half added to the date is half a day, so the clock stands at noon on 14 February 2024,
  // later than the journal and receipt dates the tests write.
  ItemHelpers()
      : PlannedCompanyTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                            u"INITMWH", u"INWHOUSE", u"INTRANS", u"INBMHEAD", u"INBMLINE",
                            u"GETAX", u"GETAXOLD", u"GECURHE", u"GECURLI", u"CURHEADS",
                            u"CURLINES", u"POJHEAD", u"POJLINE", u"INITMVND", u"APVEND",
                            u"GEGROUPS", u"ARCUST", u"SOLINE", u"SOPLINE", u"SOLINEX", u"SOPLINEX", u"POLINE", u"INPLATLI",
                            u"INJHEAD", u"INJLINE", u"INBOMJLI", u"INBOMJLF", u"INBOMPPH",
                            u"INBOMPPL", u"INBOMPPF", u"GEDEFREC", u"GEMEMO", u"GENUMBER", u"INITBHWH",
                            u"INBATCH", u"INVAITWH", u"INCPWH", u"USERS", u"GEPPERSN", u"POJLAPI", u"POPJLAPL", u"POJTYPES", u"GELINKS", u"INGROUPS",
                            u"INPRTRAN", u"PPOJLINE"}),
        clock(DateRecToDateTime(PackDateRec(2024, 2, 14)) + 0.5) {
    // The clock is handed over by address, so it must outlive its registration. The base class
    // constructor has already run at this point, without the pinned clock.
    SetClock(&clock);
  }
  // The registration ends here, in the destructor's body, because the member clock is destroyed
  // right after it and the pointer would then dangle.
  ~ItemHelpers() override { SetClock(nullptr); }

  // Opens a new table object for each row, so no index, range or position carries over from one
  // insert to the next. Callers that need to link rows use the returned number as the HeadId of
  // the lines.
  int32_t AddRow(int32_t tableId, FieldValues values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    return InsertRowInto(*table, values);
  }
  // The unit volume matters where quantities are asked for in litres; the other tests leave it at
  // 0.
  void Item(const String& code, int32_t itemClass, const String& description = String(),
            double unitVolume = 0) {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"ItemClass", Variant::Integer(itemClass)},
                            {u"Description", Variant::Str(description)},
                            {u"UnitVolume", Variant::Double(unitVolume)}});
  }
  // A bill of the item with lines of the items given; its record id.
  int32_t Bill(const String& item, int32_t bomType, const std::vector<String>& lineItems = {}) {
    // The lines refer to the head by this record id, not by the bill's number, so the head has to
    // be written first.
    const int32_t headId = AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"B-" + item)},
                                                     {u"ItemCode", Variant::Str(item)},
                                                     {u"BOMType", Variant::Integer(bomType)}});
    // Numbers the lines from 1 in the order given, which is the order the "first line" cases rely
    // on.
    int32_t sequence = 0;
    for (const String& line : lineItems) {
      AddRow(IDTABLEINBOMLINE, {{u"HeadId", Variant::Integer(headId)},
                                {u"SequenceNumber", Variant::Integer(++sequence)},
                                {u"ItemCode", Variant::Str(line)},
                                {u"Quantity", Variant::Double(sequence * 1.5)}});
    }
    return headId;
  }
  // A line row keyed by the item on the table's item index.
  void UsedBy(int32_t tableId, const char16_t* field, const String& item) {
    // The head id is the same for these rows, so the running sequence number is what tells them
    // apart. The field name is a parameter because the plating lines hold the item in ItemCodeIn.
    AddRow(tableId, {{u"HeadId", Variant::Integer(1)},
                     {u"SequenceNumber", Variant::Integer(++fSequence)},
                     {field, Variant::Str(item)}});
  }
  // Writes its line through a table object rather than AddRow, because the fixed number lives in
  // the record's filler and not in a named field. It must be set between Insert and Post to be
  // stored with the row.
  void PurchaseOrderLine(int32_t headId, uint32_t fixedNumber) {
    std::unique_ptr<TvqTable> lines = database->Factory(IDTABLEPOLINE, u"COMPANY");
    lines->Insert();
    lines->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(++fSequence);
    // The item code carries the sequence number, so a test can name the row it ended on.
    lines->vqFieldByName(u"ItemCode")->SetAsString(u"PO" + IntToStr(fSequence));
    SetLineFixedSeqNumber(*lines->FixedFiller(), fixedNumber);
    lines->Post();
  }
  // Folds the yes/no answer and the error text into one string, so that a refusal for the wrong
  // reason fails the case as well.
  String CanDelete(const String& item) {
    String errorText;
    return database->InItems_CanDelete(item, errorText) ? String(u"yes") : errorText;
  }

  FixedClock clock;
  // Shared by the helpers and lambdas that add lines, and raised before use, so the first line of
  // a test gets number 1.
  int32_t fSequence = 0;
};

// Uses EXPECT and not ASSERT: a failed case is reported by its name and the following ones still
// run.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(ItemHelpers, PricesItemRulesAndLineNumbersAnswerAsTheirRulesSay) {
  // Gives the local currency 0 decimals, which the rounding case depends on: 999.99 * 1.24 =
  // 1239.9876 becomes 1240.
  AddCurrency(database->LocalCurrency(), 0);
  AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S24")},
                             {u"TaxType", Variant::Integer(1)},
                             {u"Percent", Variant::Double(24)},
                             {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
  // Three bill items that differ in their bill alone: KIT has one of type 1, MADE one of type 0
  // and NOBILL none. MADE is the one accepted into a journal.
  Item(u"KIT", kBillItem);
  Bill(u"KIT", 1);
  Item(u"MADE", kBillItem);
  Bill(u"MADE", 0);
  Item(u"NOBILL", kBillItem);
  Item(u"PLAIN", kStockItem);
  Item(u"SOLD", kStockItem);
  // SOLD gets both a purchase order line and a movement, so its case shows which of the two
  // reasons is reported. ORDERED gets the order line alone; neither it nor PLATED has an item row,
  // so the answer comes from the rows that use the code.
  UsedBy(IDTABLEPOLINE, u"ItemCode", u"SOLD");
  UsedBy(IDTABLEPOLINE, u"ItemCode", u"ORDERED");
  AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(u"SOLD")},
                                 {u"JournalDate", Variant::Integer(kFeb10)}});
  UsedBy(IDTABLEINPLATINGLINES, u"ItemCodeIn", u"PLATED");
  // The highest fixed number, 7, is neither on the last line nor equal to the count of lines, so
  // the answer 8 can only be the highest plus one. Head 6 with number 20 shows that lines of other
  // heads are left out.
  PurchaseOrderLine(5, 1);
  PurchaseOrderLine(5, 7);
  PurchaseOrderLine(5, 2);
  PurchaseOrderLine(6, 20);
  const auto price = [](double value) { return FloatToStr(value); };
  // The unrounded case multiplies back: 1000 / 1.24 * 124 = 100000, whereas a price rounded to 806
  // would give 99944. The plating cases must keep their order, as the first needs the control
  // still off.
  RunCases({
      {"1000 with 24% VAT", [&] { return price(database->ItemUnitPriceWithTax(1000, u"S24", kFeb10)); },
       u"1240"},
      {"rounded to the company's 0 decimals",
       [&] { return price(database->ItemUnitPriceWithTax(999.99, u"S24", kFeb10)); }, u"1240"},
      {"1240 without VAT", [&] { return price(database->ItemUnitPrice(1240, u"S24", kFeb10)); },
       u"1000"},
      {"without VAT not rounded",
       [&] { return price(database->ItemUnitPrice(1000, u"S24", kFeb10) * 124); }, u"100000"},
      {"a bill of a produced item goes into a journal",
       [&] { return IntToStr(database->LegalInputJournalItem(u"MADE", kBillItem)); }, u"1"},
      {"a bill of type 1 does not",
       [&] { return IntToStr(database->LegalInputJournalItem(u"KIT", kBillItem)); }, u"0"},
      {"a bill item without a bill does not",
       [&] { return IntToStr(database->LegalInputJournalItem(u"NOBILL", kBillItem)); }, u"0"},
      {"a service item does not",
       [&] { return IntToStr(database->LegalInputJournalItem(u"PLAIN", kServiceItem)); }, u"0"},
      {"the type of a missing bill", [&] { return IntToStr(database->InBomType(u"PLAIN")); }, u"2"},
      {"ordered and moved: the movements speak first", [&] { return CanDelete(u"SOLD"); },
       u"Vörunúmer á sér hreyfingar og því má ekki fella það!"},
      {"on a purchase order only", [&] { return CanDelete(u"ORDERED"); },
       u"Vörunúmer er skráð í innkaupapöntun og því má ekki fella það!"},
      {"plating lines count only with plating in use", [&] { return CanDelete(u"PLATED"); },
       u"yes"},
      {"with plating in use",
       [&] {
         // The control is changed inside the case, not before the table, so that the case above it
         // sees plating switched off. It stays on for the rest of this test.
         database->SetGeCtrlNumber(kPlatingInUse, 1);
         return CanDelete(u"PLATED");
       },
       u"Vörunúmer á sér hreyfingar og því má ekki fella það!"},
      {"lines 1, 7 and 2", [&] { return IntToStr(database->MaxLineFixedSeqNumber<TTablePOLine>(5)); },
       u"8"},
      {"a head without lines",
       [&] { return IntToStr(database->MaxLineFixedSeqNumber<TTablePOLine>(9)); }, u"1"},
      {"the shared lines afterwards: every field, no range",
       [&] {
         // Looks at the shared lines object after the questions about heads 5 and 9. A range left
         // on it would hide rows: the full file has 6, two from UsedBy and four from
         // PurchaseOrderLine.
         TvqTable& lines = database->ReturnTable<TTablePOLine>();
         int32_t count = 0;
         for (lines.First(); !lines.Eof(); lines.Next()) ++count;
         // The last line was written when the counter stood at 7, after three UsedBy rows and
         // three order lines, hence PO7.
         lines.Last();
         return IntToStr(count) + u" " + lines.vqFieldByName(u"ItemCode")->GetAsString();
       },
       u"6 PO7"},
  });
}

TEST_F(ItemHelpers, BillsLinkTheirLineItemsToSalesItems) {
  Item(u"ABCD-1", kStockItem);
  Item(u"WXYZ-1", kStockItem);
  Item(u"SERVICE", kServiceItem);
  // Neither the first line nor an exact match is wanted here: the comparison passes over the case
  // and the leading space, finds "abcd" in the second line and returns that code as stored, space
  // included.
  Bill(u"abcdef", 1, {u"WXYZ-1", u" ABCD-1", u"ABCD-2"});
  // Nothing in WXYZ-1 resembles ONE; it is returned because it is the bill's sole line. The zzzz
  // bill has two lines, so there the lack of a match gives an empty answer.
  Bill(u"ONE", 1, {u"WXYZ-1"});
  Bill(u"zzzz", 1, {u"ABCD-1", u"WXYZ-1"});
  // The code is shorter than four characters, so it is compared whole. ABCD-1 comes first and
  // begins with the same letters, but must not be taken.
  Bill(u"ab", 1, {u"ABCD-1", u"ab"});
  Item(u"P1", kBillItem);
  Bill(u"P1", 0, {u"MISSING", u"SERVICE", u"WXYZ-1", u"ABCD-1"});
  // Joins the found flag and both output parameters, so one string checks all three. FloatToStr
  // writes a decimal comma here, hence "4,5"; without a bill the item is empty and two spaces
  // remain side by side.
  const auto firstOf = [&](const String& bill, TComboBox_ItemClass itemClass) {
    String item;
    double quantity = 0;
    const bool found = database->InGetFirstBOMLineItemCode(bill, itemClass, item, quantity);
    return IntToStr(found) + u" " + item + u" " + FloatToStr(quantity);
  };
  RunCases({
      {"the line with the same first four characters",
       [&] { return database->GetBomLineItemCodeFromSOLineItemCode(u"abcdef"); }, u" ABCD-1"},
      {"a bill of one line", [&] { return database->GetBomLineItemCodeFromSOLineItemCode(u"ONE"); },
       u"WXYZ-1"},
      {"no line begins the same",
       [&] { return database->GetBomLineItemCodeFromSOLineItemCode(u"zzzz"); }, u""},
      {"a short code compares whole",
       [&] { return database->GetBomLineItemCodeFromSOLineItemCode(u"ab"); }, u"ab"},
      {"no sales bill", [&] { return database->GetBomLineItemCodeFromSOLineItemCode(u"P1"); }, u""},
      {"the first stock item of the bill",
       [&] { return firstOf(u"P1", static_cast<TComboBox_ItemClass>(kStockItem)); }, u"1 WXYZ-1 4,5"},
      {"the first service item",
       [&] { return firstOf(u"P1", static_cast<TComboBox_ItemClass>(kServiceItem)); },
       u"1 SERVICE 3"},
      {"no bill", [&] { return firstOf(u"NONE", static_cast<TComboBox_ItemClass>(kStockItem)); },
       u"0  0"},
  });
}

TEST_F(ItemHelpers, BomJournalsAndProductionPlansGiveTheirQuantities) {
  // Half a litre a unit turns the 14 units in production into the 7 litres of the second case.
  Item(u"JUICE", kStockItem, u"", 0.5);
  const auto journalLine = [&](int32_t lineId, int32_t status, int32_t processStatus) {
    AddRow(IDTABLEINBOMJOURNALLINE, {{u"HeadId", Variant::Integer(1)},
                                     {u"SequenceNumber", Variant::Integer(lineId)},
                                     {u"LineId", Variant::Integer(lineId)},
                                     {u"BOMStatus", Variant::Integer(status)},
                                     {u"BOMProcessStatus", Variant::Integer(processStatus)}});
  };
  // Final products hang on a journal line by LineId, not by a head id, so a product can be written
  // for a line that does not exist.
  const auto product = [&](int32_t lineId, const String& item, double quantity) {
    AddRow(IDTABLEINBOMJOURNALLINEFINALPRODUCT, {{u"LineId", Variant::Integer(lineId)},
                                                 {u"SequenceNumber", Variant::Integer(++fSequence)},
                                                 {u"ItemCode", Variant::Str(item)},
                                                 {u"Quantity", Variant::Double(quantity)}});
  };
  journalLine(1, 0, 0);
  journalLine(2, 1, 0);  // finished
  journalLine(3, 0, 2);  // done processing
  journalLine(4, 0, 1);
  product(1, u"JUICE", 10);
  product(2, u"JUICE", 100);
  product(3, u"JUICE", 1000);
  product(4, u"JUICE", 4);
  product(5, u"JUICE", 10000);  // no journal line
  product(1, u"OTHER", 7);
  const int32_t last = AddRow(IDTABLEINPRODUCTIONPLANHEAD, {{u"ProductionPlan", Variant::Str(u"P-1")}});
  // A plan points to the one before it by its plan code, not by record id. The period's end makes
  // the stock be worked out as of 31 January.
  const int32_t plan = AddRow(IDTABLEINPRODUCTIONPLANHEAD,
                              {{u"ProductionPlan", Variant::Str(u"P-2")},
                               {u"LastProductionPlan", Variant::Str(u"P-1")},
                               {u"PeriodTo", Variant::UInt32(PackDateRec(2024, 1, 31))}});
  // Names a last plan that has no row and gives no period end, so the last quantity is 0 and the
  // stock is today's 17.
  const int32_t lonely = AddRow(IDTABLEINPRODUCTIONPLANHEAD,
                                {{u"ProductionPlan", Variant::Str(u"P-3")},
                                 {u"LastProductionPlan", Variant::Str(u"P-9")}});
  AddRow(IDTABLEINPRODUCTIONPLANLINE, {{u"HeadId", Variant::Integer(last)},
                                       {u"SequenceNumber", Variant::Integer(1)},
                                       {u"ItemCode", Variant::Str(u"JUICE")},
                                       {u"PlanQuantity", Variant::Double(33)}});
  // 17 on hand today, 5 of them received after the plan's period.
  AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"JUICE")},
                                  {u"Warehouse", Variant::Str(u"1")},
                                  {u"Quantity", Variant::Double(17)}});
  // This receipt falls after 31 January, so it is taken off again for plan P-2: 17 - 5 = 12.
  AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(u"JUICE")},
                                 {u"JournalDate", Variant::UInt32(PackDateRec(2024, 2, 5))},
                                 {u"Quantity", Variant::Double(5)}});
  // The outputs start at -1, a value no case expects, so "0 0 0" for a plan that does not exist
  // proves that they are written even then.
  const auto planInfo = [&](int32_t headId) {
    double stock = -1, sold = -1, lastQuantity = -1;
    database->InBomProductionPlanInfo(headId, u"JUICE", stock, sold, lastQuantity);
    return FloatToStr(stock) + u" " + FloatToStr(sold) + u" " + FloatToStr(lastQuantity);
  };
  TvqTable& products = tables::InBomJournalLineFinalProductTable(*database);
  RunCases({
      {"open lines' quantities",
       [&] { return FloatToStr(database->InBomTotalInProduction(u"JUICE", false)); }, u"14"},
      {"in litres", [&] { return FloatToStr(database->InBomTotalInProduction(u"JUICE", true)); },
       u"7"},
      {"the products afterwards",
       [&] {
         // Written as index number, then 1 if either end of a range is still active. "0 0" means
         // the table is back on index 0 with its whole content in view.
         return IntToStr(products.IndexNumber()) + u" " +
                IntToStr(products.RangeStartActive() || products.RangeEndActive());
       },
       u"0 0"},
      {"the plan's stock at its period's end and the last plan's quantity",
       [&] { return planInfo(plan); }, u"12 0 33"},
      {"a last plan that does not exist (no period end: today's stock)",
       [&] { return planInfo(lonely); }, u"17 0 0"},
      {"no plan", [&] { return planInfo(999); }, u"0 0 0"},
  });
}

TEST_F(ItemHelpers, JournalsVendorsAndReasonCodesAnswerAsTheirRulesSay) {
  // The two heads differ in InventoryCode: 3 marks the stock count asked for by
  // HasUnpostedInJournal(3), 0 the ordinary journal that counts as open.
  const int32_t count = AddRow(IDTABLEINJOURNALHEAD, {{u"InventoryCode", Variant::Integer(3)}});
  const int32_t open = AddRow(IDTABLEINJOURNALHEAD, {{u"InventoryCode", Variant::Integer(0)}});
  const auto journalLine = [&](int32_t headId, int32_t date) {
    AddRow(IDTABLEINJOURNALLINE, {{u"HeadId", Variant::Integer(headId)},
                                  {u"SequenceNumber", Variant::Integer(++fSequence)},
                                  {u"JournalDate", Variant::Integer(date)}});
  };
  // The date limit is exclusive: this line of the 10th is found when asking before the 11th, but
  // not when asking before the 10th. A limit of 0 means no limit.
  journalLine(open, kFeb10);
  journalLine(count, kFeb12);
  journalLine(77, kFeb12);  // its head is gone
  // R1 and R2 both have the flag set and differ in group type, so the "no" for R2 comes from the
  // type 27 and not from the flag.
  AddRow(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(28)},
                           {u"Group", Variant::Str(u"R1")},
                           {u"NotMoveToPoJournal", Variant::Boolean(true)}});
  AddRow(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(27)},
                           {u"Group", Variant::Str(u"R2")},
                           {u"NotMoveToPoJournal", Variant::Boolean(true)}});
  const auto yes = [](bool value) { return String(value ? u"yes" : u"no"); };
  // In the last case the vendor code is empty, yet the message keeps the blank that stands before
  // it, which is why the expected text has a space after the closing bracket.
  RunCases({
      {"any open journal", [&] { return yes(database->HasOpenInJournals(0)); }, u"yes"},
      {"before the 11th: the open journal's line of the 10th",
       [&] { return yes(database->HasOpenInJournals(static_cast<int32_t>(PackDateRec(2024, 2, 11)))); },
       u"yes"},
      {"before the 10th: nothing",
       [&] { return yes(database->HasOpenInJournals(kFeb10)); }, u"no"},
      {"the stock count is not an open journal",
       [&] {
         return yes(database->HasOpenInJournals(static_cast<int32_t>(PackDateRec(2024, 2, 13))));
       },
       u"yes"},
      {"an unposted stock count", [&] { return yes(database->HasUnpostedInJournal(3)); }, u"yes"},
      {"no count 4", [&] { return yes(database->HasUnpostedInJournal(4)); }, u"no"},
      {"no receipt journals", [&] { return yes(database->HasOpenPoJournals(0)); }, u"no"},
      {"a receipt of the 10th: before the 11th, before the 10th, at all",
       [&] {
         // The row is added inside the case because the one before it needs the file without
         // receipts. The three answers are joined without a separator: before the 11th yes, before
         // the 10th no, without a limit yes.
         AddRow(IDTABLEPOJHEAD, {{u"ReceivedDate", Variant::Integer(kFeb10)}});
         return yes(database->HasOpenPoJournals(static_cast<int32_t>(PackDateRec(2024, 2, 11)))) +
                yes(database->HasOpenPoJournals(kFeb10)) + yes(database->HasOpenPoJournals(0));
       },
       u"yesnoyes"},
      {"a reason code that stays out of receipts",
       [&] { return yes(database->InReasonCodeNotMoveToPoJournal(u"R1")); }, u"yes"},
      {"a group of another type",
       [&] { return yes(database->InReasonCodeNotMoveToPoJournal(u"R2")); }, u"no"},
      {"an empty code", [&] { return yes(database->InReasonCodeNotMoveToPoJournal(u"")); }, u"no"},
      {"a missing link raises with the item, vendor and vendor code",
       [&] { return RaisedMessage([&] { database->VendorItemCodeExistsEx(u"V1", u"I9", u"", true); }); },
       u"Vara lánardrottins \"I9 [V1] \" er ekki til."},
  });
}

TEST_F(ItemHelpers, AnItemsLocationIsItsWarehousesWhileWarehousesAreInUse) {
  // The item's own location and those of the two warehouses are three different texts, so each
  // answer shows which row it was read from.
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                          {u"ItemLocationInWarehouse", Variant::Str(u"OWN")}});
  for (const auto& [warehouse, location] :
       {std::pair{u"AP", u"AP-3"}, std::pair{u"MAIN", u"MAIN-1"}}) {
    AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"I1")},
                                    {u"Warehouse", Variant::Str(warehouse)},
                                    {u"ItemLocationInWarehouse", Variant::Str(location)}});
  }
  // The default warehouse is set before the cases but shows its effect in the one that passes no
  // warehouse, after the control for warehouses has been switched on.
  database->SetGeCtrlString(58, u"MAIN");  // IN-MAINWAREHOUSE
  RunCases({
      {"warehouses not in use: the item's own", [&] { return database->ItemLocation(u"I1", u"AP"); },
       u"OWN"},
      {"the warehouse's row",
       [&] {
         database->SetGeCtrlNumber(10, 1);  // IN-WAREHOUSES
         // The first case has already asked for the same item and warehouse, so the store is
         // cleared after the switch and before the question is put again.
         database->ClearStoreValue();
         return database->ItemLocation(u"I1", u"AP");
       },
       u"AP-3"},
      {"no warehouse given: the default one's", [&] { return database->ItemLocation(u"I1", u""); },
       u"MAIN-1"},
      {"no row in the warehouse: the item's own",
       [&] { return database->ItemLocation(u"I1", u"BR"); }, u"OWN"},
      {"no item", [&] { return database->ItemLocation(u"I9", u"AP"); }, u""},
  });
}

// Without warehouses an item's location lives on the item row; a missing item changes no row
// and has no tax code.
TEST_F(ItemHelpers, WithoutWarehousesALocationIsWrittenOnTheItemItself) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                          {u"ItemLocationInWarehouse", Variant::Str(u"OWN")},
                          {u"SalesTaxCode", Variant::Str(u"S24")}});
  // Collects the locations from a table object of its own and walks the whole file instead of
  // searching an index. Each matching row adds its text and a semicolon, so a second row for the
  // item would show up as well.
  const auto stored = [&](const char16_t* tableName, int32_t tableId, const String& item) {
    std::unique_ptr<TvqTable> rows = database->Factory(tableId, u"COMPANY");
    rows->Open();
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"ItemCode")->GetAsString() != item) continue;
      text += rows->vqFieldByName(u"ItemLocationInWarehouse")->GetAsString() + u";";
    }
    // The name is just a label for the answer: "missing" is the items table again, searched for
    // I9.
    return String(tableName) + u":" + text;
  };
  // Watches three places at once: the row that should change, and the item and warehouse rows that
  // must not come into being for I9.
  const auto rows = [&] {
    return stored(u"items", IDTABLEINITEMS, u"I1") + u" " +
           stored(u"missing", IDTABLEINITEMS, u"I9") + u" " +
           stored(u"warehouses", IDTABLEINITEMWAREHOUSE, u"I9");
  };
  RunCases({
      {"the item's own location is written",
       [&] {
         database->UpdateItemLocation(u"I1", u"AP", u"NEW");
         return rows();
       },
       u"items:NEW; missing: warehouses:"},
      {"a missing item changes no row and makes none",
       [&] {
         // Runs on what the case before it left behind, so I1 is expected to still show NEW and
         // not OWN.
         database->UpdateItemLocation(u"I9", u"AP", u"X");
         return rows();
       },
       u"items:NEW; missing: warehouses:"},
      {"the tax code of the item", [&] { return database->ItemSalesTaxCode(u"I1"); }, u"S24"},
      {"a missing item's tax code", [&] { return database->ItemSalesTaxCode(u"I9"); }, u""},
  });
}

TEST_F(ItemHelpers, ItemsAreLinkedToVendorsOnce) {
  // The vendor number as the vendor file and its links keep it: right-justified.
  const String kV1 = u"          V1";
  Item(u"I1", kStockItem, u"Item one");
  Item(u"I2", kStockItem, u"Item two");
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(kV1)},
                           {u"PurchasePerson", Variant::Str(u"PV")}});
  // The starting link for the update cases. Its description and price differ from anything passed
  // to create for I1, so it can be seen whether they were kept.
  AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"I1")},
                               {u"Vendor", Variant::Str(kV1)},
                               {u"VendorItemCode", Variant::Str(u"OLD")},
                               {u"VendorItemDescription", Variant::Str(u"Kept")},
                               {u"VendorItemPrice", Variant::Double(5)}});
  TvqTable& links = tables::InItemVendorTable(*database);
  const auto link = [&](const String& item) {
    // The index is set on each call, since the helpers called in between may have used this table
    // object with another one. The key on index 1 is item, then vendor.
    links.SetIndexNumber(1);
    if (!links.Findkey({Variant::Str(item), Variant::Str(kV1)})) return String(u"(none)");
    const auto text = [&](const char16_t* field) { return links.vqFieldByName(field)->GetAsString(); };
    // The last part is the flag value in the record's filler: 0 for the link written by this test,
    // 1 for the one CreateItemForVendor makes.
    return text(u"VendorItemCode") + u"|" + text(u"VendorItemDescription") + u"|" +
           text(u"VendorItemPrice") + u"|" +
           IntToStr(GetAsFixedFiller(*links.FixedFiller()).Flags);
  };
  // Counts through a new table object, so the position and index of the links object stay as they
  // were.
  const auto count = [&] {
    std::unique_ptr<TvqTable> all = database->Factory(IDTABLEINITEMVENDOR, u"COMPANY");
    int32_t rows = 0;
    for (all->First(); !all->Eof(); all->Next()) ++rows;
    return IntToStr(rows);
  };
  // The text passed after the item is empty, so the "Item two" expected on the new link must come
  // from the item's row.
  const auto create = [&](const String& vendorCode, const String& item, double price) {
    database->CreateItemForVendor(kV1, vendorCode, item, u"", price, true, true);
  };
  const auto yes = [](bool value) { return String(value ? u"yes" : u"no"); };
  // The price follows the link: 9 is ignored because the same code is already linked, 0 leaves the
  // old 5 in place, and 7 is stored with the new pair. The row count goes 1, 2, 2, as I3 has no
  // item row.
  RunCases({
      {"a link that is there changes nothing", [&] { create(u"OLD", u"I1", 9); return link(u"I1"); },
       u"OLD|Kept|5|0"},
      {"a new vendor code updates the pair's row and keeps its description",
       [&] { create(u"NEW", u"I1", 0); return link(u"I1") + u" " + count(); },
       u"NEW|Kept|5|0 1"},
      {"a new pair is made by the system with the item's description",
       [&] { create(u"C2", u"I2", 7); return link(u"I2") + u" " + count(); },
       u"C2|Item two|7|1 2"},
      {"no link to an item that does not exist",
       [&] { create(u"C3", u"I3", 7); return count(); }, u"2"},
      {"the pair found without a vendor code",
       [&] { return yes(database->VendorItemCodeExistsEx(kV1, u"I2", u"", false)); }, u"yes"},
      {"with its vendor code, with the other item's",
       [&] {
         // NEW is a valid code of this vendor, but it belongs to I1. The pair alone is not enough
         // once a vendor code is given.
         return yes(database->VendorItemCodeExistsEx(kV1, u"I2", u"C2", false)) +
                yes(database->VendorItemCodeExistsEx(kV1, u"I2", u"NEW", false));
       },
       u"yesno"},
      {"a missing vendor code raises with the item, vendor and code",
       [&] {
         return RaisedMessage([&] { database->VendorItemCodeExistsEx(kV1, u"I2", u"X9", true); });
       },
       u"Vara lánardrottins \"I2 [          V1] X9\" er ekki til."},
      {"without a purchase person of the user's employee: the vendor's",
       [&] { return database->PurchasePerson(kV1); }, u"PV"},
      {"no vendor given", [&] { return database->PurchasePerson(u""); }, u""},
  });
}

}  // namespace
}  // namespace brennic::test
