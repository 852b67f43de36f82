// Task jobs, per-form input options, recurring-order groups and message tokens over a small
// sample installation.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "support/bare_customer.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "foundation/printer_assignment.h"
#include "records/values/generated/value_objects.h"
#include "tables/ge/table_property_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// The helpers work through the database's shared table objects, so they move the same cursors and
// indexes that the services under test use. A test that needs a certain row or index must set it
// after calling them.
class CompanyServices : public PlannedTablesTest {
 protected:
  CompanyServices()
      : PlannedTablesTest({u"GETASKS", u"GETASJOB", u"GETAPROP", u"APVEND",  u"GEGROUPS",
                           u"SOHEAD",  u"SOPHEAD",  u"SOPHBQ",   u"ARTRANS", u"GEFORMS",
                           u"GECTRLS", u"SYSPRINT", u"CURHEADS", u"ARCBAL",  u"GEPERIOD",
                           u"ARCUST",  u"GECTRLN",  u"GESPERSN", u"SOHMISC", u"USERS", u"INCPWH", u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {}
  int32_t AddTask(int32_t type) {
    TvqTable& tasks = tables::GeTasksTable(*database);
    tasks.Insert();
    tasks.vqFieldByName(u"TaskType")->SetAsInteger(type);
    tasks.Post();
    // Read after Post while the table still stands on the new row; the tests expect this id as the
    // job's TaskId.
    return tasks.vqFieldByName(u"RecordId")->GetAsInteger();
  }
  // Each job as (TaskType, TaskId, TaskJobStatus, TaskJobTableId, TaskJobTableRecordId).
  std::vector<std::vector<int32_t>> Jobs() {
    std::vector<std::vector<int32_t>> jobs;
    TvqTable& table = tables::GeTaskJobTable(*database);
    auto value = [&table](const char16_t* name) { return table.vqFieldByName(name)->GetAsInteger(); };
    for (table.First(); !table.Eof(); table.Next()) {
      jobs.push_back({value(u"TaskType"), value(u"TaskId"), value(u"TaskJobStatus"),
                      value(u"TaskJobTableId"), value(u"TaskJobTableRecordId")});
    }
    return jobs;
  }
  void AddHead(TvqTable& heads, const String& group) {
    heads.Insert();
    heads.vqFieldByName(u"Customer")->SetAsString(u"C1");
    heads.vqFieldByName(u"RecurringOrderGroup")->SetAsString(group);
    heads.Post();
  }
  // Each group as "type/code/description".
  std::vector<String> Groups() {
    std::vector<String> groups;
    TvqTable& table = tables::GeGroupsTable(*database);
    // The shared table may have been left on another index, so one is chosen here to make the
    // order of the result fixed.
    table.SetIndexNumber(0);
    for (table.First(); !table.Eof(); table.Next()) {
      groups.push_back(table.vqFieldByName(u"GroupType")->GetAsString() + u"/" +
                       table.vqFieldByName(u"Group")->GetAsString() + u"/" +
                       table.vqFieldByName(u"Description")->GetAsString());
    }
    return groups;
  }
};

TEST_F(CompanyServices, JobsGoToTheFirstTaskOfTheirTypeOnly) {
  // Without a task of the wanted type the call makes no job and raises no error.
  database->CreateInvoiceEmailTaskJob(77);
  EXPECT_TRUE(Jobs().empty());
  const int32_t printTask = AddTask(19);
  const int32_t mailTask = AddTask(16);
  AddTask(16);
  database->CreateInvoiceEmailTaskJob(77);
  database->CreateQuotePrintTaskJob(5);
  // Invoice 77 goes to the first of the two type 16 tasks and quote 5 to the type 19 task. The
  // second type 16 task gets nothing, or there would be three rows.
  EXPECT_EQ(Jobs(), (std::vector<std::vector<int32_t>>{{16, mailTask, 1, 8962, 77},
                                                        {19, printTask, 1, 8960, 5}}));
}

TEST_F(CompanyServices, InputOptionsAreStoredOnlyWhileNotZero) {
  // A fresh database whose property table nobody has opened yet.
  database->SetTableInputProperty(u"SOFORM", u"Customer", 8960, 0, 3);
  EXPECT_EQ(database->GetTableInputProperty(u"SOFORM", u"Customer", 8960, 0), 3);
  // The last argument is part of the key: the value stored under 0 is not found under 1, and a
  // missing row reads as 0.
  EXPECT_EQ(database->GetTableInputProperty(u"SOFORM", u"Customer", 8960, 1), 0);
  database->SetTableInputProperty(u"SOFORM", u"Customer", 8960, 0, 4);
  EXPECT_EQ(database->GetTableInputProperty(u"SOFORM", u"Customer", 8960, 0), 4);
  database->SetTableInputProperty(u"SOFORM", u"Customer", 8960, 0, 0);
  EXPECT_EQ(database->GetTableInputProperty(u"SOFORM", u"Customer", 8960, 0), 0);
  database->SetTableInputProperty(u"SOFORM", u"Other", 8960, 0, 0);
  // A missing row and a stored 0 both read as 0, so only the count shows that setting 0 removed
  // the first row and never made one for the other field.
  EXPECT_EQ(database->RecordCount([] { return static_cast<TvqTable*>(new TTableGeTableProperty()); }), 0);
}

TEST_F(CompanyServices, RecurringOrderGroupsAreMadeOnceWithTheirCodesCut) {
  AddBareCustomer(*database, u"C1");
  // Ten characters longer than a group code keeps, so 50 become 40.
  const String longCode(50, u'K');
  const String cut(40, u'K');
  AddHead(tables::SoHeadTable(*database), longCode);
  // A head with a blank group must not produce a group; the expected list has no entry for it.
  AddHead(tables::SoHeadTable(*database), String());
  // The same long code in a second table is cut to the same 40 characters and must find the group
  // already made rather than add a duplicate.
  AddHead(tables::SoHeadPostedTable(*database), longCode);
  AddHead(tables::SOPostedHeadBQTable(*database), u"VIKA");
  database->LinkGEGroupsAndRecurringOrders();
  // The description field keeps 40 characters of the full code as well.
  EXPECT_EQ(Groups(), (std::vector<String>{u"10/" + cut + u"/" + cut, u"10/VIKA/VIKA"}));
  TvqTable& heads = tables::SoHeadTable(*database);
  heads.First();
  // The head itself is rewritten with the cut code; with the full 50 characters it would no longer
  // match its group.
  EXPECT_EQ(heads.vqFieldByName(u"RecurringOrderGroup")->GetAsString(), cut);
  // A second run finds every group made.
  database->LinkGEGroupsAndRecurringOrders();
  EXPECT_EQ(Groups().size(), 2u);
}

TEST_F(CompanyServices, TokensTakeTheVendorOrNothing) {
  TvqTable& vendors = tables::APVendorTable(*database);
  vendors.Insert();
  vendors.vqFieldByName(u"Number")->SetAsString(u"100");
  vendors.vqFieldByName(u"Name")->SetAsString(u"Jón");
  vendors.Post();
  // Tokens are case sensitive: <n> takes the vendor's name, while <N> is unknown and stays in the
  // text. <L> takes the number of the vendor found, so for the absent 999 both it and the name
  // become empty.
  const String tokens = u"Til <n> (<L>) nr. <R>: <Txt> <N>";
  EXPECT_EQ(database->ReplaceStringToken(u"100", u"55", u"texti", tokens),
            u"Til Jón (100) nr. 55: texti <N>");
  // The vendor table still stands on vendor 100, whose name must not go to another vendor.
  EXPECT_EQ(database->ReplaceStringToken(u"999", u"55", u"texti", tokens),
            u"Til  () nr. 55: texti <N>");
}

TEST_F(CompanyServices, AnInvoiceListHoldsTheInvoicesTransactionsOrIsNull) {
  TvqTable& trans = tables::ARTransTable(*database);
  std::vector<int32_t> ids;
  // The row of invoice 57 lies between the two of 55, so the list has to gather rows that are not
  // neighbours by record id; ids[0] and ids[2] are the ones expected.
  for (const char16_t* invoice : {u"55", u"57", u"55"}) {
    trans.Insert();
    trans.vqFieldByName(u"Origin")->SetAsInteger(2);
    // A sales invoice's rows carry its number as their head, beside the number's text.
    trans.vqFieldByName(u"HeadId")->SetAsString(invoice);
    trans.vqFieldByName(u"InvoiceNumber")->SetAsString(invoice);
    trans.Post();
    ids.push_back(trans.vqFieldByName(u"RecordId")->GetAsInteger());
  }
  auto list = database->LoadArTransInvoiceList(2, 55);
  // Stops the test here because the following lines dereference the pointer.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  // The list is keyed by record id.
  EXPECT_EQ(list->at(ids[0])->RecordId, ids[0]);
  EXPECT_EQ(list->at(ids[2])->InvoiceNumber, u"55");
  // No matching rows gives a null pointer and not an empty list, so a caller must test the pointer
  // before using it.
  EXPECT_EQ(database->LoadArTransInvoiceList(2, 56), nullptr);
  // The range on the shared table must be lifted again, or its next user would see only the rows
  // of one invoice.
  EXPECT_EQ(trans.GetRangeActiveCount(), 0);
}

TEST_F(CompanyServices, TheFormsOfAGroupAreAppendedWithTheirMasksAndPrinters) {
  TvqTable& forms = tables::GeFormsTable(*database);
  for (const auto& [group, id, description] :
       {std::tuple{14, 12, u"Reikningur"}, std::tuple{3, 13, u"Annað"}, std::tuple{14, 15, u"Krafa"}}) {
    forms.Insert();
    forms.vqFieldByName(u"FormGroupId")->SetAsInteger(group);
    forms.vqFieldByName(u"FormId")->SetAsInteger(id);
    forms.vqFieldByName(u"Description")->SetAsString(description);
    forms.Post();
  }
  // The key ends in the form id padded to six digits, here 12. Form 15 has no such string, so its
  // mask is expected to be empty.
  database->SetGeCtrlStringEx(u"VDFM-VD-FORM_000012", u"mask*.txt");
  // The list starts with one element to show that loading appends: one plus the two forms of group
  // 14 makes three, with the new ones at 1 and 2. Form 13 belongs to group 3 and stays out.
  auto list = std::make_unique<TvqSlipFormSetupList>(1);
  database->LoadGeformsToList(14, list);
  ASSERT_EQ(list->size(), 3u);
  const TvqSetupSlipFormSetupRec& first = (*list)[1];
  EXPECT_EQ(first.TheId, 12);
  EXPECT_EQ(first.FormGroupId, 14);
  EXPECT_EQ(first.Description, ToAnsi(u"Reikningur"));
  EXPECT_EQ(first.TheVirtualDescFileMask, "mask*.txt");
  // No printer chosen: the default of one copy through the printer driver.
  EXPECT_EQ(first.NumberOfCopies, 1);
  EXPECT_TRUE(first.UseWindowsDriver);
  EXPECT_EQ((*list)[2].TheId, 15);
  EXPECT_EQ((*list)[2].TheVirtualDescFileMask, "");
  // As with the invoice list, the shared table must be left without an active range.
  EXPECT_EQ(forms.GetRangeActiveCount(), 0);
}

}  // namespace
}  // namespace brennic::test
