#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "upgrade/program_fixture.h"

namespace brennic {
namespace {

using test::FakeCompanyData;
using test::ProgramFixture;
using ::testing::ElementsAre;

bool Has(const String& text, const String& part) { return text.find(part) != String::npos; }

int LineCount(const String& text) { return static_cast<int>(std::count(text.begin(), text.end(), u'\n')); }

TEST(Program, UsageTextWithoutParametersOrIniFile) {
  struct Case {
    const char* name;
    std::vector<String> args;
    bool withIni;
  };
  const Case cases[] = {
      {"no parameters", {}, false},
      {"-?", {u"-?"}, true},
      {"/? in any case", {u"/?"}, true},
      {"missing ini file", {u"-U:/nowhere/vq.ini", u"-INFO"}, false},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    EXPECT_EQ(f.Run(c.args, c.withIni), -1) << c.name;
    EXPECT_EQ(LineCount(f.console.out), 16) << c.name;
    EXPECT_TRUE(f.console.out.starts_with(u"brennic [-u:InifileName")) << ToUtf8(f.console.out) << c.name;
    EXPECT_TRUE(f.LogLines().empty()) << c.name;
  }
}

TEST(Program, EarlyEndsWriteNoLog) {
  struct Case {
    const char* name;
    std::vector<String> args;
    std::vector<String> answers;
    String output;
  };
  const Case cases[] = {
      {"-RT without -O", {u"-RT"}, {}, u"Need -O with this paramerters\n"},
      {"-cv without -O", {u"-cv"}, {}, u"Need -O with this paramerters\n"},
      {"-VQPOS with a value", {u"-VQPOS:c:/pos"}, {}, u"Virkar ekki\n"},
      {"all companies refused", {u"-O:\\arcust.dat"}, {u"n"}, u"All companys?(Y/N)"},
      {"no answer at all", {u"-O:/arcust.dat"}, {}, u"All companys?(Y/N)"},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    f.AddCompany(u"ABC");
    f.console.answers = c.answers;
    EXPECT_EQ(f.Run(c.args), 0) << c.name;
    EXPECT_EQ(f.console.out, c.output) << c.name;
    EXPECT_TRUE(f.LogLines().empty()) << c.name;
    EXPECT_TRUE(f.services.opened.empty()) << c.name;
  }
}

TEST(Program, ClearOwnerWithoutSingleFileIsIgnored) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  EXPECT_EQ(f.Run({u"-CO"}), 0);
  EXPECT_FALSE(f.program->State().ClearOwner);
  EXPECT_EQ(f.LogLines().size(), 3u);  // an ordinary upgrade run
}

TEST(Program, DataVersionDecidesTheMode) {
  struct Case {
    String value;
    bool setVersion;
  };
  for (const Case& c : {Case{u"200", false}, Case{u"246", false}, Case{u"495", true},
                        Case{u"504", true}, Case{u"505", false}, Case{u"600", false}}) {
    ProgramFixture f;
    EXPECT_EQ(f.Run({u"-DataVersion:" + c.value}), 0) << ToUtf8(c.value);
    EXPECT_EQ(f.program->State().SetVersionMode, c.setVersion) << ToUtf8(c.value);
  }
  ProgramFixture far;
  far.AddCompany(u"ABC");
  try {
    far.Run({u"-DATAVERSION494"});
    FAIL() << "494 was accepted";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              u"Ath: 494 er of langt aftur. Forritið leyfir ekki meira en 10 gagnabreytingar.");
  }
  EXPECT_TRUE(far.services.opened.empty());
  ProgramFixture word;
  EXPECT_THROW(word.Run({u"-DataVersion:abc"}), EConvertError);
}

TEST(Program, FullRunLogsEachCompanyAndGoesOnAfterAFailure) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  f.AddCompanyFolder(u"BAD");              // opening it fails
  f.AddCompanyFolder(u"DEF", true, u"Gecomp.Dat");  // found in any case
  f.services.companies[u"DEF"].versionRows = {{6, 500}, {64, 505}};
  f.AddCompanyFolder(u"NOCOMP", false);
  f.AddCompanyFolder(u"NINECHARS");
  EXPECT_EQ(f.Run({}), -1);
  EXPECT_THAT(f.services.opened, ElementsAre(u"ABC", u"BAD", u"DEF"));
  EXPECT_TRUE(Has(f.console.out, u" Update:ABC OK. ")) << ToUtf8(f.console.out);
  EXPECT_TRUE(Has(f.console.out, u" Update:BAD Error:Cannot open BAD\n")) << ToUtf8(f.console.out);
  EXPECT_TRUE(Has(f.console.out, u" Update:DEF OK. ")) << ToUtf8(f.console.out);
  EXPECT_FALSE(Has(f.console.out, u"Skipped")) << ToUtf8(f.console.out);
  EXPECT_FALSE(Has(f.console.out, u"NINECHARS")) << ToUtf8(f.console.out);
  EXPECT_EQ(f.console.err, u"") << "an error is one line, the company's";

  const std::vector<String> log = f.LogLines();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_TRUE(log[0].starts_with(u"Start:")) << ToUtf8(log[0]);
  EXPECT_TRUE(Has(log[0], u" Path:" + f.dir.File(u"Data/Company/    "))) << ToUtf8(log[0]);
  EXPECT_EQ(log[2], u" Update:BAD Error:Cannot open BAD");
  EXPECT_EQ(log[4], u" Skipped:NOCOMP");
  EXPECT_TRUE(log[5].starts_with(u"End:")) << ToUtf8(log[5]);
  EXPECT_TRUE(log[5].ends_with(u" Path:" + f.dir.File(u"Data/Company/"))) << ToUtf8(log[5]);
  EXPECT_TRUE(FullUpgradeMarker);

  f.services.companies.erase(u"DEF");
  EXPECT_EQ(f.Run({}), -1);
  EXPECT_EQ(f.LogLines().size(), 12u);  // appended
}

// Writes that wait outside a transaction are made durable before "End:": one that cannot be kept
// fails the run with its message instead of being lost at exit.
TEST(Program, WritesThatCannotBeKeptAtTheEndFailTheRun) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  EXPECT_EQ(f.Run({}), 0);
  EXPECT_EQ(f.services.durableCalls, 1);
  EXPECT_THAT(f.services.companies[u"ABC"].journal, ::testing::Contains(u"durable"));

  f.services.durableFailure = u"Error making the pending writes durable (18).";
  EXPECT_EQ(f.Run({}), -1);
  EXPECT_EQ(f.console.err, u"Error:Error making the pending writes durable (18).\n");
  const std::vector<String> log = f.LogLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], u"Error:Error making the pending writes durable (18).");
  EXPECT_TRUE(log.back().starts_with(u"End:")) << ToUtf8(log.back());
}

// The record manager gets over a read the disk failed inside a commit, and no call answers it;
// the run still ends with an error, so that nobody takes a failing disk's run for a clean one.
TEST(Program, ARunWhoseDiskFailedAReadEndsWithAnErrorThoughEveryCallAnswered0) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  f.services.diskFailsAReadGotOver = true;
  EXPECT_EQ(f.Run({}), -1);
  const String line =
      u"Error:The disk failed a read during this run. Every write that was made is kept, but the "
      u"disk should be checked before the next run.";
  EXPECT_EQ(f.console.err, line + u"\n");
  std::vector<String> log = f.LogLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], line);
  EXPECT_TRUE(log.back().starts_with(u"End:")) << ToUtf8(log.back());

  // Only a read failed during the run counts: the next run meets none.
  f.services.diskFailsAReadGotOver = false;
  f.console.err.clear();
  EXPECT_EQ(f.Run({}), 0);
  EXPECT_EQ(f.console.err, u"");
}

TEST(Program, SilentLogKeepsOnlyStartEndAndSkippedButErrorsReachStandardError) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  f.AddCompanyFolder(u"BAD");
  f.AddCompanyFolder(u"NOCOMP", false);
  EXPECT_EQ(f.Run({u"-SILENTLOG"}), -1);
  EXPECT_EQ(f.console.out, u"");
  EXPECT_EQ(f.console.err, u"Error:BAD: Cannot open BAD\n");
  const std::vector<String> log = f.LogLines();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1], u" Skipped:NOCOMP");
  // The recovery check is switched on by -SILENTLOG.
  EXPECT_THAT(f.services.companies[u"ABC"].journal, ::testing::Contains(u"recovery"));
}

TEST(Program, CompanyFilterSelectsFolders) {
  ProgramFixture f;
  for (const char16_t* name : {u"ABC", u"BXY", u"CAT", u"DOG", u"EEL"}) f.AddCompany(name);
  EXPECT_EQ(f.Run({u"-f:a..b,d"}), 0);
  EXPECT_EQ(f.program->State().CompanyFilter, u"a*..b*,d*");
  EXPECT_THAT(f.services.opened, ElementsAre(u"ABC", u"BXY", u"DOG"));
}

// The letter filter is matched literally: no character of a filter or a folder name is a pattern,
// and an open end of a range stays open.
TEST(Program, CompanyFilterIsALiteralLetterFilter) {
  struct Case {
    String filter;
    std::vector<String> visited;
  };
  const Case cases[] = {
      {u"-F:(", {}},
      {u"-F:A(", {u"A(B"}},
      {u"-F:A|F", {u"A|F"}},
      {u"-F:A|B", {}},
      {u"-F:F..", {u"FOX", u"GNU"}},
      {u"-F:..b", {u"A(B", u"A|F", u"ABC", u"BXY"}},
      {u"-F:A.C", {}},
      {u"-F:!a", {u"BXY", u"DOG", u"FOX", u"GNU"}},
      {u"-F:a*", {u"A(B", u"A|F", u"ABC"}},
      {u"-O:A(*", {u"A(B"}},
      {u"-O:A", {}},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    for (const char16_t* name : {u"ABC", u"A(B", u"A|F", u"BXY", u"DOG", u"FOX", u"GNU"}) {
      f.AddCompany(name);
    }
    f.Dictionary();
    // A filter that matches no company is an error (see NothingDoneIsNeverReportedAsDone).
    EXPECT_EQ(f.Run({c.filter}), c.visited.empty() ? -1 : 0) << ToUtf8(c.filter);
    EXPECT_THAT(f.services.opened, ::testing::UnorderedElementsAreArray(c.visited))
        << ToUtf8(c.filter);
  }
}

TEST(Program, SystemInfoAnswersForTheFirstCompanyOnly) {
  ProgramFixture f;
  f.AddCompany(u"ABC").releaseStamp = 100;
  f.AddCompany(u"DEF");
  EXPECT_EQ(f.Run({u"-SYSTEMINFO", u"-O:DEF"}), 0);  // -O is not read
  EXPECT_THAT(f.services.opened, ElementsAre(u"ABC"));
  EXPECT_EQ(f.console.out, u" System:vqVersion:100\n");
}

TEST(Program, InfoPrintsSubVersionAndKnownTableFiles) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  f.Dictionary();
  f.AddTableFile(u"ABC", u"arcust.dat");
  f.AddTableFile(u"ABC", u"UNKNOWN.DAT");  // not in the dictionary
  EXPECT_EQ(f.Run({u"-INFO"}), 0);
  EXPECT_EQ(f.console.out, u"ABC      GE-DATAVERSIONCONTROL:505\n FileVersion: 95 arcust.dat\n");
  EXPECT_THAT(f.services.companies[u"ABC"].journal, ElementsAre(u"version ARCUST.DAT"));
}

TEST(Program, SingleFileModeActsOnTheNamedTableOfOneCompany) {
  ProgramFixture f;
  FakeCompanyData& abc = f.AddCompany(u"ABC");
  f.AddCompany(u"DEF");
  f.Dictionary();
  f.AddTableFile(u"ABC", u"ARCUST.DAT");
  f.AddTableFile(u"ABC", u"APVEND.DAT");
  EXPECT_EQ(f.Run({u"-O:abc/arcust.dat", u"-CV"}), 0);
  EXPECT_EQ(f.program->State().FileList, u"arcust");
  EXPECT_THAT(f.services.opened, ElementsAre(u"ABC"));
  EXPECT_THAT(abc.journal,
              ElementsAre(u"close company tables", u"rebuild ARCUST.DAT if versions differ",
                          u"durable"));
  EXPECT_TRUE(f.console.out.starts_with(u" Update:ABC \n Update:ARCUST.DAT OK. ")) << ToUtf8(f.console.out);
}

// A mistyped company or table is told as an error naming it, never "OK." for work not done.
TEST(Program, NothingDoneIsNeverReportedAsDone) {
  struct Case {
    std::vector<String> args;
    int32_t exitCode;
    const char16_t* line;  // a line of the console, or null
  };
  const Case cases[] = {
      {{u"-O:ABC/ARCUST.DAT", u"-RT"}, 0, u" Readtest:ARCUST.DAT OK. "},
      {{u"-O:ABC"}, 0, u" Update:ARCUST.DAT OK. "},
      {{u"-O:ABC/NOPE.DAT"}, -1, u" Update:ABC Error:No table file of ABC matches \"NOPE\".\n"},
      {{u"-O:ABC/ÞÆÖ.DAT", u"-RT"}, -1, u"Error:No table file of ABC matches \"ÞÆÖ\"."},
      {{u"-O:ABC/../DEF/ARCUST.DAT", u"-RT"}, -1,
       u"Error:No table file of ABC matches \"../DEF/ARCUST\"."},
      {{u"-O:ÁBC/ARCUST.DAT"}, -1, u"matches \"ÁBC\".\n"},
      {{u"-F:Q"}, -1, u"matches \"Q\".\n"},
      {{u"-F:Q", u"-SILENTLOG"}, -1, nullptr},
  };
  for (const Case& c : cases) {
    const String said = c.args.front();
    ProgramFixture f;
    FakeCompanyData& abc = f.AddCompany(u"ABC");
    f.AddCompany(u"DEF");
    f.Dictionary();
    f.AddTableFile(u"ABC", u"ARCUST.DAT");
    f.AddTableFile(u"DEF", u"ARCUST.DAT");
    EXPECT_EQ(f.Run(c.args), c.exitCode) << ToUtf8(said);
    if (c.line != nullptr) {
      EXPECT_TRUE(Has(f.console.out, c.line)) << ToUtf8(f.console.out);
    }
    if (c.exitCode != 0) {
      EXPECT_FALSE(Has(f.console.out, u"OK.")) << ToUtf8(f.console.out);
      for (const String& step : abc.journal) {
        EXPECT_FALSE(Has(step, u"rebuild") || Has(step, u"readtest")) << ToUtf8(step);
      }
      const std::vector<String> log = f.LogLines();
      EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const String& l) {
        return Has(l, u"Error:");
      }) || Has(f.console.err, u"Error:")) << ToUtf8(said);
    }
  }
}

// A company file that links out of the data folder stops the company before it is opened, in
// every mode; a link that stays inside is followed.
TEST(Program, ACompanyFileLinkedOutOfTheDataFolderStopsTheCompany) {
  const std::vector<std::vector<String>> modes = {
      {}, {u"-INFO"}, {u"-O:ABC"}, {u"-O:ABC/ARCUST.DAT", u"-RT"}, {u"-DataVersion:500"}};
  for (const std::vector<String>& args : modes) {
    ProgramFixture f;
    f.AddCompany(u"ABC");
    f.AddCompany(u"DEF");
    f.Dictionary();
    f.AddTableFile(u"ABC", u"ARCUST.DAT");
    f.AddTableFile(u"DEF", u"APVEND.DAT");
    const test::TempDir outside;
    const String outsideFile = outside.File(u"GEPERIOD.DAT");
    test::WriteBytes(outsideFile, "outside");
    std::filesystem::create_symlink(NativePath(outsideFile),
                                    NativePath(f.CompanyFolder(u"ABC") + u"GEPERIOD.DAT"));
    // DEF's link stays inside the data folder.
    std::filesystem::create_symlink(NativePath(f.CompanyFolder(u"DEF") + u"APVEND.DAT"),
                                    NativePath(f.CompanyFolder(u"DEF") + u"APVEND2.DAT"));
    const String said = args.empty() ? String(u"(upgrade)") : args.front();
    EXPECT_EQ(f.Run(args), -1) << ToUtf8(said);
    EXPECT_TRUE(std::find(f.services.opened.begin(), f.services.opened.end(), u"ABC") ==
                f.services.opened.end()) << ToUtf8(said);
    EXPECT_TRUE(Has(f.console.out, u" Update:ABC Error:The company's file ") ||
                Has(f.console.out, u"ABC      GE-DATAVERSIONCONTROL:Error:The company's file "))
        << ToUtf8(f.console.out);
    EXPECT_TRUE(Has(f.console.out, u"GEPERIOD.DAT is a link to " + outsideFile))
        << ToUtf8(f.console.out);
    if (args.empty() || args.front() == u"-INFO" || args.front() == u"-DataVersion:500") {
      EXPECT_TRUE(std::find(f.services.opened.begin(), f.services.opened.end(), u"DEF") !=
                  f.services.opened.end()) << ToUtf8(said);
    }
    EXPECT_EQ(test::ReadBytes(outsideFile), "outside");
  }
}

// The same rule for every link out of the data folder: a company folder that is one, a file at
// any depth of it, and the shared SYSTEM and COMMON files the run writes (those stop every
// company).
TEST(Program, EveryLinkOutOfTheDataFolderStopsTheCompany) {
  struct Case {
    const char* name;
    const char16_t* link;  // below the data folder
    bool folder;           // the link leads to a folder
    bool sharedFile;       // every company stops
  };
  for (const Case& c : {Case{"a company folder", u"Company/ABC", true, false},
                        Case{"a file in a subfolder", u"Company/ABC/_Recovery_/Done_X.DAT", false,
                             false},
                        Case{"a linked subfolder", u"Company/ABC/SUB", true, false},
                        Case{"a system file", u"SYSTEM/USERS.DAT", false, true},
                        Case{"a common file", u"COMMON/IS/CURHEADS.DAT", false, true}}) {
    SCOPED_TRACE(c.name);
    ProgramFixture f;
    f.AddCompany(u"DEF");
    const test::TempDir outside;
    const String target = outside.File(c.folder ? u"ABC" : u"FILE.DAT");
    if (c.folder) {
      ForceDirectories(target);
      test::WriteBytes(target + u"/GECOMP.DAT", "");
    } else {
      test::WriteBytes(target, "outside");
    }
    f.AddCompany(u"ABC");
    const String link = f.dir.File(u"Data/" + String(c.link));
    std::filesystem::remove_all(NativePath(link));  // the company's own folder, in its case
    ForceDirectories(ExtractFilePath(link));
    std::filesystem::create_symlink(NativePath(target), NativePath(link));
    EXPECT_EQ(f.Run({}), -1) << ToUtf8(f.console.out);
    EXPECT_TRUE(Has(f.console.out, u" Update:ABC Error:")) << ToUtf8(f.console.out);
    EXPECT_TRUE(Has(f.console.out, u" is a link to " + target)) << ToUtf8(f.console.out);
    const auto opened = [&](const char16_t* company) {
      return std::find(f.services.opened.begin(), f.services.opened.end(), company) !=
             f.services.opened.end();
    };
    EXPECT_FALSE(opened(u"ABC"));
    EXPECT_EQ(opened(u"DEF"), !c.sharedFile);
    if (!c.folder) {
      EXPECT_EQ(test::ReadBytes(target), "outside");
    }
  }
}

TEST(Program, AnOwnerLeftAsItWasIsWipedFromTheConsole) {
  ProgramFixture f;
  FakeCompanyData& abc = f.AddCompany(u"ABC");
  f.Dictionary();
  f.AddTableFile(u"ABC", u"ARCUST.DAT");
  f.AddTableFile(u"ABC", u"APVEND.DAT");  // the fake leaves its owner as it was
  EXPECT_EQ(f.Run({u"-O:ABC", u"-SO", u"-CO", u"-RT"}), 0);
  EXPECT_THAT(abc.journal, ElementsAre(u"close company tables", u"set owner APVEND.DAT",
                                       u"set owner ARCUST.DAT", u"durable"));
  const String wiped = u" Readtest:APVEND.DAT " + String(21, u'\b') + u" Readtest:ARCUST.DAT OK. ";
  EXPECT_TRUE(Has(f.console.out, wiped)) << ToUtf8(f.console.out);
}

TEST(Program, AFailedReadTestFailsTheCompanyAndTheNextFileIsRead) {
  ProgramFixture f;
  FakeCompanyData& abc = f.AddCompany(u"ABC");
  f.Dictionary();
  f.AddTableFile(u"ABC", u"APVEND.DAT");
  f.AddTableFile(u"ABC", u"ARCUST.DAT");
  abc.readTestFailures[u"APVEND.DAT"] = u"definition mismatch";
  EXPECT_EQ(f.Run({u"-O:ABC", u"-RT"}), -1);
  EXPECT_TRUE(Has(f.console.out, u" Readtest:APVEND.DAT definition mismatch\n Readtest:ARCUST.DAT OK. "))
      << ToUtf8(f.console.out);
}

TEST(Program, SetVersionChangesOnlyTheSubVersionUnderTheLock) {
  ProgramFixture f;
  FakeCompanyData& abc = f.AddCompany(u"ABC");
  EXPECT_EQ(f.Run({u"-DataVersion:497"}), 0);
  EXPECT_TRUE(Has(f.console.out, u" Update:ABC Change GE-DATAVERSION from: 505 to 497OK. ")) << ToUtf8(f.console.out);
  EXPECT_THAT(abc.journal, ElementsAre(u"open", u"lock", u"set 64=497", u"close", u"durable"));
}

// The company template's folder of the fixture's data folder, holding an empty file per name.
void AddTemplates(ProgramFixture& f, std::initializer_list<const char16_t*> names) {
  ForceDirectories(f.dir.File(u"Data/system/emptyDB/Company/Default/"));
  // The dictionary's folder may be spelt SYSTEM already.
  const String folder =
      IncludeTrailingPathDelimiter(ResolvePath(f.dir.File(u"Data/system/emptyDB/Company/Default")));
  for (const char16_t* name : names) test::WriteBytes(folder + name, "");
}

TEST(Program, SyncFilterTakesKnownCompanyTablesInTheFileList) {
  ProgramFixture f;
  f.AddCompany(u"ABC");
  f.Dictionary().AddTable(10360, u"REBCMAT.DAT", u"");
  AddTemplates(f, {u"ARCUST.DAT", u"REBCMAT.DAT"});
  // The -X check asks the filter's own rule: REBCMAT, which the filter never takes, stops the run.
  EXPECT_EQ(f.Run({u"-X:arcust2,rebcmat"}), -1);
  EXPECT_TRUE(Has(f.console.out, u"Error:-X names \"REBCMAT\"")) << ToUtf8(f.console.out);
  EXPECT_TRUE(f.services.opened.empty());
  struct Case {
    String file;
    bool valid;
  };
  for (const Case& c : {Case{u"ARCUST.DAT", true}, Case{u"arcust.dat", true},
                        Case{u"APVEND.DAT", false},  // not in the file list
                        Case{u"GLTRANS.DAT", false},  // not in the dictionary
                        Case{u"NOSUCH.DAT", false},
                        Case{u"REBCMAT.DAT", false}}) {  // "RE" files are never synchronised
    EXPECT_EQ(f.program->SyncValidFileName(c.file), c.valid) << ToUtf8(c.file);
  }
}

// An entry of -X that names no table of the company template synchronises nothing: the run says
// which, visits no company and fails. The patterns of a selection name no table either.
TEST(Program, AFileListNameThatIsNoTemplateTableStopsTheRun) {
  struct Case {
    const char16_t* list;
    const char16_t* unknown;  // null: the run goes on
  };
  for (const Case& c : {Case{u"-X:ARCUST,NOPE", u"NOPE"}, Case{u"-X:arcust", nullptr},
                        // A template table that the dictionary does not know is never synced.
                        Case{u"-X:GLTRANS", u"GLTRANS"}, Case{u"-X:REBCMAT", u"REBCMAT"},
                        Case{u"-X:SUB/ARCUST", u"SUB/ARCUST"}, Case{u"-X:A..B,ARC*", u"A..B"},
                        Case{u"-X:ARCUST,ARC*", u"ARC*"}, Case{u"-X:?", u"?"},
                        Case{u"-X:ARCUST,", u""}, Case{u"-X:..", u".."},
                        // The synchronisation takes ARCUST for this entry: it is a piece of it.
                        Case{u"-X:ARCUST2", nullptr}}) {
    ProgramFixture f;
    f.AddCompany(u"ABC");
    f.Dictionary();
    AddTemplates(f, {u"ARCUST.DAT", u"GLTRANS.DAT", u"REBCMAT.DAT"});
    f.Dictionary().AddTable(10360, u"REBCMAT.DAT", u"");
    const int32_t code = f.Run({c.list});
    if (c.unknown == nullptr) {
      EXPECT_EQ(code, 0) << ToUtf8(f.console.out);
      EXPECT_FALSE(f.services.opened.empty()) << ToUtf8(c.list);
      continue;
    }
    EXPECT_EQ(code, -1) << ToUtf8(c.list);
    EXPECT_TRUE(Has(f.console.out, u"Error:-X names \"" + String(c.unknown) +
                                       u"\", which is no table of the company template "))
        << ToUtf8(f.console.out);
    EXPECT_TRUE(f.services.opened.empty()) << ToUtf8(c.list);
    EXPECT_FALSE(Has(f.console.out, u"OK.")) << ToUtf8(f.console.out);
  }
}

}  // namespace
}  // namespace brennic
