// The calculated fields of a project transaction: their order, the posting vouchers only with
// project postings to the ledger, and the values read from the job, phase, task, employee,
// receiver, item and the postings.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/pj_records.h"
#include "support/bare_customer.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// The control setting the tests switch to 1 to get the voucher fields. At 0 the table does not
// have them at all.
constexpr int32_t kProjectPostings = 149;

class ProjectTransactionFields : public ProjectTablesTest {
 protected:
  // The field's position; -1 when the table has no such field.
  static int Position(TvqTable& table, const char16_t* name) {
    // A missing field gives -1, which is below every real position, so the order checks fail on it
    // without a separate test.
    TField* field = table.FindField(name);
    return field == nullptr ? -1 : table.FieldNumber(field);
  }
};

// Only the relative order is fixed: each position must be greater than the one before, and other
// fields may stand between them. The run is made with project postings off and on, since the
// voucher fields come after this list and push the rest back.
TEST_F(ProjectTransactionFields, TheCalculatedFieldsComeInOrderAndTheVouchersOnlyWithPostings) {
  const std::vector<const char16_t*> order = {
      u"JobName",      u"Group",           u"Supervisor",      u"Owner",
      u"PjJobType",    u"PhaseName",       u"EmployeeShortName", u"EmployeeName",
      u"TaskName",     u"CustomerReceive", u"CustomerReceiveName", u"MasterJobNumber",
      u"UnSoldHours",  u"UnSoldAmount",    u"OrgTotalAmount",  u"OrgCurrentDiff",
      u"ExtraInfo1",   u"ExtraInfo2",      u"ExtraInfo6",      u"ItemGroup",
      u"ItemGroupName", u"ItemClass",      u"JobRequestName",  u"POJournalNumber"};
  const char16_t* const vouchers[] = {u"PjGJournalPosted", u"PjGJVoucherUnSold",
                                      u"PjGJVoucherNowSold", u"PjGJVoucherCost"};
  for (int postings : {0, 1}) {
    SCOPED_TRACE(postings);
    // The setting is changed before the table is opened, because the calculated fields are already
    // in place when Open returns.
    database->SetGeCtrlNumber(kProjectPostings, postings);
    database->ClearStoreValue();
    auto trans = Open<TTablePJTrans>();
    // Starting at -1 makes even the first name fail if it is missing.
    int last = -1;
    for (const char16_t* name : order) {
      SCOPED_TRACE(ToUtf8(name));
      const int at = Position(*trans, name);
      EXPECT_GT(at, last);
      last = at;
    }
    for (const char16_t* name : vouchers) {
      const int at = Position(*trans, name);
      if (postings == 0) {
        EXPECT_EQ(at, -1);
      } else {
        EXPECT_GT(at, last);
        last = at;
      }
    }
    // Here last is the position of POJournalNumber when postings are off and of PjGJVoucherCost
    // when they are on. The customer's fields must follow in both cases.
    EXPECT_GT(Position(*trans, u"cust_Name"), last);
    EXPECT_GT(Position(*trans, u"MemoText"), Position(*trans, u"cust_Name"));
    EXPECT_EQ(trans->vqFieldByName(u"JobRequestId")->Viewid, IDTABLEGEREQUEST);
  }
}

// The transaction holds just five keys, and the names are looked up through them. Some take two
// steps: the job gives the receiver C2, whose name comes from the customer file, and the item
// gives the group G1, whose description comes from the item groups.
TEST_F(ProjectTransactionFields, TheNamesComeFromTheRowsTheTransactionNames) {
  AddBareCustomer(*database, u"C2");
  {
    auto customers = PlainTable(u"ARCUST");
    // Relies on C2 being the first row of the customer file.
    customers->First();
    customers->Edit();
    customers->vqFieldByName(u"Name")->SetAsString(u"Móttakandi hf.");
    customers->Post();
  }
  // JobType 2 belongs to the job and is shown as PjJobType. The transaction below sets no job
  // type, so the 2 can only have come from here.
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")},
                    {u"Name", Variant::Str(u"Brúarsmíði")},
                    {u"Group", Variant::Str(u"BR")},
                    {u"Owner", Variant::Str(u"E1")},
                    {u"JobType", Variant::Integer(2)},
                    {u"CustomerToRecieve", Variant::Str(u"C2")},
                    {u"MasterJobNumber", Variant::Str(u"J0")}});
  AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")}, {u"Description", Variant::Str(u"Undirstöður")}});
  AddRow(u"PJTASKS", {{u"TaskId", Variant::Str(u"T1")}, {u"Description", Variant::Str(u"Mótauppsláttur")}});
  AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E1")},
                                   {u"ShortName", Variant::Str(u"JJ")},
                                   {u"Name", Variant::Str(u"Jón Jónsson")}});
  AddRow(u"INGROUPS", {{u"GroupId", Variant::Str(u"G1")}, {u"Description", Variant::Str(u"Timbur")}});
  AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"BORD")},
                      {u"Group", Variant::Str(u"G1")},
                      {u"ItemClass", Variant::Integer(4)}});
  AddRow(u"PJTRANS", {{u"JobNumber", Variant::Str(u"J1")},
                      {u"PhaseId", Variant::Str(u"P1")},
                      {u"TaskId", Variant::Str(u"T1")},
                      {u"EmployeeNumber", Variant::Str(u"E1")},
                      {u"ItemNumber", Variant::Str(u"BORD")}});
  auto trans = Open<TTablePJTrans>();
  // The calculated fields are switched on before First, so that they are active when the row is
  // read.
  trans->ActivateAllCalcFields(false, true);
  trans->First();
  const struct {
    const char16_t *field, *value;
  } expected[] = {
      {u"JobName", u"Brúarsmíði"},      {u"Group", u"BR"},
      {u"Owner", u"E1"},                {u"PjJobType", u"2"},
      {u"MasterJobNumber", u"J0"},      {u"PhaseName", u"Undirstöður"},
      {u"TaskName", u"Mótauppsláttur"}, {u"EmployeeShortName", u"JJ"},
      {u"EmployeeName", u"Jón Jónsson"}, {u"CustomerReceiveName", u"Móttakandi hf."},
      {u"ItemGroup", u"G1"},            {u"ItemGroupName", u"Timbur"},
      {u"ItemClass", u"4"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(ToUtf8(e.field));
    // Owner copies the job's right-justified number.
    EXPECT_EQ(Trim(trans->vqFieldByName(e.field, true)->GetAsString()), e.value);
  }
  // The customer number is trimmed as well, since padding in the stored number does not matter
  // here.
  EXPECT_EQ(Trim(trans->vqFieldByName(u"CustomerReceive", true)->GetAsString()), u"C2");
}

// A voucher is found in two steps: the posting line that carries the transaction's RecordId and
// the field's posting type, then the head that line names. Type 0 leads to V100, type 2 names a
// head that does not exist and shows ERROR, and no line has the type for the sold voucher, so that
// stays empty.
TEST_F(ProjectTransactionFields, APostedTransactionShowsTheVoucherOfEachPostingType) {
  database->SetGeCtrlNumber(kProjectPostings, 1);
  database->ClearStoreValue();
  const int32_t trans = AddRow(u"PJTRANS", {{u"JobNumber", Variant::Str(u"J1")}});
  const int32_t head = AddRow(u"PJGJHEAD", {{u"Voucher", Variant::Str(u"V100")}});
  // An unsold posting under its head, a cost posting whose head is gone.
  AddRow(u"PJGJLINE", {{u"HeadId", Variant::Integer(head)}, {u"SequenceNumber", Variant::Integer(1)},
                       {u"PjTransRecId", Variant::Integer(trans)}, {u"GlPostingType", Variant::Integer(0)}});
  // No head row has this id, which makes a line that points nowhere.
  AddRow(u"PJGJLINE", {{u"HeadId", Variant::Integer(head + 50)}, {u"SequenceNumber", Variant::Integer(1)},
                       {u"PjTransRecId", Variant::Integer(trans)}, {u"GlPostingType", Variant::Integer(2)}});
  // The cases differ in which fields are active, to show that each voucher is found without the
  // others being switched on. An expected value counts only when its field is active in that case.
  const struct {
    const char* name;
    std::vector<const char16_t*> active;
    bool posted;
    const char16_t *unsold, *nowSold, *cost;
  } cases[] = {
      {"every field", {u"PjGJournalPosted", u"PjGJVoucherUnSold", u"PjGJVoucherNowSold", u"PjGJVoucherCost"},
       true, u"V100", u"", u"ERROR"},
      {"only the cost voucher", {u"PjGJVoucherCost"}, false, u"", u"", u"ERROR"},
      {"only the posted flag", {u"PjGJournalPosted"}, true, u"V100", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = Open<TTablePJTrans>();
    for (const char16_t* name : c.active) table->vqFieldByName(name, true)->SetActive(true);
    table->First();
    // An inactive field is passed over, as it has no calculated value to compare.
    if (table->vqFieldByName(u"PjGJournalPosted", true)->Active()) {
      EXPECT_EQ(table->vqFieldByName(u"PjGJournalPosted", true)->GetAsBoolean(), c.posted);
    }
    const struct {
      const char16_t *field, *value;
    } vouchers[] = {{u"PjGJVoucherUnSold", c.unsold},
                    {u"PjGJVoucherNowSold", c.nowSold},
                    {u"PjGJVoucherCost", c.cost}};
    for (const auto& v : vouchers) {
      TvqField* field = table->vqFieldByName(v.field, true);
      if (field->Active()) {
        EXPECT_EQ(field->GetAsString(), v.value) << ToUtf8(v.field);
      }
    }
  }
}

}  // namespace
}  // namespace brennic::test
