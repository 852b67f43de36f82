// The shared registers and the bank journal: where each lies, the code-and-name rule of the
// seven registers that have it, the municipalities' fields by installation country and the
// person register's age.
#include "tables/system/register_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/filesystem.h"
#include "platform/datetime.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/country_table.h"

namespace brennic {
namespace {

// Exercises the shared register tables through a fixture that plans ten table files and gives the
// tests a database and an installation to open them in. Tests either construct a table and attach
// the database by hand, to look at its name, id and folder, or call Open and drive one row through
// Insert, field assignments, Validate or Post, and Cancel. Validation messages reach the tests
// through OnThrowValidateMessage, set on the opened table. The installation country and the clock
// are state outside the tables, so whatever changes them has to put them back.
class RegisterTables : public test::PlannedTablesTest {
 protected:
  RegisterTables()
      : PlannedTablesTest({u"COUNTRY", u"BANKS", u"COUNTYS", u"NATION", u"SYSLUR", u"TAXAUTHO",
                           u"TAXCOLL", u"POSTCODE", u"BATRAKEY", u"BAJOURN"}) {}
  // Runs after a failed assertion too, so a country set by one test does not leak into the next.
  ~RegisterTables() override { InstallationCountryCode = fCountry; }

 private:
  // Initialised before the test body runs, hence it holds the country as it was before the test
  // could change it.
  String fCountry = InstallationCountryCode;
};

template <class T>
std::function<std::unique_ptr<TvqTable>()> Make() {
  // Returns a factory rather than a table, so the case list can hold different table classes under
  // one type and a table comes into being when its case runs.
  return [] { return std::make_unique<T>(); };
}

TEST_F(RegisterTables, EachRegisterNamesItsFileAreaAndId) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TvqTable>()> make;
    const char16_t* file;
    int32_t tableId;
    // Relative to the installation's data folder. The bank journal is the one case lying in a
    // company's folder; the registers share the common one.
    const char16_t* folder;
  };
  const Case cases[] = {
      {"banks", Make<TTableBank>(), u"BANKS.DAT", IDTABLEBANKS, u"COMMON/IS/"},
      {"bank journal", Make<TTableBankJournal>(), u"BAJOURN.DAT", IDTABLEBANKJOURNAL,
       u"COMPANY/ALFA/"},
      {"transaction keys", Make<TTableBankTransactionKey>(), u"BATRAKEY.DAT",
       IDTABLEBANKTRANSACTIONKEY, u"COMMON/IS/"},
      {"post codes", Make<TTablePostCodes>(), u"POSTCODE.DAT", IDTABLEPOSTCODES, u"COMMON/IS/"},
      {"municipalities", Make<TTableCounty>(), u"COUNTYS.DAT", IDTABLECOUNTYS, u"COMMON/IS/"},
      {"person register", Make<TTableNation>(), u"NATION.DAT", IDTABLENATION, u"COMMON/IS/"},
      {"districts", Make<TTableSyslur>(), u"SYSLUR.DAT", IDTABLESYSLUR, u"COMMON/IS/"},
      {"tax offices", Make<TTableTaxAuthorities>(), u"TAXAUTHO.DAT", IDTABLETAXAUTHORITIES,
       u"COMMON/IS/"},
      {"tax collectors", Make<TTableTaxCollectors>(), u"TAXCOLL.DAT", IDTABLETAXCOLLECTORS,
       u"COMMON/IS/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TvqTable> table = c.make();
    // The table is attached but not opened: the directory depends on the installation behind the
    // database, while no row is needed.
    table->SetDatabase(database.get());
    EXPECT_EQ(table->TableName(), c.file);
    EXPECT_EQ(table->TableID(), c.tableId);
    // The folder as the disk spells it ("Company" for the area "COMPANY").
    EXPECT_EQ(table->Directory(),
              IncludeTrailingPathDelimiter(ResolvePath(installation.DataFolder() + c.folder)));
    // Detached before the unique_ptr destroys the table at the end of the pass.
    table->SetDatabase(nullptr);
  }
}

// What one Validate reported: each message with the field it was attributed to.
struct Reported {
  String text;
  // Empty when the message came without a field.
  String field;
};

TEST_F(RegisterTables, CodeAndNameRuleReportsEachMissingFieldOnTheFirstThatFailed) {
  struct Register {
    const char* name;
    std::function<std::unique_ptr<TvqTable>()> open;
    const char16_t *codeField, *codeMessage;
    // The cases fill the first of these and expect the error on it. For the country the second,
    // EnglishName, stays empty after Insert, so a blank LocalName is enough to fail.
    std::vector<const char16_t*> nameFields;
    const char16_t* nameMessage;
  };
  // The pointer argument serves to carry the type T and is never dereferenced, which is why the
  // callers can pass a cast nullptr. The table is opened when the returned function is called, not
  // while the list is built.
  auto opener = [this]<class T>(T*) {
    return std::function<std::unique_ptr<TvqTable>()>([this] { return Open<T>(); });
  };
  const Register registers[] = {
      {"country",
       opener((TTableCountry*)nullptr),
       u"ISO2",
       u"Slá verður inn ISO2.",
       {u"LocalName", u"EnglishName"},
       u"Slá verður inn nafn"},
      {"municipality",
       opener((TTableCounty*)nullptr),
       u"Code",
       u"Slá verður inn númer sveitarfélags.",
       {u"Name"},
       u"Slá verður inn nafn"},
      {"bank",
       opener((TTableBank*)nullptr),
       u"Code",
       u"Slá verður inn númer bankaútibús.",
       {u"Name"},
       u"Slá verður inn nafn"},
      {"district",
       opener((TTableSyslur*)nullptr),
       u"Code",
       u"Slá verður inn númer sýslu.",
       {u"Name"},
       u"Slá verður inn nafn"},
      {"tax office",
       opener((TTableTaxAuthorities*)nullptr),
       u"Code",
       u"Slá verður inn númer skattstofu.",
       {u"Name"},
       u"Slá verður inn nafn"},
      {"tax collector",
       opener((TTableTaxCollectors*)nullptr),
       u"Code",
       u"Slá verður inn númer innheimtuembættis.",
       {u"Name"},
       u"Slá verður inn nafn"},
      {"post code",
       opener((TTablePostCodes*)nullptr),
       u"PostCode",
       u"Slá verður inn póstnúmer.",
       {u"City"},
       u"Slá verður inn stað"},
  };
  struct Case {
    const char* name;
    // Blanks count as empty: a code of two spaces is expected to fail just as an empty one does.
    const char16_t *code, *name0;
    bool codeFails, nameFails;
  };
  const Case cases[] = {
      {"both filled", u"10", u"Nafn", false, false},
      {"code empty", u"", u"Nafn", true, false},
      {"name blanks only", u"10", u"   ", false, true},
      {"both empty", u"  ", u"", true, true},
  };
  // The database's own error event gets a handler that does nothing; the messages are collected
  // from the table's event below.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  for (const Register& r : registers) {
    std::unique_ptr<TvqTable> table = r.open();
    std::vector<Reported> reported;
    // Set once for the register and used by its four cases, so the collected messages must be
    // cleared before each case.
    table->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      reported.push_back({text, field ? field->FieldName() : String()});
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << r.name << ": " << c.name);
      reported.clear();
      table->Insert();
      table->vqFieldByName(r.codeField)->SetAsString(c.code);
      table->vqFieldByName(r.nameFields[0])->SetAsString(c.name0);
      // The row is validated while still being inserted and is never posted. Cancel then drops it,
      // and the next case starts from a new row.
      table->Validate(nullptr);
      if (!c.codeFails && !c.nameFails) {
        EXPECT_TRUE(reported.empty());
      } else {
        // Two missing fields still give one message. The check is fatal because the lines after it
        // index the first element.
        ASSERT_EQ(reported.size(), 1u);
        // The code goes before the name: with both empty the field is the code field, although the
        // text names both faults.
        EXPECT_EQ(reported[0].field, c.codeFails ? r.codeField : r.nameFields[0]);
        // Comparing the search result with the flag checks both ways: the code message must be
        // there when the code is missing and absent when it is not.
        EXPECT_EQ(reported[0].text.find(r.codeMessage) != String::npos, c.codeFails);
        EXPECT_EQ(reported[0].text.find(r.nameMessage) != String::npos, c.nameFails);
      }
      table->Cancel();
    }
  }
}

TEST_F(RegisterTables, ACountryWithOnlyAnEnglishNamePasses) {
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  auto countries = Open<TTableCountry>();
  String reported;
  countries->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
    reported = text;
  };
  countries->Insert();
  countries->vqFieldByName(u"ISO2")->SetAsString(u"NO");
  countries->vqFieldByName(u"EnglishName")->SetAsString(u"Norway");
  countries->Validate(nullptr);
  // The handler is what fills this text, so an empty string means no message text was reported.
  EXPECT_EQ(reported, u"");
  // Same unposted row, now with a blank in EnglishName and LocalName never filled, so neither name
  // counts.
  countries->vqFieldByName(u"EnglishName")->SetAsString(u" ");
  countries->Validate(nullptr);
  EXPECT_NE(reported.find(u"Slá verður inn nafn"), String::npos);
  countries->Cancel();
}

TEST_F(RegisterTables, MunicipalitiesHideTheFieldsTheInstallationCountryDoesNotUse) {
  struct Case {
    const char16_t* country;
    bool provinceShown, taxAuthorityShown;
  };
  // Denmark shows both groups of fields, so the two flags are independent and not each other's
  // opposite.
  const Case cases[] = {{u"IS", false, true}, {u"SE", true, false}, {u"DK", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.country));
    // Set before the table is opened, and a new table is opened for each country, because the
    // visibility is read straight after opening.
    InstallationCountryCode = c.country;
    auto counties = Open<TTableCounty>();
    EXPECT_EQ(counties->vqFieldByName(u"Province")->VisibleSystemState(), c.provinceShown);
    EXPECT_EQ(counties->vqFieldByName(u"Population")->VisibleSystemState(), c.provinceShown);
    EXPECT_EQ(counties->vqFieldByName(u"TaxAuthority")->VisibleSystemState(), c.taxAuthorityShown);
    // The link from ZipCode to the post code register is expected whatever the country.
    EXPECT_EQ(counties->vqFieldByName(u"ZipCode")->Viewid, IDTABLEPOSTCODES);
  }
}

// Needs no fixture: the country is an argument, so neither tables nor the installation country
// take part.
TEST(PostCodes, NormalisedByTheCountrysWayOfWritingThem) {
  struct Case {
    TvqSupportedCountries country;
    const char16_t *entered, *normalised;
  };
  // Inner blanks depend on the country: the Danish "2 100" loses its blank and gives "210", while
  // the Swedish "11 122" keeps it and gives "11" and a blank. Lower case becomes upper case, and
  // blanks alone give an empty text.
  const Case cases[] = {
      {_scIceland, u" 1 01 ", u"101"},   {_scDenmark, u"2 100", u"210"},
      {_scNotDefined, u"a b", u"AB"},    {_scSweden, u" 11 122 ", u"11 "},
      {_scEngland, u" sw1a 1aa", u"SW1"}, {_scUSA, u"  ", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.entered));
    EXPECT_EQ(NormalisedPostCode(c.entered, c.country), c.normalised);
  }
}

TEST_F(RegisterTables, APostCodeIsCheckedAndKeptAsEntered) {
  auto postCodes = Open<TTablePostCodes>();
  postCodes->Insert();
  postCodes->vqFieldByName(u"PostCode")->SetAsString(u"1 01");
  postCodes->vqFieldByName(u"City")->SetAsString(u"Reykjavík");
  postCodes->Post();
  // The blank survives posting, although the Icelandic normalised form of the same text would be
  // "101".
  EXPECT_EQ(postCodes->vqFieldByName(u"PostCode")->GetAsString(), u"1 01");
}

TEST_F(RegisterTables, APersonsAgeComesFromTheBirthDateInTheId) {
  // Ages depend on today's date, so the clock is held at 15 March 2026.
  FixedClock clock(DateRecToDate(PackDateRec(2026, 3, 15)));
  SetClock(&clock);
  struct Case {
    // Starts with day, month and two-digit year. In "0101050050" the tenth character 0 makes the
    // year 2005, giving 21; in "1503900019" the 9 makes it 1990, giving 36.
    const char16_t* id;
    int32_t age;
  };
  const Case cases[] = {
      {u"1503900019", 36},  // birthday today
      {u"1603900189", 35},  // birthday tomorrow
      {u"0101050050", 21},  // the tenth character names the century
      {u"15039", 0},        // too short to hold a date
      // A birth date to come counts as the formula has it: whole years truncated toward zero.
      {u"1509260090", 0},   // half a year ahead
      {u"0101300180", -3},  // almost four years ahead
  };
  auto persons = Open<TTableNation>();
  // Age is a calculated field, so the calculated fields are switched on before the rows are
  // entered.
  persons->ActivateAllCalcFields(false, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.id));
    persons->Insert();
    persons->vqFieldByName(u"PersIdNumber")->SetAsString(c.id);
    persons->vqFieldByName(u"Name")->SetAsString(u"Jón");
    persons->Post();
    EXPECT_EQ(persons->Age()->GetAsInteger(), c.age);
  }
  EXPECT_EQ(persons->Age()->DisplayLabel(), u"Aldur");
  // The clock is a local object, so the pointer to it must be withdrawn before the test returns.
  SetClock(nullptr);
}

}  // namespace
}  // namespace brennic
