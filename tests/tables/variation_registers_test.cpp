// The variation values, heads and head lines over real files: their refusals in the collecting
// form, a value in use that cannot go, a head deleted with its lines and memo whether or not a
// line table follows it, and a line table linked to a head.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/row_insert.h"
#include "tables/in/variation_group_table.h"
#include "tables/in/variation_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Checks what the variation values, heads, head lines and groups refuse, and what a delete or a
// link does to the rows below a head. The fixture stores three values and two heads, LITUR with
// RED and BLUE and STAERD with L, plus one transaction that uses RED. A format hook adds the id to
// each message; Shown validates a pending insert or edit, collects those ids and cancels, so the
// refusal cases store nothing. Lines reads the stored head lines back through a table object of
// its own.
class VariationRegisters : public PlannedTablesTest {
 protected:
  VariationRegisters()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"INVATEXT", u"INVAHEAD", u"INVALINE",
                           u"INVATRAN", u"GEMEMO", u"INVAGR", u"INITEMS", u"USERS", u"CURHEADS"}) {
    // Messages formatted through the hook end in " #" and their id, which is what Shown searches
    // for and what the delete tests compare as part of the text.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The values come before the head lines, because a line whose value is unknown is refused with
    // 3021259.
    for (const char16_t* code : {u"RED", u"BLUE", u"L"}) {
      InsertRowInto(*texts, {{u"Code", Variant::Str(code)}});
    }
    colour = InsertRowInto(*heads, {{u"Code", Variant::Str(u"LITUR")}});
    size = InsertRowInto(*heads, {{u"Code", Variant::Str(u"STAERD")}});
    Line(colour, u"RED");
    Line(colour, u"BLUE");
    Line(size, u"L");
    // This transaction is what makes RED a value in use. BLUE and L have none, so BLUE can serve
    // as the deletable counterpart.
    InsertRowInto(*database->Factory(IDTABLEINVARIATIONITEMTRANS, u"COMPANY"),
                  {{u"SubGroup1", Variant::Str(u"RED")}});
  }
  // The hook is not a member and would outlive the fixture, so it is cleared here to keep the ids
  // out of the messages of later tests.
  ~VariationRegisters() override { MessageFormatHook = nullptr; }

  // Through the class, which numbers the lines of a head.
  void Line(int32_t headId, const char16_t* value) {
    auto lines = Open<TTableINVariationLine>();
    InsertRowInto(*lines, {{u"HeadId", Variant::Integer(headId)},
                           {u"HeadCode", Variant::Str(value)}});
  }
  // "head value" of every stored line.
  String Lines() {
    // A separate table without link or range, so the lines of both heads are seen whatever the
    // tables under test are positioned on.
    auto lines = database->Factory(IDTABLEINVARIATIONLINE, u"COMPANY");
    String text;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      text += lines->vqFieldByName(u"HeadId")->GetAsString() + u" " +
              lines->vqFieldByName(u"HeadCode")->GetAsString() + u";";
    }
    return text;
  }
  // The message ids the validation of the table's current insert or edit shows.
  std::string Shown(TvqTable& table) {
    // Expects the table to be in insert or edit already. The ids are joined without a separator in
    // the order shown; an empty result means that nothing was refused.
    std::string ids;
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      const std::string all = ToUtf8(text);
      // A text may carry several messages, so the search goes on behind each hit. For "...
      // #3039391" the hit is at the blank, and the seven digits start two places further on.
      for (size_t at = all.find(" #"); at != std::string::npos; at = all.find(" #", at + 2)) {
        ids += all.substr(at + 2, 7);
      }
    };
    table.Validate(nullptr);
    // Both handlers are taken off before returning; the one on the table refers to the local ids,
    // which ends with this call.
    database->OnShowValidateErrorEvent = nullptr;
    table.OnThrowValidateMessage = nullptr;
    // Drops the row without posting, also when validation accepted it. So RED entered under the
    // size head is not there for later cases.
    table.Cancel();
    return ids;
  }
  // ASSERT_TRUE needs a function returning void, and a miss leaves this helper alone: the test is
  // marked as failed but carries on.
  void Find(TvqTable& table, int32_t index, std::vector<Variant> key) {
    table.SetIndexNumber(index);
    ASSERT_TRUE(table.Findkey(key));
  }

  // Opened as member initialisers, after the base fixture is built and before the constructor
  // body, which already inserts through both tables.
  std::unique_ptr<TTableINVariationText> texts = Open<TTableINVariationText>();
  std::unique_ptr<TTableINVariationHead> heads = Open<TTableINVariationHead>();
  int32_t colour = 0, size = 0;
};

TEST_F(VariationRegisters, ValuesHeadsAndLinesRefuseWhatTheirRulesForbid) {
  auto lines = Open<TTableINVariationLine>();
  using Values = std::vector<std::pair<const char16_t*, Variant>>;
  // Returns a function that runs later, inside the loop. It copies the values but refers to the
  // table, which must therefore live as long as the cases.
  const auto insert = [](TvqTable& table, Values values) {
    return [&table, values] {
      table.Insert();
      for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    };
  };
  // An empty ids text marks the accepted cases, placed beside the refusals they border on: RED
  // twice under the colour head gives 3021260, while RED under the size head passes.
  const struct {
    const char* what;
    TvqTable& table;
    std::function<void()> fill;
    std::string ids;
  } cases[] = {
      {"a value without a code", *texts, insert(*texts, {}), "3039391"},
      {"a value with another's code", *texts, insert(*texts, {{u"Code", Variant::Str(u"RED")}}),
       "3039392"},
      {"a value saved again", *texts,
       [&] {
         // Editing a stored value must not count the row itself as another one with the same code,
         // which would give 3039392.
         Find(*texts, 1, {Variant::Str(u"RED")});
         texts->Edit();
       },
       ""},
      {"a head without a code", *heads, insert(*heads, {}), "3021256"},
      {"a head with another's code", *heads,
       insert(*heads, {{u"Code", Variant::Str(u"LITUR")}}), "3039393"},
      {"a line without a value", *lines, insert(*lines, {{u"HeadId", Variant::Integer(colour)}}),
       "3021258"},
      {"a line of an unknown value", *lines,
       insert(*lines, {{u"HeadId", Variant::Integer(colour)}, {u"HeadCode", Variant::Str(u"X")}}),
       "3021259"},
      {"a value twice in one head", *lines,
       insert(*lines, {{u"HeadId", Variant::Integer(colour)}, {u"HeadCode", Variant::Str(u"RED")}}),
       "3021260"},
      {"a value in another head", *lines,
       insert(*lines, {{u"HeadId", Variant::Integer(size)}, {u"HeadCode", Variant::Str(u"RED")}}),
       ""},
      {"a line saved again", *lines,
       [&] {
         // Index 1 of the lines is keyed by head and value together. As above, the row found must
         // not be taken for its own duplicate.
         Find(*lines, 1, {Variant::Integer(colour), Variant::Str(u"RED")});
         lines->Edit();
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fill();
    EXPECT_EQ(Shown(c.table), c.ids);
  }
}

TEST_F(VariationRegisters, AValueInUseCannotBeDeleted) {
  String errorText;
  Find(*texts, 1, {Variant::Str(u"RED")});
  EXPECT_FALSE(texts->CanDelete(errorText));
  EXPECT_EQ(errorText, u"Ekki má fella þennan eiginleika vöruafbrigðis þar sem hann hefur "
                       u"skráningu. #3021237");
  // BLUE still stands on a line of the colour head, so being listed there does not prevent the
  // delete; a transaction does.
  Find(*texts, 1, {Variant::Str(u"BLUE")});
  EXPECT_TRUE(texts->CanDelete(errorText));
}

// The head's lines go with it whether or not a line table follows it; the other head's stay.
TEST_F(VariationRegisters, AHeadIsDeletedWithItsLinesAndMemo) {
  // Stored under the head's table and record id with 1 and 0; the last check reads with the same
  // four values and expects an empty text.
  database->InsertUpdateGeMemo(IDTABLEINVARIATIONHEAD, colour, 1, 0, u"Litir", 0, nullptr);
  // The first pass deletes LITUR with a line table linked and leaves "L" of STAERD. The second
  // deletes STAERD without a link and leaves no lines at all. The order matters, since the first
  // expectation needs the other head's line still stored.
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked);
    auto lines = Open<TTableINVariationLine>();
    if (linked) lines->LinkMaster(heads.get());
    Find(*heads, 1, {Variant::Str(linked ? u"LITUR" : u"STAERD")});
    heads->Delete();
    EXPECT_EQ(Lines(), linked ? IntToStr(size) + u" L;" : String());
  }
  EXPECT_EQ(database->GetGeMemo(IDTABLEINVARIATIONHEAD, colour, 1, 0), u"");
}

TEST_F(VariationRegisters, ALinkedLineTableFollowsItsHead) {
  int previous = 0;
  // Set before linking, so the count shows that the link keeps a handler already there. One Find
  // must give exactly 1, even after LinkMaster has been called twice.
  heads->AfterScroll = [&](DataSetCore&) { ++previous; };
  auto lines = Open<TTableINVariationLine>();
  lines->LinkMaster(heads.get());
  lines->LinkMaster(heads.get());  // again: nothing changes
  // Starts at the current position without calling First, so it also checks that the link has put
  // the lines at the start of the new head's range.
  const auto shown = [&] {
    String codes;
    for (; !lines->Eof(); lines->Next()) codes += lines->Obj()->HeadCode()->GetAsString() + u" ";
    return codes;
  };
  Find(*heads, 1, {Variant::Str(u"STAERD")});
  EXPECT_EQ(shown(), u"L ");
  EXPECT_EQ(previous, 1);
  EXPECT_EQ(&lines->Head(), heads.get());
  // A new line of a linked table gets the head's id by itself; here it is size, the head found
  // above.
  lines->Insert();
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), size);
  lines->Cancel();
  lines->LinkMaster(nullptr);
  EXPECT_EQ(heads->LinkedLines(), nullptr);
  // Unlinked, a line finds its head itself.
  lines->CancelRange();
  Find(*lines, 1, {Variant::Integer(colour), Variant::Str(u"BLUE")});
  // The heads table still stands on STAERD, so LITUR can only come from the line's own HeadId.
  EXPECT_EQ(lines->Head().Obj()->Code()->GetAsString(), u"LITUR");
}

TEST_F(VariationRegisters, AGroupNamedByAnItemCannotBeDeleted) {
  auto groups = Open<TTableINVariationGroup>();
  // Two groups are stored but the item names FOT alone, so the refusal for FOT and the consent for
  // SKOR differ in nothing but that item.
  for (const char16_t* code : {u"FOT", u"SKOR"}) InsertRowInto(*groups, {{u"Code", Variant::Str(code)}});
  InsertRowInto(*database->Factory(IDTABLEINITEMS, u"COMPANY"),
                {{u"ItemCode", Variant::Str(u"SHIRT")}, {u"Variation", Variant::Str(u"FOT")}});
  String errorText;
  Find(*groups, 1, {Variant::Str(u"FOT")});
  EXPECT_FALSE(groups->CanDelete(errorText));
  EXPECT_EQ(errorText, u"Þessi flokkur er skráður á vörunúmer. Ekki er hægt að fella hann! #3047573");
  Find(*groups, 1, {Variant::Str(u"SKOR")});
  EXPECT_TRUE(groups->CanDelete(errorText));
}

}  // namespace
}  // namespace brennic::test
