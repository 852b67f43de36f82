// The project transactions: the two job balance rows a save or delete moves, the key a row moves
// them to, what a failed save or delete leaves behind, the job's first date, and where a row's
// memo is read and written.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/in_records.h"
#include "records/base/head_line_fillers.h"
#include "support/raised_message.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// The control number compared before and after a failed save, to show that the save did not use up
// a number.
constexpr int32_t kGoodsReceiptNumbers = 12;

class ProjectTransactions : public ProjectTablesTest {
 protected:
  void SetUp() override {
    // There are periods for 2024 and 2026 only, named by their year. A date in 2030 therefore has
    // no period, and moving a row from 2024 to 2026 changes its balance key.
    for (int year : {2024, 2026}) {
      AddRow(u"GEPERIOD",
             {{u"PeriodId", Variant::Str(IntToStr(year))},
              {u"FromDate", Variant::Integer(static_cast<int32_t>(PackDateRec(year, 1, 1)))},
              {u"ToDate", Variant::Integer(static_cast<int32_t>(PackDateRec(year, 12, 31)))}});
    }
  }

  static uint32_t Day(int year, int month = 3, int day = 10) {
    return PackDateRec(year, month, day);
  }

  // The defaults describe a day-time row on job J1 on 10 March 2024, so a case names just what
  // differs. The order of the members matters, because the tests fill them by position.
  struct Row {
    int32_t jobType = 0, driveUnit = 0;
    double quantity = 0, totalCost = 0;
    const char16_t* job = u"J1";
    uint32_t date = Day(2024);
  };

  // Sets the fields of a row that is already being inserted and leaves posting to the caller. The
  // total cost is given directly and does not depend on the quantity.
  static void Fill(TTablePJTrans& trans, const Row& row) {
    PJTransObject& obj = *trans.Obj();
    obj.EmployeeNumber()->SetAsString(u"E1");
    obj.JobNumber()->SetAsString(row.job);
    obj.JobType()->SetAsInteger(row.jobType);
    obj.DriveUnit()->SetAsInteger(row.driveUnit);
    obj.Quantity()->SetAsFloat(row.quantity);
    obj.TotalCost()->SetAsFloat(row.totalCost);
    obj.JournalDate()->SetAsVariant(Variant::UInt32(row.date));
  }

  // The balance field of one of the two rows; 0 when the row is missing.
  double Balance(int32_t recordType, const char16_t* job, const char16_t* period,
                 const char16_t* field) {
    // Goes through the whole file for the row with this type, job and period. A missing row and an
    // emptied one both read 0, so a test that must tell them apart counts the rows as well.
    auto balances = PlainTable(u"PJJBAL");
    for (balances->First(); !balances->Eof(); balances->Next()) {
      if (balances->vqFieldByName(u"RecordType")->GetAsInteger() == recordType &&
          balances->vqFieldByName(u"JobNumber")->GetAsString() == job &&
          balances->vqFieldByName(u"AccountPeriod")->GetAsString() == period) {
        return balances->vqFieldByName(field)->GetAsFloat();
      }
    }
    return 0;
  }

  // The memo field is switched on right after opening, before a row is inserted or located, so
  // that it takes part in both saving and reading.
  std::unique_ptr<TTablePJTrans> OpenWithMemo() {
    auto trans = Open<TTablePJTrans>();
    trans->vqFieldByName(u"MemoText", true)->SetActive(true);
    return trans;
  }

  int Rows(const char16_t* file) {
    auto table = PlainTable(file);
    int rows = 0;
    for (table->First(); !table->Eof(); table->Next()) ++rows;
    return rows;
  }
};

// A save adds to the balance, an edit moves it by the difference, and a delete takes the rest
// back. For day time the balance goes 5, 7, 0; if the edit added the new value without removing
// the old one it would read 12.
TEST_F(ProjectTransactions, SaveEditAndDeleteMoveBothBalanceRows) {
  const struct {
    const char* name;
    int32_t jobType, driveUnit;
    const char16_t* field;  // null: only TotalCost moves
    double first, second;   // the amount the field moves by, before and after the edit
  } cases[] = {
      {"day time counts hours", 0, 0, u"DayTime", 5, 7},
      {"overtime", 1, 0, u"OverTime", 5, 7},
      {"kilometres", 2, 0, u"DriveKm", 5, 7},
      {"trips", 2, 1, u"DriveTrip", 5, 7},
      {"a special kilometre rate moves no field", 2, 2, nullptr, 5, 7},
      {"per diem", 3, 0, u"DayPayUnits", 5, 7},
      {"cost counts its cost", 4, 0, u"ItemCost", 500, 700},
      {"outlay cost", 5, 0, u"ExternalCost", 500, 700},
      {"a type outside the list moves only the cost", 9, 0, nullptr, 5, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Types 4 and 5 count money, so their case amount goes into the total cost and the quantity is
    // held at 1. Had the quantity been counted by mistake, the field would show 1 and not 500 or
    // 700.
    const bool cost = c.jobType == 4 || c.jobType == 5;
    auto trans = Open<TTablePJTrans>();
    trans->Insert();
    Fill(*trans, {c.jobType, c.driveUnit, cost ? 1 : c.first, cost ? c.first : 100});
    trans->Post();
    trans->Edit();
    trans->Obj()->Quantity()->SetAsFloat(cost ? 1 : c.second);
    trans->Obj()->TotalCost()->SetAsFloat(cost ? c.second : 140);
    trans->Post();
    // The two balance rows differ in RecordType, 0 and 1, and must carry the same figures.
    for (int32_t type : {0, 1}) {
      if (c.field != nullptr) {
        EXPECT_DOUBLE_EQ(Balance(type, u"J1", u"2024", c.field), c.second);
      }
      EXPECT_DOUBLE_EQ(Balance(type, u"J1", u"2024", u"TotalCost"), cost ? c.second : 140);
    }
    // The row just posted is still the current one, so no lookup is needed before deleting it.
    trans->Delete();
    for (int32_t type : {0, 1}) {
      if (c.field != nullptr) {
        EXPECT_DOUBLE_EQ(Balance(type, u"J1", u"2024", c.field), 0);
      }
      EXPECT_DOUBLE_EQ(Balance(type, u"J1", u"2024", u"TotalCost"), 0);
    }
    // Deleting empties the two balance rows but does not remove them. All cases use the same job
    // and period, so the count stays at 2 from the first case to the last, and each case starts
    // from zero.
    EXPECT_EQ(Rows(u"PJJBAL"), 2);
  }
}

// The edit changes job, period and quantity at once. The old 5 hours and 100 in cost must be taken
// from J1 in 2024 using the values before the edit, and the new 7 hours and 100 added to J2 in
// 2026.
TEST_F(ProjectTransactions, MovingARowToAnotherJobAndPeriodMovesItsHoursAndCost) {
  auto trans = Open<TTablePJTrans>();
  trans->Insert();
  Fill(*trans, {0, 0, 5, 100});
  trans->Post();
  trans->Edit();
  trans->Obj()->JobNumber()->SetAsString(u"J2");
  trans->Obj()->JournalDate()->SetAsVariant(Variant::UInt32(Day(2026)));
  trans->Obj()->Quantity()->SetAsFloat(7);
  trans->Post();
  for (int32_t type : {0, 1}) {
    EXPECT_DOUBLE_EQ(Balance(type, u"J1", u"2024", u"DayTime"), 0);
    EXPECT_DOUBLE_EQ(Balance(type, u"J1", u"2024", u"TotalCost"), 0);
    EXPECT_DOUBLE_EQ(Balance(type, u"J2", u"2026", u"DayTime"), 7);
    EXPECT_DOUBLE_EQ(Balance(type, u"J2", u"2026", u"TotalCost"), 100);
  }
}

// The missing period makes Post raise, and nothing may remain of the attempt: no number taken, no
// first date on the job, no transaction and no balance row.
TEST_F(ProjectTransactions, ADateOutsideEveryPeriodLeavesNothingWritten) {
  // The job must exist here, or there would be no first date for the failed save to move.
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")}});
  const int32_t before = database->GetGeCtrlNumber(kGoodsReceiptNumbers);
  auto trans = Open<TTablePJTrans>();
  trans->Insert();
  Fill(*trans, {0, 0, 5, 100, u"J1", Day(2030)});
  trans->Obj()->Origin()->SetAsInteger(13);
  EXPECT_NE(RaisedMessage([&] {
              trans->Post();
            }).find(u"Fann ekki bókhaldstímabil fyrir dagsetningu 10.03.2030 á verkfærslu."),
            String::npos);
  // The failed Post leaves the row being inserted, so it is cancelled before the table is used
  // again.
  trans->Cancel();
  EXPECT_EQ(database->GetGeCtrlNumber(kGoodsReceiptNumbers), before);
  auto jobs = PlainTable(u"PJJOB");
  jobs->First();
  EXPECT_EQ(jobs->vqFieldByName(u"ActualBeginingDate")->GetAsDate(), 0u);
  EXPECT_EQ(Rows(u"PJTRANS"), 0);
  EXPECT_EQ(Rows(u"PJJBAL"), 0);

  // A stored row of such a date keeps its inventory row when its delete fails.
  AddRow(u"PJTRANS", {{u"Origin", Variant::Integer(13)},
                      {u"HeadId", Variant::Integer(4)},
                      {u"SequenceNumber", Variant::Integer(2)},
                      {u"JournalDate", Variant::Integer(static_cast<int32_t>(Day(2030)))}});
  AddRow(u"INTRANS", {{u"Origin", Variant::Integer(13)},
                      {u"HeadId", Variant::Integer(4)},
                      {u"SequenceNumber", Variant::Integer(2)}});
  // The stored row was written through another table, so this one is refreshed before it looks for
  // it.
  trans->Refresh();
  trans->First();
  // It is enough that something is raised. What matters is that the transaction and its inventory
  // row, both keyed 13/4/2, are still there afterwards.
  EXPECT_NE(RaisedMessage([&] { trans->Delete(); }), kNothingRaised);
  EXPECT_EQ(Rows(u"INTRANS"), 1);
  EXPECT_EQ(Rows(u"PJTRANS"), 1);
}

TEST_F(ProjectTransactions, AnEarlierRowMovesTheJobsFirstDateBackALaterOneLeavesIt) {
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")}});
  auto trans = Open<TTablePJTrans>();
  // May comes first and fills the empty date, February moves it back, and September must leave it
  // alone. An empty date reads 0, which is lower than any real date, so a plain comparison would
  // never fill it.
  for (uint32_t date : {Day(2024, 5), Day(2024, 2), Day(2024, 9)}) {
    trans->Insert();
    Fill(*trans, {0, 0, 1, 0, u"J1", date});
    trans->Post();
  }
  auto jobs = PlainTable(u"PJJOB");
  jobs->First();
  EXPECT_EQ(jobs->vqFieldByName(u"ActualBeginingDate")->GetAsDate(), Day(2024, 2));
}

TEST_F(ProjectTransactions, DeletingARowTakesOnlyTheInventoryRowItsLineOrNumberKeys) {
  // Job journal 4 holds line A (number 1, identifier 2) and line B (number 2, identifier 1); each
  // line's stock row is keyed (8, 4, identifier). Other origins key the row by the number.
  const struct {
    int32_t sequence, identifier;
  } journalLines[] = {{1, 2}, {2, 1}};
  for (const auto& l : journalLines) {
    AddRow(u"PJJLINE", {{u"HeadId", Variant::Integer(4)},
                        {u"SequenceNumber", Variant::Integer(l.sequence)},
                        {u"LineIdentifier", Variant::Integer(l.identifier)}});
  }
  const struct {
    const char* name;
    int32_t origin, headId, sequence;
    const char16_t* left;  // the (Origin/HeadId/SequenceNumber) rows left, in file order
  } cases[] = {
      {"job-journal line A takes its own row, not B's", 8, 4, 1, u"8/4/1;8/4/3;13/9/1;13/9/2;"},
      {"job-journal line B takes its own row, not A's", 8, 4, 2, u"8/4/2;8/4/3;13/9/1;13/9/2;"},
      // The row at its own number stays: the number is no key of a job-journal stock row.
      {"a job-journal row whose line is gone takes none", 8, 4, 3,
       u"8/4/1;8/4/2;8/4/3;13/9/1;13/9/2;"},
      {"a goods-receipt row takes the row of its number", 13, 9, 2, u"8/4/1;8/4/2;8/4/3;13/9/1;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The stock rows are written again for each case, because the case before may have removed
      // one. First is called before every delete, so the loop ends when the file is empty.
      auto rows = PlainTable(u"INTRANS");
      while (rows->First(), !rows->Eof()) rows->Delete();
    }
    for (const auto& [origin, head, sequence] :
         {std::tuple{8, 4, 1}, {8, 4, 2}, {8, 4, 3}, {13, 9, 1}, {13, 9, 2}}) {
      AddRow(u"INTRANS", {{u"Origin", Variant::Integer(origin)},
                          {u"HeadId", Variant::Integer(head)},
                          {u"SequenceNumber", Variant::Integer(sequence)}});
    }
    auto trans = Open<TTablePJTrans>();
    trans->Insert();
    Fill(*trans, {0, 0, 5, 100});
    trans->Obj()->Origin()->SetAsInteger(c.origin);
    trans->Obj()->HeadId()->SetAsInteger(c.headId);
    trans->Obj()->SequenceNumber()->SetAsInteger(c.sequence);
    trans->Post();
    // For line A the transaction has number 1, its journal line gives identifier 2, and so 8/4/2
    // is removed and 8/4/1 stays. For the goods receipt the number is used as it is and 13/9/2 is
    // removed.
    trans->Delete();
    auto inTrans = PlainTable(u"INTRANS");
    String left;
    for (inTrans->First(); !inTrans->Eof(); inTrans->Next()) {
      left += inTrans->vqFieldByName(u"Origin")->GetAsString() + u"/" +
              inTrans->vqFieldByName(u"HeadId")->GetAsString() + u"/" +
              inTrans->vqFieldByName(u"SequenceNumber")->GetAsString() + u";";
    }
    // The rows are compared as one text, so a row too many, a row too few and a wrong row all show
    // in the same message.
    EXPECT_EQ(ToUtf8(left), ToUtf8(c.left));
  }
}

// The place of a memo depends on the origin. Origin 20 looks for a posted line first and falls
// back on the open one, origin 13 uses the transaction's own row, and origin 0 uses the open line.
TEST_F(ProjectTransactions, TheMemoIsKeptUnderTheLineOrTheGoodsReceiptRow) {
  // Open line (head 4, number 2) fixed number 11; posted line (head 5, number 2) fixed number 21.
  auto line = [&](const char16_t* file, int32_t head, uint32_t fixed) {
    // Writes one journal line with number 2 to the given file. The fixed number sits in the
    // record's filler and not in a named field, so it has to be set before the line is posted.
    auto lines = PlainTable(file);
    lines->Append();
    lines->vqFieldByName(u"HeadId")->SetAsInteger(head);
    lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(2);
    SetLineFixedSeqNumber(*lines->FixedFiller(), fixed);
    lines->Post();
  };
  // Head 4 has just an open line, while head 5 has an open line with 12 and a posted one with 21.
  // For head 5 the memo must go under 21, which proves that the posted line is preferred.
  line(u"PJJLINE", 4, 11);
  line(u"PJJLINE", 5, 12);
  line(u"PJPJLINE", 5, 21);
  const struct {
    const char* name;
    int32_t origin, headId;
    bool found;
    int32_t tableId, recordId, miscId;  // recordId -1: the transaction's own
  } cases[] = {
      {"posted journal with its posted line", 20, 5, true, 9735, 5, 21},
      {"posted journal without a posted line", 20, 4, true, 9730, 4, 11},
      {"goods receipt", 13, 9, true, 9731, -1, 1},
      {"open journal", 0, 4, true, 9730, 4, 11},
      {"open journal without a line", 0, 8, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto trans = OpenWithMemo();
    trans->Insert();
    Fill(*trans, {0, 0, 1, 0});
    trans->Obj()->Origin()->SetAsInteger(c.origin);
    trans->Obj()->HeadId()->SetAsInteger(c.headId);
    trans->Obj()->SequenceNumber()->SetAsInteger(2);
    const String text = u"Ítartexti " + IntToStr(c.origin);
    trans->vqFieldByName(u"MemoText", true)->SetAsString(text);
    trans->Post();
    // The goods receipt's memo is kept under the transaction's RecordId, which is read after Post,
    // when the row is stored.
    const int32_t recordId = c.recordId == -1 ? trans->RecordId()->GetAsInteger() : c.recordId;
    const auto place = trans->MemoPlace();
    ASSERT_EQ(place.has_value(), c.found);
    // Without a line there is no place for the memo. The row itself is still saved, but there is
    // nothing to read back.
    if (!c.found) continue;
    EXPECT_EQ(place->tableId, c.tableId);
    EXPECT_EQ(place->recordId, recordId);
    EXPECT_EQ(place->miscId, c.miscId);
    // The memo store ends the text with a line break.
    EXPECT_EQ(database->GetGeMemo(c.tableId, recordId, c.miscId, 0).substr(0, text.size()), text);
    // A second table reads the memo through the transaction, so the text must come from the store
    // and not from the first table's field.
    auto again = OpenWithMemo();
    ASSERT_TRUE(again->Locate(u"RecordId", {Variant::Integer(trans->RecordId()->GetAsInteger())}));
    EXPECT_EQ(again->vqFieldByName(u"MemoText", true)->GetAsString().substr(0, text.size()), text);
  }
  // Five cases leave three memos: one has no place, and two share the open line of head 4, where
  // the later text replaces the earlier one.
  EXPECT_EQ(Rows(u"GEMEMO"), 3);
}

// Status 8 is the one treated as invoiced. The refusal covers new rows only: a stored row may be
// given such a request, and a request that does not exist is no obstacle here.
TEST_F(ProjectTransactions, ANewRowOnAnInvoicedJobRequestIsRefused) {
  for (const auto& [id, status] : {std::pair{u"R8", 8}, std::pair{u"R1", 1}}) {
    AddRow(u"GEREQUES", {{u"RequestType", Variant::Integer(1)},
                         {u"RequestId", Variant::Str(id)},
                         {u"Status", Variant::Integer(status)}});
  }
  const struct {
    const char* name;
    const char16_t* request;
    bool stored;
    bool refused;
  } cases[] = {
      {"a new row on an invoiced request", u"R8", false, true},
      {"a new row on a request in progress", u"R1", false, false},
      {"a new row on an unknown request", u"R9", false, false},
      {"a stored row on an invoiced request", u"R8", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto trans = Open<TTablePJTrans>();
    trans->Insert();
    Fill(*trans, {0, 0, 1, 0});
    // Posting first and then editing makes this a stored row when the request is assigned.
    if (c.stored) {
      trans->Post();
      trans->Edit();
    }
    trans->Obj()->JobRequestId()->SetAsString(c.request);
    const Collected collected = Collect(*trans);
    if (c.refused) {
      // Stops the test if the count is wrong, since the next check reads the first line.
      ASSERT_EQ(collected.lines.size(), 1u);
      EXPECT_NE(collected.lines[0].find(u"Verkbeiðni R8 er reikningsfærð og því ekki hægt að "
                                        u"bæta við kostnaði eða tíma."),
                String::npos);
      EXPECT_EQ(collected.focus, trans->Obj()->JobRequestId());
    } else {
      EXPECT_TRUE(collected.lines.empty());
    }
    trans->Cancel();
  }
}

TEST_F(ProjectTransactions, TheJobAndItemRecordsFollowTheRowsNumbers) {
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")}, {u"Name", Variant::Str(u"Fyrsta")}});
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J2")}, {u"Name", Variant::Str(u"Annað")}});
  AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"V1")}, {u"Description", Variant::Str(u"Vara")}});
  TTablePJTrans closed;
  // Without an open table there is no row to take a number from, so both getters raise an error
  // that names them.
  EXPECT_EQ(RaisedMessage([&] { closed.GetPjJobObj(); }), u"Error _TTablePjTrans.GetPjJobObj");
  EXPECT_EQ(RaisedMessage([&] { closed.GetInitemsobj(); }),
            u"Error _TTablePjTrans.GetInitemsobj");
  auto trans = Open<TTablePJTrans>();
  trans->Insert();
  PJTransObject& row = *trans->Obj();
  // The cases change the job alone, then both to numbers that do not exist, and then go back. A
  // record kept from the case before would show in the third case, and one left empty would show
  // in the fourth.
  const struct {
    const char16_t *job, *item, *jobName, *itemText;
  } cases[] = {
      {u"J1", u"V1", u"Fyrsta", u"Vara"},
      {u"J2", u"V1", u"Annað", u"Vara"},
      {u"J3", u"V2", u"", u""},  // missing rows leave empty records
      {u"J1", u"V1", u"Fyrsta", u"Vara"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.job));
    row.JobNumber()->SetAsString(c.job);
    row.ItemNumber()->SetAsString(c.item);
    // The row has not been posted at this point, so the records follow the values being edited and
    // not the stored ones.
    EXPECT_EQ(trans->GetPjJobObj()->Name()->GetAsString(), c.jobName);
    EXPECT_EQ(trans->GetInitemsobj()->Description()->GetAsString(), c.itemText);
  }
  trans->Cancel();
}

// An amount is unsold when the row is to be billed, has billed status 0 and is on no invoice;
// failing one of these leaves the field empty. The original total is 3 x 41.1532 = 123.4596, shown
// as 123.46, or as 123 for job code 1, which makes the difference 877.
TEST_F(ProjectTransactions, TheUnsoldAndOriginalAmountsOfARow) {
  const struct {
    const char* name;
    bool billed;
    int32_t status, invoice, jobCode;
    bool unsoldEmpty;
    double orgTotal, diff;
  } cases[] = {
      {"a row to bill", true, 0, 0, 0, false, 123.46, 1000 - 123.46},
      {"not to be billed", false, 0, 0, 0, true, 123.46, 1000 - 123.46},
      {"billed already", true, 1, 0, 0, true, 123.46, 1000 - 123.46},
      {"on an invoice", true, 0, 7, 0, true, 123.46, 1000 - 123.46},
      {"code 1 shows no decimals", true, 0, 0, 1, false, 123, 877},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The row is written through a plain table, so the amounts stay as given and are not
    // recalculated from each other.
    const int32_t id = AddRow(u"PJTRANS", {{u"ShouldBeBilled", Variant::Boolean(c.billed)},
                                           {u"BilledStatus", Variant::Integer(c.status)},
                                           {u"InvoiceNumber", Variant::Integer(c.invoice)},
                                           {u"JobCode", Variant::Integer(c.jobCode)},
                                           {u"TotalAmount", Variant::Double(1000)},
                                           {u"PjOrgUnitPrice", Variant::Double(41.1532)},
                                           {u"Quantity", Variant::Double(3)}});
    auto trans = Open<TTablePJTrans>();
    for (const char16_t* name : {u"UnSoldAmount", u"OrgTotalAmount", u"OrgCurrentDiff"}) {
      trans->vqFieldByName(name, true)->SetActive(true);
    }
    // Rows from earlier cases are still in the file, so the row is found by its RecordId.
    ASSERT_TRUE(trans->Locate(u"RecordId", {Variant::Integer(id)}));
    TvqField& unsold = *trans->vqFieldByName(u"UnSoldAmount", true);
    // An unassigned amount reads 0, which is how the empty cases are recognised.
    EXPECT_DOUBLE_EQ(unsold.GetAsFloat(), c.unsoldEmpty ? 0 : 1000);
    EXPECT_DOUBLE_EQ(trans->vqFieldByName(u"OrgTotalAmount", true)->GetAsFloat(), c.orgTotal);
    EXPECT_NEAR(trans->vqFieldByName(u"OrgCurrentDiff", true)->GetAsFloat(), c.diff, 1e-9);
    // Without the rounded field the difference is taken from the unrounded one.
    auto bare = Open<TTablePJTrans>();
    bare->vqFieldByName(u"OrgCurrentDiff", true)->SetActive(true);
    ASSERT_TRUE(bare->Locate(u"RecordId", {Variant::Integer(id)}));
    // With the rounded total inactive the difference is 1000 - 123.4596 = 876.5404, also for job
    // code 1. The value of this field therefore depends on which other fields are switched on.
    EXPECT_NEAR(bare->vqFieldByName(u"OrgCurrentDiff", true)->GetAsFloat(), 1000 - 123.4596, 1e-9);
  }
}

}  // namespace
}  // namespace brennic::test
