// Opening and closing a table: the definition it binds, the fields it builds, the open mode and
// owner name it passes, and how failures come out.
#include <gtest/gtest.h>

#include "db/database_helper.h"
#include "db/table_tt_phone_log.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_tab_filer.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::ErrorOf;
using test::TabRecord;

// Each test writes a data file and its definition into the fixture's folder, sets up a table,
// opens it and examines the fields, the engine calls or the error. Settings such as mode, owner,
// definition name and lookup use are made before Open, because the open reads them. Errors pass
// through ErrorOf as a number and a message, with 0 for success. Where the engine itself matters,
// a CallSpy records the calls or answers them with a chosen status.
class TableOpen : public test::TableTest {};

TEST_F(TableOpen, TheFirstFieldDecidesTheAutoincrementAndTheHiddenMirrors) {
  // The name of the first field and the lookup flag are the inputs; firstType and mirrors are what
  // the open must make of them.
  struct Case {
    const char16_t* firstName;
    bool lookupTable;
    TFieldType firstType;
    std::vector<String> mirrors;
  } cases[] = {
      {u"RecordId", false, ftAutoInc, {u"LineNextSeqNumber_", u"FixedFillerFlags_"}},
      {u"RecordId", true, ftInteger, {u"LineNextSeqNumber_", u"FixedFillerFlags_"}},
      {u"HeadId", false, ftInteger, {u"LineFixedSeqNumber_"}},
      {u"Number", false, ftInteger, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.firstName) + (c.lookupTable ? u" lookup" : u"")));
    // Two rows share the name RecordId, so the lookup row gets an extra L to keep its files apart:
    // RecordIdL.DAT beside RecordId.DAT.
    const String file = String(c.firstName) + (c.lookupTable ? u"L.DAT" : u".DAT");
    auto fields = test::SampleFields();
    // Only the first record is exchanged; its code, offset and size are the same in each row, so
    // any difference comes from the name or the flag.
    fields[0] = TabRecord(c.firstName, 1004, 0, 4);
    test::CreateTableFiles(Dir(), file, fields, test::SampleFileSpec());
    auto table = NewTable(file);
    // The flag turns the first field from ftAutoInc into ftInteger while the fields are built, so
    // setting it after Open would be too late.
    table->SetBoolProp(tbpIsUsedAsLookupTable, c.lookupTable);
    table->Open();
    EXPECT_EQ(table->vqFields(0)->DataType(), c.firstType);
    for (const char16_t* name : {u"LineNextSeqNumber_", u"FixedFillerFlags_", u"LineFixedSeqNumber_"}) {
      const bool expected = std::find(c.mirrors.begin(), c.mirrors.end(), name) != c.mirrors.end();
      // The cast gives null both for a field that is absent and for one of another class, so one
      // test covers presence and type.
      auto* field = dynamic_cast<TvqField*>(table->FindField(name));
      EXPECT_EQ(field != nullptr, expected) << ToUtf8(name);
      if (field) {
        EXPECT_FALSE(field->VisibleSystemState());
      }
    }
    ASSERT_NE(table->BookmarkField(), nullptr);
    EXPECT_TRUE(table->BookmarkField()->Active());
    ASSERT_NE(table->TableIdField(), nullptr);
    EXPECT_FALSE(table->TableIdField()->Active());
    // The count stays at 6 in each row although the mirrors vary from none to two, so mirrors,
    // bookmark and table id are not part of it.
    EXPECT_EQ(table->vqFieldCount(), 6);
  }
}

TEST_F(TableOpen, TheDefinitionNameChoosesTheDefinition) {
  CreateSample(0);
  test::CreateTableFiles(Dir(), u"OTHER.DAT",
                         {TabRecord(u"RecordId", 1004, 0, 4), TabRecord(u"Rest", 1018, 4, 36)},
                         test::SampleFileSpec());
  // An empty name derives the definition from the table's file, and # means no definition file at
  // all. With an event the definition comes from the handler even though SAMPLE.TAB exists, hence
  // one field and not six. A null pathSeen means that no event is expected.
  struct Case {
    const char16_t* definitionName;
    bool withEvent;
    int dataFields;
    const char16_t* pathSeen;
  } cases[] = {
      {u"", false, 6, nullptr},
      {u"OTHER", false, 2, nullptr},
      {u"#", false, 0, nullptr},
      {u"#", true, 1, u""},
      {u"", true, 1, u"SAMPLE.TAB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(u"[") + c.definitionName + u"]"));
    auto table = NewTable(u"SAMPLE.DAT");
    table->SetTableDefFileName(c.definitionName);
    // The start value differs from an empty text, so a handler called with an empty path can be
    // told from one that was not called.
    String seen = u"(none)";
    if (c.withEvent) {
      table->OnCreateTableDefFile = [&](TvqTable&, const String& path) {
        seen = path;
        // The handler hands over ownership of the filer, and its single field explains the
        // expected count of 1.
        auto filer = std::make_unique<TTableTabFiler>();
        filer->Add(u"Id", 0, true, u"RecordId", 4, ftInteger, 1004, 0, 0, false, true, 0, 0, false);
        return filer;
      };
    }
    table->Open();
    EXPECT_EQ(table->vqFieldCount(), c.dataFields);
    if (c.pathSeen) {
      // For # the handler gets an empty path, without the folder in front; otherwise it gets the
      // full path of the definition.
      EXPECT_EQ(seen, c.pathSeen[0] ? Dir() + c.pathSeen : String());
    }
  }
}

TEST_F(TableOpen, AReopenKeepsTheFieldsUntilTheyAreFreed) {
  CreateSample(3);
  auto table = NewTable();
  table->Open();
  // The pointer is kept to prove that the reopen uses the same field object and does not build an
  // equal one.
  TvqField* code = table->vqFieldByName(u"Code");
  table->Close();
  // With the definition gone, the second open can only succeed if it does not read it again.
  std::remove(ToUtf8(Dir() + u"SAMPLE.TAB").c_str());
  table->Open();
  EXPECT_EQ(table->vqFieldByName(u"Code"), code);
  EXPECT_EQ(code->GetAsString(), u"C00002");
  // Now the fields are gone as well, so the next open needs the missing definition and fails. The
  // pointer in code must not be used from here on.
  table->CloseAndFreeFields();
  const auto [number, message] = ErrorOf([&] { table->Open(); });
  EXPECT_NE(number, 0);
  EXPECT_NE(message.find(u"Open error in table: SAMPLE.DAT. Exception: "), String::npos);
  EXPECT_NE(message.find(u"SAMPLE.TAB"), String::npos) << ToUtf8(message);
  EXPECT_FALSE(table->Active());
}

TEST_F(TableOpen, FailuresInsideTheOpenAreWrappedWithTheirNumber) {
  CreateSample(0);
  auto noName = NewTable(u"");
  auto missing = NewTable(u"MISSING.DAT");
  const auto [nameNumber, nameMessage] = ErrorOf([&] { noName->Open(); });
  EXPECT_EQ(nameNumber, kErrNoTableName);
  // The name is empty, so the wrapper's text has nothing between the colon and the full stop.
  EXPECT_NE(nameMessage.find(u"Open error in table: . Exception: "), String::npos);
  EXPECT_NE(nameMessage.find(u"Tablename missing"), String::npos);
  // The number of the cause survives the wrapping and also appears in the text as 12. No fields
  // are left behind by the failed open.
  const auto [fileNumber, fileMessage] = ErrorOf([&] { missing->Open(); });
  EXPECT_EQ(fileNumber, engine::kStatusFileNotFound);
  EXPECT_NE(fileMessage.find(u"Open error 12 in table"), String::npos);
  EXPECT_EQ(missing->vqFieldCount(), 0);

  // Having no database and having one that is not connected are told apart by their error numbers.
  TvqTable orphan;
  orphan.SetTableName(u"SAMPLE.DAT");
  EXPECT_EQ(ErrorOf([&] { orphan.Open(); }).first, kErrNoDatabase);
  TvqDatabase unconnected;
  // Declared after its database, so it is destroyed before it.
  auto notConnected = std::make_unique<TvqTable>(&unconnected);
  notConnected->SetTableName(u"SAMPLE.DAT");
  EXPECT_EQ(ErrorOf([&] { notConnected->Open(); }).first, kErrDBNotCon);
}

TEST_F(TableOpen, OwnerNamesUpTo24CharactersOpenTheFile) {
  CreateSample(0);
  // 24 is the last length accepted and 25 gives 51. Blanks alone are refused with the same number,
  // whereas an empty owner simply means none.
  struct Case {
    String owner;
    int32_t number;
  } cases[] = {{String(24, u'x'), 0}, {String(25, u'x'), 51}, {u"   ", 51}, {u"", 0}};
  for (const Case& c : cases) {
    auto table = NewTable();
    table->SetTableOwner(c.owner);
    const auto [number, message] = ErrorOf([&] { table->Open(); });
    EXPECT_EQ(number, c.number) << c.owner.size();
    if (c.number == 51) {
      EXPECT_NE(message.find(u"Owner invalid in table"), String::npos);
    }
  }
}

TEST_F(TableOpen, TheOpenModeGoesInTheKeyNumberAndCloseStatus3IsNoError) {
  CreateSample(0);
  // The engine's open call carries the mode as a key number. omACCELERATED and omMINUSONE both
  // give -1, so the number alone does not tell which mode was set.
  const struct {
    TvqOpenModes mode;
    int8_t keyNumber;
  } modes[] = {{omNORMAL, 0}, {omACCELERATED, -1}, {omEXCLUSIVE, -4}, {omMINUSONE, -1},
               {omREADONLY, -2}};
  for (const auto& m : modes) {
    test::CallSpy spy;
    auto table = NewTable();
    table->SetOpenMode(m.mode);
    table->Open();
    // Stops the test here when nothing was recorded, since the next lines read the first call.
    ASSERT_FALSE(spy.calls.empty());
    EXPECT_EQ(spy.calls[0].operation, engine::kOpOpen);
    EXPECT_EQ(spy.calls[0].keyNumber, m.keyNumber);
    table->Close();
  }
  for (int16_t status : {3, 2}) {
    auto table = NewTable();
    table->Open();
    // Created after the open, so the forced status can only meet the close.
    test::CallSpy spy;
    spy.answer = [&](uint16_t op) -> int16_t { return op == engine::kOpClose ? status : -1; };
    const auto [number, message] = ErrorOf([&] { table->Close(); });
    // Status 3 on a close is swallowed and gives 0, while 2 comes out with its own number.
    EXPECT_EQ(number, status == 3 ? 0 : 2);
    if (status != 3) {
      EXPECT_NE(message.find(u"Close error 2 in table"), String::npos);
    }
    // Ends the forced status before the table is destroyed, and with it the use of a lambda that
    // refers to the loop variable.
    spy.answer = nullptr;
  }
}

TEST_F(TableOpen, DirectoryAndAllFieldsSetters) {
  TvqTable table;
  // A separator is added only where the text does not already end in a slash, a backslash or a
  // colon: /data becomes /data/ while C: stays. An empty text stays empty, as a lone slash would
  // name the root.
  for (const auto& [given, stored] : std::vector<std::pair<String, String>>{
           {u"/data/", u"/data/"}, {u"C:", u"C:"}, {u"C:\\x\\", u"C:\\x\\"}, {u"/data", u"/data/"},
           {u"", u""}}) {
    table.SetDirectory(given);
    EXPECT_EQ(table.Directory(), stored);
  }
  table.SetAllFields(true);  // already on: nothing, even closed
  EXPECT_EQ(ErrorOf([&] { table.SetAllFields(false); }).first, kErrAllfields);
}

TEST_F(TableOpen, TheDirectoryFollowsTheDatabaseAndTheCompany) {
  auto table = NewTable();
  table->SetDatapath(u"COMPANY");
  table->UseCompany = true;
  EXPECT_EQ(ErrorOf([&] { table->Directory(); }).first, kErrNoCompany);
  // With the error switched off, the missing company is left out of the path and the table points
  // at the COMPANY folder itself.
  db.DontThrowErrorIfNoCompany = true;
  EXPECT_EQ(table->Directory(), Dir() + u"COMPANY/");
}

// The company can come from data; joined unchecked, ".." would open SAMPLE.DAT beside the
// company folder.
TEST_F(TableOpen, ACompanyThatWouldLeaveTheCompanyFolderIsRefused) {
  CreateSample(1);
  // Besides separators and dots the list covers an embedded null, given with its length of 3
  // because the literal would otherwise end at A, and nine characters, one more than the longest
  // accepted name.
  const String hostile[] = {u"..",  u".",         u"../..", u"A/B",         u"A\\B",
                            u"..\\", String(u"A\0B", 3), u"123456789", u"a..b"};
  // The company is changed between a disconnect and a connect, so each case starts on a fresh
  // connection.
  const auto onCompany = [&](const String& company) {
    db.SetConnected(false);
    db.SetCompany(company);
    db.SetConnected(true);
  };
  for (const String& company : hostile) {
    SCOPED_TRACE(ToUtf8(company));
    onCompany(company);
    auto table = NewTable();
    table->SetDatapath(u"COMPANY");
    table->UseCompany = true;
    const auto [number, message] = ErrorOf([&] { table->Directory(); });
    // The number is that of a missing company; only the text tells that one was given and refused.
    EXPECT_EQ(number, kErrNoCompany);
    EXPECT_NE(message.find(u"Invalid company"), String::npos) << ToUtf8(message);
    EXPECT_EQ(ErrorOf([&] { table->Open(); }).first, kErrNoCompany);
    EXPECT_FALSE(table->Active());
  }
  // These are the near neighbours of refused names: eight characters pass where nine fail, and a
  // single dot inside a name passes where two in a row fail.
  for (const char16_t* company : {u"0001", u"12345678", u"A.B"}) {
    onCompany(company);
    auto table = NewTable();
    table->SetDatapath(u"COMPANY");
    table->UseCompany = true;
    EXPECT_EQ(table->Directory(), Dir() + u"COMPANY/" + company + u"/");
  }
}

// Answers no to each question about owners, logging and translation, and gives every file the id
// 77. A flag that is on after the open therefore cannot come from this helper.
class OnlySwitchesOn : public TDatabaseHelperClass {
 public:
  std::unique_ptr<TDatabaseHelperClass> NewOfSameClass() const override {
    return std::make_unique<OnlySwitchesOn>();
  }
  bool SkipTranslate(int32_t) const override { return false; }
  String TableIdToFilename(int32_t) const override { return String(); }
  int32_t FileNameToTableId(const String&) const override { return 77; }
  String OwnerControlFileName() const override { return String(); }
  KeyBufferType OwnerKey() const override { return KeyBufferType(); }
  int8_t OwnerKeyNumber() const override { return 0; }
  bool IsOwnerRecord(const uint8_t*) const override { return false; }
  String OwnerFromBuffer(const uint8_t*) const override { return String(); }
  bool UseTableOwner(int32_t) const override { return false; }
  void FlaggTableOwner(bool, uint8_t*) const override {}
  bool LogTableChanges(int32_t) const override { return false; }
};

TEST(TableBeforeOpen, TheHelperSwitchesTheOwnerAndChangeLogFlagsOnlyOn) {
  test::TempDir dir;
  test::CreateSampleTable(dir.File(u""), u"SAMPLE.DAT", {});
  TvqDatabase db(std::make_unique<OnlySwitchesOn>());
  db.SetDirectory(dir.File(u""));
  db.SetTableDefPath(dir.File(u""));
  db.SetConnected(true);
  {
    TvqTable table(&db);
    table.SetTableName(u"SAMPLE.DAT");
    // Set by hand before the open. The helper's no must not clear it, as the helper can add the
    // flag but not take it away.
    table.SetBoolProp(tbpDoLogChanges, true);
    table.Open();
    // The id 77 proves that the open did ask this helper, without which the two flag checks would
    // mean little.
    EXPECT_EQ(table.TableID(), 77);
    EXPECT_TRUE(table.BoolProp(tbpDoLogChanges));
    EXPECT_FALSE(table.BoolProp(tbpDoUseTableOwner));
  }
  db.SetConnected(false);
}

TEST_F(TableOpen, ThePhoneLogNamesItsFileAndReachesItsFieldsByPlace) {
  std::vector<TTableFieldDefRec> fields;
  // Seventeen fields of 4 bytes lie end to end: F16 starts at 64 and ends at 68, the record length
  // set below.
  for (int i = 0; i < 17; ++i) {
    fields.push_back(TabRecord(u"F" + IntToStr(i), 1004, static_cast<int16_t>(4 * i), 4));
  }
  test::FileSpecBuilder spec;
  spec.recordLength = 68;
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  ASSERT_TRUE(ForceDirectories(Dir() + u"COMPANY/0001"));
  test::CreateTableFiles(Dir() + u"COMPANY/0001/", u"IDTTPL.DAT", fields, spec);
  // The data stays in the company's folder while the definition moves up to the common one, so the
  // open has to look in two places.
  std::rename(ToUtf8(Dir() + u"COMPANY/0001/IDTTPL.TAB").c_str(), ToUtf8(Dir() + u"IDTTPL.TAB").c_str());
  db.SetCompany(u"0001");
  TTableTTPhoneLog log;
  log.SetDatabase(&db);
  // No id is known before the open, and the generated name starts with the class name, as position
  // 0 shows.
  EXPECT_EQ(log.TableID(), 0);
  EXPECT_EQ(log.Name().find(u"_TTableTTPhoneLog_"), 0u);
  log.Open();
  EXPECT_EQ(log.Filename(), Dir() + u"COMPANY/0001/IDTTPL.DAT");
  // The list is built after the open, when the fields exist. Their names carry their position, so
  // an accessor that reaches the wrong place shows up by name: Date must give F2, Duration F8.
  const std::pair<TvqField*, const char16_t*> byPlace[] = {
      {log.RecordId(), u"F0"}, {log.Date(), u"F2"},     {log.Time(), u"F4"},
      {log.Extension(), u"F6"}, {log.Duration(), u"F8"}, {log.Number(), u"F10"},
      {log.TypeChar(), u"F12"}, {log.u5(), u"F14"},      {log.CallerAlias(), u"F16"}};
  for (const auto& [field, name] : byPlace) {
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->FieldName(), name);
  }
}

}  // namespace
}  // namespace brennic
