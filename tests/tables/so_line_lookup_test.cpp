// The read-only views of the sales lines: each reads its own file through the line record, is one
// object per database, and refuses to write.
#include <gtest/gtest.h>

#include <tuple>
#include <typeinfo>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_line_variants.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// Tests write through the real line classes with AddLine and read back through the registered
// lookups with ItemsOf. A lookup belongs to the database and is shared by everyone who registers
// the same type, so a test that changes its range or state must put it back before the next read.
class SalesLineLookups : public PlannedTablesTest {
 protected:
  SalesLineLookups()
      : PlannedTablesTest({u"SOLINE", u"SOPLINE", u"GECTRLN", u"GECTRLS", u"GECTRLU", u"USERS",
                           u"CURHEADS", u"GEGROUPS", u"INITEMS", u"INBARCOD", u"ARCUST",
                           u"ARINCODE", u"PJTRANS", u"PJPJLINE", u"PJJLINE", u"PJJOB", u"PJJBAL",
                           u"PJTAXCOD", u"INTRANS", u"GEEMPL", u"INCPWH", u"SOLINEDB", u"SOPLBQ",
                           u"SOHEAD", u"SOPHEAD", u"SOLINEX", u"SOPLINEX", u"INITMWH", u"INWHOUSE",
                           u"GEMEMO", u"GELINKS", u"GETASKS", u"SOHMISC", u"GESPERSN",
                           u"GENUMBER"}) {}

  // Opens its own table for one line and lets it go again. No sequence number is given, so the
  // numbering is left to the table when it posts.
  template <class Lines>
  void AddLine(int32_t headId, const char16_t* item) {
    const auto lines = Open<Lines>();
    lines->Append();
    lines->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    lines->Obj()->ItemCode()->SetAsString(item);
    lines->Post();
  }

  // Returns the item codes of one head in index order, each followed by a semicolon, so two lines
  // read as "POSTED;POSTED2;" and a head without lines gives an empty string.
  template <class Lookup>
  String ItemsOf(int32_t headId) {
    Lookup& lines = database->RegisterLookupTable<Lookup>();
    lines.SetIndexNumber(0);
    // Index 0 begins with the head id, so a single value limits the view to the lines of that
    // head.
    lines.SetRange(Variant::Integer(headId));
    String items;
    for (lines.First(); !lines.Eof(); lines.Next()) items += lines.Obj()->ItemCode()->GetAsString() + u";";
    // The lookup outlives this call. Without the cancel its next user would still see the lines of
    // this head only.
    lines.CancelRange();
    return items;
  }
};

TEST_F(SalesLineLookups, OpeningALineTableRegistersTheItemCustomerAndStockLookups) {
  // Compares the exact type with typeid, so a table merely derived from the lookup, or its base,
  // does not count as registered. The cast gives null for data sets that are not tables, and those
  // are passed over.
  auto registered = [this](const std::type_info& lookup) {
    for (int i = 0; i < database->DataSetCount(); ++i) {
      auto* table = dynamic_cast<TvqTable*>(database->GetDataSet(i));
      if (table != nullptr && typeid(*table) == lookup) return true;
    }
    return false;
  };
  // Opening is enough: no line is added or read before the three lookups are looked for.
  const auto lines = Open<TTableSoPostedLine>();
  EXPECT_TRUE(registered(typeid(TTableINItemsLookup)));
  EXPECT_TRUE(registered(typeid(TTableARCustomerLookup)));
  EXPECT_TRUE(registered(typeid(TTableInItemWarehouseLookup)));
}

// Both files get lines under the same head id 7, so a view reading the wrong file would show the
// other file's items rather than nothing.
TEST_F(SalesLineLookups, EachViewReadsItsOwnFileAndWritesNothing) {
  AddLine<TTableSoLine>(7, u"OPEN");
  AddLine<TTableSoPostedLine>(7, u"POSTED");
  AddLine<TTableSoPostedLine>(7, u"POSTED2");
  EXPECT_EQ(ItemsOf<TTableSoLineLookup>(7), u"OPEN;");
  EXPECT_EQ(ItemsOf<TTableSoPostedLineLookup>(7), u"POSTED;POSTED2;");
  // Compares addresses: registering the same type twice must hand back the same object.
  EXPECT_EQ(&database->RegisterLookupTable<TTableSoLineLookup>(),
            &database->RegisterLookupTable<TTableSoLineLookup>());

  TTableSoLineLookup& open = database->RegisterLookupTable<TTableSoLineLookup>();
  // Insert and Post stand in one lambda, so the test holds whichever of the two refuses.
  EXPECT_NE(RaisedMessage([&] {
              open.Insert();
              open.Post();
            }),
            kNothingRaised);
  // If the refusal came only at Post, the shared lookup is still inserting. It has to be back in
  // browse state before ItemsOf can walk it.
  if (open.State() != dsBrowse) open.Cancel();
  EXPECT_EQ(ItemsOf<TTableSoLineLookup>(7), u"OPEN;");
}

// Only the order is fixed here: the first number is above zero and the second above the first. The
// size of the step between them is left open.
TEST_F(SalesLineLookups, NewLinesAreNumberedInTheirHead) {
  AddLine<TTableSoLine>(7, u"A");
  AddLine<TTableSoLine>(7, u"B");
  TTableSoLineLookup& lines = database->RegisterLookupTable<TTableSoLineLookup>();
  lines.SetIndexNumber(0);
  lines.First();
  const int32_t first = lines.vqFieldByName(u"SequenceNumber")->GetAsInteger();
  lines.Next();
  EXPECT_GT(first, 0);
  EXPECT_GT(lines.vqFieldByName(u"SequenceNumber")->GetAsInteger(), first);
  EXPECT_EQ(lines.Obj()->ItemCode()->GetAsString(), u"B");
}

// The item and customer objects must follow the code on the line each time it changes, although
// they are served by lookups that keep a position of their own.
TEST_F(SalesLineLookups, TheLinesItemAndCustomerComeFromTheSharedLookups) {
  for (const char16_t* item : {u"A1", u"B2"}) {
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    items->Insert();
    items->vqFieldByName(u"ItemCode")->SetAsString(item);
    items->vqFieldByName(u"Description")->SetAsString(String(u"Vara ") + item);
    items->Post();
  }
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"100")}, {u"Name", Variant::Str(u"Jón")}});
  const auto lines = Open<TTableSoLine>();
  lines->Insert();
  struct Case {
    const char16_t* typed;
    const char16_t* item;  // empty: no item
  };
  // An unknown code after a known one must not show the known item.
  const Case cases[] = {{u"B2", u"B2"}, {u"b2", u"B2"}, {u"ZZ", u""}, {u"A1", u"A1"}, {u"", u""}};
  // The cases run on one unposted line and their order matters. ZZ comes right after b2 has found
  // B2, and the empty code right after A1, so a lookup left standing on its last hit would show
  // here. The typed b2 finding B2 shows that case is ignored.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed));
    lines->Obj()->ItemCode()->SetAsString(c.typed);
    EXPECT_EQ(lines->Initemsobj().ItemCode()->GetAsString(), c.item);
  }
  // The customer as the customer file stores it.
  auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  customers->First();
  lines->Obj()->Customer()->SetAsString(customers->vqFieldByName(u"Number")->GetAsString());
  EXPECT_EQ(lines->CustomerObj().Name()->GetAsString(), u"Jón");
  lines->Cancel();
}

// One stored row, C1 with KÁ1 for A1, is searched in three ways, and each case changes what the
// line holds before asking.
TEST_F(SalesLineLookups, TheCustomerItemCodeIsFoundByEitherCodeOrBoth) {
  AddClassRow(IDTABLEARINITEMCODES, {{u"Customer", Variant::Str(u"C1")},
                                     {u"CustItemCode", Variant::Str(u"KÁ1")},
                                     {u"ItemCode", Variant::Str(u"A1")}});
  const auto lines = Open<TTableSoLine>();
  lines->Insert();
  using Type = TTableSoLine::ItemCodeTypes;
  struct Case {
    const char16_t *customer, *customerCode, *item;
    Type type;
    bool found;
  };
  // With ictBoth the customer, its code and the item must all match. With ictCustomerItemCode the
  // item is left out, so C1 and KÁ1 are found with no item typed. With ictItemCode the customer's
  // code is left out, so C1 and A1 are found without it. Lower case matches as well, the accented
  // letter included.
  const Case cases[] = {
      {u"C1", u"KÁ1", u"A1", TTableSoLine::ictBoth, true},
      {u"c1", u"ká1", u"a1", TTableSoLine::ictBoth, true},
      {u"C1", u"KÁ1", u"B2", TTableSoLine::ictBoth, false},
      {u"C2", u"KÁ1", u"A1", TTableSoLine::ictBoth, false},
      {u"C1", u"KÁ1", u"", TTableSoLine::ictCustomerItemCode, true},
      {u"C1", u"KÁ2", u"A1", TTableSoLine::ictCustomerItemCode, false},
      {u"C1", u"", u"A1", TTableSoLine::ictItemCode, true},
      {u"C1", u"KÁ9", u"B2", TTableSoLine::ictItemCode, false},
      // An empty code is never looked for on its own.
      {u"C1", u"", u"A1", TTableSoLine::ictCustomerItemCode, false},
      {u"C1", u"KÁ1", u"", TTableSoLine::ictItemCode, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.customer) << "/" << ToUtf8(c.customerCode) << "/"
                                    << ToUtf8(c.item) << " kind " << static_cast<int>(c.type));
    lines->Obj()->Customer()->SetAsString(c.customer);
    lines->vqFieldByName(u"CustItemCode", true)->SetAsString(c.customerCode);
    lines->Obj()->ItemCode()->SetAsString(c.item);
    EXPECT_EQ(lines->ARINItemCodesExists(c.type), c.found);
  }
  lines->Cancel();
}

// The search can only hit when the line and the stored row pad the customer alike. Here 500
// becomes nine spaces and three digits on both sides, twelve characters in all, and the test
// checks each side before it relies on the match.
TEST_F(SalesLineLookups, ACustomerGivenUnpaddedFindsItsOwnItemCodeAsBothClassesHoldIt) {
  AddClassRow(IDTABLEARINITEMCODES, {{u"Customer", Variant::Str(u"500")},
                                     {u"CustItemCode", Variant::Str(u"KÁ5")},
                                     {u"ItemCode", Variant::Str(u"A5")}});
  // Both hold the customer padded to the customers' width, whatever was typed.
  auto codes = database->Factory(IDTABLEARINITEMCODES, u"COMPANY");
  codes->First();
  // Reading a field past the end would say nothing about padding, so the test stops here if the
  // row was not stored.
  ASSERT_FALSE(codes->Eof());
  EXPECT_EQ(codes->vqFieldByName(u"Customer")->GetAsString(), u"         500");
  const auto lines = Open<TTableSoLine>();
  lines->Insert();
  lines->Obj()->Customer()->SetAsString(u"500");
  EXPECT_EQ(lines->Obj()->Customer()->GetAsString(), u"         500");
  lines->vqFieldByName(u"CustItemCode", true)->SetAsString(u"KÁ5");
  lines->Obj()->ItemCode()->SetAsString(u"A5");
  EXPECT_TRUE(lines->ARINItemCodesExists(TTableSoLine::ictBoth));
  lines->Cancel();
}

TEST_F(SalesLineLookups, ProjectTransactionsAreFoundByTheInvoiceLineTheyAreBilledOn) {
  AddPlainRow(IDTABLEPJTRANSACTIONS,
              {{u"InvoiceHeadId", Variant::Integer(7)}, {u"InvoiceLineId", Variant::Integer(2)}});
  const auto lines = Open<TTableSoLine>();
  lines->Insert();
  lines->Obj()->HeadId()->SetAsInteger(7);
  for (const auto& [sequence, found] : {std::pair{2, true}, std::pair{3, false}}) {
    lines->Obj()->SequenceNumber()->SetAsInteger(sequence);
    // With -1 and 0 the ids are taken from the line itself, so sequence 2 is found and 3 is not.
    EXPECT_EQ(lines->HasPjTrans(-1, 0), found) << sequence;
  }
  // The line now stands at sequence 3, yet 7 and 2 are found: ids given as arguments go before
  // those of the line.
  EXPECT_TRUE(lines->HasPjTrans(7, 2));
  EXPECT_FALSE(lines->HasPjTrans(8, 2));
  lines->Cancel();
}

// The four line classes each have a master table id of their own, and the sales type of the line
// then picks the transaction type.
TEST_F(SalesLineLookups, EachKindOfLineNamesItsVariationTransactionsAndTheirMaster) {
  using Type = TComboBox_InVariatinTransType;
  const auto open = Open<TTableSoLine>();
  const auto posted = Open<TTableSoPostedLine>();
  EXPECT_EQ(open->MasterVariationTableId(), 8960);
  EXPECT_EQ(posted->MasterVariationTableId(), 8962);
  EXPECT_EQ(database->Factory<TTableSOLineDB>()->MasterVariationTableId(), 8995);
  EXPECT_EQ(database->Factory<TTableSOPostedLineBQ>()->MasterVariationTableId(), 8983);
  struct Case {
    int32_t salesType;
    Type open, posted;
  };
  // Open and posted lines differ only for kinds 0 and 1, which a posted line turns into the same
  // type. From kind 2 on both give the same answer.
  const Case cases[] = {
      {0, Type::_invTransTypeSoOrder, Type::_invTransTypeNV},
      {1, Type::_invTransTypeSoBackorder, Type::_invTransTypeNV},
      {2, Type::_invTransTypeQuotation, Type::_invTransTypeQuotation},
      {3, Type::_invTransTypeSORecurringOrder, Type::_invTransTypeSORecurringOrder},
      {4, Type::_invTransTypeSOProject, Type::_invTransTypeSOProject},
      {5, Type::_invTransTypeSOvqPosInvoice, Type::_invTransTypeSOvqPosInvoice},
      // Kind 6 keeps what the line had.
      {6, Type::_invTransTypeSOvqPosInvoice, Type::_invTransTypeSOvqPosInvoice},
      {7, Type::_invTransSOUndispatchedSalesOrder, Type::_invTransSOUndispatchedSalesOrder},
      {8, Type::_invTransSOPrescription, Type::_invTransSOPrescription},
  };
  open->Insert();
  posted->Insert();
  // The order counts: kind 6 expects the type left by kind 5, so it must run straight after it on
  // the same two lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salesType);
    // The setter is called through the base class for both tables, so a posted line has to give
    // its own answer when handled as a plain sales line.
    for (TTableSoLine* lines : {static_cast<TTableSoLine*>(open.get()),
                                static_cast<TTableSoLine*>(posted.get())}) {
      lines->Obj()->SalesType()->SetAsInteger(c.salesType);
      lines->SetVariationTransType();
    }
    EXPECT_EQ(open->VariationTransType(), c.open);
    EXPECT_EQ(posted->VariationTransType(), c.posted);
  }
  open->Cancel();
  posted->Cancel();
}

// With size 1, a quantity of 3 over 2 days gives 3, not 6, and -3 gives -3. No days at all gives
// 0.
TEST_F(SalesLineLookups, ARentalLinesColumnPercentIsItsShareOfTheGroupSize) {
  // G1 is the usable group. G0 has the right type but size 0, and G3 has a size but type 3, so
  // each of them fails on one condition alone.
  for (const auto& [type, group, size] : {std::tuple{10, u"G1", 1}, std::tuple{10, u"G0", 0},
                                          std::tuple{3, u"G3", 1}}) {
    auto groups = database->Factory(IDTABLEGEGROUPS, u"COMPANY");
    groups->Insert();
    groups->vqFieldByName(u"GroupType")->SetAsInteger(type);
    groups->vqFieldByName(u"Group")->SetAsString(group);
    groups->vqFieldByName(u"SO_Size")->SetAsInteger(size);
    groups->Post();
  }
  const auto lines = Open<TTableSoLine>();
  lines->Insert();
  struct Case {
    double days, quantity;
    const char16_t* group;
    double percent;
  };
  const Case cases[] = {
      {2, 3, u"G1", 3},    {2, -3, u"G1", -3}, {0, 3, u"G1", 0},
      // No size, a group of another type, no group.
      {2, 3, u"G0", 0},    {2, 3, u"G3", 0},   {2, 3, u"XX", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " x " << c.quantity << " " << ToUtf8(c.group));
    lines->Obj()->RentDays()->SetAsFloat(c.days);
    lines->Obj()->RentQuantity()->SetAsFloat(c.quantity);
    // The function is static and is handed the line, the group code and the database, so the group
    // need not be set on the line.
    EXPECT_NEAR(TTableSoLine::SoLineColumnPercent(*lines->Obj(), c.group, *database), c.percent,
                1e-9);
  }
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
