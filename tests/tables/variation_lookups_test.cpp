// A variation transaction shows what the document it belongs to says of it (date, item, text,
// warehouse, kind, origin, prices) and the variation stock of its values, found by its master
// table over real files; the look-ups stay off until asked for.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/in/variation_trans_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Stores one document per master table, points a variation row at it by table, record id and line
// number, and compares the look-up fields of that row with an expected string. AddDocument and
// AddVariation write the rows first; Lookups then finds a variation by its record id and joins its
// look-up fields into one text. The fixture's stock row supplies the quantity on hand, and kDate
// is the date given to the dated documents, so Lookups can shorten it to "D". The look-ups must be
// switched on with SetUseCalcFields before they show anything.
constexpr uint32_t kDate = PackDateRec(2024, 3, 5);

class VariationLookups : public PlannedTablesTest {
 protected:
  VariationLookups()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS",  u"INITMWH", u"INVAITWH", u"INVATRAN",
                           u"INTRANS", u"INJHEAD",  u"INJLINE", u"INPJHEAD", u"INPJLINE",
                           u"SOHEAD",  u"SOLINE",   u"SOPHEAD", u"SOPLINE",  u"POHEAD",
                           u"POLINE",  u"POJHEAD",  u"POJLINE", u"PPOJHEAD", u"PPOJLINE",
                           u"GETASKS", u"CURHEADS", u"USERS",   u"ARCUST",   u"GESPERSN",
                           u"SOHMISC", u"GEDEFREC", u"GEMEMO",  u"GECTRLU"}) {
    // The variation stock row below refers to this row by record id, not by item and warehouse, so
    // this one has to be stored first and its id kept.
    const int32_t stockRow =
        InsertRowInto(*database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY"),
                      {{u"ItemCode", Variant::Str(u"SHIRT")}, {u"Warehouse", Variant::Str(u"A")}});
    // Quantity 7 is the last figure expected wherever a document in warehouse A is found; a
    // variation without a document shows 0 there instead.
    InsertRowInto(*database->Factory(IDTABLEINVARIATIONITEMWAREHOUSE, u"COMPANY"),
                  {{u"ItemWareHouseRecordId", Variant::Integer(stockRow)},
                   {u"SubGroup1", Variant::Str(u"RED")},
                   {u"SubGroup2", Variant::Str(u"L")},
                   {u"Quantity", Variant::Double(7)}});
  }
  // A document row stored plainly, with its date and, on a line, its fixed line number.
  using Values = std::vector<std::pair<const char16_t*, Variant>>;
  // Returns the new RecordId, or 0 for a table without that field; calls that store lines ignore
  // the result. A null dateField leaves the date unset, and a negative fixedLine leaves
  // FixedFiller alone, while 0 would be written as a line number.
  int32_t AddDocument(int32_t tableId, const Values& values, const char16_t* dateField = nullptr,
                      int32_t fixedLine = -1) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    if (dateField != nullptr) table->vqFieldByName(dateField)->SetAsDate(kDate);
    // The fixed line number lives inside FixedFiller, apart from SequenceNumber, and is what
    // MasterTableLineId of a variation is matched with.
    if (fixedLine >= 0) SetLineFixedSeqNumber(*table->vqFieldByName(u"FixedFiller"), fixedLine);
    table->Post();
    // Looked up with vqFindField and tested for null, because a missing RecordId is an expected
    // case here, unlike the fields named by the caller.
    TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId == nullptr ? 0 : recordId->GetAsInteger();
  }
  // A variation row of SHIRT (RED, L) in A, stored plainly (no stock moves).
  int32_t AddVariation(int32_t master, int32_t recordId, int32_t lineId) {
    // TransType is stored as 1 for every row, so an expected kind of 4, 8, 11, 12 or 13 cannot
    // have come from the stored field.
    return InsertRowInto(*database->Factory(IDTABLEINVARIATIONITEMTRANS, u"COMPANY"),
                         {{u"MasterTableId", Variant::Integer(master)},
                          {u"MasterTableRecId", Variant::Integer(recordId)},
                          {u"MasterTableLineId", Variant::Integer(lineId)},
                          {u"SubGroup1", Variant::Str(u"RED")},
                          {u"SubGroup2", Variant::Str(u"L")},
                          {u"ItemCode", Variant::Str(u"SHIRT")},
                          {u"Warehouse", Variant::Str(u"A")},
                          {u"TransType", Variant::Integer(1)}});
  }
  // The look-ups of the row: "date?|item|description|warehouse|kind|origin|purchase|cost|cost
  // amount|sales|on hand", the date as "D" when it is the documents' date.
  String Lookups(TTableINVariationTrans& trans, int32_t id) {
    // Index 0 finds the variation by its record id, the value AddVariation returned.
    trans.SetIndexNumber(0);
    // A missing row gives a text that matches none of the expected strings, so the comparison
    // reports it instead of reading the fields of another row.
    if (!trans.Findkey({Variant::Integer(id)})) return u"(no row)";
    const auto f = [&](const char16_t* name) {
      return trans.vqFieldByName(name, true)->GetAsString();
    };
    const auto n = [&](const char16_t* name) {
      return IntToStr(
          trans.vqFieldByName(name, true)->GetAsInteger());  // not the value list's text
    };
    const uint32_t date = trans.vqFieldByName(u"LookupDate", true)->GetAsDate();
    // Three outcomes keep a wrong date apart from a missing one: kDate gives "D", 0 gives nothing,
    // so the text starts with "|", and another date gives "?", which no expected string contains.
    return String(date == kDate ? u"D"
                  : date == 0   ? u""
                                : u"?") +
           u"|" + f(u"LookupItemCode") + u"|" + f(u"LookupDescription") + u"|" +
           f(u"LookupWarehouse") + u"|" + n(u"LookupTransType") + u"|" + n(u"LookupOrigin") + u"|" +
           f(u"LookupPurchasePrice") + u"|" + f(u"LookupCostPrice") + u"|" +
           f(u"LookupCostAmount") + u"|" + f(u"LookupSalesAmount") + u"|" +
           f(u"LookupInventOnHand");
  }
};

TEST_F(VariationLookups, EachMasterTableShowsItsDocumentLine) {
  // Order and invoice share this line, so their differences in kind and origin come from
  // elsewhere. It holds no cost amount: the expected 12 is CostPrice 6 times Quantity 2. NetAmount
  // 30 is expected as the sales amount, and the purchase price stays 0.
  const auto salesLine = [](int32_t head) -> Values {
    return {{u"HeadId", Variant::Integer(head)},   {u"SequenceNumber", Variant::Integer(1)},
            {u"ItemCode", Variant::Str(u"SHIRT")}, {u"ItemDescription", Variant::Str(u"Skyrta")},
            {u"Warehouse", Variant::Str(u"A")},    {u"CostPrice", Variant::Double(6)},
            {u"Quantity", Variant::Double(2)},     {u"NetAmount", Variant::Double(30)}};
  };
  // The expected origin 2 is the head's Origin; the expected kind 4 goes with SalesType 3. The
  // invoice below has Origin 3 and no SalesType, and is expected as kind 1.
  const int32_t order = AddDocument(
      IDTABLESOHEAD, {{u"Origin", Variant::Integer(2)}, {u"SalesType", Variant::Integer(3)}});
  AddDocument(IDTABLESOLINE, salesLine(order), u"InvoiceDate", 4);
  const int32_t invoice = AddDocument(IDTABLESOPOSTEDHEAD, {{u"Origin", Variant::Integer(3)}});
  AddDocument(IDTABLESOPOSTEDLINE, salesLine(invoice), u"InvoiceDate", 1);
  const int32_t journal =
      AddDocument(IDTABLEINPOSTEDJOURNALHEAD, {{u"InventoryCode", Variant::Integer(1)}});
  // Here the description comes from Text, and the expected cost amount 18 is 3 times CostPrice 6.
  // The line has a purchase price of 5 but nothing for sales, hence 0.
  AddDocument(IDTABLEINPOSTEDJOURNALLINE,
              {{u"HeadId", Variant::Integer(journal)},
               {u"SequenceNumber", Variant::Integer(1)},
               {u"ItemCode", Variant::Str(u"SHIRT")},
               {u"Text", Variant::Str(u"Flutt")},
               {u"Warehouse", Variant::Str(u"A")},
               {u"PurchasePrice", Variant::Double(5)},
               {u"CostPrice", Variant::Double(6)},
               {u"Qantity", Variant::Double(3)}},
              u"JournalDate", 2);
  // A transaction is its own document, without a separate line, so it gets no fixed number and its
  // variation uses line id 0. Its amounts are shown as stored: 13 is no multiple of the cost price
  // 6, so a computed amount would be noticed.
  const int32_t movement = AddDocument(IDTABLEINTRANSACTIONS,
                                       {{u"Origin", Variant::Integer(3)},
                                        {u"ItemCode", Variant::Str(u"SHIRT")},
                                        {u"Text", Variant::Str(u"Sala")},
                                        {u"Warehouse", Variant::Str(u"A")},
                                        {u"PurchasePrice", Variant::Double(4)},
                                        {u"CostPrice", Variant::Double(6)},
                                        {u"CostAmount", Variant::Double(13)},
                                        {u"SalesAmount", Variant::Double(21)}},
                                       u"JournalDate");
  // The head is stored empty, as all that is checked of the purchase order comes from its line.
  // CostAmount 24 is expected unchanged, and the origin is 17, the same as in most cases where no
  // document is found.
  const int32_t purchase = AddDocument(IDTABLEPOHEAD, {});
  AddDocument(IDTABLEPOLINE,
              {{u"HeadId", Variant::Integer(purchase)},
               {u"SequenceNumber", Variant::Integer(1)},
               {u"ItemCode", Variant::Str(u"SHIRT")},
               {u"ItemDescription", Variant::Str(u"Pontun")},
               {u"Warehouse", Variant::Str(u"A")},
               {u"CostPrice", Variant::Double(6)},
               {u"CostAmount", Variant::Double(24)}},
              u"PurchaseOrderDate", 1);
  // The same number 77 is stored on the head and on its line, while the variation refers to the
  // head by the RecordId returned here.
  const int32_t receipt =
      AddDocument(IDTABLEPOPOSTEDJHEAD, {{u"POJournalFixedNumber", Variant::Integer(77)}});
  // The variation names the line by its fixed number (3), not its sequence number (2).
  AddDocument(IDTABLEPOPOSTEDJLINE,
              {{u"HeadId", Variant::Integer(receipt)},
               {u"SequenceNumber", Variant::Integer(2)},
               {u"POJournalFixedNumber", Variant::Integer(77)},
               {u"InputCode", Variant::Str(u"SHIRT")},
               {u"Text", Variant::Str(u"Mottaka")},
               {u"Warehouse", Variant::Str(u"A")},
               {u"PurchasePrice", Variant::Double(5)},
               {u"CostPrice", Variant::Double(6)},
               {u"TotalCostAmount", Variant::Double(60)}},
              u"InvoiceDate", 3);
  // Each found document stands beside misses: a wrong line, an empty journal table, movement + 1
  // where one transaction is stored, and a master table that is no document. A miss blanks the
  // texts, date and amounts, but kind and origin may still follow from the master table, such as
  // 12 and 26 for the open purchase journal.
  const struct {
    int32_t master, recordId, lineId;
    const char16_t* lookups;
  } cases[] = {
      {IDTABLESOHEAD, order, 4, u"D|SHIRT|Skyrta|A|4|2|0|6|12|30|7"},
      {IDTABLESOHEAD, order, 1, u"||||0|17|0|0|0|0|0"},  // no line of that number
      {IDTABLESOPOSTEDHEAD, invoice, 1, u"D|SHIRT|Skyrta|A|1|3|0|6|12|30|7"},
      {IDTABLEINPOSTEDJOURNALHEAD, journal, 2, u"D|SHIRT|Flutt|A|8|5|5|6|18|0|7"},
      {IDTABLEINJOURNALHEAD, journal, 2, u"||||0|5|0|0|0|0|0"},  // no open journal of that id
      {IDTABLEINTRANSACTIONS, movement, 0, u"D|SHIRT|Sala|A|13|3|4|6|13|21|7"},
      {IDTABLEINTRANSACTIONS, movement + 1, 0, u"||||13|17|0|0|0|0|0"},
      {IDTABLEPOHEAD, purchase, 1, u"D|SHIRT|Pontun|A|11|17|0|6|24|0|7"},
      {IDTABLEPOPOSTEDJHEAD, receipt, 3, u"D|SHIRT|Mottaka|A|12|27|5|6|60|0|7"},
      {IDTABLEPOJHEAD, receipt, 3, u"||||12|26|0|0|0|0|0"},
      {IDTABLEINITEMS, 1, 1, u"||||0|17|0|0|0|0|0"},
  };
  // Holds the record ids in the order of the cases, so that rows[i] belongs to cases[i].
  std::vector<int32_t> rows;
  for (const auto& c : cases) rows.push_back(AddVariation(c.master, c.recordId, c.lineId));
  auto trans = Open<TTableINVariationTrans>();
  trans->SetUseCalcFields(true);
  // One table object serves all rows in turn. The second case misses right after the first has
  // found its line, so values left over from the previous row would fail the comparison.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(ToUtf8(IntToStr(cases[i].master) + u"/" + IntToStr(cases[i].lineId)));
    EXPECT_EQ(ToUtf8(Lookups(*trans, rows[i])), ToUtf8(cases[i].lookups));
  }
}

TEST_F(VariationLookups, TheLookupsStayOffUntilAskedForAndNeedTheStockRow) {
  // The document exists and names an item, so blank look-ups further down come from the switch
  // being off, not from a missing document. Warehouse B has no stock row; the fixture stores one
  // for A.
  const int32_t movement =
      AddDocument(IDTABLEINTRANSACTIONS,
                  {{u"ItemCode", Variant::Str(u"SHIRT")}, {u"Warehouse", Variant::Str(u"B")}});
  const int32_t row = AddVariation(IDTABLEINTRANSACTIONS, movement, 0);
  auto trans = Open<TTableINVariationTrans>();
  EXPECT_FALSE(trans->vqFieldByName(u"LookupItemCode", true)->Active());
  EXPECT_FALSE(trans->vqFieldByName(u"LookupOrigin", true)->Active());
  // While off, kind and origin are 0 too, whereas a switched-on row without a document mostly
  // shows origin 17.
  EXPECT_EQ(ToUtf8(Lookups(*trans, row)), "||||0|0|0|0|0|0|0");
  // The document names a warehouse where the item has no stock row.
  EXPECT_EQ(ToUtf8(RaisedMessage([&] {
              // Switching on and reading sit in the same call, so the message is caught whichever
              // of the two raises it.
              trans->SetUseCalcFields(true);
              Lookups(*trans, row);
            })),
            "Vörunúmer \"SHIRT\" í birgðageymslu \"B\" er ekki til.");
  // The raised message does not undo the switch: this field was inactive before and is active now.
  EXPECT_TRUE(trans->vqFieldByName(u"LookupItemCode", true)->Active());
  EXPECT_FALSE(trans->vqFieldByName(u"LookupOrigin", true)->Active()) << "left as it stands";
}

}  // namespace
}  // namespace brennic::test
