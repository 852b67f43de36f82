// The vendor table: its field reactions, its balance, its store with memo and quality notes,
// its delete with the rows that belong to it, and its validation rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/ap/vendor_in_table.h"
#include "tables/ap/vendor_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Drives the vendor table and the vendor item table over a small fixed set of tables and checks
// what ends up in storage. A vendor goes in through the typed table, is read back through a newly
// opened one, and its side rows are counted over the whole company. Settings and the message hook
// are put in place by the fixture constructor, before a test opens its first table. Tests without
// a memo file or with quality control switched on have fixtures of their own, since both are
// settled at construction.
constexpr int32_t kCtrlQualityControl = 25765;  // "INQUALITYCONTROL"

class APVendors : public PlannedTablesTest {
 protected:
  // Quality control is off unless a derived fixture passes true; the switch is set here so that it
  // stands before a test opens a vendor table.
  explicit APVendors(bool qualityControl = false)
      : PlannedTablesTest({u"APVEND",   u"GEDEFREC", u"CURHEADS", u"GECTRLN",  u"GECTRLS",
                           u"GEMEMO",   u"SOHMISC", u"GETASKS",  u"APVBAL",   u"APTRANS",  u"APCONTCT",
                           u"GEFILELI", u"USERS",    u"COUNTRY",  u"POSTCODE", u"GECURHE",
                           u"GEFILEDA", u"GEFILEPA", u"GEMD5HAS"}) {
    // Appends the message id to the formatted text, so a refusal raised with id 3006329 ends in "
    // #3006329" and a test can pin the rule as well as the wording.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    if (qualityControl) database->SetGeCtrlNumber(kCtrlQualityControl, 1);
  }
  // Clears the hook, so that fixtures which expect plain texts, such as the item fixture below, do
  // not get ids appended.
  ~APVendors() override { MessageFormatHook = nullptr; }

  // A stored vendor; its record id.
  int32_t AddVendor(const String& number) {
    auto vendors = Open<TTableAPVendor>();
    vendors->Insert();
    vendors->Obj()->Number()->SetAsString(number);
    vendors->Post();
    // Read after Post, from the table that still stands on the new row.
    return vendors->RecordId()->GetAsInteger();
  }
  // Each call opens a table of its own, so the values come from the stored row and not from an
  // edit still held elsewhere. Index 1 is searched by vendor number. A miss only records a
  // failure: the table is returned all the same and the test goes on.
  std::unique_ptr<TTableAPVendor> Find(const String& number) {
    auto vendors = Open<TTableAPVendor>();
    vendors->SetIndexNumber(1);
    EXPECT_TRUE(vendors->Findkey({Variant::Str(number)})) << ToUtf8(number);
    return vendors;
  }
  // Walks the whole table from the first row to Eof, whoever the rows belong to. A count of 0
  // therefore means that the company has no such row at all.
  int32_t Rows(int32_t tableId) {
    auto table = database->Factory(tableId, u"COMPANY");
    int32_t count = 0;
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }
};

TEST_F(APVendors, ANumberThatIsAnIdNumberFillsItAndACompanysSetsTheGender) {
  const struct {
    const char* name;
    const char16_t* number;
    const char16_t* idNumber;
    int32_t gender;
  } cases[] = {
      {"company", u"5001694359", u"5001694359", 2},
      {"person born on the 31st", u"3101902339", u"3101902339", 0},
      {"no id number", u"V1", u"", 0},
  };
  auto vendors = Open<TTableAPVendor>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vendors->Insert();
    // Zeroed before the number is set, so a gender of 2 afterwards can only come from the reaction
    // to the number. The person's number begins with 31, the highest day of a month, and must fill
    // the id number without being taken for a company.
    vendors->Obj()->Gender()->SetAsInteger(0);
    vendors->Obj()->Number()->SetAsString(c.number);
    EXPECT_EQ(vendors->Obj()->SSNumber()->GetAsString(), c.idNumber);
    EXPECT_EQ(vendors->Obj()->Gender()->GetAsInteger(), c.gender);
    vendors->Cancel();
  }
  // A new row with nothing typed yet: the ledger code and RSK201 checked next are the defaults of
  // Insert.
  vendors->Insert();
  EXPECT_EQ(vendors->Obj()->LedgerCode()->GetAsString(), u"0001");
  EXPECT_TRUE(vendors->Obj()->RSK201()->GetAsBoolean());
  // Blanks are dropped and letters raised: " 1 01 ab" becomes "101AB".
  vendors->Obj()->ZipCode()->SetAsString(u" 1 01 ab");
  EXPECT_EQ(vendors->Obj()->ZipCode()->GetAsString(), u"101AB");
  vendors->Obj()->Approve()->SetAsInteger(3);
  for (TvqField* approver : {vendors->Obj()->Approverer(), vendors->Obj()->Approverer2(),
                             vendors->Obj()->Approverer3()}) {
    approver->SetAsString(u"E1");
  }
  // Lowering the count from 3 to 1 must empty the approvers beyond the first; all three were
  // filled above, so a value left behind would show.
  vendors->Obj()->Approve()->SetAsInteger(1);
  EXPECT_EQ(vendors->Obj()->Approverer()->GetAsString(), u"E1");
  EXPECT_EQ(vendors->Obj()->Approverer2()->GetAsString(), u"");
  EXPECT_EQ(vendors->Obj()->Approverer3()->GetAsString(), u"");
  vendors->Cancel();
}

TEST_F(APVendors, TheBalanceIsTheSumOfTheVendorsTotalRowsOnly) {
  AddVendor(u"V1");
  auto balances = Open<TTableAPVendorBalance>();
  auto vendor = Find(u"V1");
  // Taken from the stored field, so the balance rows carry the number in the form the vendor row
  // gives it.
  const String v1 = vendor->Obj()->Number()->GetAsString();
  // One invoice of 100 in March with its department: the total row and the department's row.
  balances->UpdateBalance(u"2025", v1, 2, 1, 100, 3, u"", 0);
  balances->UpdateBalance(u"2025", v1, 2, 1, 100, 3, u"D1", 1);
  balances->UpdateBalance(u"2026", v1, 0, 0, 30, 1, u"", 0);
  balances->UpdateBalance(u"2026", v1, 0, 0, 30, 1, u"D1", 1);
  vendor = Find(u"V1");
  // The balance field is switched on first and the row refreshed after it. The two total rows give
  // 100 + 30 = 130 across both years; with the D1 rows counted too it would be 260.
  vendor->VendorBalanceAmount()->SetActive(true);
  vendor->Refresh();
  EXPECT_DOUBLE_EQ(vendor->VendorBalanceAmount()->GetAsFloat(), 130);
}

TEST_F(APVendors, AVendorIsStoredWithItsMemo) {
  auto vendors = Open<TTableAPVendor>();
  vendors->Insert();
  vendors->Obj()->Number()->SetAsString(u"V1");
  vendors->Memo()->SetAsString(u"Hringja fyrst");
  vendors->Post();
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 1);
  auto stored = Find(u"V1");
  stored->Memo()->SetActive(true);
  stored->Refresh();
  // Position 0 asks only that the memo begins with the text; something may follow it.
  EXPECT_EQ(stored->Memo()->GetAsString().find(u"Hringja fyrst"), 0u) << ToUtf8(stored->Memo()->GetAsString());
  // Nothing here sets BOffNumber: the table itself fills it with the vendor number.
  EXPECT_EQ(Find(u"V1")->Obj()->BOffNumber()->GetAsString(), u"V1");
}

// A company without its memo file: every memo write fails.
class APVendorsWithoutMemos : public PlannedTablesTest {
 protected:
  // GEMEMO is left out of the list, which is what makes the memo write fail. The class cannot
  // build on APVendors, whose list includes it.
  APVendorsWithoutMemos()
      : PlannedTablesTest({u"APVEND", u"GEDEFREC", u"CURHEADS", u"GECTRLN", u"GECTRLS",
                           u"SOHMISC", u"GETASKS", u"USERS", u"POSTCODE", u"GECURHE"}) {}
};

TEST_F(APVendorsWithoutMemos, AMemoThatCannotBeWrittenLeavesNoVendor) {
  auto vendors = Open<TTableAPVendor>();
  vendors->Insert();
  vendors->Obj()->Number()->SetAsString(u"V2");
  vendors->Memo()->SetAsString(u"Annar");
  // The vendor row and its memo must stand or fall together: when Post throws over the memo, the
  // vendor may not stay behind. The check below reads through a separate table, so it sees storage
  // and not the cancelled row.
  EXPECT_ANY_THROW(vendors->Post());
  vendors->Cancel();
  auto stored = database->Factory(IDTABLEAPVENDORS, u"COMPANY");
  stored->First();
  EXPECT_TRUE(stored->Eof());
}

class APVendorsWithQualityControl : public APVendors {
 protected:
  APVendorsWithQualityControl() : APVendors(true) {}
};

TEST_F(APVendorsWithQualityControl, ADeleteTakesTheContactsMemoQualityRowAndFileLinks) {
  auto vendors = Open<TTableAPVendor>();
  vendors->Insert();
  vendors->Obj()->Number()->SetAsString(u"V1");
  vendors->Memo()->SetAsString(u"Minnispunktur");
  vendors->QualityField(0)->SetAsBoolean(true);
  vendors->Post();
  const int32_t id = vendors->RecordId()->GetAsInteger();
  // The contact refers to the vendor by number, the file link below by table id and record id; the
  // delete has to follow both kinds of reference.
  AddClassRow(IDTABLEAPCONTACTS, {{u"Vendor", Variant::Str(u"V1")}, {u"Number", Variant::Str(u"K1")}});
  auto links = database->Factory(IDTABLEGEFILELINKS, u"COMPANY");
  links->Insert();
  Fill(*links, {{u"TableId", u"8704"}, {u"TableRecordId", IntToStr(id)}, {u"MiscId", u"0"},
                {u"FileId", u"1"}});
  links->Post();
  // Checked before the delete, since a count of 0 afterwards would prove nothing if Post had never
  // written these rows.
  ASSERT_EQ(Rows(IDTABLESOHEADMISC), 1);
  ASSERT_EQ(Rows(IDTABLEGEMEMO), 1);
  EXPECT_TRUE(Find(u"V1")->QualityField(0)->GetAsBoolean());
  String why;
  auto vendor = Find(u"V1");
  EXPECT_TRUE(vendor->CanDelete(why));
  vendor->Delete();
  for (const int32_t table : {IDTABLEAPVENDORS, IDTABLEAPCONTACTS, IDTABLESOHEADMISC,
                              IDTABLEGEMEMO, IDTABLEGEFILELINKS}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(Rows(table), 0);
  }
}

TEST_F(APVendors, WithoutQualityControlTheNotesAreNeitherShownNorStoredButGoWithTheVendor) {
  auto vendors = Open<TTableAPVendor>();
  vendors->Insert();
  vendors->Obj()->Number()->SetAsString(u"V1");
  EXPECT_FALSE(vendors->QualityField(0)->VisibleSystemState());
  // The value is set although the field is hidden, and Post must still write no quality row.
  vendors->QualityField(0)->SetAsBoolean(true);
  vendors->Post();
  EXPECT_EQ(Rows(IDTABLESOHEADMISC), 0);
  // A note left from a time when quality control was on.
  auto notes = database->Factory(IDTABLESOHEADMISC, u"COMPANY");
  notes->Insert();
  Fill(*notes, {{u"TableId", u"8704"}, {u"HeadRecordId", vendors->RecordId()->GetAsString()},
                {u"SequenceNumber", u"1"}});
  notes->Post();
  // The delete must remove the old note even though the switch is off; otherwise it would be left
  // pointing at a vendor that no longer exists.
  Find(u"V1")->Delete();
  EXPECT_EQ(Rows(IDTABLESOHEADMISC), 0);
}

TEST_F(APVendors, AVendorWithLedgerRowsCannotBeDeleted) {
  AddVendor(u"V1");
  auto vendor = Find(u"V1");
  auto trans = database->Factory(IDTABLEAPTRANSACTIONS, u"COMPANY");
  trans->Insert();
  // One transaction carrying the vendor's number is enough for CanDelete to refuse and to fill in
  // the reason.
  trans->vqFieldByName(u"Vendor")->SetAsString(vendor->Obj()->Number()->GetAsString());
  trans->Post();
  String why;
  EXPECT_FALSE(vendor->CanDelete(why));
  EXPECT_EQ(why, u"Lánardrottinn á sér hreyfingar og því má ekki fella hann! #3006329");
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

class APVendorItems : public PlannedTablesTest {
 protected:
  // No message hook is set here, so the expected refusal is the bare text without an id.
  APVendorItems() : PlannedTablesTest({u"APVENDIN", u"GEMEMO", u"GECTRLN", u"USERS"}) {}
};

TEST_F(APVendorItems, AnItemRowKeepsItsMemoAndIsUniquePerVendorAndItem) {
  auto items = Open<TTableAPVendorIn>();
  items->Insert();
  Fill(*items, {{u"Vendor", u"V1"}, {u"ItemCode", u"I1"}});
  items->Memo()->SetAsString(u"Frá birgi");
  items->Post();
  // An empty expected text means that the row is accepted. Vendor and item form the key together:
  // V1 with I2 and V2 with I1 pass, and only the repeated pair V1 with I1 is refused.
  ExpectRefusals(*items, {{"other item", {{u"Vendor", u"V1"}, {u"ItemCode", u"I2"}}, u""},
                          {"other vendor", {{u"Vendor", u"V2"}, {u"ItemCode", u"I1"}}, u""},
                          {"same", {{u"Vendor", u"V1"}, {u"ItemCode", u"I1"}},
                           u"Þegar er til færsla á tiltekinn lánadrottinn með vörunúmeri: I1"}});
  items->First();
  // Validating the stored row in edit must not count the row as a duplicate of itself.
  items->Edit();
  ExpectRefusal(*items, u"");
  items->Cancel();
  auto memos = database->Factory(IDTABLEGEMEMO, u"COMPANY");
  memos->First();
  // Shows that the memo was there, so the empty table after the delete is the delete's doing.
  EXPECT_FALSE(memos->Eof());
  items->Delete();
  memos->First();
  EXPECT_TRUE(memos->Eof());
}

}  // namespace
}  // namespace brennic::test
