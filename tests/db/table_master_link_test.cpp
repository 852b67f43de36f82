// A detail table following its master, and the table's field-change dispatch.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"

namespace brennic {
namespace {

using test::ErrorOf;

constexpr int kLinkSampleRows = 70;  // 10 records in each group

// The ids of a group in the order of key 1 (Code ascending: id descending).
std::vector<int32_t> Group(int grp) {
  std::vector<int32_t> ids;
  for (int id = kLinkSampleRows; id >= 1; --id) {
    if (id % 7 == grp) ids.push_back(id);
  }
  return ids;
}

class TableMasterLink : public test::TableTest {
 protected:
  void SetUp() override {
    CreateSample(kLinkSampleRows);
    master = NewTable();
    master->Open();
    master->SetIndexNumber(1);
    master->EnableControls();  // a disabled master holds its moves back from its details
    detail = NewTable();
    detail->Open();
    detail->SetIndexNumber(1);
  }
  void TearDown() override {
    detail.reset();
    master.reset();
  }
  int32_t Id(TvqTable& t) { return t.vqFieldByName(u"RecordId")->GetAsInteger(); }
  int32_t Grp(TvqTable& t) { return t.vqFieldByName(u"Grp")->GetAsInteger(); }
  std::vector<int32_t> Walk(TvqTable& t) {
    std::vector<int32_t> ids;
    for (t.First(); !t.Eof(); t.Next()) ids.push_back(Id(t));
    return ids;
  }
  std::unique_ptr<TvqTable> master, detail;
};

TEST_F(TableMasterLink, TheDetailFollowsEveryMoveOfItsMasterButKeepsStillOnEqualLinkValues) {
  detail->SetMasterFields(u"Grp");
  detail->SetMasterSource(master.get());
  master->First();
  EXPECT_EQ(Id(*detail), Group(0).front());
  EXPECT_EQ(Walk(*detail), Group(0));
  detail->First();
  detail->Next();
  detail->Next();
  const int32_t kept = Id(*detail);
  master->Next();  // the same group
  ASSERT_EQ(Grp(*master), 0);
  EXPECT_EQ(Id(*detail), kept);
  while (!master->Eof() && Grp(*master) == 0) master->Next();
  ASSERT_EQ(Grp(*master), 1);
  EXPECT_EQ(Id(*detail), Group(1).front());
  EXPECT_EQ(Walk(*detail), Group(1));
  master->Last();
  EXPECT_EQ(Walk(*detail), Group(6));

  master->Close();  // the master's end frees the detail
  EXPECT_FALSE(detail->RangeStartActive() || detail->RangeEndActive());
  EXPECT_EQ(Walk(*detail).size(), static_cast<size_t>(kLinkSampleRows));
}

// Posting and deleting in the master move the detail only when they change the link value.
TEST_F(TableMasterLink, TheDetailFollowsItsMasterThroughPostAndDelete) {
  detail->SetMasterFields(u"Grp");
  detail->SetMasterSource(master.get());
  master->First();
  ASSERT_EQ(Id(*master), 70);
  detail->Next();
  const int32_t kept = Id(*detail);
  master->Edit();
  master->vqFieldByName(u"Amount")->SetAsFloat(1);
  master->Post();
  EXPECT_EQ(Id(*detail), kept);

  master->Append();
  master->vqFieldByName(u"RecordId")->SetAsInteger(71);
  master->vqFieldByName(u"Grp")->SetAsInteger(4);
  master->vqFieldByName(u"Code")->SetAsString(u"B");
  master->Post();
  ASSERT_EQ(Id(*master), 71);
  std::vector<int32_t> four = Group(4);
  four.insert(four.begin(), 71);  // its code "B" comes first
  EXPECT_EQ(Id(*detail), 71);
  EXPECT_EQ(Walk(*detail), four);

  detail->First();
  detail->Next();
  detail->Next();
  const int32_t third = Id(*detail);
  master->Delete();  // the master reads on to the next record of the same group
  ASSERT_EQ(Grp(*master), 4);
  EXPECT_EQ(Id(*detail), third);
  EXPECT_EQ(Walk(*detail), Group(4));

  while (Id(*master) != Group(4).back()) master->Next();
  master->Delete();  // the last of its group: the master moves on to group 5
  ASSERT_EQ(Grp(*master), 5);
  EXPECT_EQ(Id(*detail), Group(5).front());
  detail->SetMasterSource(nullptr);
  EXPECT_FALSE(detail->RangeStartActive());
}

// The detail's index has one field for a link of two: the range restricts that one, and the
// count of restricted fields is still the link's.
TEST_F(TableMasterLink, ADetailIndexShorterThanTheLinkRangesTheFieldsItHas) {
  detail->SetIndexNumber(0);
  detail->SetMasterFields(u"RecordId;Grp");
  detail->SetMasterSource(master.get());
  for (master->First(); !master->Eof(); master->Next()) {
    EXPECT_EQ(detail->GetRangeActiveCount(), 2);
    EXPECT_EQ(Walk(*detail), (std::vector<int32_t>{Id(*master)}));
  }
}

TEST_F(TableMasterLink, LinkingATableToItsOwnDetailIsRefused) {
  detail->SetMasterFields(u"Grp");
  detail->SetMasterSource(master.get());
  for (TvqTable* source : {detail.get(), master.get()}) {
    const auto [number, message] = ErrorOf([&] { master->SetMasterSource(source); });
    EXPECT_EQ(number, 10014);
    EXPECT_NE(message.find(u"CircularDataLink in table \"" + Dir() + u"SAMPLE.DAT\""), String::npos)
        << ToUtf8(message);
  }
  EXPECT_EQ(master->MasterSource(), nullptr);
}

// A field-change hook that changes another field is not called again for that change.
class HookedTable : public TvqTable {
 public:
  using TvqTable::TvqTable;
  std::vector<String> changed;

 protected:
  void DoFieldChange(TvqField& field) override {
    changed.push_back(field.FieldName());
    if (field.FieldName() == u"Grp") vqFieldByName(u"Amount")->SetAsFloat(99);
  }
};

TEST_F(TableMasterLink, TheFieldChangeHookRunsOncePerChangeOfTheUser) {
  HookedTable table(&db);
  table.SetTableName(u"SAMPLE.DAT");
  table.Open();
  table.First();
  table.Edit();
  table.vqFieldByName(u"Grp")->SetAsInteger(5);
  EXPECT_EQ(table.changed, (std::vector<String>{u"Grp"}));
  EXPECT_EQ(table.vqFieldByName(u"Amount")->GetAsFloat(), 99);
  table.vqFieldByName(u"Code")->SetAsString(u"X");
  EXPECT_EQ(table.changed, (std::vector<String>{u"Grp", u"Code"}));
  table.Cancel();
}

// A hook that asks for a focus field has the field-change event fired for the changed field,
// after the lock of the hook is released and also when the hook fails.
class FocusingTable : public TvqTable {
 public:
  using TvqTable::TvqTable;
  bool focus = false, fail = false;

 protected:
  void DoFieldChange(TvqField& field) override {
    if (field.FieldName() != u"Grp") return;
    if (focus) SetFocusControlField(vqFieldByName(u"Code"));
    if (fail) throw Exception(u"Grp is wrong");
  }
};

TEST_F(TableMasterLink, AHookAskingForAFocusFieldFiresTheFieldChangeEvent) {
  FocusingTable table(&db);
  table.SetTableName(u"SAMPLE.DAT");
  table.Open();
  table.First();
  std::vector<String> fired;
  table.OnFieldChange = [&](TvqField& field) {
    EXPECT_TRUE(table.DataChangeLocked());
    fired.push_back(field.FieldName());
  };
  struct Case {
    bool focus, fail;
  } cases[] = {{false, false}, {true, false}, {true, true}, {false, true}};
  table.Edit();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "focus " << c.focus << " fail " << c.fail);
    fired.clear();
    table.focus = c.focus;
    table.fail = c.fail;
    TvqField& grp = *table.vqFieldByName(u"Grp");
    if (c.fail) {
      EXPECT_THROW(grp.SetAsInteger(5), Exception);
    } else {
      grp.SetAsInteger(5);
    }
    EXPECT_EQ(fired, c.focus ? std::vector<String>{u"Grp"} : std::vector<String>{});
    EXPECT_EQ(table.FocusControlField(), c.focus ? table.vqFieldByName(u"Code") : nullptr);
    EXPECT_FALSE(table.DataChangeLocked());
  }
  table.Cancel();
}

}  // namespace
}  // namespace brennic
