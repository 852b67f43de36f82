// The line mappings of the e-document data service: which mapping a received line is booked
// by, the order from the most to the least specific mapping, and their upkeep.
#include <gtest/gtest.h>

#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "edoc_data_fixture.h"
#include "edoc_destinations.h"
#include "platform/numbers.h"
#include "platform/variant.h"

namespace brennic::test {
namespace {

// Stores line mappings and asks TBDOCvqDataService which one a received line is booked by. The
// tests go from the choice of one mapping, through the placeholder item codes and the existence
// checks, to inserting and deleting, and end with the sort that puts the more specific mappings
// first. A row is recognised by its account, so a test states its expectation as the account that
// Chosen returns. A mapping with no reference is the general one for its vendor, item and
// destination; one with an invoice reference is narrowed to it.
struct MappingRow {
  Destination destination;
  const char16_t* vendor;
  const char16_t* item;
  const char16_t* invoiceReference;
  const char16_t* account;  // tells the rows apart
  const char16_t* lineReference = u"";
  const char16_t* currency = u"";
};

class InvoiceLineMappings : public EDocDataTest {
 protected:
  // Numbers the rows from 1 through their journal type, so a look-up that reports the type also
  // tells which row it found.
  void Store(const MappingRow& row) {
    AddClassRow(IDTABLEAPINVOICELINEMAPPING,
                {{u"DestinationType", Variant::Integer(static_cast<int32_t>(row.destination))},
                 {u"VendorNumber", Variant::Str(row.vendor)},
                 {u"VendorItemCode", Variant::Str(row.item)},
                 {u"InvoiceReferenceFrom", Variant::Str(row.invoiceReference)},
                 {u"InvoiceLineReferenceFrom", Variant::Str(row.lineReference)},
                 {u"CurrencyCodeFrom", Variant::Str(row.currency)},
                 {u"MapToAccount", Variant::Str(row.account)},
                 {u"MapToPOjType", Variant::Integer(++fStoredRows)}});
  }
  // The account of the chosen mapping; "none" without one.
  String Chosen(Destination destination, const String& vendor, const String& item,
                const String& invoiceReference, const String& lineReference = String(),
                const String& currency = String()) {
    // The look-up gives nothing when no mapping fits, which is turned into "none" so that hits and
    // misses can be compared alike.
    auto mapping = service.GetInvoiceLineMapping(destination, vendor, item, invoiceReference,
                                                 lineReference, currency);
    return mapping ? mapping->MapToAccount : String(u"none");
  }
  TBDOCvqDataService service;
  int32_t fStoredRows = 0;  // also the journal type of the stored row
};

TEST_F(InvoiceLineMappings, ALineTakesTheNarrowedMappingOfItsReferenceElseTheGeneralOne) {
  Store({kPayables, u"V1", u"ITEM", u"", u"general"});
  Store({kPayables, u"V1", u"ITEM", u"PO-7", u"narrowed"});
  Store({kPayables, u"V1", u"ITEM", u"PO-9", u"currency", u"", u"EUR"});
  // A reference is matched without regard to case or surrounding blanks, so "  po-7 " finds PO-7.
  // Currency is matched regardless of case too, but a different one rules the narrowed row out:
  // PO-9 in ISK falls back to the general mapping.
  const struct {
    const char16_t* reference;
    const char16_t* currency;
    const char16_t* expected;
  } cases[] = {
      {u"  po-7 ", u"", u"narrowed"}, {u"PO-8", u"", u"general"},    {u"", u"", u"general"},
      {u"PO-9", u"eur", u"currency"}, {u"PO-9", u"ISK", u"general"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Chosen(kPayables, u"V1", u"ITEM", c.reference, u"", c.currency), c.expected)
        << ToUtf8(c.reference) << "/" << ToUtf8(c.currency);
  }
  // Another destination finds none; destination 0 reads every destination's rows.
  EXPECT_EQ(Chosen(Destination::_cbUBLDePOPurchaseOrders, u"V1", u"ITEM", u"PO-7"), u"none");
  EXPECT_EQ(Chosen(kUnknown, u"V1", u"ITEM", u"PO-7"), u"narrowed");
  // A matching invoice reference is not enough without vendor and item.
  EXPECT_EQ(Chosen(kPayables, u"", u"", u"PO-7"), u"none");
}

TEST_F(InvoiceLineMappings, APlaceholderMappingServesOnlyLinesWithoutAnItemCode) {
  Store({kPayables, u"V2", u"<DEFAULT ITEM S>", u"", u"standard rate"});
  Store({kPayables, u"V3", u"<NO ITEM>", u"", u"no item"});
  Store({kPayables, u"V3", u"<DEFAULT ITEM Z>", u"", u"zero rate"});
  // A line without an item code takes the vendor's placeholder row. One that asks for the Z
  // placeholder gets the S row, as V2 has no other, but a real code such as A-1 never falls back
  // to a placeholder.
  EXPECT_EQ(Chosen(kPayables, u"V2", u"", u""), u"standard rate");
  EXPECT_EQ(Chosen(kPayables, u"V2", u"<DEFAULT ITEM Z>", u""), u"standard rate");
  EXPECT_EQ(Chosen(kPayables, u"V2", u"A-1", u""), u"none");
  // With several placeholders stored, an empty code prefers <NO ITEM>, while a placeholder code
  // that has its own row takes that row.
  EXPECT_EQ(Chosen(kPayables, u"V3", u"", u""), u"no item");
  EXPECT_EQ(Chosen(kPayables, u"V3", u"<DEFAULT ITEM Z>", u""), u"zero rate");
}

TEST_F(InvoiceLineMappings, TheExistenceChecksAnswerTheLookUpAndItsJournalType) {
  Store({kPayables, u"V4", u"ITEM", u"", u"acct"});
  // The type is an output that is written on a miss as well: it becomes "1", the first stored
  // row's journal type, and is emptied again when nothing is found.
  String type = u"stale";
  EXPECT_TRUE(service.InvoiceLineMappingExists(kPayables, u"V4", u"ITEM", u"R", u"", u"", type));
  EXPECT_EQ(type, u"1");
  EXPECT_FALSE(service.InvoiceLineMappingExists(kPayables, u"V4", u"OTHER", u"", u"", u"", type));
  EXPECT_EQ(type, u"");
  // The shorter forms answer the same question without reporting a type.
  EXPECT_TRUE(service.InvoiceLineMappingExists(kPayables, u"V4", u"ITEM"));
  EXPECT_FALSE(service.InvoiceLineMappingExists(kPayables, u"V5", u"ITEM", u"", u"", u""));
}

TEST_F(InvoiceLineMappings, OneGeneralMappingPerItemAndDestinationAndDeletesSayWhetherTheyFound) {
  // Varies only what decides whether a general mapping already exists, plus the currency, which
  // must not matter: PAPER in EUR is refused because PAPER in ISK is there. The same item under
  // another destination is accepted.
  auto insert = [&](Destination destination, const String& item, const String& currency) {
    return service.InsertInvoiceLineMapping(destination, u"V6", item, u"Pappír", currency, u"4010",
                                            u"Skrifstofuvörur", u"ref", u"D1", u"D2", u"D3", u"7");
  };
  EXPECT_TRUE(insert(kPayables, u"PAPER", u"ISK"));
  EXPECT_FALSE(insert(kPayables, u"PAPER", u"EUR"));
  EXPECT_TRUE(insert(Destination::_cbUBLDePOPurchaseOrders, u"PAPER", u""));
  // A narrowed mapping in the range does not count as the general one.
  Store({kPayables, u"V6", u"INK", u"PO-1", u"narrowed"});
  EXPECT_TRUE(insert(kPayables, u"INK", u""));
  // The refused insert leaves no row, so the rows have record ids 1 to 4 in this order; the
  // deletes below rely on those numbers.
  EXPECT_EQ(
      Rows(IDTABLEAPINVOICELINEMAPPING, {u"DestinationType", u"VendorItemCode", u"CurrencyCodeFrom",
                                         u"MapToAccount", u"VendorItemDescription", u"MapToDim3"}),
      (std::vector<String>{u"1|PAPER|ISK|4010|Pappír|D3", u"2|PAPER||4010|Pappír|D3",
                           u"1|INK||narrowed||", u"1|INK||4010|Pappír|D3"}));

  // Deleting by destination, vendor and item removes record 1 and leaves the purchase-order row of
  // the same item, which then goes by its record id 2. Repeating either delete answers false.
  EXPECT_TRUE(service.DeleteInvoiceLineMapping(kPayables, u"V6", u"PAPER"));
  EXPECT_FALSE(service.DeleteInvoiceLineMapping(kPayables, u"V6", u"PAPER"));
  EXPECT_TRUE(service.DeleteInvoiceLineMapping(2));
  EXPECT_FALSE(service.DeleteInvoiceLineMapping(2));
  EXPECT_FALSE(service.DeleteInvoiceLineMapping(99));
  EXPECT_EQ(Rows(IDTABLEAPINVOICELINEMAPPING, {u"RecordId"}), (std::vector<String>{u"3", u"4"}));
}

// Needs no database, as the sort works on the list alone. The line reference weighs most, then the
// invoice reference, then the currency, so a mapping with only a line reference comes before one
// with both invoice reference and currency.
TEST(MappingSpecificity, EightPassesFromTheMostToTheLeastSpecificEachReversed) {
  // Two mappings of every pattern of invoice reference, line reference and currency, the
  // patterns out of order; each pass gives its two in reverse.
  const struct {
    const char16_t* invoiceReference;
    const char16_t* lineReference;
    const char16_t* currency;
  } patterns[] = {
      {u"", u"L", u""},  {u"", u"", u""},   {u"R", u"L", u"C"}, {u"", u"", u"C"},
      {u"R", u"", u"C"}, {u"R", u"L", u""}, {u"R", u"", u""},   {u"", u"L", u"C"},
  };
  TInvoiceLineMappingList mappings;
  int32_t id = 0;
  for (const auto& pattern : patterns) {
    for (int copy = 0; copy < 2; ++copy) {
      auto mapping = std::make_unique<TInvoiceLineMapping>();
      // The pattern in place n gets the ids 2n-1 and 2n. The full pattern stands third and has 5
      // and 6, so the sorted list begins 6, 5; the empty pattern stands second and ends it with 4,
      // 3.
      mapping->RecordId = ++id;
      mapping->InvoiceReferenceFrom = pattern.invoiceReference;
      mapping->InvoiceLineReferenceFrom = pattern.lineReference;
      mapping->CurrencyCodeFrom = pattern.currency;
      mappings.push_back(std::move(mapping));
    }
  }
  SortMappingsBySpecificity(mappings);
  std::vector<int32_t> order;
  for (const auto& mapping : mappings) order.push_back(mapping->RecordId);
  EXPECT_EQ(order, (std::vector<int32_t>{6, 5, 12, 11, 16, 15, 2, 1, 10, 9, 14, 13, 8, 7, 4, 3}))
      << "pass order: RLC, RL, LC, L, RC, R, C, none";
}

}  // namespace
}  // namespace brennic::test
