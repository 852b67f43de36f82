// Where each system, common and register table lies: its file, its area, the country folder of
// the shared-code tables and the company folder of the per-company ones; and that a per-company
// table refuses to resolve without a company.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/database_error.h"
#include "db/table_ids.h"
#include "platform/filesystem.h"
#include "records/base_tables/message_head_base_table.h"
#include "records/base_tables/register_base_tables.h"
#include "records/base_tables/system_base_tables.h"
#include "records/base_tables/users_base_table.h"
#include "tables/ge/default_rec_tables.h"
#include "tables/ge/ge_comp_table.h"
#include "tables/ge/general_tables.h"
#include "tables/ge/rule_and_group_tables.h"
#include "tables/ge/time_clock_tables.h"
#include "tables/pr/generated/least_tables.h"
#include "tables/pr/qov_dim3_table.h"
#include "tables/system/action_tables.h"
#include "tables/system/default_rec_tables.h"
#include "tables/system/holidays_table.h"
#include "tables/system/language_tables.h"
#include "tables/system/memo_tables.h"
#include "tables/system/message_tables.h"
#include "tables/system/report_tables.h"
#include "tables/system/system_printers_table.h"
#include "tables/system/tokens_table.h"
#include "tables/system/vq_menus_table.h"
#include "tables/system_tables_fixture.h"

namespace brennic {
namespace {

using TableAreas = test::SystemTablesTest;

// One expectation per class: what it names as its file and id, and where its folder ends up once a
// database is attached.
struct AreaCase {
  const char* name;
  std::function<std::unique_ptr<TvqTable>()> make;
  const char16_t* file;
  int32_t tableId;
  // Takes one of three shapes here: SYSTEM/, COMMON/IS/ with the database's country code, and
  // COMPANY/ALFA/ with its company. A change of company or country in the fixture has to be
  // followed here.
  const char16_t* folder;  // below the data folder
};

// Turns a class into a factory that builds it with its default constructor. The lambda returns a
// unique_ptr<T>, which std::function converts to one of the base, so T must derive from TvqTable.
template <class T>
std::function<std::unique_ptr<TvqTable>()> Make() {
  return [] { return std::make_unique<T>(); };
}

// The tables are not opened here, so their files need not exist; BAJOURN.DAT, for one, is not
// among those the fixture asks for. Names that look alike can lie apart: UBLHEADS.DAT is in SYSTEM
// while UBLTRANS.DAT is per company, and DEFREC.DAT is in SYSTEM while GEDEFREC.DAT is per
// company.
TEST_F(TableAreas, EachTableNamesItsFileAreaCountryFolderAndCompany) {
  const AreaCase cases[] = {
      {"bank journal", Make<TBaseTableBankJournal>(), u"BAJOURN.DAT", IDTABLEBANKJOURNAL,
       u"COMPANY/ALFA/"},
      {"bank-transfer setup", Make<TBaseTableBATransSetup>(), u"BATRSET.DAT",
       IDTABLEBANKTRANSFERSETUP, u"COMPANY/ALFA/"},
      {"occupation codes", Make<TBaseTableIstarf95>(), u"ISTARF95.DAT", IDTABLEISTARF95,
       u"COMMON/IS/"},
      {"pension funds", Make<TBaseTableLifeyrissjodir>(), u"LIFEYRSJ.DAT", IDTABLELIFEYRISSJODIR,
       u"COMMON/IS/"},
      {"unions", Make<TBaseTableStettarfelog>(), u"STETTARF.DAT", IDTABLESTETTARFELOG,
       u"COMMON/IS/"},
      {"post codes", Make<TBaseTablePostCodes>(), u"POSTCODE.DAT", IDTABLEPOSTCODES,
       u"COMMON/IS/"},
      {"SAL codes", Make<TBaseTableSALCodes>(), u"SALCODES.DAT", IDTABLESALCODES, u"COMMON/IS/"},
      {"users", Make<TBaseTableUsers>(), u"USERS.DAT", IDTABLEUSERS, u"SYSTEM/"},
      {"users' companies", Make<TBaseTableUserCompany>(), u"USERCOMP.DAT", IDTABLEUSERCOMPANY,
       u"SYSTEM/"},
      {"message heads", Make<TTableWSSOAPMessageHead>(), u"WSMESHEA.DAT",
       IDTABLEWSSOAPMESSAGEHEAD, u"SYSTEM/"},
      {"message lines", Make<TTableWSSOAPMessageLine>(), u"WSMESLIN.DAT",
       IDTABLEWSSOAPMESSAGELINE, u"SYSTEM/"},
      {"supported languages", Make<TTableSupportedLanguages>(), u"SUPPLANG.DAT",
       IDTABLESUPPORTEDLANGUAGES, u"SYSTEM/"},
      {"supported countries", Make<TTableSupportedCountries>(), u"SUPPCNTR.DAT",
       IDTABLESUPPORTEDCOUNTRIES, u"SYSTEM/"},
      {"UBL constants", Make<TTableUBLConstant>(), u"UBLCTRLS.DAT", IDTABLEUBLCONSTANTS,
       u"SYSTEM/"},
      {"UBL heads", Make<TTableUBLHeads>(), u"UBLHEADS.DAT", IDTABLEUBLHEADS, u"SYSTEM/"},
      {"UBL transactions", Make<TTableUBLTransaction>(), u"UBLTRANS.DAT", IDTABLEUBLTRANSACTIONS,
       u"COMPANY/ALFA/"},
      {"system sheets", Make<TTableSystemSheets>(), u"SYSHEETS.DAT", IDTABLESYSTEMSHEETS,
       u"SYSTEM/"},
      {"system texts", Make<TTableSystemText>(), u"SYSTEXTS.DAT", IDTABLESYSTEMTEXTS, u"SYSTEM/"},
      {"system printers", Make<TTableSystemPrinters>(), u"SYSPRINT.DAT", IDTABLESYSTEMPRINTERS,
       u"SYSTEM/"},
      {"holidays", Make<TTableHoliDays>(), u"HOLIDAYS.DAT", IDTABLEHOLIDAYS, u"COMMON/IS/"},
      {"languages", Make<TTableLanguage>(), u"LANGUAGE.DAT", IDTABLELANGUAGE, u"COMMON/IS/"},
      {"activity register of payroll", Make<TTableQOVDim3>(), u"IDQOVDIM.DAT",
       IDITABLEQYXDIMENSION3, u"COMPANY/ALFA/"},
      {"company row", Make<TTableGeComp>(), u"GECOMP.DAT", IDTABLEGECOMPANY, u"COMPANY/ALFA/"},
      {"posted stamps", Make<TTableGEPTimeClockTrans>(), u"GEPTCTRN.DAT",
       IDTABLEGEPTIMECLOCKTRANSACTIONS, u"COMPANY/ALFA/"},
      {"control documents", Make<TTableGeControlDoc>(), u"GECTLDOC.DAT", IDTABLEGECONTROLDOC,
       u"COMPANY/ALFA/"},
      {"slips", Make<TTableGeSlips>(), u"GESLIPS.DAT", IDTABLEGESLIPS, u"COMPANY/ALFA/"},
      {"group categories", Make<TTableGEGroupCat>(), u"GEGCAT.DAT", IDTABLEGECATEGORYTYPES,
       u"COMPANY/ALFA/"},
      {"group lines", Make<TTableGEGroupLine>(), u"GEGLINE.DAT", IDTABLEGEDATALINES,
       u"COMPANY/ALFA/"},
      {"rule lines", Make<TTableGERuleLine>(), u"GERULEL.DAT", IDTABLEGERULELINE,
       u"COMPANY/ALFA/"},
      {"rule values", Make<TTableGERuleValue>(), u"GERULEV.DAT", IDTABLEGERULEVALUE,
       u"COMPANY/ALFA/"},
      {"company default records", Make<TTableGEDefaultRec>(), u"GEDEFREC.DAT",
       IDTABLEGEDEFAULTRECORDS, u"COMPANY/ALFA/"},
      {"company default-record heads", Make<TTableGEDefaultRecHead>(), u"GEDEFHEA.DAT",
       IDTABLEGEDEFAULTRECORDSHEAD, u"COMPANY/ALFA/"},
      {"default records", Make<TTableDefaultRec>(), u"DEFREC.DAT", IDTABLEDEFAULTREC, u"SYSTEM/"},
      {"default-record heads", Make<TTableDefaultRecHead>(), u"DEFHEA.DAT", IDTABLEDEFAULTRECHEAD,
       u"SYSTEM/"},
      {"tokens", Make<TTableTokens>(), u"TOKENS.DAT", IDTABLETOKENS, u"SYSTEM/"},
      {"menus", Make<TTableVqMenus>(), u"VQMENUS.DAT", IDTABLEVQMENUS, u"SYSTEM/"},
      {"actions", Make<TTableActions>(), u"ACTIONS.DAT", IDTABLEACTIONS, u"SYSTEM/"},
      {"action templates", Make<TTableActionTemplate>(), u"ACTTEMPL.DAT", IDTABLEACTIONTEMPLATE,
       u"SYSTEM/"},
      {"action-template links", Make<TTableActionTemplateLink>(), u"ACTELINK.DAT",
       IDTABLEACTIONTEMPLATELINK, u"SYSTEM/"},
      {"manuals", Make<TTableManuals>(), u"MANUALS.DAT", IDTABLEMANUALS, u"SYSTEM/"},
      {"shared reports", Make<TTableReports>(), u"REPORT.DAT", IDTABLEREPORTS, u"COMMON/IS/"},
      {"shared report layouts", Make<TTableReportsBlob>(), u"REBLOB.DAT", IDTABLEREPORTSBLOB,
       u"COMMON/IS/"},
      {"shared memo heads", Make<TTableMemoHead>(), u"MEMOHE.DAT", IDTABLEMEMOHEAD, u"COMMON/IS/"},
      {"shared memo lines", Make<TTableMemoLine>(), u"MEMOLI.DAT", IDTABLEMEMOLINE, u"COMMON/IS/"},
  };
  for (const AreaCase& c : cases) {
    // Named before the table is made, so a failure in a later step of the pass tells which class
    // it was.
    SCOPED_TRACE(c.name);
    std::unique_ptr<TvqTable> table = c.make();
    // The table has to be attached first, because the data folder, country and company that make
    // up Directory() come from the database.
    table->SetDatabase(database.get());
    // Compared as it stands, without changing the case, so the class must give the name in
    // capitals.
    EXPECT_EQ(table->TableName(), c.file);
    EXPECT_EQ(table->TableID(), c.tableId);
    // The folder as the disk spells it ("Company" for the area "COMPANY").
    EXPECT_EQ(table->Directory(),
              IncludeTrailingPathDelimiter(ResolvePath(installation.DataFolder() + c.folder)));
    // Detaches the table while both objects exist; the database is shared by all passes of the
    // loop, while the table dies at the end of its own.
    table->SetDatabase(nullptr);
  }
}

TEST_F(TableAreas, APerCompanyTableWithoutACompanyFailsWithCompanyNotSet) {
  // The company is changed between a disconnect and a connect, in keeping with the fixture, which
  // sets it before connecting.
  database->SetConnected(false);
  database->SetCompany(u"");
  database->SetConnected(true);
  // Both lie in COMPANY/ALFA/ in the cases above, so without a company there is no folder for
  // them.
  const std::function<std::unique_ptr<TvqTable>()> perCompany[] = {
      Make<TBaseTableBankJournal>(), Make<TBaseTableBATransSetup>()};
  for (const auto& make : perCompany) {
    std::unique_ptr<TvqTable> table = make();
    // Attaching stands outside the try block: the refusal is expected from Open(), and an
    // exception thrown here would end the test.
    table->SetDatabase(database.get());
    // Stays 0 when Open() throws nothing, so a missing refusal is judged by the same check as a
    // wrong error number.
    int32_t error = 0;
    try {
      table->Open();
    } catch (const EvqDatabaseError& e) {
      // Other exception types are not caught here and would fail the test on their own.
      error = e.ErrorNumber();
    }
    // The file name is added to the message because this loop sets no trace.
    EXPECT_EQ(error, kErrNoCompany) << ToUtf8(table->TableName());
    // Reached after the failed open as well, so a table that did not open is detached too.
    table->SetDatabase(nullptr);
  }
}

}  // namespace
}  // namespace brennic
