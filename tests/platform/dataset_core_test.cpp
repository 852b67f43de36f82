// The dataset core's operations call their hooks in a fixed order: a scripted in-memory table
// logs every hook and event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dataset/dataset.h"

namespace brennic {
namespace {

// Keeps rows of plain integers and logs its hooks by name, so a test can compare the exact call
// order. Entries starting with Do come from overridden hooks, while AfterOpen, AfterScroll and
// OnNewRecord come from event handlers.
class ScriptedTable : public DataSetCore {
 public:
  // The handlers capture this, so a copied or moved table would go on logging into the first one.
  explicit ScriptedTable(std::vector<int> rows) : rows(std::move(rows)) {
    AfterOpen = [this](DataSetCore&) { log.push_back("AfterOpen"); };
    AfterScroll = [this](DataSetCore&) { log.push_back("AfterScroll"); };
    OnNewRecord = [this](DataSetCore&) { log.push_back("OnNewRecord"); };
  }

  std::vector<int> rows;
  int cursor = -1;  // position in rows; -1 before the first, rows.size() after the last
  int buffer = 0;   // the active buffer's row value
  std::vector<std::string> log;
  // How many of the next posts fail; InternalPost counts it down.
  int failPosts = 0;

  // Fields hold no data here: the value of a row lives in buffer alone.
  bool GetFieldData(const TField*, uint8_t*) const override { return false; }
  void SetFieldData(TField*, const uint8_t*) override {}
  int Current() const { return buffer; }
  void Modify() { SetModified(true); }
  // Raises the field event by hand, with the field's address as its info, because SetFieldData
  // does nothing that could raise it.
  void FieldChanged(TField& field) { DataEvent(deFieldChange, reinterpret_cast<intptr_t>(&field)); }
  using DataSetCore::BindFields;
  using DataSetCore::CalcFieldsSize;
  void Clear() { log.clear(); }

 protected:
  void Log(const std::string& hook) { log.push_back(hook); }
  void InternalOpen() override { Log("InternalOpen"), cursor = -1; }
  void InternalClose() override { Log("InternalClose"); }
  TRecordBuffer AllocRecordBuffer() override {
    Log("AllocRecordBuffer");
    // Hands out the address of the one buffer member, so nothing is allocated and FreeRecordBuffer
    // only has to clear the pointer.
    return reinterpret_cast<TRecordBuffer>(&buffer);
  }
  void FreeRecordBuffer(TRecordBuffer& b) override { Log("FreeRecordBuffer"), b = nullptr; }
  void InternalInitRecord(TRecordBuffer) override { Log("InternalInitRecord"), buffer = 0; }
  TBookmarkFlag GetBookmarkFlag(TRecordBuffer) const override { return bfCurrent; }
  void SetBookmarkFlag(TRecordBuffer, TBookmarkFlag flag) override {
    Log("SetBookmarkFlag " + std::to_string(flag));
  }
  // A bookmark is the position plus one: row 0 has bookmark 1, and 0 means before the first row.
  // InternalGotoBookmark takes the one off again.
  TBookmark GetBookmarkData(TRecordBuffer) const override { return cursor + 1; }
  void SetBookmarkData(TRecordBuffer, TBookmark) override {}
  TGetResult GetRecord(TRecordBuffer, TGetMode mode, bool) override {
    const char* names[] = {"GetRecord current", "GetRecord next", "GetRecord prior"};
    // The mode indexes the names, so their order must match the values of TGetMode.
    Log(names[mode]);
    const int size = static_cast<int>(rows.size());
    int at = cursor + (mode == gmNext ? 1 : mode == gmPrior ? -1 : 0);
    // A read that finds nothing parks the cursor just outside the rows and leaves buffer alone.
    // With rows {10, 20} and the cursor on 1, a next read gives grEOF with the cursor on 2, while
    // 20 stays visible.
    if (at < 0) return cursor = -1, grBOF;
    if (at >= size) return cursor = size, grEOF;
    cursor = at;
    buffer = rows[at];
    return grOK;
  }
  void InternalFirst() override { Log("InternalFirst"), cursor = -1; }
  void InternalLast() override { Log("InternalLast"), cursor = static_cast<int>(rows.size()); }
  void InternalGotoBookmark(TBookmark bookmark) override {
    Log("InternalGotoBookmark"), cursor = static_cast<int>(bookmark) - 1;
  }
  void InternalRefresh() override { Log("InternalRefresh"); }
  void InternalInsert() override { Log("InternalInsert"); }
  void InternalEdit() override { Log("InternalEdit"); }
  void InternalPost() override {
    Log("InternalPost");
    // Throws before the rows are touched, so a failed post changes nothing. With failPosts at 1
    // the second try goes through.
    if (failPosts > 0) {
      --failPosts;
      throw EDatabaseError(u"locked");
    }
    // The new row goes behind the cursor, which then moves onto it: {10} with the cursor on 0 and
    // buffer 0 becomes {10, 0} with the cursor on 1.
    rows.insert(rows.begin() + cursor + 1, buffer);
    ++cursor;
  }
  void InternalCancel() override { Log("InternalCancel"); }
  void InternalDelete() override {
    Log("InternalDelete");
    rows.erase(rows.begin() + cursor);  // the cursor now stands on the next record
  }
  void DoBeforeOpen() override { Log("DoBeforeOpen"), DataSetCore::DoBeforeOpen(); }
  void DoBeforeInsert() override { Log("DoBeforeInsert"); }
  void DoAfterInsert() override { Log("DoAfterInsert"); }
  void DoBeforePost() override { Log("DoBeforePost"); }
  void DoAfterPost() override { Log("DoAfterPost"); }
  void DoBeforeCancel() override { Log("DoBeforeCancel"); }
  void DoAfterCancel() override { Log("DoAfterCancel"); }
  void DoBeforeDelete() override { Log("DoBeforeDelete"); }
  void DoAfterDelete() override { Log("DoAfterDelete"); }
  void DoBeforeEdit() override { Log("DoBeforeEdit"); }
  void DoAfterEdit() override { Log("DoAfterEdit"); }
  void DoBeforeScroll() override { Log("DoBeforeScroll"); }
  void DataEvent(TDataEvent event, intptr_t info) override {
    // Logged before the base class handles the event, so the entry precedes whatever the base sets
    // off. The state appears as its number: 0 closed, 1 browsing, 2 editing, 3 inserting.
    if (event == deUpdateState) Log("state " + std::to_string(State()));
    if (event == deDataSetChange) Log("deDataSetChange");
    if (event == deDataSetScroll) Log("deDataSetScroll");
    DataSetCore::DataEvent(event, info);
  }
};

using Log = std::vector<std::string>;

// Handlers of AfterOpen can rely on a loaded record: the read from position -1 reaches row 0
// before the state turns to browsing.
TEST(DataSetCore, OpenReadsTheFirstRecordBeforeTheStateChanges) {
  ScriptedTable table({10, 20});
  table.Open();
  EXPECT_EQ(table.log, (Log{"DoBeforeOpen", "InternalOpen", "AllocRecordBuffer", "GetRecord next",
                            "state 1", "AfterOpen", "AfterScroll"}));
  EXPECT_EQ(table.Current(), 10);
  EXPECT_TRUE(table.Bof());
  EXPECT_FALSE(table.Eof());
  EXPECT_THROW(table.CheckInactive(), EDatabaseError);
}

// Without a record there is nothing to scroll to, so AfterOpen must be the last entry.
TEST(DataSetCore, OpenOfAnEmptyTableSkipsAfterScroll) {
  ScriptedTable table({});
  table.Open();
  EXPECT_EQ(table.log.back(), "AfterOpen");
  EXPECT_TRUE(table.IsEmpty());
  EXPECT_TRUE(table.Eof());
}

TEST(DataSetCore, FirstAndNextWalkToTheEnd) {
  ScriptedTable table({10, 20});
  table.Open();
  // Moves off the first record, so that First has a way to go back.
  table.Next();
  table.Clear();
  table.First();
  // First reports a change of the whole data set, while the single step of Next below reports only
  // a scroll.
  EXPECT_EQ(table.log, (Log{"DoBeforeScroll", "InternalFirst", "GetRecord next", "deDataSetChange",
                            "AfterScroll"}));
  table.Clear();
  table.Next();
  EXPECT_EQ(table.log, (Log{"DoBeforeScroll", "GetRecord next", "deDataSetScroll", "AfterScroll"}));
  EXPECT_EQ(table.Current(), 20);
  table.Next();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.Current(), 20);  // the buffer keeps the last record
  table.Clear();
  table.Next();
  // Once Eof is set, a further Next still announces the scroll but neither reads nor fires
  // AfterScroll.
  EXPECT_EQ(table.log, (Log{"DoBeforeScroll"}));
  // Last leaves 20 as the active record, so one Prior gives 10.
  table.Last();
  table.Prior();
  EXPECT_EQ(table.Current(), 10);
}

TEST(DataSetCore, InsertAndPost) {
  ScriptedTable table({10});
  table.Open();
  table.Clear();
  table.Insert();
  // The buffer is cleared and flagged before the state changes, and OnNewRecord fires after that,
  // so a handler filling in defaults already finds the table inserting.
  EXPECT_EQ(table.log, (Log{"DoBeforeInsert", "DoBeforeScroll", "InternalInsert", "InternalInitRecord", "SetBookmarkFlag 3", "state 3",
                            "OnNewRecord", "deDataSetChange", "DoAfterInsert", "AfterScroll"}));
  EXPECT_EQ(table.State(), dsInsert);
  table.Clear();
  table.Post();
  // The cursor returns to its bookmark before the row is written, since the place of the new row
  // depends on it. The record is then read again in browse state.
  EXPECT_EQ(table.log, (Log{"DoBeforePost", "InternalGotoBookmark", "InternalPost", "state 1",
                            "GetRecord current", "deDataSetChange", "DoAfterPost"}));
  // The posted value is 0 because InternalInitRecord cleared the buffer and nothing was entered
  // since.
  EXPECT_EQ(table.rows, (std::vector<int>{10, 0}));
}

// A plain insert sets flag 3 and an append flag 2, which is all that is looked for here, not the
// full order of hooks.
TEST(DataSetCore, AppendMarksTheBufferAsEof) {
  ScriptedTable table({10});
  table.Open();
  table.Clear();
  table.Append();
  EXPECT_NE(std::find(table.log.begin(), table.log.end(), "SetBookmarkFlag 2"), table.log.end());
}

// The buffer was cleared by the insert, so cancelling has to go back to the bookmark and read the
// old record again. The rows stay as they were.
TEST(DataSetCore, CancelOfAnInsertScrollsBack) {
  ScriptedTable table({10});
  table.Open();
  table.Insert();
  table.Clear();
  table.Cancel();
  EXPECT_EQ(table.log, (Log{"DoBeforeCancel", "InternalGotoBookmark", "InternalCancel", "state 1",
                            "GetRecord current", "deDataSetChange", "DoAfterCancel", "AfterScroll"}));
  EXPECT_EQ(table.rows, (std::vector<int>{10}));
}

// No move is needed after the delete: taking 20 out of {10, 20, 30} at position 1 leaves the
// cursor on 30, so a read of the current record picks it up.
TEST(DataSetCore, DeleteReadsOnFromTheDeletedPosition) {
  ScriptedTable table({10, 20, 30});
  table.Open();
  table.Next();
  table.Clear();
  table.Delete();
  EXPECT_EQ(table.log, (Log{"DoBeforeDelete", "DoBeforeScroll", "InternalDelete", "GetRecord current", "deDataSetChange",
                            "DoAfterDelete", "AfterScroll"}));
  EXPECT_EQ(table.Current(), 30);
  EXPECT_EQ(table.rows, (std::vector<int>{10, 30}));
}

// With no record to change, Edit starts an insert instead; with one record it enters state 2
// without reading anything.
TEST(DataSetCore, EditOfAnEmptyTableInserts) {
  ScriptedTable table({});
  table.Open();
  table.Edit();
  EXPECT_EQ(table.State(), dsInsert);
  ScriptedTable full({10});
  full.Open();
  full.Clear();
  full.Edit();
  EXPECT_EQ(full.log, (Log{"DoBeforeEdit", "InternalEdit", "state 2", "DoAfterEdit"}));
}

// A move that found nothing leaves the cursor past the end: the next move puts it back on the
// record shown before it reads.
TEST(DataSetCore, AMoveAfterAnEndStartsFromTheRecordShown) {
  ScriptedTable table({10, 20, 30});
  table.Open();
  table.Next();
  table.Prior();
  // The first Prior goes back to row 0; this one finds nothing and leaves the cursor on -1 with 10
  // still shown. A next read from there would give 10 again, so the move below must first go to
  // the bookmark of row 0 and then reads 20.
  table.Prior();
  ASSERT_TRUE(table.Bof());
  table.Clear();
  table.Next();
  EXPECT_EQ(table.log, (Log{"DoBeforeScroll", "InternalGotoBookmark", "GetRecord next",
                            "deDataSetScroll", "AfterScroll"}));
  table.Clear();
  table.Next();  // the cursor stands on the record shown now
  EXPECT_EQ(table.log, (Log{"DoBeforeScroll", "GetRecord next", "deDataSetScroll", "AfterScroll"}));
}

TEST(DataSetCore, CheckBrowseModePostsOnlyAModifiedEdit) {
  ScriptedTable table({10});
  table.Open();
  table.Edit();
  // Nothing was changed, so the edit ends without a post.
  table.CheckBrowseMode();
  EXPECT_EQ(table.State(), dsBrowse);
  EXPECT_EQ(std::count(table.log.begin(), table.log.end(), "InternalPost"), 0);
  table.Edit();
  // Sets the modified mark directly, as no field here can store a value; now the same call must
  // post exactly once.
  table.Modify();
  table.CheckBrowseMode();
  EXPECT_EQ(std::count(table.log.begin(), table.log.end(), "InternalPost"), 1);
}

// The handler's choice decides how a failed post ends: daFail passes the database error on,
// daAbort raises SilentAbort, and daRetry posts again. One failure is scripted, so the retry
// succeeds.
TEST(DataSetCore, PostErrorActions) {
  struct Case {
    TDataAction action;
    bool silent;
    bool failed;
  };
  for (const Case& c : {Case{daFail, false, true}, Case{daAbort, true, true},
                        Case{daRetry, false, false}}) {
    ScriptedTable table({10});
    table.Open();
    table.Insert();
    table.failPosts = 1;
    table.OnPostError = [&](DataSetCore&, const EDatabaseError&, TDataAction& action) {
      action = c.action;
    };
    bool silent = false, failed = false;
    try {
      table.Post();
    } catch (const SilentAbort&) {
      // Silent failures set both flags, which tells daAbort apart from daFail.
      silent = failed = true;
    } catch (const EDatabaseError&) {
      failed = true;
    }
    EXPECT_EQ(silent, c.silent) << c.action;
    EXPECT_EQ(failed, c.failed) << c.action;
    // After a failed post the table is still inserting, so the entered record is not lost; only
    // the successful retry returns to browsing.
    EXPECT_EQ(table.State(), c.failed ? dsInsert : dsBrowse) << c.action;
  }
}

TEST(DataSetCore, ClosedTableRefusesNavigation) {
  ScriptedTable table({10});
  EXPECT_THROW(table.First(), EDatabaseError);
  // Must not throw on a table that was never opened.
  table.CheckInactive();
  table.Open();
  table.Close();
  // Only the tail is compared, as the hooks of opening come before it. The buffer is released
  // before InternalClose, and the state changes last.
  EXPECT_EQ((Log(table.log.end() - 3, table.log.end())),
            (Log{"FreeRecordBuffer", "InternalClose", "state 0"}));
}

TEST(DataSetCore, GotoBookmarkResyncsExactly) {
  ScriptedTable table({10, 20, 30});
  table.Open();
  // Bookmark 3 is position 2, the row with 30. Bookmark 9 below leads to position 8, where the
  // read finds no row and the move must fail instead of settling on a neighbour.
  table.GotoBookmark(3);
  EXPECT_EQ(table.Current(), 30);
  EXPECT_EQ(table.GetBookmark(), 3u);
  EXPECT_THROW(table.GotoBookmark(9), EDatabaseError);  // no such record
}

TEST(DataSetCore, CalculatedFieldsGetTheirPlaceAndDataChangesMarkTheRecord) {
  ScriptedTable table({10});
  TField data, total, count;
  data.SetSize(4);
  total.SetSize(8);
  total.SetFieldKind(fkCalculated);
  count.SetSize(2);
  count.SetFieldKind(fkCalculated);
  // Calculated fields get their places in the order they are added. A data field gets none and
  // keeps -1.
  for (TField* field : {&data, &total, &count}) table.AddField(field);
  table.BindFields(true);
  EXPECT_EQ(data.CalcOffset(), -1);
  EXPECT_EQ(total.CalcOffset(), 0);
  EXPECT_EQ(count.CalcOffset(), 9);  // each value is followed by its null byte
  // total takes 8 + 1 bytes from offset 0 and count takes 2 + 1 from offset 9, which makes 12.
  EXPECT_EQ(table.CalcFieldsSize(), 12);

  table.Open();
  table.Edit();
  // A new value in a calculated field is no change to the record, so it must not lead to a post.
  table.FieldChanged(total);
  EXPECT_FALSE(table.Modified());
  table.FieldChanged(data);
  EXPECT_TRUE(table.Modified());
  data.SetFieldName(u"Amount");
  // Names are found whatever their case.
  EXPECT_EQ(table.FieldByName(u"AMOUNT"), &data);
  EXPECT_THROW(table.FieldByName(u"Missing"), EDatabaseError);
}

// Counts what a master tells its observers. The detail pointer stays null unless a test links
// tables into a chain.
class Detail : public MasterLinkObserver {
 public:
  int changes = 0;
  int disables = 0;
  DataSetCore* detail = nullptr;
  void MasterChanged() override { ++changes; }
  void MasterDisabled() override { ++disables; }
  DataSetCore* DetailDataSet() const override { return detail; }
};

TEST(DataSetCore, MasterLinkFollowsOnlyWhileControlsAreEnabled) {
  ScriptedTable master({10, 20, 30});
  Detail detail;
  master.AddMasterLinkObserver(&detail);
  master.Open();
  // Starts the count afresh, whatever opening the master added to it.
  detail.changes = 0;
  master.Next();
  EXPECT_EQ(detail.changes, 1);
  // Disabling nests: the two calls here need two calls of EnableControls before the observer hears
  // of anything again.
  master.DisableControls();
  master.DisableControls();
  master.Next();
  master.First();
  master.EnableControls();
  EXPECT_TRUE(master.ControlsDisabled());
  EXPECT_EQ(detail.changes, 1);
  master.EnableControls();
  EXPECT_FALSE(master.ControlsDisabled());
  EXPECT_EQ(detail.changes, 2);  // one change for the held-back moves
  master.Close();
  EXPECT_EQ(detail.disables, 1);
}

// The link runs from master to detail through the observers, a to b to c, and not backwards.
// Taking out the link between b and c cuts a off from c as well.
TEST(DataSetCore, IsLinkedToFollowsTheChain) {
  ScriptedTable a({}), b({}), c({});
  Detail ab, bc;
  ab.detail = &b;
  bc.detail = &c;
  a.AddMasterLinkObserver(&ab);
  b.AddMasterLinkObserver(&bc);
  EXPECT_TRUE(a.IsLinkedTo(&c));
  EXPECT_FALSE(c.IsLinkedTo(&a));
  b.RemoveMasterLinkObserver(&bc);
  EXPECT_FALSE(a.IsLinkedTo(&c));
}

}  // namespace
}  // namespace brennic
