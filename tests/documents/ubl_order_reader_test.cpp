// Where the reader finds each value of an order, and what the order model is made of it.
#include <gtest/gtest.h>

#include <functional>

#include "documents/edoc/order_row_mapper.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_documents.h"
#include "platform/exception.h"

namespace brennic::test {
namespace {

// Builds the text of a whole order, has ReadUblOrder read it, and checks the getters' values and
// then the model that TBDocOrderRowMapper makes of them. Both checks use the same text, so a value
// expected in the model can be traced through the getter table back to its element. The two
// parties come from one template and differ only in account element, account, id and names, so a
// mix-up of those shows, while their addresses are alike. Bare orders cover absent parts, and a
// small hand-made order gives the mapper date texts of the test's choosing.
String PartyBody(const String& account, const String& prefix) {
  return u"<cbc:" + account + u">" + prefix + u"-ACC</cbc:" + account +
         u"><cac:Party>"
         u"<cac:PartyIdentification><cbc:ID>" +
         prefix +
         u"-ID</cbc:ID></cac:PartyIdentification>"
         u"<cac:PartyName><cbc:Name>" +
         prefix +
         u" nafn</cbc:Name></cac:PartyName>"
         u"<cac:PostalAddress><cbc:StreetName>Gata 2</cbc:StreetName>"
         u"<cbc:AdditionalStreetName>Bakhús</cbc:AdditionalStreetName>"
         u"<cbc:CityName>Akureyri</cbc:CityName><cbc:PostalZone>600</cbc:PostalZone>"
         u"<cac:Country><cbc:IdentificationCode>IS</cbc:IdentificationCode></cac:Country>"
         u"</cac:PostalAddress><cac:PartyLegalEntity><cbc:RegistrationName>" +
         prefix +
         u" ehf.</cbc:RegistrationName></cac:PartyLegalEntity><cac:Contact><cbc:Name>Jón"
         u"</cbc:Name></cac:Contact></cac:Party>";
}

// The accounting cost and its code stand here in the head, outside both parties, yet the party
// getters are expected to give them: "zzz|Verk 4" ends the texts of buyer and seller alike.
const String kOrderHead =
    u"<cbc:UBLVersionID>2.1</cbc:UBLVersionID><cbc:CustomizationID>urn:order</cbc:CustomizationID>"
    u"<cbc:ID>PO-9</cbc:ID><cbc:IssueDate>2024-01-10</cbc:IssueDate><cbc:Note>Sem fyrst</cbc:Note>"
    u"<cbc:DocumentCurrencyCode>ISK</cbc:DocumentCurrencyCode>"
    u"<cbc:AccountingCostCode>zzz</cbc:AccountingCostCode><cbc:AccountingCost>Verk 4"
    u"</cbc:AccountingCost>";

// The note belongs to the OrderLine, beside the LineItem that holds everything else, so the two
// levels are told apart. The seller's item id has 25 characters, five more than the mapper keeps,
// and the standard id has 13, so one is cut and the other is not.
const String kOrderLine =
    u"<cac:OrderLine><cbc:Note>Blá</cbc:Note><cac:LineItem><cbc:ID>1</cbc:ID>"
    u"<cbc:Quantity unitCode=\"KGM\">3.5</cbc:Quantity>"
    u"<cbc:LineExtensionAmount>700</cbc:LineExtensionAmount>"
    u"<cbc:TotalTaxAmount>168</cbc:TotalTaxAmount><cbc:AccountingCost>K-1</cbc:AccountingCost>"
    u"<cbc:AccountingCostCode>KC-1</cbc:AccountingCostCode>"
    u"<cac:Price><cbc:PriceAmount>200</cbc:PriceAmount>"
    u"<cbc:BaseQuantity unitCode=\"KGM\">1</cbc:BaseQuantity></cac:Price>"
    u"<cac:Item><cbc:Name>Málning</cbc:Name>"
    u"<cac:SellersItemIdentification><cbc:ID>ABCDE12345678901234567890</cbc:ID>"
    u"</cac:SellersItemIdentification><cac:StandardItemIdentification><cbc:ID>5690000000017"
    u"</cbc:ID></cac:StandardItemIdentification></cac:Item></cac:LineItem></cac:OrderLine>";

// Must stay below kOrderHead and kOrderLine: constants of one source file are initialised in the
// order they are defined, and this one copies their text.
const String kFullOrder = UblDocument(
    u"Order", kOrderHead + u"<cac:BuyerCustomerParty>" +
                  PartyBody(u"SupplierAssignedAccountID", u"Kaupandi") +
                  u"</cac:BuyerCustomerParty><cac:SellerSupplierParty>" +
                  PartyBody(u"CustomerAssignedAccountID", u"Seljandi") +
                  u"</cac:SellerSupplierParty><cac:Delivery><cac:RequestedDeliveryPeriod>"
                  u"<cbc:StartDate>2024-02-01</cbc:StartDate><cbc:EndDate>2024-02-05</cbc:EndDate>"
                  u"</cac:RequestedDeliveryPeriod></cac:Delivery>" +
                  kOrderLine);

String ShownNumber(double value) { return NumberText(value); }

// Part is any pointer-like result that tests false when absent. Giving "null" then keeps an absent
// part apart from one that is present but holds only empty texts, and read is never called on
// nothing.
template <class Part, class Read>
String PartText(const Part& part, Read read) {
  return part ? read(*part) : String(u"null");
}

// The getter text only labels a failure; read decides what is compared. It may join several values
// with bars, so full and bare must list them in the same order.
struct OrderRow {
  const char* getter;
  std::function<String(const IvqBDocsOrder&)> read;
  String full, bare;
};

// GetPartyName and GetName are easily confused: the first gives the registration name of the legal
// entity ("Kaupandi ehf."), the second the name under cac:PartyName ("Kaupandi nafn").
String PartyTexts(const IvqBDocsOrderParty& p) {
  return p.GetAccountNumber() + u"|" + p.GetPartyId() + u"|" + p.GetPartyName() + u"|" +
         p.GetName() + u"|" + p.GetStreetName() + u"|" + p.GetAdditionalStreetName() + u"|" +
         p.GetCityName() + u"|" + p.GetPostalZone() + u"|" + p.GetCountryCode() + u"|" +
         p.GetContactName() + u"|" + p.GetAccountingCostCode() + u"|" + p.GetAccountingCost();
}

TEST(UblOrderReader, EachGetterReadsItsElementOrTheAbsentValue) {
  using O = const IvqBDocsOrder&;
  const OrderRow rows[] = {
      {"head",
       [](O o) {
         // A date comes back as text holding seconds since 1970: 2024-01-10 is day 19732, and
         // 19732 * 86400 = 1704844800. Without a date the text is "0", not empty, hence "|||0||"
         // for the bare order.
         return o.GetOrderId() + u"|" + o.GetCustomizationId() + u"|" + o.GetUBLVersionId() + u"|" +
                o.GetIssueDate() + u"|" + o.GetDocumentCurrencyCode() + u"|" + o.GetNote();
       },
       u"PO-9|urn:order|2.1|1704844800|ISK|Sem fyrst", u"|||0||"},
      {"GetBuyerCustomerParty", [](O o) { return PartText(o.GetBuyerCustomerParty(), PartyTexts); },
       u"Kaupandi-ACC|Kaupandi-ID|Kaupandi ehf.|Kaupandi nafn|Gata 2|Bakhús|Akureyri|600|IS|Jón|"
       u"zzz|Verk 4",
       u"null"},
      {"GetSellerSupplierParty",
       [](O o) { return PartText(o.GetSellerSupplierParty(), PartyTexts); },
       u"Seljandi-ACC|Seljandi-ID|Seljandi ehf.|Seljandi nafn|Gata 2|Bakhús|Akureyri|600|IS|Jón|"
       u"zzz|Verk 4",
       u"null"},
      {"GetDelivery/GetRequestedDeliveryDate",
       [](O o) {
         // The requested date is the start of the period: 2024-02-01 is day 19754, which gives
         // 1706745600. The end date, four days later, is in the text to show that it is not the
         // one taken.
         return PartText(o.GetDelivery(), [](auto& d) { return d.GetRequestedDeliveryDate(); });
       },
       u"1706745600", u"null"},
      {"GetLineCount", [](O o) { return ShownNumber(o.GetLineCount()); }, u"1", u"0"},
      {"GetLine(0)",
       [](O o) {
         // An index past the last line gives null instead of raising: index 0 in the bare order,
         // and index 1 in the full one, which has a single line.
         return PartText(o.GetLine(0), [](auto& l) {
           return l.GetLineId() + u"|" + l.GetQuantityUnitCode() + u"|" +
                  ShownNumber(l.GetQuantity()) + u"|" + ShownNumber(l.GetLineExtensionAmount()) +
                  u"|" + ShownNumber(l.GetTotalTaxAmount()) + u"|" + l.GetAccountingCost() + u"|" +
                  l.GetAccountingCostCode() + u"|" + ShownNumber(l.GetPriceAmount()) + u"|" +
                  l.GetBaseQuantityUnitCode() + u"|" + ShownNumber(l.GetBaseQuantity()) + u"|" +
                  l.GetNote() + u"|" + l.GetItemName() + u"|" + l.GetSellersItemId() + u"|" +
                  l.GetStandardItemId();
         });
       },
       u"1|KGM|3.5|700|168|K-1|KC-1|200|KGM|1|Blá|Málning|ABCDE12345678901234567890|"
       u"5690000000017",
       u"null"},
      {"GetLine(1)",
       [](O o) { return PartText(o.GetLine(1), [](auto& l) { return l.GetLineId(); }); }, u"null",
       u"null"},
  };
  const auto full = ReadUblOrder(kFullOrder);
  // An Order element without any content is still accepted, so each bare value shows what a getter
  // gives for a missing element.
  const auto bare = ReadUblOrder(UblDocument(u"Order", u""));
  for (const OrderRow& row : rows) {
    SCOPED_TRACE(row.getter);
    // Expectations, not assertions, so that one wrong row does not hide the rows after it.
    EXPECT_EQ(row.read(*full), row.full);
    EXPECT_EQ(row.read(*bare), row.bare);
  }
}

TEST(BDocOrderRowMapper, FillsTheModelFromTheOrder) {
  const auto order = ReadUblOrder(kFullOrder);
  // The mapper gets a plain pointer and order keeps ownership; the model is a separate object
  // owned by the returned pointer.
  const std::unique_ptr<TBDOCOrder> model = TBDocOrderRowMapper().MapRowBDocs(order.get());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->ID->Value, u"PO-9");
  EXPECT_EQ(model->UBLVersionID->Value, u"2.1");
  EXPECT_EQ(model->CustomizationID->Value, u"urn:order");
  EXPECT_EQ(model->IssueDateTime, EncodeDate(2024, 1, 10));
  EXPECT_EQ(model->DocumentCurrencyCode->Value, u"ISK");
  EXPECT_EQ(model->NoteList, std::vector<String>{u"Sem fyrst"});
  const TParty& seller = model->SellerSupplierParty.Party;
  // Asserted, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(seller.PartyIdentificationList.size(), 1u);
  EXPECT_EQ(seller.PartyIdentificationList[0].Value, u"Seljandi-ID");
  // The parties are mapped differently. The seller's name list takes the registration name, and
  // its other name goes to PersonFirstName; the buyer's list takes the name under cac:PartyName.
  // The endings "ehf." and "nafn" tell which was used.
  EXPECT_EQ(seller.PartyNameList, std::vector<String>{u"Seljandi ehf."});
  EXPECT_EQ(seller.PersonFirstName, u"Seljandi nafn");
  const TParty& buyer = model->BuyerCustomerParty.Party;
  ASSERT_EQ(buyer.PartyIdentificationList.size(), 1u);
  EXPECT_EQ(buyer.PartyIdentificationList[0].Value, u"Kaupandi-ID");
  EXPECT_EQ(buyer.PartyNameList, std::vector<String>{u"Kaupandi nafn"});
  EXPECT_EQ(buyer.PostalAddress.StreetName, u"Gata 2");
  EXPECT_EQ(buyer.PostalAddress.CityName, u"Akureyri");
  EXPECT_EQ(buyer.PostalAddress.PostalZone, u"600");
  EXPECT_EQ(buyer.PostalAddress.Country.IdentificationCode.Value, u"IS");
  ASSERT_EQ(model->OrderLineList.size(), 1u);
  const TBDOCOrderLine& line = model->OrderLineList[0];
  const TLineItem& item = line.LineItem;
  EXPECT_EQ(item.ID.Value, u"1");
  EXPECT_EQ(item.Quantity.UnitCode, u"KGM");
  // 3.5 has an exact binary form, so comparing doubles with == is sound here.
  EXPECT_EQ(item.Quantity.Value, 3.5);
  EXPECT_EQ(item.LineExtensionAmount.Value, 700);
  EXPECT_EQ(item.TotalTaxAmount.Value, 168);
  EXPECT_EQ(item.AccountingCost, u"K-1");
  EXPECT_EQ(item.AccountingCostCode.Value, u"KC-1");
  EXPECT_EQ(item.Price.PriceAmount.Value, 200);
  EXPECT_EQ(item.Price.BaseQuantity.Value, 1);
  EXPECT_EQ(item.Price.BaseQuantity.UnitCode, u"KGM");
  EXPECT_EQ(item.Item.Name, u"Málning");
  // The note is kept twice; item ids keep their last 20 characters.
  EXPECT_EQ(line.Note, u"Blá");
  EXPECT_EQ(item.Item.DescriptionList, std::vector<String>{u"Blá"});
  // Of "ABCDE12345678901234567890" the first five characters are dropped, which leaves 20.
  EXPECT_EQ(item.Item.SellersItemIdentification.ID.Value, u"12345678901234567890");
  EXPECT_EQ(item.Item.StandardItemIdentification.ID.Value, u"5690000000017");
  // A null order gives a null model, not an exception.
  EXPECT_FALSE(TBDocOrderRowMapper().MapRowBDocs(nullptr));
}

TEST(BDocOrderRowMapper, AnOrderWithoutLinesOrBuyerHasEmptyListsAndTheEpochDate) {
  const auto order = ReadUblOrder(UblDocument(u"Order", u"<cbc:ID>PO-1</cbc:ID>"));
  const std::unique_ptr<TBDOCOrder> model = TBDocOrderRowMapper().MapRowBDocs(order.get());
  EXPECT_TRUE(model->OrderLineList.empty());
  // The party objects exist in the model even when the order has no such party; absence shows as
  // empty lists and texts, never as null.
  EXPECT_TRUE(model->BuyerCustomerParty.Party.PartyIdentificationList.empty());
  EXPECT_TRUE(model->BuyerCustomerParty.Party.PartyNameList.empty());
  EXPECT_EQ(model->BuyerCustomerParty.Party.PostalAddress.StreetName, u"");
  EXPECT_TRUE(model->SellerSupplierParty.Party.PartyNameList.empty());
  // A missing issue date is read as "0", and zero seconds is the first day of 1970, so the model
  // alone cannot tell it from a real date of that day.
  EXPECT_EQ(model->IssueDateTime, EncodeDate(1970, 1, 1));
}

// The mapper reads the date text as the interfaces define it, whoever implements them.
class TDatedOrder : public IvqBDocsOrder {
 public:
  // Hands the given text to the mapper unchanged, which the reader would not do. The other getters
  // give empty, zero or null, so the date is the only value that varies between the cases.
  explicit TDatedOrder(String date) : fDate(std::move(date)) {}
  String GetOrderId() const override { return String(); }
  String GetCustomizationId() const override { return String(); }
  String GetUBLVersionId() const override { return String(); }
  int32_t GetLineCount() const override { return 0; }
  TDocPart<IvqBDocsOrderLine> GetLine(int32_t) const override { return nullptr; }
  TDocPart<IvqBDocsOrderParty> GetBuyerCustomerParty() const override { return nullptr; }
  String GetIssueDate() const override { return fDate; }
  String GetDocumentCurrencyCode() const override { return String(); }
  String GetNote() const override { return String(); }
  TDocPart<IvqBDocsOrderParty> GetSellerSupplierParty() const override { return nullptr; }
  TDocPart<IvqBDocsOrderDelivery> GetDelivery() const override { return nullptr; }

 private:
  String fDate;
};

TEST(BDocOrderRowMapper, AnIssueDateThatIsNotDecimalSecondsRaises) {
  // One day of seconds gives 2 January 1970. It also proves that an order this empty can be
  // mapped, so the exceptions below come from the date text.
  const TDatedOrder secondDay(u"86400");
  EXPECT_EQ(TBDocOrderRowMapper().MapRowBDocs(&secondDay)->IssueDateTime, EncodeDate(1970, 1, 2));
  // Empty text raises, although a date the reader finds absent does not, because that one arrives
  // as "0". "0x10" shows that a hexadecimal number is not taken either.
  for (const char16_t* date : {u"", u"2024-01-10", u"0x10"}) {
    const TDatedOrder order(date);
    EXPECT_THROW(TBDocOrderRowMapper().MapRowBDocs(&order), EConvertError);
  }
}

}  // namespace
}  // namespace brennic::test
