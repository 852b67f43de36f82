// The member-management module's table classes over real files: each opens its own file under
// its id, the posted classes bind their own definition over their parent's fields, a new member
// starts from the default record, the code fields are stored right-justified, the payment lines
// are numbered on index 0 and the funds' ledger set-up names its fields by position.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "tables/or/me_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic {
namespace {

// Writes rows through the member-management table classes and checks what the classes expose and
// what reaches their files. Some tests open a class by its registered name with OpenClass, others
// by type with Open; both work on the database object the base fixture holds. Where the stored
// form matters, the file is opened a second time by id as a plain table, so the value read back
// has not passed through the class that wrote it. The constructor lists the files the tests need.
class MemberManagementTables : public test::PlannedTablesTest {
 protected:
  MemberManagementTables()
      : PlannedTablesTest({u"MEMEMBER", u"MEGTYPES", u"MEGDHEAD", u"MEPHEAD", u"MEPLINE",
                           u"MEFUNDS", u"MEPLEXT", u"MEPPHEAD", u"MEPPLINE", u"MEPPLEXT",
                           u"MEFUGLJ", u"MEFUNDAU", u"MEPACONT", u"MEPOINTS", u"MEPORULE",
                           u"MEALLERG", u"GECTRLN", u"GEDEFREC"}) {}

  std::unique_ptr<TvqTable> OpenClass(const String& className) {
    // A name the registry does not know gives null instead of an error, so a name added to a case
    // list must be registered before a test can use the result.
    const TableClassInfo* info = FindTableClassByName(className);
    if (info == nullptr) return nullptr;
    return database->Factory(info->create);
  }
  // The stored text of the field in the file's first row, read past the class.
  String StoredText(int32_t tableId, const char16_t* field) {
    // The table is made from id and path, without the class, and read at its first row. A caller
    // must therefore leave the row it wrote as the first one in the file.
    auto plain = database->Factory(tableId, u"COMPANY");
    plain->First();
    return plain->vqFieldByName(field)->GetAsVariant().AsString();
  }
};

TEST_F(MemberManagementTables, EveryClassOpensItsOwnFileUnderItsId) {
  struct Case {
    const char16_t* className;
    const char16_t* file;
    int32_t tableId;
  };
  // Each row ties together a registered name, a file and an id. The ids have gaps, so a new row
  // takes its id from the registration, not from the row above.
  const Case cases[] = {
      {u"_TTableMeMember", u"MEMEMBER.DAT", 10496},
      {u"_TTableMEGroupType", u"MEGTYPES.DAT", 10497},
      {u"_TTableMEGroupDataHead", u"MEGDHEAD.DAT", 10498},
      {u"_TTableMEPaymentHead", u"MEPHEAD.DAT", 10504},
      {u"_TTableMEPaymentLine", u"MEPLINE.DAT", 10505},
      {u"_TTableMEFund", u"MEFUNDS.DAT", 10507},
      {u"_TTableMEPaymentExtraLine", u"MEPLEXT.DAT", 10508},
      {u"_TTableMEPostedPaymentHead", u"MEPPHEAD.DAT", 10509},
      {u"_TTableMEPostedPaymentLine", u"MEPPLINE.DAT", 10510},
      {u"_TTableMEPostedPaymentExtraLine", u"MEPPLEXT.DAT", 10511},
      {u"_TTableMEFundsGLJournal", u"MEFUGLJ.DAT", 10512},
      {u"_TTableMEFundAutomaticCode", u"MEFUNDAU.DAT", 10513},
      {u"_TTableMEPaymentsContainer", u"MEPACONT.DAT", 10517},
      {u"_TTableMeMemberPointsTrans", u"MEPOINTS.DAT", 10519},
      {u"_TTableMeMemberPointCalcRules", u"MEPORULE.DAT", 10520},
      {u"_TTableMeAllergies", u"MEALLERG.DAT", 10528},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.className));
    auto table = OpenClass(c.className);
    ASSERT_NE(table, nullptr);
    // The name is put in upper case first, so the case in which a class spells its file does not
    // matter.
    EXPECT_EQ(UpperCase(table->TableName()), c.file);
    EXPECT_EQ(table->TableID(), c.tableId);
    EXPECT_EQ(table->Datapath(), u"COMPANY");
    // The lookup is also made backwards, from id to name. If two classes were registered under one
    // id, at least one of them would fail here.
    EXPECT_EQ(FindTableClassById(c.tableId)->name, c.className);
  }
}

TEST_F(MemberManagementTables, PostedClassesBindTheirOwnDefinitionOverTheSameFields) {
  auto heads = Open<TTableMEPostedPaymentHead>();
  ASSERT_NE(heads->PostedObj(), nullptr);
  // These compare the field pointers, not the values: the posted definition has to hand out the
  // very field object the parent's definition does, so a change made through one is seen through
  // the other.
  EXPECT_EQ(heads->PostedObj()->Customer(), heads->Obj()->Customer());
  EXPECT_EQ(heads->PostedObj()->IsReversePayment(), heads->Obj()->IsReversePayment());
  EXPECT_TRUE(heads->Obj()->Customer()->StringRJust);
  auto lines = Open<TTableMEPostedPaymentLine>();
  ASSERT_NE(lines->PostedObj(), nullptr);
  EXPECT_EQ(lines->PostedObj()->MemberNumber(), lines->Obj()->MemberNumber());
  auto extra = Open<TTableMEPostedPaymentExtraLine>();
  ASSERT_NE(extra->PostedObj(), nullptr);
  EXPECT_EQ(extra->PostedObj()->FundType(), extra->Obj()->FundType());
}

TEST_F(MemberManagementTables, ANewMemberStartsFromTheDefaultRecord) {
  // Declared outside the block because the copied record has to outlive the table it is taken
  // from; the hook below reads it later.
  std::vector<uint8_t> defaults;
  {
    auto members = Open<TTableMeMember>();
    members->Insert();
    members->Obj()->City()->SetAsString(u"Akureyri");
    members->Obj()->WorkPercentage()->SetAsFloat(50);
    // The buffer is copied while the insert is still open and both values are set. The Cancel that
    // follows stores no row, so a later member can get Akureyri and 50 through the hook alone.
    defaults.assign(members->ActiveBuffer(), members->ActiveBuffer() + members->RecRecordSize());
    members->Cancel();
  }
  // The hook returns true once it has filled the buffer and false to decline. It checks table and
  // size first, since it is given a raw buffer and copies the whole record over it.
  database->OnInitRecord = [&defaults](int32_t tableId, int32_t size, uint8_t* buffer) {
    if (tableId != IDTABLEMEMEMBERS || size != static_cast<int32_t>(defaults.size())) return false;
    std::memcpy(buffer, defaults.data(), defaults.size());
    return true;
  };
  auto members = Open<TTableMeMember>();
  members->Insert();
  EXPECT_EQ(members->Obj()->City()->GetAsString(), u"Akureyri");
  EXPECT_EQ(members->Obj()->WorkPercentage()->GetAsFloat(), 50);
  members->Cancel();
  // The hook holds a reference to the local defaults, so it is taken off before that vector goes
  // out of scope.
  database->OnInitRecord = nullptr;
}

TEST_F(MemberManagementTables, CodeFieldsAreStoredRightJustified) {
  struct Case {
    const char16_t* className;
    int32_t tableId;
    const char16_t* field;
  };
  // Three cases share the payment head's file: the first inserts its row and the next two edit
  // that same row.
  const Case cases[] = {
      {u"_TTableMeMember", IDTABLEMEMEMBERS, u"Number"},
      {u"_TTableMEPaymentHead", IDTABLEMEPAYMENTHEAD, u"Customer"},
      {u"_TTableMEPaymentHead", IDTABLEMEPAYMENTHEAD, u"WorkplaceIdFrom"},
      {u"_TTableMEPaymentHead", IDTABLEMEPAYMENTHEAD, u"WorkplaceIdTo"},
      {u"_TTableMEPostedPaymentHead", IDTABLEMEPOSTEDPAYMENTHEAD, u"WorkplaceIdTo"},
      {u"_TTableMEPaymentLine", IDTABLEMEPAYMENTLINE, u"MemberNumber"},
      {u"_TTableMEPostedPaymentLine", IDTABLEMEPOSTEDPAYMENTLINE, u"MemberNumber"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.className) + u"." + c.field));
    {
      // The table is closed at the end of this inner block, before StoredText opens the same file.
      auto table = OpenClass(c.className);
      table->First();
      // Keeping to one row per file means the first row StoredText reads is the one written here.
      if (table->Eof()) {
        table->Insert();
      } else {
        table->Edit();
      }
      table->vqFieldByName(c.field)->SetAsString(u"42");
      table->Post();
    }
    const String stored = StoredText(c.tableId, c.field);
    EXPECT_EQ(Trim(stored), u"42");
    // Trimmed text equal to 42, a length above 2 and a leading blank together show padding on the
    // left. A value padded on the right would pass the first two checks and fail the third.
    EXPECT_GT(stored.size(), 2u);
    EXPECT_EQ(stored.front(), u' ');
  }
}

TEST_F(MemberManagementTables, PaymentLinesAreNumberedWithinTheirHead) {
  for (const char16_t* className : {u"_TTableMEPaymentLine", u"_TTableMEPostedPaymentLine"}) {
    SCOPED_TRACE(ToUtf8(className));
    auto lines = OpenClass(className);
    std::vector<int32_t> numbers;
    for (int i = 0; i < 2; ++i) {
      lines->Insert();
      // Both lines get the same head, 7, and the test leaves SequenceNumber alone, so a number
      // found after the post was given by the class.
      lines->vqFieldByName(u"HeadId")->SetAsInteger(7);
      lines->Post();
      numbers.push_back(lines->vqFieldByName(u"SequenceNumber")->GetAsInteger());
    }
    // The numbers need only be positive and rising: 1 and 2 would pass, and so would 10 and 20.
    EXPECT_GT(numbers[0], 0);
    EXPECT_GT(numbers[1], numbers[0]);
  }
}

TEST_F(MemberManagementTables, TheFundsLedgerSetUpNamesItsFieldsByPosition) {
  auto setup = Open<TTableMEFundsGLJournal>();
  // Each accessor is paired with the name its field must have. If the definition's field order and
  // the accessors got out of step, an accessor would return a neighbour and the names would
  // differ.
  const std::pair<TvqField*, const char16_t*> named[] = {
      {setup->CompanyId(), u"CompanyId"},
      {setup->Account(), u"Account"},
      {setup->SubAccount(), u"SubAccount"},
      {setup->Text(), u"Text"},
      {setup->Reference(), u"Reference"},
      {setup->Dim1(), u"Dim1"},
      {setup->Dim2(), u"Dim2"},
      {setup->Dim3(), u"Dim3"},
      {setup->JournalType(), u"JournalType"},
      {setup->DebCred(), u"DebCred"},
      {setup->AmountType(), u"AmountType"},
      {setup->Amount(), u"Amount"},
      {setup->SSNumber(), u"SSNumber"},
      {setup->BankCode(), u"BankCode"},
      {setup->BankAccount(), u"BankAccount"},
      {setup->BankAccType(), u"BankAccType"},
      {setup->BankAccGroup(), u"BankAccGroup"},
      {setup->ARGroupId(), u"ARGroupId"},
      {setup->SetupType(), u"SetupType"},
      {setup->CalcCode(), u"CalcCode"},
  };
  for (const auto& [field, name] : named) {
    // Stops the test on a missing field, as the next check dereferences it.
    ASSERT_NE(field, nullptr) << ToUtf8(name);
    EXPECT_EQ(field->FieldName(), name);
  }
  setup->Insert();
  // 1250.5 has an exact binary form, so the value read back can be compared for equality.
  setup->Amount()->SetAsFloat(1250.5);
  setup->CalcCode()->SetAsString(u"K1");
  setup->Post();
  auto plain = database->Factory(IDTABLEMEFUNDSGLJOURNAL, u"COMPANY");
  plain->First();
  EXPECT_EQ(plain->vqFieldByName(u"Amount")->GetAsFloat(), 1250.5);
  EXPECT_EQ(Trim(plain->vqFieldByName(u"CalcCode")->GetAsString()), u"K1");
}

}  // namespace
}  // namespace brennic
