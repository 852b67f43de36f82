// The shapes of the lookup members and the generic lookups, over real rows of a small company:
// customers of three kinds, contacts of one customer, activity statuses and control numbers.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/shared_lookup_table.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using Values = std::initializer_list<std::pair<const char16_t*, Variant>>;

class LookupConventions : public PlannedTablesTest {
 protected:
  LookupConventions()
      : PlannedTablesTest({u"ARCUST", u"ARCONTCT", u"GEASTAT", u"GECTRLN", u"GECTRLS",
                           u"GECTRLU", u"DOFUNDS", u"ARLCODES"}) {
    Add(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"1000")},
                             {u"Name", Variant::Str(u"Jón")},
                             {u"RecType", Variant::Integer(0)}});
    Add(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"2000")},
                             {u"Name", Variant::Str(u"Birgir")},
                             {u"RecType", Variant::Integer(2)}});
    Add(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"3000")},
                             {u"Name", Variant::Str(u"Styrkþegi")},
                             {u"RecType", Variant::Integer(3)}});
    // A1 has no contacts; A2, the next customer in key order, has one.
    Add(IDTABLEARCONTACTS, {{u"Customer", Variant::Str(u"A2")}, {u"Number", Variant::Str(u"K1")}});
    Add(IDTABLEGEACTIVITYSTATUS, {{u"Number", Variant::Integer(5)}, {u"Name", Variant::Str(u"Opin")}});
    Add(IDTABLEGEDIMENSION3, {{u"FundCode", Variant::Str(u"SJ1")},
                              {u"Name", Variant::Str(u"Sjóður eitt")},
                              {u"FundPercent", Variant::Double(12.5)}});
    database->SetGeCtrlNumber(17689, 1);
    database->SetGeCtrlString(35, u"ISK");
    database->SetGeUserCtrlInteger(17688, 1);
  }
  // Through the table's class where one is built, so that rows are stored as the suite's own
  // tables store them (customer numbers right-justified).
  void Add(int32_t tableId, Values values) {
    const TableClassInfo* tableClass = FindTableClassById(tableId);
    std::unique_ptr<TvqTable> table = tableClass != nullptr && tableClass->create != nullptr
                                          ? database->Factory(tableClass->create)
                                          : database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
  static String Answer(bool value) { return value ? u"True" : u"False"; }
  const TableClassInfo& ClassOf(int32_t tableId) { return *FindTableClassById(tableId); }
  TvqTable& SharedStatuses() {
    return lookups::SharedLookupTable(*database, ClassOf(IDTABLEGEACTIVITYSTATUS));
  }
};

String NotFound(const String& caption, const String& value) {
  return caption + u" \"" + value + u"\" er ekki til.";
}

TEST_F(LookupConventions, EachShapeAnswersAsTheConventionsSay) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  const String longKey(60, u'1');
  const Case cases[] = {
      {"a missing customer raises with its caption and number",
       [&] { return raised([&] { db.CustomerExists(u"1001", true); }); },
       NotFound(u"Skuldunautur", u"1001")},
      {"without RaiseIfNot a missing customer is only absent",
       [&] { return Answer(db.CustomerExists(u"1001", false)); }, u"False"},
      {"a customer found", [&] { return Answer(db.CustomerExists(u"1000", true)); }, u"True"},
      {"a row of type 2 is no customer",
       [&] { return Answer(db.ARCustomerExists(u"2000", false, false)); }, u"False"},
      {"a row of type 2 is reported as a missing customer",
       [&] { return raised([&] { db.ARCustomerExists(u"2000", true, false); }); },
       NotFound(u"Skuldunautur", u"2000")},
      {"NoTypeCheck accepts any type",
       [&] { return Answer(db.ARCustomerExists(u"2000", true, true)); }, u"True"},
      {"an ordinary customer is no beneficiary",
       [&] { return Answer(db.GRBeneficiaryExists(u"1000", false)); }, u"False"},
      {"a beneficiary", [&] { return db.GRBeneficiaryName(u"3000"); }, u"Styrkþegi"},
      {"any contact of a customer that has one",
       [&] { return Answer(db.ARContactExists(u"A2", u"***", false)); }, u"True"},
      {"any contact of a customer without one, though the next customer has one",
       [&] { return Answer(db.ARContactExists(u"A1", u"***", false)); }, u"False"},
      {"a child's caption carries its parent",
       [&] { return raised([&] { db.ARContactExists(u"A2", u"K9", true); }); },
       NotFound(u"Tengiliður skuldunauts [A2]", u"K9")},
      {"a key longer than its field is absent",
       [&] { return Answer(db.CustomerExists(longKey, false)); }, u"False"},
      {"a name of a missing customer is empty", [&] { return db.CustomerName(u"1001"); }, u""},
      {"a name through the existence test", [&] { return db.CustomerName(u"1000"); }, u"Jón"},
      {"a value of a missing customer is its default",
       [&] { return IntToStr(db.CustomerRecordId(u"1001")); }, u"0"},
      {"a name by record id", [&] { return db.CustomerName(db.CustomerRecordId(u"2000")); },
       u"Birgir"},
      {"a control number with only its built-in default is not stored",
       [&] { return Answer(db.GeCtrlNumberValueExists(17688)); }, u"False"},
      {"a stored control number", [&] { return Answer(db.GeCtrlNumberValueExists(17689)); },
       u"True"},
      {"a user value never stored", [&] { return Answer(db.GeUserCtrlNumberValueExists(17689)); },
       u"False"},
      {"a stored user value", [&] { return Answer(db.GeUserCtrlNumberValueExists(17688)); },
       u"True"},
      {"a user text is stored under another key",
       [&] { return Answer(db.GeUserCtrlStringValueExists(17688)); }, u"False"},
      {"a stored control string", [&] { return Answer(db.GeCtrlStringValueExists(35)); }, u"True"},
      {"a control string never stored", [&] { return Answer(db.GeCtrlStringValueExists(36)); },
       u"False"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(LookupConventions, ANameMayBeReadFromTheRowTheTableAlreadyStandsOn) {
  ASSERT_TRUE(database->DoFundExists(u"SJ1", true));
  // Gone from the file, the fund is still the row the table stands on, in any letter case.
  std::unique_ptr<TvqTable> funds = database->Factory(IDTABLEGEDIMENSION3, u"COMPANY");
  funds->SetIndexNumber(1);
  ASSERT_TRUE(funds->Findkey({Variant::Str(u"SJ1")}));
  funds->Delete();
  EXPECT_EQ(database->DoFundName(u"sj1"), u"Sjóður eitt");
  EXPECT_DOUBLE_EQ(database->DoFundPercent(u"SJ1"), 12.5);
  EXPECT_EQ(RaisedMessage([&] { database->DoFundExists(u"SJ1", true); }),
            NotFound(u"Sjóður", u"SJ1"));
  EXPECT_DOUBLE_EQ(database->DoFundPercent(u"SJ1"), 0);
}

TEST_F(LookupConventions, AMissingTableClassStopsOnlyTheMembersOfItsProperty) {
  // A class taken out of the registry for the test; the registry is made whole again after.
  UnregisterTableClass(u"_TTableARVehicle");
  struct Reregister {
    ~Reregister() { RegisterTableClasses(); }
  } reregister;
  EXPECT_EQ(RaisedMessage([&] { tables::ARVehicleTable(*database); }),
            u"table class _TTableARVehicle (property ARVehicleTable) is not built yet");
  Add(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(u"A")}});
  EXPECT_TRUE(database->ARLedgerCodeExists(u"A"));
  EXPECT_FALSE(database->ARLedgerCodeExists(u"B"));
  EXPECT_TRUE(database->DoFundExists(u"SJ1", false));
  // Dimension 3 reads the same file through a class of its own.
  EXPECT_TRUE(database->Dim3Exists(u"SJ1", false));
}

TEST_F(LookupConventions, TheGenericLookupsUseTheSharedInstanceOfTheClass) {
  const TableClassInfo& statuses = ClassOf(IDTABLEGEACTIVITYSTATUS);
  EXPECT_EQ(database->xName(u"6", statuses, nullptr), u"");
  EXPECT_EQ(database->xName(u"5", statuses, nullptr), u"Opin");
  // Letters for a number key are refused before any search: the shared row stays where it was.
  EXPECT_EQ(database->xName(u"abc", statuses, nullptr), u"");
  EXPECT_EQ(SharedStatuses().vqFieldByName(u"Name")->GetAsString(), u"Opin");

  const TableClassInfo& customers = ClassOf(IDTABLEARCUSTOMERS);
  EXPECT_TRUE(database->xExists({Variant::Str(u"2000")}, customers, 1, u"", u""));
  EXPECT_TRUE(database->xExists({Variant::Str(u"2000")}, customers, 1, u"Name", u"BIRGIR"));
  EXPECT_FALSE(database->xExists({Variant::Str(u"2000")}, customers, 1, u"Name", u"Jón"));
  EXPECT_TRUE(database->xExists({Variant::Str(u"1500")}, {Variant::Str(u"2500")}, customers, 1));
  EXPECT_FALSE(database->xExists({Variant::Str(u"4000")}, {Variant::Str(u"5000")}, customers, 1));
  // The module's own table object is not moved by the generic lookups.
  TvqTable& property = tables::ARCustomerTable(*database);
  ASSERT_TRUE(database->CustomerExists(u"3000", false));
  database->xExists({Variant::Str(u"1000")}, customers, 1, u"", u"");
  EXPECT_EQ(property.vqFieldByName(u"Number")->GetAsString(), u"        3000");
}

TEST_F(LookupConventions, AFieldsViewIdNamesTheTableItsValueMustExistIn) {
  std::unique_ptr<TvqTable> customers = database->Factory(ClassOf(IDTABLEARCUSTOMERS).create);
  TvqField* name = customers->vqFieldByName(u"Name");
  name->Viewid = 99999;  // no class is registered for it
  EXPECT_TRUE(database->ViewIdExists(name, u"anything"));
  name->Viewid = IDTABLEARCUSTOMERS;
  EXPECT_TRUE(database->ViewIdExists(name, u"1000"));
  EXPECT_FALSE(database->ViewIdExists(name, u"1001"));

  // A contact field linked to the customer number: the pair is located on the contacts' index.
  // The contacts' class keeps customer numbers as typed, so the link comes from a table that
  // keeps them so too.
  std::unique_ptr<TvqTable> typed = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  for (const char16_t* customer : {u"A2", u"A3"}) {
    typed->Insert();
    typed->vqFieldByName(u"Number")->SetAsString(customer);
    typed->Post();
  }
  typed->SetIndexNumber(1);
  ASSERT_TRUE(typed->Findkey({Variant::Str(u"A2")}));
  TvqField* number = typed->vqFieldByName(u"Number");
  number->LinkToFieldKey = u"Customer";
  name->Viewid = IDTABLEARCONTACTS;
  name->LinkToField = number;
  name->LinkToFieldRangeIndex = 1;
  name->LinkToFieldKey = u"Number";
  EXPECT_TRUE(database->ViewIdExists(name, u"K1"));
  EXPECT_FALSE(database->ViewIdExists(name, u"K2"));
  ASSERT_TRUE(typed->Findkey({Variant::Str(u"A3")}));
  EXPECT_FALSE(database->ViewIdExists(name, u"K1"));
}

}  // namespace
}  // namespace brennic::test
