// The warehouse locations of a customer's item receiver and their places over real files: what a
// place takes from its head and its item, the bar-code checks, the change mark, and the head that
// goes with its bar codes and places.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "tables/in/warehouse_location_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Prepares a head H1 for item receiver R1 of customer C1 and keeps the head table and the place
// table open, linked as master and detail. The tests add places under that head and look at the
// current row of lines.
class CustomerLocationTables : public PlannedTablesTest {
 protected:
  CustomerLocationTables()
      : PlannedTablesTest({u"LOHEADS", u"LOLINES", u"INBARCOD", u"INITEMS", u"ARITMRCV",
                           u"ARCUST", u"GECTRLN", u"GECTRLS", u"GECTRLU", u"USERS", u"GEDEFREC",
                           u"CURHEADS", u"CURLINES"}) {
    for (const char16_t* item : {u"I1", u"I2"}) {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)},
                                   {u"Description", Variant::Str(String(u"Vara ") + item)}});
    }
    // Item I1 has two bar codes and I2 has one. That gives a second place of I1 a free code to
    // take, and the checks a code that belongs to another item.
    for (const char16_t* code : {u"B1", u"B2"}) {
      AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I1")}, {u"BarCode", Variant::Str(code)}});
    }
    AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I2")}, {u"BarCode", Variant::Str(u"B9")}});
    AddClassRow(IDTABLEARITEMRECEIVER, {{u"Customer", Variant::Str(u"C1")}, {u"Number", Variant::Str(u"R1")}});
    heads->Insert();
    Fill(*heads, {{u"Code", u"H1"}, {u"Customer", u"C1"}, {u"ItemReceiver", u"R1"}});
    heads->Post();
    // The head is posted before the link is made, so the places have a stored head to take their
    // code, customer and item receiver from.
    lines->ActiveMaster(heads.get(), true);
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  }
  // The link is undone while both tables still exist. After this body lines is destroyed first and
  // heads second, in reverse order of declaration.
  ~CustomerLocationTables() override { lines->ActiveMaster(nullptr, false); }
  void AddPlace(const char16_t* code, const char16_t* item) {
    lines->Insert();
    Fill(*lines, {{u"Code", code}, {u"ItemCode", item}});
    lines->Post();
  }
  // Runs the validation on the current row and returns its text and field as "text @Field", or an
  // empty string when nothing was raised. The handler overwrites both variables, so if it is
  // called more than once the last call counts.
  String Collected() {
    String raised, focus;
    lines->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    lines->Validate(nullptr);
    // The handler refers to local variables of this method, so it must not stay on the table after
    // the return.
    lines->OnThrowValidateMessage = nullptr;
    return raised.empty() ? String() : raised + u" @" + focus;
  }
  String Line(const char16_t* field) { return lines->vqFieldByName(field)->GetAsString(); }

  std::unique_ptr<TTableInWhLocationHead> heads = Open<TTableInWhLocationHead>();
  std::unique_ptr<TTableInWhLocationLine> lines = Open<TTableInWhLocationLine>();
};

TEST_F(CustomerLocationTables, APlaceTakesItsHeadItsItemsTextAndTheFirstFreeBarCode) {
  AddPlace(u"P1", u"I1");
  // The customer is compared with the head's own value because the stored form may carry padding.
  // The next check trims it to C1.
  EXPECT_EQ(Line(u"HeadCode") + u"|" + Line(u"Customer") + u"|" + Line(u"ItemReceiver"),
            u"H1|" + heads->Obj()->Customer()->GetAsString() + u"|R1");
  EXPECT_EQ(Trim(Line(u"Customer")), u"C1");
  EXPECT_EQ(Line(u"Text"), u"Vara I1");
  EXPECT_EQ(Line(u"Barcode"), u"B1");
  AddPlace(u"P2", u"I1");
  EXPECT_EQ(Line(u"Barcode"), u"B2");  // B1 is the first place's
  // A bar code typed into a place without an item brings its item.
  lines->Insert();
  Fill(*lines, {{u"Code", u"P3"}, {u"Barcode", u"B9"}});
  EXPECT_EQ(Line(u"ItemCode"), u"I2");
  lines->Cancel();
  // A later change of the head reaches a place when the place is posted again.
  heads->Edit();
  heads->Obj()->Code()->SetAsString(u"H2");
  heads->Post();
  // The place holds its own copy of the head's code. An edit and post without any change is enough
  // to turn H1 into H2.
  lines->First();
  lines->Edit();
  lines->Post();
  EXPECT_EQ(Line(u"HeadCode"), u"H2");
}

TEST_F(CustomerLocationTables, APlaceIsCheckedForItsItemReceiverAndBarCodes) {
  AddPlace(u"P1", u"I1");
  const struct {
    const char* what;
    TypedFieldValues values;
    std::vector<String> texts;  // in order; the last: the field named
  } cases[] = {
      {"a free bar code of the item", {{u"Code", u"P2"}, {u"ItemCode", u"I1"}, {u"Barcode", u"B2"}}, {}},
      {"another place's bar code", {{u"Code", u"P2"}, {u"ItemCode", u"I1"}, {u"Barcode", u"B1"}},
       {u"Strikamerki B1 er þegar tengt staðsetningu H1 P1", u"@Barcode"}},
      {"another item's bar code", {{u"Code", u"P2"}, {u"ItemCode", u"I1"}, {u"Barcode", u"B9"}},
       {u"Strikamerki B9 finnst í strikamerkjaskrá en er tengt vörunúmerinu I2", u"@ItemCode"}},
      {"nothing given", {{u"Code", u""}, {u"ItemCode", u""}, {u"Barcode", u""}},
       {u"Staðsetningu má ekki vanta", u"Vörunúmer má ekki vanta", u"@ItemCode"}},
      {"an unknown item", {{u"Code", u"P2"}, {u"ItemCode", u"I9"}, {u"Barcode", u""}},
       {u"Vörunúmer er ekki til", u"@ItemCode"}},
      {"an unknown item receiver",
       {{u"Code", u"P2"}, {u"ItemCode", u"I1"}, {u"Barcode", u""}, {u"ItemReceiver", u"R9"}},
       {u"Vörumóttakanda má ekki vanta", u"@ItemReceiver"}},
  };
  // Every search starts where the last text was found, so the texts must appear in the given
  // order. For the row with nothing given that means the place's message, then the item's, then
  // the field.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines->Insert();
    Fill(*lines, c.values);
    const String collected = Collected();
    size_t at = 0;
    for (const String& text : c.texts) {
      at = collected.find(text, at);
      EXPECT_NE(at, String::npos) << ToUtf8(collected);
      if (at == String::npos) break;
    }
    // The first case lists no texts, and this line is what makes it demand that no message was
    // raised.
    EXPECT_EQ(collected.empty(), c.texts.empty()) << ToUtf8(collected);
    // The row is never stored, so P1 stays the only place and the cases do not use up each other's
    // bar codes.
    lines->Cancel();
  }
  // The place's own stored bar code does not count against it.
  lines->First();
  lines->Edit();
  EXPECT_EQ(Collected(), u"");
  lines->Cancel();
}

TEST_F(CustomerLocationTables, APlaceIsMarkedOnceOneOfItsFieldsChanges) {
  AddPlace(u"P1", u"I1");
  lines->Edit();
  // The mark is cleared and stored first, so that the check for false tests a post without changes
  // and the check for true can be due to the new quantity alone.
  lines->Obj()->BarcodeChanged()->SetAsBoolean(false);
  lines->Post();
  lines->Edit();
  lines->Post();  // nothing changed
  EXPECT_FALSE(lines->Obj()->BarcodeChanged()->GetAsBoolean());
  lines->Edit();
  lines->Obj()->BinQuantity()->SetAsFloat(4);
  lines->Post();
  EXPECT_TRUE(lines->Obj()->BarcodeChanged()->GetAsBoolean());
}

TEST_F(CustomerLocationTables, AHeadGoesWithItsBarCodesAndPlaces) {
  AddPlace(u"P1", u"I1");
  AddPlace(u"P2", u"I1");
  // Read before the delete, while the head is still the current row.
  const int32_t head = heads->RecordId()->GetAsInteger();
  // These two codes carry the head's record id, unlike B1, B2 and B9. Of the five bar codes in the
  // table, the three without it must remain.
  for (const char16_t* code : {u"B20", u"B21"}) {
    AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I1")}, {u"BarCode", Variant::Str(code)},
                                    {u"INWhLocationRecId", Variant::Integer(head)}});
  }
  heads->Delete();
  // Counts through a new table object, which has no master link to narrow the rows.
  const auto count = [&](int32_t tableId) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    return table->GetRealRecordCount();
  };
  EXPECT_EQ(count(IDTABLEINWHLOCATIONHEADS), 0);
  EXPECT_EQ(count(IDTABLEINWHLOCATIONLINES), 0);
  EXPECT_EQ(count(IDTABLEINBARCODES), 3);  // the item's own bar codes stay
}

}  // namespace
}  // namespace brennic::test
