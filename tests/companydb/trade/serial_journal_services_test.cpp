// Serial numbers of document lines and the goods-receipt journal services over real files: the
// serial transactions a line keeps, deletes and link moves in the caller's database, the journal
// types, the delete guard and numbers, purchase prices and produced bills.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/trade/stock_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/serial_number_collection.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// Serial transactions are found by this table id together with a record id and a line id. Insert,
// load, count and delete must use the same three values to meet the same rows.
constexpr int32_t kLine = IDTABLESOLINE;

// Starts with stock item S1 and one known serial number, OLD, which has no register or sale link.
// The helpers turn serial rows into text, so one comparison covers their content, number and
// order.
class SerialJournalServices : public StockTablesTest {
 protected:
  SerialJournalServices() {
    Item(u"S1", kStockItemClass);
    AddRow(IDTABLEINSERIALNUMBERS, {{u"ItemCode", Variant::Str(u"S1")},
                                    {u"SerialNumber", Variant::Str(u"OLD")},
                                    {u"Description", Variant::Str(u"known")}});
  }
  // Gives each serial number of the line as "serial/description/warranty end;". A line with no
  // transactions gives an empty text.
  String Load(int32_t recordId, int32_t lineId) {
    TSerialNumberCollection serials;
    database->LoadInSerialTrans(kLine, recordId, lineId, serials);
    String text;
    for (int i = 0; i < serials.Count(); ++i) {
      const TSerialNumberItem& item = serials.GetSerialNumberItem(i);
      text += item.SerialNumber + u"/" + item.Description + u"/" + IntToStr(item.WarrantyEnd) + u";";
    }
    return text;
  }
  // Writes for record 7 in each call, with description "d-" plus the number and warranty end
  // 20250101, so the expected text follows from the numbers alone: N2 becomes "N2/d-N2/20250101;".
  void Insert(int32_t lineId, std::initializer_list<const char16_t*> numbers, int32_t invoice) {
    TSerialNumberCollection serials;
    for (const char16_t* number : numbers) {
      serials.AddSerialNumberItem(u"S1", number, String(u"d-") + number, 20250101);
    }
    database->InsertInSerialTrans(kLine, 7, lineId, serials, 20240214,
                                  TComboBox_INJLineTransferStatus::_cbINJLineOut, invoice);
  }
  // "serial:register link|sale link" of every serial number.
  String Links() {
    // Reads through a table object of its own, so walking the rows does not move the cursor or
    // change the index of a table the services use.
    std::unique_ptr<TvqTable> serials = database->Factory(IDTABLEINSERIALNUMBERS, u"COMPANY");
    // The expected texts rely on this order: OLD is inserted first, by the constructor, but is
    // listed after A, B and C.
    serials->SetIndexNumber(1);
    String text;
    for (serials->First(); !serials->Eof(); serials->Next()) {
      const auto f = [&](const char16_t* name) { return serials->vqFieldByName(name)->GetAsString(); };
      text += f(u"SerialNumber") + u":" + f(u"RegisterOrigin") + u"," + f(u"RegisterHeadId") + u"," +
              f(u"RegisterSequenceNumber") + u"|" + f(u"SaleOrigin") + u"," + f(u"SaleHeadId") + u"," +
              f(u"SaleLineIdentifier") + u";";
    }
    return text;
  }
  void Serial(const char16_t* number, int32_t registerHead, int32_t saleHead) {
    AddRow(IDTABLEINSERIALNUMBERS, {{u"ItemCode", Variant::Str(u"S1")},
                                    {u"SerialNumber", Variant::Str(number)},
                                    {u"RegisterOrigin", Variant::Integer(1)},
                                    {u"RegisterHeadId", Variant::Integer(registerHead)},
                                    {u"RegisterSequenceNumber", Variant::Integer(1)},
                                    {u"SaleOrigin", Variant::Integer(3)},
                                    {u"SaleHeadId", Variant::Integer(saleHead)},
                                    {u"SaleLineIdentifier", Variant::Integer(1)}});
  }
};

TEST_F(SerialJournalServices, ALineKeepsOnlyItsLatestSerialNumbers) {
  Insert(1, {u"OLD", u"N1"}, 0);
  Insert(1, {u"N2", u"N3"}, 55);
  Insert(2, {u"N1"}, 0);
  EXPECT_EQ(ToUtf8(Load(7, 1)), "N2/d-N2/20250101;N3/d-N3/20250101;");
  EXPECT_EQ(database->CountInSerialTrans(kLine, 7, 2), 1);
  EXPECT_EQ(database->CountInSerialTrans(kLine, 7, 3), 0);
  // The test never enters N3 as a serial number itself, so it can be known only through the
  // insert. A failure here ends the test before the delete.
  ASSERT_TRUE(database->INSerialnumberExists(u"S1", u"N3", false));
  database->DeleteInSerialTrans(kLine, 7, 1);
  EXPECT_EQ(database->CountInSerialTrans(kLine, 7, 1), 0);
  EXPECT_EQ(database->CountInSerialTrans(kLine, 7, 2), 1);
}

TEST_F(SerialJournalServices, LinksMoveAndDeleteInTheCallersDatabase) {
  // A shares its register link with B and its sale link with C, so each move must touch two rows
  // and leave the third alone.
  Serial(u"A", 10, 20);
  Serial(u"B", 10, 21);
  Serial(u"C", 11, 20);
  // A delivery moves the register link of the From line's serial numbers.
  database->ChangeSerialLink(true, 3, 1, 10, 1, 1, 12, 2, *database);
  // A return moves the sale link.
  database->ChangeSerialLink(true, -3, 3, 20, 1, 3, 30, 4, *database);
  // The register link 1,10,1 became 1,12,2 on A and B, while C kept 1,11,1. The sale link 3,20,1
  // became 3,30,4 on A and C, while B kept 3,21,1. OLD matched neither.
  EXPECT_EQ(ToUtf8(Links()),
            "A:1,12,2|3,30,4;B:1,12,2|3,21,1;C:1,11,1|3,30,4;OLD:0,0,0|0,0,0;");
  // Another database object of the company gets a table object of its own.
  std::unique_ptr<TvqDefaultDatabase> other = database->Factory(u"ALFA", true);
  // The first delete goes by register link and takes A and B, and the next goes by sale link and
  // takes C. OLD has neither link and must remain.
  database->DeleteInSerialNumbers(1, 12, 2, *other);
  database->DeleteCreditInSerialNumbers(3, 30, 4, *database);
  // Read through the first database object, so the rows deleted through the other one must be gone
  // here as well.
  EXPECT_EQ(ToUtf8(Links()), "OLD:0,0,0|0,0,0;");
}

TEST_F(SerialJournalServices, GoodsReceiptJournals) {
  AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"T1")},
                           {u"GLAccount", Variant::Str(u"4000")},
                           {u"IncludeInPriceCalc", Variant::Boolean(true)}});
  // The bar keeps the two answers apart: T1 gives 4000, and the unknown type T9 gives an empty
  // text and no error.
  EXPECT_EQ(ToUtf8(database->PojTypesGLAccount(u"T1") + u"|" + database->PojTypesGLAccount(u"T9")),
            "4000|");
  EXPECT_TRUE(database->PojTypesInPriceCalc(u"T1"));
  EXPECT_FALSE(database->PojTypesInPriceCalc(u"T9"));
  EXPECT_EQ(database->PojTypesTaxPercent(u"T9", 0), 0);
  // AddRow returns the record id of the head, which the lines carry as HeadId. It is not the
  // journal's fixed number, 41.
  const int32_t head = AddRow(IDTABLEPOJHEAD, {{u"POJournalFixedNumber", Variant::Integer(41)}});
  AddRow(IDTABLEPOJLINE, {{u"HeadId", Variant::Integer(head)},
                          {u"SequenceNumber", Variant::Integer(1)}});
  // A line not booked to stock does not stop the delete. The second line, booked, is enough to
  // raise the message below, which quotes the fixed number 41.
  EXPECT_EQ(RaisedMessage([&] { database->PojCanDelete(head); }), kNothingRaised);
  AddRow(IDTABLEPOJLINE, {{u"HeadId", Variant::Integer(head)},
                          {u"SequenceNumber", Variant::Integer(2)},
                          {u"BookedToIntrans", Variant::Boolean(true)}});
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { database->PojCanDelete(head); })),
            "Vörumóttaka með auðkenni \"41\" inniheldur línur skráðar inn á lager. Ekki má fella "
            "hana.");
  // Each call uses up a number, so two calls in a row give 1 and 2. The 41 already on a head does
  // not influence the series.
  EXPECT_EQ(database->PojGetPOJournalFixedNumber(), 1);
  EXPECT_EQ(database->PojGetPOJournalFixedNumber(), 2);
  EXPECT_EQ(database->PojPoJournalFixedNumber(head), 0);
  // Without the settings the voucher number is empty. Once the two below are in place, the same
  // call gives the prefix MT- followed by the 123 passed in.
  EXPECT_EQ(database->PojNextVoucherNumber(u"123"), u"");
  database->SetGeCtrlNumber(24994, 1);
  database->SetGeCtrlString(24927, u"MT-");
  EXPECT_EQ(ToUtf8(database->PojNextVoucherNumber(u"123")), "MT-123");
}

TEST_F(SerialJournalServices, PurchasePricesAndProducedBills) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"P1")},
                          {u"PurchasePrice", Variant::Double(100)},
                          {u"CurrencyCode", Variant::Str(u"ISK")}});
  // Vendor numbers as the vendor file keeps them: right-justified.
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"          V1")}, {u"CurrencyCode", Variant::Str(u"ISK")}});
  // The item-vendor file keeps the vendor right-justified too, as its class stores it.
  AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"P1")}, {u"Vendor", Variant::Str(u"          V1")},
                               {u"LastPurchasePrice", Variant::Double(0)}});
  // A last purchase price of 0 falls back to the item's purchase price.
  EXPECT_EQ(database->GetPurchasePrice(u"P1", u"V1", u"ISK", 0), 100);
  // An unknown item gives a price of 0 and no error.
  EXPECT_EQ(database->GetPurchasePrice(u"NOSUCH", u"V1", u"ISK", 0), 0);
  AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"P1")}, {u"Vendor", Variant::Str(u"          V2")},
                               {u"LastPurchasePrice", Variant::Double(80)}});
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"          V2")}, {u"CurrencyCode", Variant::Str(u"isk")}});
  // V2 has a last purchase price above 0, so 80 is used and not the item's 100. The vendor's
  // currency is stored as isk and asked for as ISK, and the price still comes back unchanged.
  EXPECT_EQ(database->GetPurchasePrice(u"P1", u"V2", u"ISK", 0), 80);
  AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U1")}, {u"ItemCode", Variant::Str(u"K1")},
                            {u"BOMType", Variant::Integer(0)}});
  AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U2")}, {u"ItemCode", Variant::Str(u"K2")},
                            {u"BOMType", Variant::Integer(1)}});
  // BOMType 0 counts as a produced item and 1 does not. The second argument decides how a no is
  // told: false returns false, for U2 as well as for the missing U9, and true raises the message.
  EXPECT_TRUE(database->InBOMIsProduceItem(u"U1", true));
  EXPECT_FALSE(database->InBOMIsProduceItem(u"U2", false));
  EXPECT_FALSE(database->InBOMIsProduceItem(u"U9", false));
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { database->InBOMIsProduceItem(u"U2", true); })),
            "Uppskrift er ekki framleiðsluvara \"U2\" er ekki til.");
  // The same check starting from the item code, which first finds the bill. For K2 the message
  // therefore names the bill U2 and not the item asked about.
  EXPECT_TRUE(database->InBOMItemCodeIsProduceItem(u"K1", true));
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { database->InBOMItemCodeIsProduceItem(u"K2", true); })),
            "Uppskrift er ekki framleiðsluvara \"U2\" er ekki til.");
}

}  // namespace
}  // namespace brennic::test
