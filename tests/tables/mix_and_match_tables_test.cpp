// Mix-and-match offers over real files: the checks of a head and its lines, the code typed into
// a line, the lines following their head, and the head stamped by every change of a line.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/string_list.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/in/mix_and_match_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Runs offers and their lines against a clock pinned to noon on 15 May 2024, so that expiry comes
// out the same on any day. The checking tests fill an inserted row and compare the message it
// raises; the linking tests tie a line table to a head table with LinkMaster, move the head and
// count the lines then shown. SetUp stores one code each for item, item group, discount group and
// customer group, and the cases take other codes as unknown. This constant is the pinned day in
// packed form and must change together with the clock.
const uint32_t kToday = PackDateRec(2024, 5, 15);

class MixAndMatchTables : public PlannedTablesTest {
 protected:
  MixAndMatchTables()
      : PlannedTablesTest({u"INMMHEAD", u"INMMLINE", u"ARCUST", u"ARGROUPS", u"INITEMS",
                           u"INGROUPS", u"INDISCGR", u"INBARCOD", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC", u"USERS"}),
        clock(EncodeDate(2024, 5, 15) + 0.5) {}
  void SetUp() override {
    // No customer is stored, which is what makes K9 an unknown customer in the cases below.
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")}});
    AddPlainRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(u"IG1")}});
    AddPlainRow(IDTABLEINDISCGROUPS, {{u"GroupId", Variant::Str(u"D1")}});
    AddPlainRow(IDTABLEARGROUPS, {{u"GroupId", Variant::Str(u"G1")}});
  }
  // A stored offer with its code; its RecordId.
  int32_t AddHead(TTableInMixAndMatchHead& heads, const char16_t* code) {
    heads.Insert();
    heads.Obj()->Code()->SetAsString(code);
    // An offer without an end date is refused, so the helper sets one that lies after every time
    // the clock is set to here.
    heads.Obj()->DateTo()->SetAsDate(PackDateRec(2030, 1, 1));
    heads.Post();
    return heads.RecordId()->GetAsInteger();
  }
  void AddLine(TTableInMixAndMatchLine& lines, const char16_t* item) {
    lines.Insert();
    // The code goes in through Number, which passes it on by the line's type; a new line starts as
    // an item line. HeadId isn't set here, as a linked line gets it from the head.
    lines.vqFieldByName(u"Number", true)->SetAsString(item);
    lines.Post();
  }
  int32_t LinesShown(TvqTable& lines) {
    int32_t count = 0;
    // Counts what the current range lets through and leaves the table at its end, so callers must
    // reposition before they use a row.
    for (lines.First(); !lines.Eof(); lines.Next()) ++count;
    return count;
  }
  test_support::PinnedClock clock;
};

TEST_F(MixAndMatchTables, AnOfferNeedsACodeADiscountOfItsTypeAndAnEndDate) {
  auto heads = Open<TTableInMixAndMatchHead>();
  heads->ActivateAllCalcFields(false, true);
  // An ended offer gives a warning but is still stored, while a refusal stops it. The end date
  // itself still counts as valid: today passes without a warning, and one less than today gives
  // one. Customer and customer group are looked up unless they hold a pattern such as * or X*.
  const struct {
    const char* what;
    TypedFieldValues values;
    uint32_t dateTo;
    const char16_t* refusal;  // empty: stored
    bool warned;
  } cases[] = {
      {"an ended offer", {{u"Code", u"A"}}, kToday - 1, u"", true},
      {"valid until today", {{u"Code", u"B"}}, kToday, u"", false},
      {"a percent offer without a discount", {{u"Code", u"C"}, {u"MixDiscountType", u"1"}},
       kToday, u"Nauðsynlegt að fylla út afslátt", false},
      {"another type without a discount", {{u"Code", u"D"}, {u"MixDiscountType", u"2"}}, kToday,
       u"", false},
      {"no code", {{u"Description", u"x"}}, kToday, u"Slá verður inn númer", false},
      {"no end date", {{u"Code", u"E"}}, 0, u"Fylla verður út gildir til", false},
      {"an unknown customer", {{u"Code", u"F"}, {u"Customer", u"K9"}}, kToday,
       u"Skuldunauturinn \"K9\" er ekki til", false},
      {"all customers", {{u"Code", u"G"}, {u"Customer", u"*"}}, kToday, u"", false},
      {"an unknown customer group", {{u"Code", u"H"}, {u"CustomerGroup", u"X"}}, kToday,
       u"Skuldunautaflokkurinn \"X\" er ekki til", false},
      {"a customer group pattern", {{u"Code", u"I"}, {u"CustomerGroup", u"X*"}}, kToday, u"",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heads->Insert();
    Fill(*heads, c.values);
    heads->Obj()->DateTo()->SetAsDate(c.dateTo);
    StringList warnings;
    // Validate raises its refusal as an exception but puts warnings in the list, so both can be
    // checked from one call.
    const String refusal = RaisedMessage([&] { heads->Validate(&warnings); });
    EXPECT_EQ(warnings.Count() == 1 && warnings[0] == u"Gildir til dagsetning er liðin", c.warned);
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, kNothingRaised);
      heads->Post();
      // The calculated Expired field must agree with the warning given for the same date.
      EXPECT_EQ(heads->vqFieldByName(u"Expired", true)->GetAsBoolean(), c.warned);
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
      // A refused row is dropped so that the next case can insert a fresh one.
      heads->Cancel();
    }
  }
}

TEST_F(MixAndMatchTables, ALineTakesItsCodeFromNumberByItsType) {
  auto lines = Open<TTableInMixAndMatchLine>();
  TvqField* number = lines->vqFieldByName(u"Number", true);
  const struct {
    const char* what;
    int32_t type;
    const char16_t* code;
    int32_t view;
    const char16_t* refusal;
  } cases[] = {
      {"an item", 0, u"I1", 9216, u""},
      {"an unknown item", 0, u"I9", 9216, u"Vörunúmerið \"I9\" er ekki til"},
      {"all items is no item here", 0, u"*", 9216, u"Vörunúmerið \"*\" er ekki til"},
      {"an item group", 1, u"IG1", 9220, u""},
      {"an item group pattern", 1, u"I*", 9220, u""},
      {"no item group", 1, u"", 9220, u"Nauðsynlegt að fylla út vöruflokk"},
      {"a discount group", 2, u"D1", 9239, u""},
      {"an unknown discount group", 2, u"D9", 9239, u"Afsláttarflokkurinn \"D9\" er ekki til"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines->Insert();
    // Each new line is back at the item view, whatever type the case before had chosen.
    EXPECT_EQ(number->Viewid, 9216);
    // A leftover item code shows that the other codes are emptied: a group line that kept OLD
    // would fail the loop below.
    lines->Obj()->ItemCode()->SetAsString(u"OLD");
    // The type comes before the code, because it decides which field Number writes to and which
    // view it offers.
    lines->Obj()->ItemPriceType()->SetAsInteger(c.type);
    EXPECT_EQ(number->Viewid, c.view);
    number->SetAsString(c.code);
    TvqField* codes[] = {lines->Obj()->ItemCode(), lines->Obj()->ItemGroup(),
                         lines->Obj()->DiscountGroupId()};
    // The array stands in the order of the types 0, 1 and 2. For type 1 with IG1 the item code
    // must be empty, the item group IG1 and the discount group empty.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(codes[i]->GetAsString(), i == c.type ? c.code : u"");
    ExpectRefusal(*lines, c.refusal);
    lines->Cancel();
  }
}

TEST_F(MixAndMatchTables, LinesFollowTheirHeadAndStampIt) {
  auto heads = Open<TTableInMixAndMatchHead>();
  auto lines = Open<TTableInMixAndMatchLine>();
  const int32_t first = AddHead(*heads, u"A");
  lines->LinkMaster(heads.get());
  EXPECT_EQ(heads->LineDetail(), lines.get());
  // The clock moves on after the head is stored, so a stamp of 16 May can only come from the lines
  // added next.
  clock.Set(EncodeDate(2024, 5, 16) + 0.25);
  AddLine(*lines, u"I1");
  AddLine(*lines, u"I1");
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), first);
  EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(heads->Obj()->RecordModified()->GetAsDateTime(), EncodeDate(2024, 5, 16) + 0.25);
  // Adding B moves the head table to it, and the next line therefore goes to B without being told:
  // A has two lines and B one.
  AddHead(*heads, u"B");
  AddLine(*lines, u"I1");
  heads->First();
  EXPECT_EQ(LinesShown(*lines), 2);
  heads->Next();
  EXPECT_EQ(LinesShown(*lines), 1);
  clock.Set(EncodeDate(2024, 5, 17) + 0.25);
  lines->First();
  // The head table still stands on B, so this removes B's single line and must stamp B with the
  // new time.
  lines->Delete();
  EXPECT_DOUBLE_EQ(heads->Obj()->RecordModified()->GetAsDateTime(), EncodeDate(2024, 5, 17) + 0.25);
  // Deleting the first head takes its lines along.
  heads->First();
  heads->Delete();
  lines->LinkMaster(nullptr);
  EXPECT_EQ(heads->LineDetail(), nullptr);
  // With the link gone and the range lifted, the walk covers the lines of all heads. None are
  // left: A's two went with their head and B's was deleted before.
  lines->CancelRange();
  EXPECT_EQ(LinesShown(*lines), 0);
}

TEST_F(MixAndMatchTables, UnbindingOneLineTableLeavesTheOtherFollowingTheHead) {
  auto heads = Open<TTableInMixAndMatchHead>();
  auto followers = Open<TTableInMixAndMatchLine>();
  auto leaving = Open<TTableInMixAndMatchLine>();
  AddHead(*heads, u"A");
  followers->LinkMaster(heads.get());
  AddLine(*followers, u"I1");
  AddHead(*heads, u"B");
  leaving->LinkMaster(heads.get());
  // The second table joins and leaves the same head, which must not cut the link of the first.
  leaving->LinkMaster(nullptr);
  // Without its range the table would show its one line under either head. The 0 under B therefore
  // proves that moving the head still sets the range.
  followers->CancelRange();
  heads->First();
  EXPECT_EQ(LinesShown(*followers), 1);
  heads->Next();
  EXPECT_EQ(LinesShown(*followers), 0);
}

}  // namespace
}  // namespace brennic::test
