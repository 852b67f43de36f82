// The installation's menus (the main menu row, its delete refusal, the menu-file check), the
// company templates' folder, and the shared memos whose head deletes its lines with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/message_dialogs.h"
#include "foundation/paths_manager.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/system_records.h"
#include "support/raised_message.h"
#include "support/scoped_country.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/action_tables.h"
#include "tables/system/memo_tables.h"
#include "tables/system/vq_menus_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// Puts a path setting of the process-wide paths manager back when the test ends.
class PathSetting {
 public:
  // The old value is copied in the initialiser list, before the body overwrites the setting;
  // fSetting refers to the setting itself, which must outlive this object.
  PathSetting(String& setting, const String& value) : fSetting(setting), fOld(setting) {
    setting = value;
  }
  // Being a destructor, it also runs when a failed ASSERT leaves the test early.
  ~PathSetting() { fSetting = fOld; }

 private:
  String& fSetting;
  String fOld;
};

void WriteEmptyFile(const String& path) {
  // The folders come first, since opening a file for writing does not create them. A failed ASSERT
  // returns from this helper and not from the test that called it.
  ASSERT_TRUE(ForceDirectories(ExtractFilePath(path)));
  // Mode "wb" creates the file, or empties one that is already there.
  FILE* file = std::fopen(ToUtf8(path).c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
}

class MenusAndMemos : public test::PlannedTablesTest {
 protected:
  MenusAndMemos() : PlannedTablesTest({u"VQMENUS", u"MEMOHE", u"MEMOLI"}) {}

  // Opening the table is itself part of what is tested: when it is empty, the open adds the main
  // menu row, so this gives one row straight after EmptyMenus.
  std::vector<std::string> MenuRows() {
    auto menus = Open<TTableVqMenus>();
    std::vector<std::string> rows;
    for (menus->First(); !menus->Eof(); menus->Next()) {
      rows.push_back(ToUtf8(menus->Obj()->MenuId()->GetAsString() + u"|" +
                            menus->Obj()->MenuFile()->GetAsString() + u"|" +
                            menus->Obj()->Description()->GetAsString()));
    }
    return rows;
  }
  // The open here may add the main menu row as well, but the loop then deletes it, and nothing
  // puts it back until the table is next opened.
  void EmptyMenus() {
    auto menus = Open<TTableVqMenus>();
    menus->First();
    while (!menus->Eof()) menus->Delete();
  }
};

TEST_F(MenusAndMemos, AnEmptyMenuTableGetsTheMainMenuInTheInstallationsLanguage) {
  struct Case {
    const char16_t* country;
    const char* row;
  };
  // The description follows the country while the id and the file stay the same. An unset country
  // still gets its row, with an empty description.
  const Case cases[] = {{u"IS", "vqMain|vqMain.Mnu|Vermund - aðalvalmynd"},
                        {u"DK", "vqMain|vqMain.Mnu|Vermund - Hovedmenu"},
                        {u"SE", "vqMain|vqMain.Mnu|Vermund - Huvudmeny"},
                        {u"GB", "vqMain|vqMain.Mnu|Vermund - Main Menu"},
                        {u"US", "vqMain|vqMain.Mnu|Vermund - Main Menu"},
                        {u"", "vqMain|vqMain.Mnu|"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.country));
    // The country has to be in force before MenuRows opens the table, since the row is written at
    // that moment.
    test_support::ScopedCountry country(c.country);
    EmptyMenus();
    EXPECT_EQ(MenuRows(), std::vector<std::string>{c.row});
    // A table that has rows is left as it is.
    EXPECT_EQ(MenuRows(), std::vector<std::string>{c.row});
  }
}

TEST_F(MenusAndMemos, AMenuTableOpenedReadOnlyStaysEmpty) {
  EmptyMenus();
  // Built by hand because the open mode must be set before Open.
  auto reader = std::make_unique<TTableVqMenus>();
  reader->SetDatabase(database.get());
  reader->SetOpenMode(omREADONLY);
  reader->Open();
  EXPECT_TRUE(reader->IsEmpty());
  reader.reset();
  // The same empty file, opened the ordinary way, gets its row, so it was the read-only mode that
  // kept it empty above.
  EXPECT_EQ(MenuRows().size(), 1u);
}

TEST_F(MenusAndMemos, OnlyTheMainMenuIsRefusedItsDelete) {
  String shown;
  // Collects the text of dialogs. The hook is global and refers to a local variable, so it is
  // taken off again at the end of the test.
  DialogLogProc = [&](const String& text, int) { shown += text; };
  auto menus = Open<TTableVqMenus>();
  menus->Insert();
  menus->Obj()->MenuId()->SetAsString(u"Sala");
  menus->Post();
  String errorText;
  // The row just posted is still the current one, so this asks about the menu Sala.
  EXPECT_TRUE(menus->CanDelete(errorText));
  EXPECT_EQ(shown, u"");
  menus->SetIndexNumber(1);
  // The main menu row was not stored by this test; it is there because the open above found the
  // table empty.
  ASSERT_TRUE(menus->Findkey({Variant::Str(u"vqMain")}));
  EXPECT_FALSE(menus->CanDelete(errorText));
  // The refusal is both returned to the caller and shown as a dialog, and both are checked.
  EXPECT_EQ(errorText, u"vq aðalvalmynd má ekki fella.");
  EXPECT_NE(shown.find(u"vq aðalvalmynd má ekki fella."), String::npos);
  DialogLogProc = nullptr;
}

TEST_F(MenusAndMemos, AMenuNeedsItsIdAndAFileOfTheMenuFolder) {
  const String folder = installation.Root() + u"Menus/";
  // All three files really exist, so the refusals of sub/Sala.Mnu and ../Outside.Mnu come from
  // where they lie and not from their being missing.
  WriteEmptyFile(folder + u"vqMain.Mnu");
  WriteEmptyFile(folder + u"sub/Sala.Mnu");
  WriteEmptyFile(installation.Root() + u"Outside.Mnu");
  PathSetting menuPath(ThePathsManager().MenuPath, folder);
  struct Case {
    const char16_t* menuId;
    const char16_t* menuFile;
    const char16_t* message;  // nullptr: valid
  };
  // A bare file name passes whatever its case, as VQMAIN.MNU finds vqMain.Mnu. Names with a folder
  // in them are refused with either slash, and so is the pattern *.Mnu, though it would match a
  // file in the folder.
  const Case cases[] = {
      {u"Sala", u"vqMain.Mnu", nullptr},
      {u"Sala", u"VQMAIN.MNU", nullptr},
      {u"  ", u"vqMain.Mnu", u"Slá verður inn auðkenni valmyndar."},
      {u"Sala", u"Vantar.Mnu", u"Valmyndaskrá ekki til."},
      {u"Sala", u"", u"Valmyndaskrá ekki til."},
      {u"Sala", u"sub/Sala.Mnu", u"Valmyndaskrá ekki til."},
      {u"Sala", u"sub\\Sala.Mnu", u"Valmyndaskrá ekki til."},
      {u"Sala", u"../Outside.Mnu", u"Valmyndaskrá ekki til."},
      {u"Sala", u"*.Mnu", u"Valmyndaskrá ekki til."},
  };
  auto menus = Open<TTableVqMenus>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.menuId) + u"|" + c.menuFile));
    menus->Insert();
    menus->Obj()->MenuId()->SetAsString(c.menuId);
    menus->Obj()->MenuFile()->SetAsString(c.menuFile);
    const String raised = test::RaisedMessage([&] { menus->Validate(nullptr); });
    if (c.message) {
      EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
    } else {
      // A valid row must raise nothing at all, so the marker is compared whole, while a refusal is
      // searched for its sentence within the raised text.
      EXPECT_EQ(raised, test::kNothingRaised);
    }
    // Drops the row whether it was valid or not, so the next case can insert its own.
    menus->Cancel();
  }
}

TEST_F(MenusAndMemos, CompanyTemplatesLieInTheCountrysFolderOfTheEmptyDatabases) {
  const String emptyDb = installation.Root() + u"EmptyDB/";
  // Just the lower-case "is" is created. The country IS therefore finds "is", while DK has no
  // folder to match and is used as it is.
  ASSERT_TRUE(ForceDirectories(emptyDb + u"company/is"));
  PathSetting path(ThePathsManager().DataEmptyDBPath, emptyDb);
  test_support::ScopedCountry iceland(u"IS");
  EXPECT_EQ(TTableCompanyTemplate().Directory(), emptyDb + u"company/is/");
  test_support::ScopedCountry denmark(u"DK");
  // The folders that exist keep their own spelling.
  EXPECT_EQ(TTableCompanyTemplate().Directory(), emptyDb + u"company/DK/");
}

// --- memos ---

// A memo line whose delete fails on the second line deleted, or refuses a line marked "NEI".
class FailingMemoLine : public TTableMemoLine {
 public:
  // Static because the registered function makes a new object for every table asked for, so a
  // count kept in the object would not reach the test. The tests set it before they delete.
  static int deletes;
  // A line marked "NEI" refuses with a text of its own, which lets a test tell this refusal from
  // others.
  bool CanDelete(String& errorText) override {
    if (Obj()->Kennitala()->GetAsString() == u"NEI") {
      errorText = u"Línan er læst";
      return false;
    }
    return TTableMemoLine::CanDelete(errorText);
  }

 protected:
  void InternalDelete() override {
    // The count goes up before the base class deletes, so the first line is really deleted and the
    // second one throws while its row still stands.
    if (++deletes == 2) throw Exception(u"disk full");
    TTableMemoLine::InternalDelete();
  }
};
int FailingMemoLine::deletes = 0;

class MemoHeads : public MenusAndMemos {
 protected:
  // The registered line class would otherwise stay in place for later tests; registering the
  // standard classes again replaces it.
  ~MemoHeads() override { RegisterTableClasses(); }

  // A head with lines of the given marks; its RecordId.
  int32_t AddMemo(const std::vector<String>& marks) {
    auto head = Open<TTableMemoHead>();
    auto lines = Open<TTableMemoLine>();
    head->Insert();
    head->Obj()->Text()->SetAsString(u"Minnisblað");
    // The head is posted before the lines are added, so that its id exists for them.
    head->Post();
    // From here on the lines belong to this head. The loop does not set their head id itself, yet
    // LineHeads finds it in the rows.
    head->ActiveDetail(lines.get());
    double sequence = 0;
    for (const String& mark : marks) {
      lines->Insert();
      // Lines are numbered 1000, 2000, 3000 in the order of the marks.
      lines->Obj()->SequenceNumber()->SetAsFloat(sequence += 1000);
      lines->Obj()->Kennitala()->SetAsString(mark);
      lines->Post();
    }
    // Uncoupled while both table objects still exist.
    head->ActiveDetail(nullptr);
    return head->RecordId()->GetAsInteger();
  }
  // The head ids of the lines, in file order.
  std::vector<int32_t> LineHeads() {
    auto lines = Open<TTableMemoLine>();
    std::vector<int32_t> heads;
    for (lines->First(); !lines->Eof(); lines->Next()) heads.push_back(lines->HeadId()->GetAsInteger());
    return heads;
  }
  String DeleteHead(int32_t id) {
    // A new head table for each delete, opened after the test has registered its line class.
    auto head = Open<TTableMemoHead>();
    EXPECT_TRUE(head->Findkey({Variant::Integer(id)}));
    // The exception is caught and handed back as text, so the test can go on to look at what is
    // left in the files.
    return test::RaisedMessage([&] { head->Delete(); });
  }
  int HeadCount() { return Open<TTableMemoHead>()->GetRealRecordCount(); }
};

TEST_F(MemoHeads, DeletingAHeadDeletesItsLinesOnly) {
  const int32_t first = AddMemo({u"a", u"b", u"c"});
  const int32_t second = AddMemo({u"d"});
  // Four lines are stored and three belong to the first head, so the one left must carry the
  // second head's id.
  EXPECT_EQ(DeleteHead(first), test::kNothingRaised);
  EXPECT_EQ(LineHeads(), std::vector<int32_t>{second});
  EXPECT_EQ(HeadCount(), 1);
}

TEST_F(MemoHeads, AFailedLineDeleteLeavesTheHeadWithAllItsLines) {
  const int32_t id = AddMemo({u"a", u"b", u"c"});
  FailingMemoLine::deletes = 0;
  // Registered under the id of the line table, so the head's delete gets this class when it asks
  // for its lines.
  RegisterTableClass({u"_TTableMemoLine", IDTABLEMEMOLINE,
                      [] { return static_cast<TvqTable*>(new FailingMemoLine()); }});
  EXPECT_NE(DeleteHead(id).find(u"disk full"), String::npos);
  // One line had been deleted when the second threw. Three lines here mean that delete was undone
  // too.
  EXPECT_EQ(LineHeads(), (std::vector<int32_t>{id, id, id}));
  EXPECT_EQ(HeadCount(), 1);
}

TEST_F(MemoHeads, ALineThatRefusesItsDeleteStopsTheHeadsDeleteWithItsOwnText) {
  const int32_t id = AddMemo({u"a", u"NEI"});
  // Starting far below 2 keeps the thrown error out of this test: two deletes bring the count to
  // -98 at most, so the refusal of "NEI" is what stops the delete.
  FailingMemoLine::deletes = -100;
  RegisterTableClass({u"_TTableMemoLine", IDTABLEMEMOLINE,
                      [] { return static_cast<TvqTable*>(new FailingMemoLine()); }});
  EXPECT_NE(DeleteHead(id).find(u"Línan er læst"), String::npos);
  // The line marked "a" allows its delete, yet it must still be there along with the one that
  // refused.
  EXPECT_EQ(LineHeads(), (std::vector<int32_t>{id, id}));
  EXPECT_EQ(HeadCount(), 1);
}

}  // namespace
}  // namespace brennic
