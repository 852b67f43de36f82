// The AP invoice helper over a small company: which lines count and what they are worth, the
// VAT percent of a tax category in force at the document's date, the mappings of a vendor's
// item, the expense text and the vendors made for documents.
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_data_service.h"

#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "documents/edoc/ubl_reader.h"
#include "edoc_data_fixture.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "tables/ap/vendor_table.h"
#include "ubl_documents.h"

namespace brennic::test {
namespace {

constexpr auto kIn = TComboBox_TaxType::_cbIn;

// Each test starts with a helper of its own. That matters because the helper remembers the VAT
// percents of the day it was last asked about, and a shared one could carry a list from one test
// into the next.
class APInvoiceHelper : public EDocDataTest {
 protected:
  APInvoiceHelper()
      : EDocDataTest({u"GETAX", u"APILMAP", u"GECTRLN", u"GECTRLS", u"APVEND", u"GEDEFREC",
                      u"CURHEADS", u"GEMEMO", u"SOHMISC", u"APVBAL", u"APTRANS", u"APCONTCT",
                      u"USERS", u"COUNTRY", u"POSTCODE", u"GECURHE"}) {}
  // An input VAT code; validTo 0 stays in force.
  void TaxCode(const String& number, double percent, uint32_t validFrom, uint32_t validTo = 0,
               bool inUse = true, int32_t taxType = 0) {
    // Tax type 0 is an input code and 1 an output code, as the tests below use them. The defaults
    // give an input code in use with no end date.
    auto codes = database->Factory(IDTABLEGETAXCODES, u"COMPANY");
    codes->Insert();
    codes->vqFieldByName(u"Number")->SetAsString(number);
    codes->vqFieldByName(u"TaxType")->SetAsInteger(taxType);
    codes->vqFieldByName(u"Percent")->SetAsFloat(percent);
    codes->vqFieldByName(u"InUse")->SetAsBoolean(inUse);
    codes->vqFieldByName(u"ValidFromDate")->SetAsDate(validFrom);
    codes->vqFieldByName(u"ValidToDate")->SetAsDate(validTo);
    codes->Post();
  }
  static TDateTime Day(int year, int month, int day) {
    return DateRecToDateTime(PackDateRec(year, month, day));
  }
  TBDocsApInvoiceHelper helper;
};

// S takes the highest percent in force and AA the second highest. LATER, OFF and OUT carry 30, 40
// and 50, so counting any of them by mistake would change the answer for S. V24B differs from V24
// by 0.00001 and must count as the same percent, or AA would give about 24 instead of 11.
TEST_F(APInvoiceHelper, TheTaxCategoriesGiveThePercentsInForce) {
  TaxCode(u"V11", 11, PackDateRec(2020, 1, 1));
  TaxCode(u"V24", 24, PackDateRec(2020, 1, 1));
  TaxCode(u"V24B", 24.00001, PackDateRec(2020, 1, 1));
  TaxCode(u"LATER", 30, PackDateRec(2030, 1, 1));
  TaxCode(u"OFF", 40, PackDateRec(2020, 1, 1), 0, false);
  TaxCode(u"OUT", 50, PackDateRec(2020, 1, 1), 0, true, 1);
  const TDateTime date = Day(2025, 6, 1);
  // The category is matched without regard to case or surrounding blanks. The last six codes give
  // 0 whatever VAT codes are in force.
  const struct {
    const char16_t* code;
    double percent;
  } cases[] = {{u"S", 24}, {u" s ", 24}, {u"AA", 11}, {u"aA", 11}, {u"Z", 0},
               {u"e", 0},  {u"AE", 0},   {u"K", 0},   {u"g", 0},   {u"O", 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(helper.GetTaxPercentByTaxCode(c.code, kIn, date), c.percent) << ToUtf8(c.code);
  }
  // An unknown category raises instead of counting as 0 %, and the message must name both the
  // category and the date.
  const String unknown = RaisedMessage([&] { helper.GetTaxPercentByTaxCode(u"XX", kIn, date); });
  EXPECT_NE(unknown.find(u"<XX>"), String::npos) << ToUtf8(unknown);
  EXPECT_NE(unknown.find(DateToStr(date)), String::npos) << ToUtf8(unknown);
}

// Both ends of a validity period count: OLD still applies on its last day, 31 December, and NEW
// from its first, 1 January. Asking for another day makes the helper read the codes again. V11 is
// there because a lookup with fewer than two percents raises.
TEST_F(APInvoiceHelper, ARateChangeBetweenTwoDocumentsGivesTheSecondTheNewPercent) {
  TaxCode(u"V11", 11, PackDateRec(2020, 1, 1));
  TaxCode(u"OLD", 24, PackDateRec(2020, 1, 1), PackDateRec(2025, 12, 31));
  TaxCode(u"NEW", 25, PackDateRec(2026, 1, 1));
  EXPECT_DOUBLE_EQ(helper.GetTaxPercentByTaxCode(u"S", kIn, Day(2025, 12, 31)), 24);
  EXPECT_DOUBLE_EQ(helper.GetTaxPercentByTaxCode(u"S", kIn, Day(2026, 1, 1)), 25);
  // The same day reuses its list: a code added meanwhile is not seen.
  TaxCode(u"NEWER", 26, PackDateRec(2026, 1, 1));
  EXPECT_DOUBLE_EQ(helper.GetTaxPercentByTaxCode(u"S", kIn, Day(2026, 1, 1)), 25);
}

TEST_F(APInvoiceHelper, FewerThanTwoPercentsInForceRaiseWithTheDate) {
  // The hook adds the message id to the text, so the check covers the id as well. It is global and
  // has to be reset at the end, or later tests in the same process would get the altered texts.
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return SafeFormat(text, args) + u" #" + IntToStr(id);
  };
  TaxCode(u"V24", 24, PackDateRec(2020, 1, 1));
  // A code of 0 % does not count as a percent, so V24 is the one left and no second rate can be
  // found. The lookup raises even though S itself would need just the highest.
  TaxCode(u"ZERO", 0, PackDateRec(2020, 1, 1));
  const TDateTime date = Day(2025, 6, 1);
  EXPECT_EQ(RaisedMessage([&] { helper.GetTaxPercentByTaxCode(u"S", kIn, date); }),
            u"Finn ekki virðisaukaskattsflokka í gildi fyrir " + DateToStr(date) + u" #3043186");
  MessageFormatHook = nullptr;
}

// The result 0 has two meanings here: the type of an input code, and no code found, as for 2019,
// before either code is valid. O24 is added between two calls for the same day and the second call
// sees it, so this lookup does not reuse a day's list as the percent lookup does.
TEST_F(APInvoiceHelper, TheTaxClassIsTheTypeOfTheLastCodeInForceWithThePercent) {
  TaxCode(u"V24", 24, PackDateRec(2020, 1, 1));
  EXPECT_EQ(helper.GetTaxClassByPercent(24, kIn, Day(2025, 1, 1)), 0);
  EXPECT_EQ(helper.GetTaxClassByPercent(24, TComboBox_TaxType::_cbOut, Day(2025, 1, 1)), 0);
  TaxCode(u"O24", 24, PackDateRec(2020, 1, 1), 0, true, 1);
  EXPECT_EQ(helper.GetTaxClassByPercent(24, TComboBox_TaxType::_cbOut, Day(2025, 1, 1)), 1);
  EXPECT_EQ(helper.GetTaxClassByPercent(24, TComboBox_TaxType::_cbOut, Day(2019, 1, 1)), 0);
}

// The body of a document of one line (an InvoiceLine or a CreditNoteLine): item id, tax
// category, amount, price and tax total as given (a negative price or tax amount leaves the
// element out).
String OneLineBody(const String& lineElement, const String& itemId, const String& category,
                   double amount, double price, double taxAmount) {
  // The pieces are joined in order inside an element named by the caller, which lets one body
  // serve both document kinds. Zero and a negative number differ: a price of 0 writes a price
  // element holding 0, while -1 writes none. The same goes for the tax amount, and an empty item
  // id leaves out the seller's identification.
  String line = u"<cac:" + lineElement + u"><cbc:ID>1</cbc:ID><cbc:LineExtensionAmount>" +
                NumberText(amount) + u"</cbc:LineExtensionAmount>";
  if (taxAmount >= 0) {
    line += u"<cac:TaxTotal><cbc:TaxAmount>" + NumberText(taxAmount) +
            u"</cbc:TaxAmount></cac:TaxTotal>";
  }
  line += u"<cac:Item><cbc:Name>x</cbc:Name>";
  if (!itemId.empty()) {
    line += u"<cac:SellersItemIdentification><cbc:ID>" + itemId +
            u"</cbc:ID></cac:SellersItemIdentification>";
  }
  line += u"<cac:ClassifiedTaxCategory><cbc:ID>" + category +
          u"</cbc:ID></cac:ClassifiedTaxCategory></cac:Item>";
  if (price >= 0)
    line += u"<cac:Price><cbc:PriceAmount>" + NumberText(price) + u"</cbc:PriceAmount></cac:Price>";
  return u"<cbc:ID>R-1</cbc:ID>" + line + u"</cac:" + lineElement + u">";
}

TDocPart<IvqBDocsInvoice> OneLineInvoice(const String& itemId, const String& category,
                                         double amount, double price, double taxAmount) {
  return ReadUblInvoice(
      UblInvoice(OneLineBody(u"InvoiceLine", itemId, category, amount, price, taxAmount)));
}

// A credit note keeps its line's item id and tax category on the line's item.
TDocPart<IvqBDocsCreditNote> OneLineCreditNote(const String& itemId, const String& category,
                                               double amount, double price, double taxAmount) {
  return ReadUblCreditNote(UblDocument(
      u"CreditNote", OneLineBody(u"CreditNoteLine", itemId, category, amount, price, taxAmount)));
}

// A line counts if it has an item id or is worth something with tax. The worth is the line amount
// plus its tax total if there is one, even in a category of 0 %: 100 and 7 give 107 under Z.
// Without a tax total the category's percent is added, so 100 under AA gives 111.
TEST_F(APInvoiceHelper, ALineOfAnInvoiceOrACreditNoteCountsByItsItemOrItsWorthWithTax) {
  TaxCode(u"V11", 11, PackDateRec(2020, 1, 1));
  TaxCode(u"V24", 24, PackDateRec(2020, 1, 1));
  const TDateTime date = Day(2025, 6, 1);
  // The item text is the item id, cut to its last 20 characters: the 23 of the long id lose "ABC".
  // Without an id, the rows with a price of 5 get a text by category, upper-cased for "s", and the
  // rows with a price of 0 or none get an empty text.
  const struct {
    const char* name;
    const char16_t* itemId;
    const char16_t* category;
    double amount, price, taxAmount;
    bool legal;
    double worth;
    const char16_t* emptyItemText;
  } cases[] = {
      {"no item, nothing worth", u"", u"S", 0, 0, -1, false, 0, u""},
      {"item with zero amounts", u"A-1", u"S", 0, 0, -1, true, 0, u"A-1"},
      {"tax total whatever the category", u"", u"Z", 100, 5, 7, true, 107, u"<DEFAULT ITEM Z>"},
      {"standard rate", u"", u"s", 100, 5, -1, true, 124, u"<DEFAULT ITEM S>"},
      {"second rate", u"", u"AA", 100, 5, -1, true, 111, u"<NO ITEM>"},
      {"no price object", u"", u"S", 100, -1, -1, true, 124, u""},
      {"long item id keeps its end", u"ABCDEFGHIJ0123456789XYZ", u"S", 0, 0, -1, true, 0,
       u"DEFGHIJ0123456789XYZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto invoice = OneLineInvoice(c.itemId, c.category, c.amount, c.price, c.taxAmount);
    const auto line = invoice->GetInvoiceLine(0);
    EXPECT_EQ(helper.LegalInvoiceLine(*line, date), c.legal);
    EXPECT_DOUBLE_EQ(helper.GetInvoiceLineNettoAmountWithTax(*line, date), c.worth);
    EXPECT_EQ(helper.GetEmptyItemDefaultText(*line), c.emptyItemText);
    // The same row is read again as a credit note, which has its own method for the worth, so a
    // rule changed for one kind of document alone shows up here.
    const auto note = OneLineCreditNote(c.itemId, c.category, c.amount, c.price, c.taxAmount);
    const auto noteLine = note->GetCreditNoteLine(0);
    EXPECT_EQ(helper.LegalInvoiceLine(*noteLine, date), c.legal) << "credit note";
    EXPECT_DOUBLE_EQ(helper.GetCreditNoteLineNettoAmountWithTax(*noteLine, date), c.worth)
        << "credit note";
    EXPECT_EQ(helper.GetEmptyItemDefaultText(*noteLine), c.emptyItemText) << "credit note";
  }
}

class APInvoiceHelperMappings : public APInvoiceHelper {
 protected:
  // The running number goes into MapToPOjType, so a mapping's journal type tells which call made
  // it. In the fresh table the record ids run the same way, which is why the tests can name
  // mappings by 1, 2, 3 and 4.
  void Map(const String& item, const String& invoiceReference, const String& currency,
           int32_t destination = 1) {
    AddClassRow(IDTABLEAPINVOICELINEMAPPING,
                {{u"DestinationType", Variant::Integer(destination)},
                 {u"VendorNumber", Variant::Str(u"V")},
                 {u"VendorItemCode", Variant::Str(item)},
                 {u"InvoiceReferenceFrom", Variant::Str(invoiceReference)},
                 {u"CurrencyCodeFrom", Variant::Str(currency)},
                 {u"MapToPOjType", Variant::Integer(++fRows)}});
  }
  std::vector<int32_t> Ids(const TInvoiceLineMappingList& list) {
    std::vector<int32_t> ids;
    for (const auto& mapping : list) ids.push_back(mapping->RecordId);
    return ids;
  }
  int32_t fRows = 0;
};

// X has mappings 1 and 3 of its own, so the catch-all rows 2 and 4 stay out; Y has none and gets
// those two. The row with a reference or a currency comes before the plain one.
TEST_F(APInvoiceHelperMappings, TheCatchAllMappingsServeOnlyAnItemWithoutItsOwn) {
  Map(u"X", u"", u"");
  Map(u"<NO ITEM>", u"", u"");
  Map(u"X", u"R", u"");
  Map(u"<NO ITEM>", u"", u"EUR");
  EXPECT_EQ(Ids(helper.GetInvoiceLineMappings(u"X", u"V")), (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(Ids(helper.GetInvoiceLineMappings(u"Y", u"V")), (std::vector<int32_t>{4, 2}));
  EXPECT_TRUE(helper.GetInvoiceLineMappings(u"X", u"W").empty());
  // An empty item together with an empty vendor is refused with an exception and not answered with
  // an empty list.
  EXPECT_NE(RaisedMessage([&] { helper.GetInvoiceLineMappings(u"", u""); }), kNothingRaised);
  EXPECT_NE(RaisedMessage([&] { helper.GetInvoiceLineMapping(u"", u""); }), kNothingRaised);
  // The single lookup differs from the list: it returns the plain mapping 1 although the list
  // starts with 3, and for Z it returns null where the list would give the catch-all rows.
  EXPECT_EQ(helper.GetInvoiceLineMapping(u"X", u"V")->RecordId, 1);
  EXPECT_EQ(helper.GetInvoiceLineMapping(u"Z", u"V"), nullptr);
}

// The mapping is stored for destination 2, the purchase orders, so the same item and vendor find
// nothing under accounts payable. With a destination given, an empty item and vendor yield an
// empty type or null; the overloads without one raise.
TEST_F(APInvoiceHelperMappings, TheJournalTypeIsLookedUpByDestinationVendorAndItem) {
  using Destination = TComboBox_GeUBLDocumentDestination;
  Map(u"X", u"", u"", 2);
  EXPECT_EQ(helper.GetInvoiceLinePOjType(Destination::_cbUBLDePOPurchaseOrders, u"X", u"V"), u"1");
  EXPECT_EQ(helper.GetInvoiceLinePOjType(Destination::_cbUBLDeAPAccountsPayable, u"X", u"V"), u"");
  EXPECT_EQ(helper.GetInvoiceLinePOjType(Destination::_cbUBLDePOPurchaseOrders, u"", u""), u"");
  auto mapping = helper.GetInvoiceLineMapping(Destination::_cbUBLDePOPurchaseOrders, u"X", u"V");
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(mapping->MapToPOjType, u"1");
  EXPECT_EQ(helper.GetInvoiceLineMapping(Destination::_cbUBLDePOPurchaseOrders, u"", u""), nullptr);
}

TEST_F(APInvoiceHelper, TheExpenseTextFillsEveryTokenInAnyCaseAndKeeps255) {
  // The pattern mixes the case of its tokens and uses the name twice. The arguments come as name,
  // id number, invoice number, text and item, so "Haus" fills <txt> and "Vara" fills <Item>, in
  // the opposite order to the call.
  database->SetGeCtrlString(4, u"<n> (<L>) reikn. <r>: <Item> / <txt> <N>");
  EXPECT_EQ(helper.GetAPExpensesText(u"Birgir", u"5501692829", u"R-7", u"Haus", u"Vara"),
            u"Birgir (5501692829) reikn. R-7: Vara / Haus Birgir");
  const String longName(200, u'n');
  const String text = helper.GetAPExpensesText(longName, u"1", u"2", u"3", u"4");
  // Cut to 255 after the names went in; the shorter tokens after them make it shorter again.
  const String between = u" (<L>) reikn. <r>: <Item> / <txt> ";
  // The text between the two names has 34 characters while its tokens are unfilled, so 255 - 200 -
  // 34 = 21 characters of the second name survive the cut. Filling the tokens then shrinks the 34
  // to 21, and the result has 242 characters. Cutting after all tokens were filled would keep more
  // of the name.
  EXPECT_EQ(text, longName + u" (1) reikn. 2: 4 / 3 " + String(255 - 200 - between.size(), u'n'));
}

// DE12345 is no Icelandic id number, yet the vendor is made because its country is DE. The second
// call also returns true, but changes just the currency: name and country stay as first stored.
TEST_F(APInvoiceHelper, AForeignVendorIsMadeWithoutAnIdCheckAndAnExistingOneTakesTheCurrency) {
  EXPECT_TRUE(helper.CreateVendorIfNotExists(u"DE12345", u"GmbH", u"EUR", u"DE"));
  auto vendors = Open<TTableAPVendor>();
  vendors->SetIndexNumber(1);
  ASSERT_TRUE(vendors->Findkey({Variant::Str(u"DE12345")}));
  EXPECT_EQ(vendors->Obj()->Name()->GetAsString(), u"GmbH");
  EXPECT_EQ(vendors->Obj()->CountryCode()->GetAsString(), u"DE");
  EXPECT_EQ(vendors->Obj()->CurrencyCode()->GetAsString(), u"EUR");
  EXPECT_TRUE(helper.CreateVendorIfNotExists(u"DE12345", u"Another", u"USD", u"FR"));
  // The key is looked up again so that the checks see the row as the second call left it, not as
  // it was read before.
  ASSERT_TRUE(vendors->Findkey({Variant::Str(u"DE12345")}));
  EXPECT_EQ(vendors->Obj()->Name()->GetAsString(), u"GmbH");
  EXPECT_EQ(vendors->Obj()->CountryCode()->GetAsString(), u"DE");
  EXPECT_EQ(vendors->Obj()->CurrencyCode()->GetAsString(), u"USD");
}

TEST_F(APInvoiceHelper, AnIcelandicVendorNeedsAValidIdNumber) {
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return SafeFormat(text, args) + u" #" + IntToStr(id);
  };
  // An empty country counts as Iceland, and so does IS in any case or with blanks around it. In
  // all three forms the id number is checked and 123 raises.
  for (const char16_t* country : {u"", u" IS ", u"is"}) {
    EXPECT_EQ(RaisedMessage([&] { helper.CreateVendorIfNotExists(u"123", u"N", u"ISK", country); }),
              u"Gat ekki stofnað sjálfkrafa lánadrottinn. <123> er ekki lögleg kennitala #3043041");
  }
  MessageFormatHook = nullptr;
}

TEST_F(APInvoiceHelper, AVendorMadeFromADocumentTakesTheSuppliersPartyAndItsKind) {
  const auto invoice = ReadUblInvoice(UblInvoice(
      u"<cbc:ID>R-2</cbc:ID><cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>"
      u"<cac:AccountingSupplierParty><cac:Party><cac:PartyName><cbc:Name> Smiðja </cbc:Name>"
      u"</cac:PartyName><cac:PostalAddress><cbc:StreetName>Gata 1</cbc:StreetName>"
      u"<cbc:PostalZone>101</cbc:PostalZone><cac:Country><cbc:IdentificationCode> DE "
      u"</cbc:IdentificationCode></cac:Country></cac:PostalAddress></cac:Party>"
      u"</cac:AccountingSupplierParty>"));
  // All three numbers make a vendor, also X-1, which is no id number: it is kept as the vendor's
  // number while SSNumber stays empty. The name and country stand between blanks in the document
  // and must arrive trimmed.
  const struct {
    const char16_t* number;
    const char16_t* ssNumber;
    int32_t gender;
  } cases[] = {{u"5501692829", u"5501692829", 2}, {u"4101692829", u"4101692829", 3}, {u"X-1", u"", 3}};
  auto vendors = Open<TTableAPVendor>();
  vendors->SetIndexNumber(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number));
    EXPECT_TRUE(helper.CreateVendorFromBDoc(*invoice, c.number));
    ASSERT_TRUE(vendors->Findkey({Variant::Str(c.number)}));
    const APVendorObject& vendor = *vendors->Obj();
    EXPECT_EQ(Trim(vendor.SSNumber()->GetAsString()), c.ssNumber);
    EXPECT_EQ(vendor.Gender()->GetAsInteger(), c.gender);
    EXPECT_EQ(vendor.Name()->GetAsString(), u"Smiðja");
    EXPECT_EQ(vendor.Address1()->GetAsString(), u"Gata 1");
    EXPECT_EQ(vendor.ZipCode()->GetAsString(), u"101");
    EXPECT_EQ(vendor.CurrencyCode()->GetAsString(), u"EUR");
    EXPECT_EQ(vendor.CountryCode()->GetAsString(), u"DE");
  }
  // A credit note's vendor is made the same way, but keeps a new vendor's own country.
  vendors->Insert();
  // Inserting and cancelling a blank vendor shows which country a new one starts with, without
  // storing a row. The check against DE matters: if a new vendor began with DE, the last
  // comparison could not tell a kept country from one taken from the document.
  const String ownCountry = vendors->Obj()->CountryCode()->GetAsString();
  vendors->Cancel();
  ASSERT_NE(ownCountry, u"DE");
  const auto note = ReadUblCreditNote(UblDocument(
      u"CreditNote",
      u"<cbc:ID>K-2</cbc:ID><cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>"
      u"<cac:AccountingSupplierParty><cac:Party><cac:PartyName><cbc:Name> Smiðja </cbc:Name>"
      u"</cac:PartyName><cac:PostalAddress><cbc:StreetName>Gata 1</cbc:StreetName>"
      u"<cbc:PostalZone>101</cbc:PostalZone><cac:Country><cbc:IdentificationCode> DE "
      u"</cbc:IdentificationCode></cac:Country></cac:PostalAddress></cac:Party>"
      u"</cac:AccountingSupplierParty>"));
  EXPECT_TRUE(helper.CreateVendorFromBDoc(*note, u"X-2"));
  ASSERT_TRUE(vendors->Findkey({Variant::Str(u"X-2")}));
  const APVendorObject& vendor = *vendors->Obj();
  EXPECT_EQ(vendor.Name()->GetAsString(), u"Smiðja");
  EXPECT_EQ(vendor.Address1()->GetAsString(), u"Gata 1");
  EXPECT_EQ(vendor.ZipCode()->GetAsString(), u"101");
  EXPECT_EQ(vendor.CurrencyCode()->GetAsString(), u"EUR");
  EXPECT_EQ(vendor.CountryCode()->GetAsString(), ownCountry);
}

TEST_F(APInvoiceHelper, TheServiceKeepsOneHelperForItsLife) {
  TBDOCvqDataService service;
  // The addresses are compared, so both calls must return the same object. The helper's remembered
  // VAT percents are therefore shared by the documents one service handles.
  EXPECT_EQ(&service.BDocInvoiceHelper(), &service.BDocInvoiceHelper());
}

}  // namespace
}  // namespace brennic::test
