// The refusals of heads and lines: each raises its text and leaves heads and lines in the file as
// they were, counters included.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "records/head_line_tables.h"

namespace brennic::test {
namespace {

// References let an event handler inside a case keep using the tables after the action has
// installed it; the tables belong to the database.
struct Tables {
  TestHead& head;
  TestLines& lines;
};

struct FailureCase {
  const char* name;
  // Where the head stands when the line table is attached.
  int32_t headId;
  std::function<void(Tables&)> action;
  String message;  // the end of the raised text (Post puts the table's name before it)
};

// The cases share one set of data: head 0 without lines, head 5 with three lines and head 6 with
// one. The id in each case picks the head that the lines are attached to before the action runs.
const FailureCase kFailures[] = {
    {"ForcedRangeOnHeadWithIdZero", 0,
     [](Tables& t) {
       t.head.Edit();
       t.head.SetName(u"CHANGED");
       t.head.Post();
     },
     u"Setting range in line with recordid=0"},
    {"HeadDeletedWhileItRewritesItsLines", 5,
     [](Tables& t) {
       // The handler runs while the head's Post is rewriting its lines, so the Delete comes in the
       // middle of that work. The name change is there to give Post an edit to carry to the lines.
       t.lines.onRefreshHead = [&t](TestLines&, BaseHeadTable*) { t.head.Delete(); };
       t.head.Edit();
       t.head.SetName(u"CHANGED");
       t.head.Post();
     },
     u"Can not delete head form HEAD14.DAT when updating detail in process!"},
    {"LinesLeftAfterTheirDelete", 5, [](Tables& t) { t.head.Delete(); },
     u"Ekki hægt að fella færslu þar sem línur eru ennþá til. HEAD14.DAT RecordId:5"},
    {"NewLineUnderHeadWithIdZero", 0, [](Tables& t) { t.lines.Insert(); },
     u"Assigning Null to headid!"},
    {"LinePostedWithHeadIdZero", 5,
     [](Tables& t) {
       t.lines.Edit();
       t.lines.HeadId()->SetAsInteger(0);
       t.lines.Post();
     },
     u"Try to post Line with headId=0"},
    {"LineOfAnotherHeadDeleted", 5,
     [](Tables& t) {
       // Without the range, Last can leave head 5 and reach line X of head 6. The delete then
       // meets a line that does not belong to the attached head.
       t.lines.CancelRange();
       t.lines.Last();
       t.lines.Delete();
     },
     u"Can not delete line form LINE27.DAT when no range is active!"},
    {"IndexChangedWithAttachedHead", 5, [](Tables& t) { t.lines.SetIndexNumber(1); },
     u"Can not change index in _BaseRawLineTable if master active [LINE27.DAT]"},
    {"KeySearchOnAnotherHeadsLine", 5,
     [](Tables& t) { t.lines.Findkey({Variant::Integer(6), Variant::Integer(1)}); },
     u"Error Detail Findkey out of range!"},
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HeadLineFailures : public HeadLineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HeadLineFailures, RaiseAndLeaveHeadsAndLinesAsTheyWere) {
  const FailureCase& c = GetParam();
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{0, 1, 0, "ZERO"}, {5, 4, 3, "H5"}, {6, 2, 1, "H6"}});
  // The line named STAYS survives its own delete without raising an error, which is what leaves a
  // line behind in the case that deletes head 5.
  CreateLineTable(Dir(), LineLayout::Filler27,
                  {{5, 1, 1, "A"}, {5, 2, 2, "STAYS"}, {5, 3, 3, "C"}, {6, 1, 1, "X"}});
  // Snapshots of the file taken before the action, so each case is compared with the real starting
  // state, counters included.
  const std::vector<StoredHead> heads = StoredHeads();
  const std::vector<StoredLine> lines = StoredLines();
  Tables t{*OpenHead(), *OpenLines()};
  // The head has to be positioned before the lines are attached, so that they attach to the head
  // the case asks for.
  t.head.Findkey({Variant::Integer(c.headId)});
  t.head.ActiveDetail(&t.lines);
  const String message = MessageOf([&] { c.action(t); });
  // Stops the test if the message is shorter than the expected ending. The unsigned subtraction
  // below would otherwise wrap and make substr throw, for instance when nothing was raised and the
  // message is empty.
  ASSERT_GE(message.size(), c.message.size()) << ToUtf8(message);
  EXPECT_EQ(message.substr(message.size() - c.message.size()), c.message) << ToUtf8(message);
  EXPECT_EQ(StoredHeads(), heads);
  EXPECT_EQ(StoredLines(), lines);
  // The flags set during a head or line operation must be cleared on the failing path too, or
  // later operations on the same tables would behave as if it were still running.
  EXPECT_FALSE(t.head.UpdatingDetail());
  EXPECT_FALSE(t.lines.MasterUpdating());
  EXPECT_FALSE(t.lines.HeadIsRefreshingDetails());
  EXPECT_FALSE(t.lines.BoolProp(tbpDisableDoAfterScroll));
  EXPECT_FALSE(t.lines.BoolProp(tbpDoNotCalcFields));
  EXPECT_FALSE(t.head.InDeleteProcess());
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadLineFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HeadLineTest, AHeadWithoutRecordIdTakesNoLines) {
  CreateHeadTable(Dir(), HeadLayout::NoRecordId, {{1, 1, 0, ""}});
  CreateLineTable(Dir(), LineLayout::Filler27, {});
  auto* head = new TestHead(HeadFileName(HeadLayout::NoRecordId), u"_TTestLines27", &db);
  head->Open();
  TestLines* lines = OpenLines();
  EXPECT_EQ(MessageOf([&] { head->ActiveDetail(lines); }), u"Need recordId for _BaseHeadTable");
  // The refusal must not leave the lines half attached.
  EXPECT_EQ(lines->MasterTable(), nullptr);
}

}  // namespace
}  // namespace brennic::test
