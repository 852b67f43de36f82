// The transaction and settlement bases over small ledger files: the shared bindings, the fourteen
// calculated fields from the linked transaction, and that the transaction table is opened only
// when one of them is on.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "ledger_fixture.h"
#include "platform/exception.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "records/values/generated/value_objects.h"
#include "tables/ap/ap_settled_table.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar_ap_table_classes.h"

namespace brennic {
namespace {

// FieldsOfARTransRecord takes these as the layout of the two date fields, so JournalDate can be
// written with SetAsDate as one packed integer. In 0x07E8021D the parts are 0x07E8 = 2024, 0x02 =
// February and 0x1D = 29, the day the calculated date is later checked against.
const std::vector<test::LedgerField> kPackedDates = {{u"JournalDate", 1022, 4},
                                                     {u"DueDate", 1022, 4}};

// The transaction record with its account field renamed (the vendor ledger's "Vendor").
std::vector<test::LedgerField> TransFields(const String& account) {
  std::vector<test::LedgerField> fields = test::FieldsOfARTransRecord(kPackedDates);
  for (test::LedgerField& f : fields) {
    if (f.name == u"Customer") f.name = account;
  }
  return fields;
}

// The vendor-transaction record, which the vendor ledger binds in its own field order: the
// customer record's fields (the account named "Vendor") in that order, the vendor's own as
// integers, then room for the record's filler.
std::vector<test::LedgerField> APTransFields() {
  const std::vector<test::LedgerField> shared = TransFields(u"Vendor");
  std::vector<test::LedgerField> fields;
  for (std::u16string_view name : FindRecordDefinition(u"APTransObject")->fields) {
    // A name found among the customer fields keeps that field's type and size. A name that is not
    // found is taken as the vendor ledger's own, so the order of the result follows the record
    // definition and not the customer layout.
    const auto found = std::find_if(shared.begin(), shared.end(),
                                    [&](const test::LedgerField& f) { return f.name == name; });
    fields.push_back(found != shared.end() ? *found : test::LedgerField{String(name), 1004, 4});
  }
  fields.push_back({u"Filler", 1018, 200});
  return fields;
}

class SettleTable : public ::testing::Test {
 protected:
  SettleTable() {
    fixture.CreateTable(u"ARTRANS", TransFields(u"Customer"));
    fixture.CreateTable(u"ARSETTLE", test::SettlementFields(u"Customer"));
    auto* trans = new TTableARTrans();
    trans->SetDatabase(&fixture.db);
    trans->Open();
    trans->Insert();
    trans->vqFieldByName(u"JournalDate")->SetAsDate(0x07E8021D);
    // The three amounts differ so that a calculated field reading the wrong one gives a wrong
    // number: 100 is the amount, 80 the currency amount and 30 the part already settled.
    trans->vqFieldByName(u"Amount")->SetAsFloat(100);
    trans->vqFieldByName(u"CurAmount")->SetAsFloat(80);
    trans->vqFieldByName(u"SettleCurAmount")->SetAsFloat(30);
    trans->vqFieldByName(u"Text")->SetAsString(u"Reikningur");
    trans->vqFieldByName(u"SettledId")->SetAsInteger(5);
    trans->Post();
    // Read after the post and before the table is freed, because the first settlement row has to
    // link to this very record.
    const int32_t transId = trans->vqFieldByName(u"RecordId")->GetAsInteger();
    // Freed here so that no transaction table is left among the database's data sets. The tests
    // count data sets and would otherwise not see clearly whether the settlement table opened one
    // itself.
    delete trans;
    settle = new TTableARSettled();
    settle->SetDatabase(&fixture.db);
    settle->Open();
    // The first row links to the transaction just posted. The second links to 99, which stands for
    // a transaction that does not exist.
    for (int32_t link : {transId, 99}) {
      settle->Insert();
      settle->LinkToRecordId()->SetAsInteger(link);
      settle->SettlementCurAmount()->SetAsFloat(10);
      settle->Post();
    }
  }
  test::LedgerFixture fixture;
  TTableARSettled* settle;  // the database frees it
};

TEST_F(SettleTable, WithTheCalculatedFieldsOffTheTransactionTableIsNeverOpened) {
  // Counted after the fixture has opened the settlement table, so any increase comes from walking
  // the rows.
  const int tables = fixture.db.DataSetCount();
  for (settle->First(); !settle->Eof(); settle->Next()) {
    EXPECT_NE(settle->LinkToRecordId()->GetAsInteger(), 0);
  }
  EXPECT_EQ(settle->TableTrans(), nullptr);
  EXPECT_EQ(fixture.db.DataSetCount(), tables);
}

TEST_F(SettleTable, TheCalculatedFieldsShowTheLinkedTransaction) {
  const int tables = fixture.db.DataSetCount();
  // Turning on this one field is enough: the other calculated fields read below are filled too,
  // though they were not activated themselves.
  settle->TransAmount()->SetActive(true);
  // The move comes after the activation, because the values are calculated as a row is read.
  settle->First();
  EXPECT_EQ(settle->TransAmount()->GetAsFloat(), 100);
  EXPECT_EQ(settle->TransCurAmount()->GetAsFloat(), 80);
  EXPECT_EQ(settle->TransText()->GetAsString(), u"Reikningur");
  EXPECT_EQ(settle->TransSettleId()->GetAsInteger(), 5);
  EXPECT_EQ(settle->TransJournalDate()->GetAsDateTime(), EncodeDate(2024, 2, 29));
  // The row's own 10 is added to the transaction's settled 30, giving 40. The next field takes the
  // same 30 from the currency amount 80, leaving 50.
  EXPECT_EQ(settle->TransBeforeSettled()->GetAsFloat(), 10 + 30);
  EXPECT_EQ(settle->TransNotSettled()->GetAsFloat(), 80 - 30);
  EXPECT_EQ(settle->TransBeforeSettled()->DisplayLabel(), u"Áður jafnað");
  EXPECT_EQ(settle->TransNotSettled()->DisplayLabel(), u"Ójafnað");
  // A row whose transaction is gone shows nothing.
  settle->Next();
  EXPECT_EQ(settle->TransAmount()->GetAsFloat(), 0);
  EXPECT_EQ(settle->TransText()->GetAsString(), u"");
  // Opened once for all the rows.
  settle->First();
  settle->Next();
  ASSERT_NE(settle->TableTrans(), nullptr);
  EXPECT_TRUE(settle->TableTrans()->Active());
  // Two passes over the rows have added a single data set, so the transaction table is kept
  // between rows.
  EXPECT_EQ(fixture.db.DataSetCount(), tables + 1);
}

// A settlement class of no ledger.
class StraySettled : public TTableBaseSettleTable {
 public:
  // The name and path lead to the settlement file the fixture made, so the open succeeds. Only the
  // table id fits neither ledger, and that id decides which transaction table belongs to the rows.
  StraySettled() {
    SetTableName(u"ARSETTLE.DAT");
    SetDatapath(u"COMPANY");
    UseCompany = true;
    SetTableID(8000);
  }
};

TEST_F(SettleTable, AnotherTableIdFailsOnTheFirstCalculation) {
  auto* stray = new StraySettled();
  stray->SetDatabase(&fixture.db);
  stray->Open();  // nothing is calculated yet
  stray->TransText()->SetActive(true);
  try {
    // The first move calculates the row, which needs the transaction table and therefore the table
    // id. The failure shows up here and not in Open or SetActive.
    stray->First();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    // Only part of the message is looked for, so text around it may change, but it must name the
    // table.
    EXPECT_NE(e.Message().find(u"TableId not set for " + stray->TableName()), String::npos)
        << ToUtf8(e.Message());
  }
}

TEST(TransTable, TheAccountIsCustomerElseVendor) {
  test::LedgerFixture fixture;
  fixture.CreateTable(u"ARTRANS", TransFields(u"Customer"));
  fixture.CreateTable(u"APTRANS", APTransFields());
  auto* ar = new TTableARTrans();
  ar->SetDatabase(&fixture.db);
  ar->Open();
  EXPECT_EQ(ar->CustomerVendor()->FieldName(), u"Customer");
  EXPECT_EQ(ar->LedgerAccount()->FieldName(), u"LedgerAccount");
  auto* ap = new TTableAPTrans();
  ap->SetDatabase(&fixture.db);
  ap->Open();
  // The vendor file has no field named Customer, so the same accessor has to fall back to Vendor.
  EXPECT_EQ(ap->CustomerVendor()->FieldName(), u"Vendor");
}

TEST(TransTable, AMissingSharedFieldStopsTheOpen) {
  test::LedgerFixture fixture;
  std::vector<test::LedgerField> fields = TransFields(u"Customer");
  for (test::LedgerField& f : fields) {
    // Renaming keeps the number, types and sizes of the fields as they were, so the missing name
    // is the only thing that can stop the open.
    if (f.name == u"ApprovedBy") f.name = u"Somebody";
  }
  fixture.CreateTable(u"ARTRANS", fields);
  auto* ar = new TTableARTrans();
  ar->SetDatabase(&fixture.db);
  EXPECT_ANY_THROW(ar->Open());
  EXPECT_FALSE(ar->Active());
}

TEST(LedgerTableClasses, AreRegisteredByNameAndId) {
  // The lookups below find the classes only once they are registered, so this comes first.
  RegisterARAPTableClasses();
  const struct {
    const char16_t* name;
    int32_t id;
  } cases[] = {{u"_TTableARTrans", 8458}, {u"_TTableARSettled", 8459},
               {u"_TTableAPTrans", 8707}, {u"_TTableAPSettled", 8708}};
  for (const auto& c : cases) {
    const TableClassInfo* info = FindTableClassByName(c.name);
    ASSERT_NE(info, nullptr) << ToUtf8(c.name);
    // Comparing addresses shows that both lookups lead to one registry entry, not to two alike.
    EXPECT_EQ(FindTableClassById(c.id), info);
    // This table is never given a database that would free it, so the test owns it.
    std::unique_ptr<TvqTable> table(info->create());
    // The id is held both in the registry and by the created table, and the two must agree.
    EXPECT_EQ(table->TableID(), c.id);
  }
}

}  // namespace
}  // namespace brennic
