// Number series and text counters over real table files: the first number, the wrap of the
// bank-service series, the fund series, text counters that are full, restoring a number, the
// retries after a record lock, a lost race to insert a series row, and two processes that count
// in one series or counter at once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "companydb/default_database.h"
#include "companydb/document_numbering.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/numbers.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

constexpr int32_t kUseFundApplicationNumber = 24768;
// Two children draw this many each, so the last numbers expected in the two-process cases, 80 and
// W0080, must change along with it.
constexpr int kDraws = 40;  // per process

// Company ALFA with the rows adjust adds, and a database connected to it.
struct SeriesCompany {
  explicit SeriesCompany(const std::function<void(sample::CompanyPlan&)>& adjust = {})
      : company(adjust) {
    company.Connect(db);
  }

  int32_t SeriesRowCount() {
    TvqTable& series = tables::GeNumbersTable(db);
    series.ResetRecordCount();
    return series.GetRealRecordCount();
  }
  String StoredText(const String& key) { return db.GetGeCtrlStringEx(key); }

  test::RegistryShutdown shutdown;  // after the database has gone
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

// Builds the planned GENUMBER rows from pairs of series key and current number. The number is the
// last one handed out, so a row at 5 answers 6 next.
sample::TableRows Series(std::vector<std::pair<String, int32_t>> rows) {
  sample::TableRows table{u"GENUMBER", {}};
  for (const auto& [key, number] : rows) table.rows.push_back(test::SeriesRow(key, number));
  return table;
}

TEST(DocumentNumbering, TheFirstNumberOfASeriesMakesItsRowWithTheDescription) {
  SeriesCompany alfa;
  EXPECT_EQ(alfa.db.NextARGiroNumber(), 1);
  EXPECT_EQ(alfa.db.NextARGiroNumber(), 2);
  TvqTable& series = tables::GeNumbersTable(alfa.db);
  ASSERT_EQ(alfa.SeriesRowCount(), 1);
  series.First();
  EXPECT_EQ(series.vqFieldByName(u"Key")->GetAsString(), u"AR-GIRONUMBER");
  EXPECT_EQ(series.vqFieldByName(u"Comment")->GetAsString(), u"Current AR Giro Number");
  // Series can be asked for by number or by key: 13 is the one stored under AR-GIRONUMBER. Reading
  // it does not count, so it still answers 2.
  EXPECT_EQ(alfa.db.GetGeNumbers(13), 2);
}

TEST(DocumentNumbering, OnlyTheBankServiceSeriesWrapsAfter999999) {
  // Both series start at the same number, so the different answers, 1 and 1000000, come from the
  // series and not from the stored value.
  SeriesCompany alfa([](sample::CompanyPlan& plan) {
    plan.rows = {Series({{u"AR-BSSNUMBER", 999999}, {u"AR-GIRONUMBER", 999999}})};
  });
  EXPECT_EQ(alfa.db.NextARBSSNumber(), 1);
  EXPECT_EQ(alfa.db.NextARGiroNumber(), 1000000);
  EXPECT_EQ(alfa.db.GetGeNumbersEx(u"AR-BSSNUMBER"), 1);
}

TEST(DocumentNumbering, SetNumbersEditsTheRowOrMakesOneForAKey) {
  SeriesCompany alfa([](sample::CompanyPlan& plan) {
    plan.rows = {Series({{u"AR-GIRONUMBER", 5}})};
  });
  // Series 13 has a row, which goes from 5 to 70. The invoice series on the next line has none and
  // gets one, which makes the two rows counted below.
  alfa.db.SetGeNumbers(13, 70);
  alfa.db.SetGeNumbersEx(u"SO-INVOICENUMBER", 300);
  alfa.db.SetGeNumbersEx(u"", 9);  // no key: nothing
  EXPECT_EQ(alfa.db.GetGeNumbers(13), 70);
  // Series 1 is SO-INVOICENUMBER, so the 300 set by key is counted on to 301.
  EXPECT_EQ(alfa.db.GetNextGeNumbers(1), 301);
  EXPECT_EQ(alfa.SeriesRowCount(), 2);
  TvqTable& series = tables::GeNumbersTable(alfa.db);
  // The table is not moved first: the comment is read from the row it was left on, the one of the
  // invoice series.
  EXPECT_EQ(series.vqFieldByName(u"Comment")->GetAsString(), u"Current Sales Orders Invoicenumber");
}

// One call for the next application number: the switch, the fund asked for, the answer, and what
// both rows must hold afterwards, so that counting in the wrong series shows.
struct ApplicationCase {
  const char* name;
  int32_t useFundSeries;  // control number 24768
  const char16_t* fundCode;
  int32_t answer;
  int32_t mainSeries, fundSeries;  // the rows' numbers afterwards
};

class ApplicationNumbers : public ::testing::TestWithParam<ApplicationCase> {};

TEST_P(ApplicationNumbers, CountInTheFundsSeriesOnlyWhenSwitchedOn) {
  const ApplicationCase& c = GetParam();
  SeriesCompany alfa([&](sample::CompanyPlan& plan) {
    plan.controlNumbers = {{u"USEFUNDAPPLICATIONNUMBER", c.useFundSeries}};
    // A fund's series key is the main key, a hyphen and the fund code in capitals. The cases ask
    // with small letters and must still reach this row.
    plan.rows = {Series({{u"OR-APPLICATIONNUMBER", 10}, {u"OR-APPLICATIONNUMBER-SJÓÐ1", 20}})};
  });
  ASSERT_EQ(alfa.db.GetGeCtrlNumber(kUseFundApplicationNumber), c.useFundSeries);
  EXPECT_EQ(alfa.db.GetNextApplicationNumber(c.fundCode), c.answer);
  // Just one of the rows may move. Switched on, the fund goes from 20 to 21 and the main series
  // stays at 10; switched off, the main series goes to 11. With the switch on and no fund, the
  // answer is 0 and neither moves.
  EXPECT_EQ(alfa.db.GetGeNumbers(40), c.mainSeries);
  EXPECT_EQ(alfa.db.GetCurrentApplicationNumber(u"sjóð1"), c.fundSeries);
  EXPECT_EQ(alfa.SeriesRowCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationNumbers,
    ::testing::Values(ApplicationCase{"FundInSmallLetters", 1, u"sjóð1", 21, 10, 21},
                      ApplicationCase{"SwitchedOff", 0, u"sjóð1", 11, 11, 20},
                      ApplicationCase{"NoFund", 1, u"", 0, 10, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentNumbering, TheCurrentApplicationNumberIsPutWithoutAFundSeriesOfItsOwn) {
  SeriesCompany alfa;
  alfa.db.PutCurrentApplicationNumber(u"", 5);  // no fund: nothing
  EXPECT_EQ(alfa.SeriesRowCount(), 0);
  alfa.db.PutCurrentApplicationNumber(u"abc", 5);
  // The code differs from the one before in letter case alone, so it overwrites 5 with 6 in the
  // same row.
  alfa.db.PutCurrentApplicationNumber(u"ABC", 6);
  EXPECT_EQ(alfa.db.GetCurrentApplicationNumber(u"Abc"), 6);
  EXPECT_EQ(alfa.SeriesRowCount(), 1);
  EXPECT_EQ(tables::GeNumbersTable(alfa.db).vqFieldByName(u"Comment")->GetAsString(),
            u"Current OR Application number");
}

// A text counter with its number, its key, the text stored before the call and the text expected
// next.
struct VoucherCase {
  const char* name;
  int32_t ctrlString;
  const char16_t* key;
  const char16_t* stored;
  const char16_t* next;  // null: the counter is full
};

class TextCounters : public ::testing::TestWithParam<VoucherCase> {};

// The next text is answered with or without storing it; a full counter raises and stores nothing
// (answering the same text again would hand one number out twice).
TEST_P(TextCounters, AnswerTheNextTextWithinTheLargestLength) {
  const VoucherCase& c = GetParam();
  SeriesCompany alfa([&](sample::CompanyPlan& plan) { plan.controlStrings = {{c.key, c.stored}}; });
  // The call that does not store comes first, so the second one starts from the same text and must
  // give the same answer.
  for (bool doUpdate : {false, true}) {
    SCOPED_TRACE(doUpdate ? "stored" : "not stored");
    if (c.next == nullptr) {
      try {
        alfa.db.NextSpecialVoucherNumber(c.ctrlString, doUpdate);
        ADD_FAILURE() << "no error";
      } catch (const Exception& e) {
        // The error must name the counter by its key and state its largest length, so that a user
        // can tell which counter is full.
        EXPECT_NE(e.Message().find(c.key), String::npos) << ToUtf8(e.Message());
        EXPECT_NE(e.Message().find(IntToStr(SpecialVoucherNumberMaxLength(c.ctrlString))),
                  String::npos);
      }
      EXPECT_EQ(alfa.StoredText(c.key), c.stored);
      // The failed call may not leave the table in edit state, or the next use of it would start
      // inside a half-done change.
      EXPECT_EQ(tables::GeControlStringsTable(alfa.db).State(), dsBrowse);
    } else {
      EXPECT_EQ(alfa.db.NextSpecialVoucherNumber(c.ctrlString, doUpdate), c.next);
      EXPECT_EQ(alfa.StoredText(c.key), doUpdate ? c.next : c.stored);
    }
  }
}

// The digits at the end count up and keep their zeros: IR00099 gives IR00100. When they are all
// nines the text grows by one. A999999999 has 10 characters, so the next needs 11: too long for
// counter 7, but within the limit of counter 2. In the same way 999999 cannot grow past six
// characters, while 14 nines may become 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCounters,
    ::testing::Values(
        VoucherCase{"Voucher", 7, u"AP-IRSPECIALVOUCHERNUMBER", u"IR00099", u"IR00100"},
        VoucherCase{"VoucherAtTen", 7, u"AP-IRSPECIALVOUCHERNUMBER", u"A999999999", nullptr},
        VoucherCase{"JobGoesToTwelve", 2, u"PJ-CURRENTAUTOJOBNUMBER", u"A999999999",
                    u"A1000000000"},
        VoucherCase{"BatchIdAtSix", 56, u"DO-CURRENTAUTOBATCHIDNUMBER", u"999999", nullptr},
        VoucherCase{"MemberGoesToFifteen", 33, u"ME-MEMBERLASTMEMBERNUMBER", u"99999999999999",
                    u"100000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a number series, a text counter is not started by asking for its next value. Counter 85
// is GLWEBSERVICEVOUCHER, and it still has no row after the call.
TEST(DocumentNumbering, ACounterWithoutARowAnswersEmptyAndMakesNone) {
  SeriesCompany alfa;
  EXPECT_EQ(alfa.db.GetNextGLWebServiceVoucher(), u"");
  EXPECT_FALSE(alfa.db.GetGeCtrlStringExists(85));
}

// Restoring compares the given text with the stored one and steps back by one when they are equal.
// With web0042 stored, WEB0040 changes nothing, since stepping back then would hand out later
// numbers again. WEB0042 takes the counter to web0041 and keeps its zeros.
TEST(DocumentNumbering, RestoreStepsBackOnlyTheNumberJustHandedOut) {
  SeriesCompany alfa([](sample::CompanyPlan& plan) {
    plan.controlStrings = {{u"GLWEBSERVICEVOUCHER", u"web0041"}};
  });
  EXPECT_EQ(alfa.db.GetNextGLWebServiceVoucher(), u"web0042");
  alfa.db.RestoreSpecialVoucherNumber(85, u"WEB0040");  // handed out before: nothing
  EXPECT_EQ(alfa.StoredText(u"GLWEBSERVICEVOUCHER"), u"web0042");
  alfa.db.RestoreSpecialVoucherNumber(85, u"WEB0042");  // letter case ignored
  EXPECT_EQ(alfa.StoredText(u"GLWEBSERVICEVOUCHER"), u"web0041");
  EXPECT_EQ(tables::GeControlStringsTable(alfa.db).State(), dsBrowse);
}

// The first insert is stored but answered as a duplicate key, as when another process stored the
// same row a moment before.
int gInsertsToLose = 0;
int16_t LoseInsertRace(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                       uint8_t keyLength, int8_t keyNumber, void* clientId) {
  // The real call runs first, so the row is in the file before the caller is told that its key
  // exists. That is what makes a retry find it.
  const int16_t status =
      BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
  // Only an insert that succeeded uses up a loss; a failed one passes its own status on.
  if (operation == engine::kOpInsert && status == 0 && gInsertsToLose > 0) {
    --gInsertsToLose;
    return engine::kStatusDuplicateKey;
  }
  return status;
}

// The insert never reaches the record manager, so a caller told of a duplicate key looks for a row
// that does not exist, at each retry.
int16_t RefuseInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return engine::kStatusDuplicateKey;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST(DocumentNumbering, AnIncrementThatLosesTheRaceToInsertCountsInTheOtherRow) {
  SeriesCompany alfa;
  // One loss for each of the two calls below, as each makes a new row.
  gInsertsToLose = 2;
  SetRecordManagerEntry(&LoseInsertRace);
  const int32_t number = alfa.db.NextARGiroNumber();
  // Setting differs from counting: after the lost insert the row found is given 300 itself, not
  // 301.
  alfa.db.SetGeNumbersEx(u"SO-INVOICENUMBER", 300);
  SetRecordManagerEntry(nullptr);
  // The lost insert left a row holding 1, so the retry counts on from there.
  EXPECT_EQ(number, 2);  // the other process had 1
  EXPECT_EQ(alfa.db.GetGeNumbers(13), 2);
  EXPECT_EQ(alfa.db.GetGeNumbers(1), 300);
  EXPECT_EQ(alfa.SeriesRowCount(), 2);
}

TEST(DocumentNumbering, AnInsertThatNeverFindsARowFailsAfterTheRetriesAndLeavesTheTable) {
  SeriesCompany alfa;
  SetRecordManagerEntry(&RefuseInserts);
  EXPECT_THROW(alfa.db.NextARGiroNumber(), EvqDatabaseError);
  // The ordinary entry must be back before the next draw, which has to insert a row.
  SetRecordManagerEntry(nullptr);
  EXPECT_EQ(tables::GeNumbersTable(alfa.db).State(), dsBrowse);
  // The first number is still 1, so the failed draw used none up and the table can be used at
  // once.
  EXPECT_EQ(alfa.db.NextARGiroNumber(), 1);
}

// An update is answered as locked by another user while the count lasts; nothing is written.
int gUpdatesToRefuse = 0;
// The call is answered before it reaches the file, so a refused update leaves the stored number as
// it was. Other operations pass through, and so do updates once the count is down to zero.
int16_t RefuseUpdatesAsLocked(uint16_t operation, void* block, void* data, uint32_t* length,
                              void* key, uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpUpdate && gUpdatesToRefuse > 0) {
    --gUpdatesToRefuse;
    return engine::kStatusRecordInUse;
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// An increment whose post meets a record lock tries again at once, five times at most: the sixth
// lock reaches the caller with the edit cancelled, and the series unchanged.
TEST(DocumentNumbering, AnIncrementRetriesFiveRecordLocksAndRaisesTheSixth) {
  SeriesCompany alfa;
  ASSERT_EQ(alfa.db.NextARGiroNumber(), 1);
  // A post tries a locked record six times itself before it raises.
  constexpr int kUpdatesPerLockedPost = 6;
  int waits = 0;
  // The hook counts the waits a post makes between its own tries. It refers to a local variable,
  // so it is taken off again at the end of the test.
  tables::GeNumbersTable(alfa.db).WriteRetryWait = [&waits](int32_t) { ++waits; };
  // The cases build on each other and their order matters. The series starts at 1; one locked post
  // gives 2, five give 3, six raise and leave 3, and the last case without locks gives 4.
  const struct {
    int lockedPosts;
    int32_t number;  // 0: raised
  } cases[] = {{1, 2}, {5, 3}, {6, 0}, {0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lockedPosts);
    waits = 0;
    // Five locked posts take 5 * 6 = 30 refusals, and the sixth post succeeds. Six take 36, which
    // uses up the first post and all five retries.
    gUpdatesToRefuse = c.lockedPosts * kUpdatesPerLockedPost;
    SetRecordManagerEntry(&RefuseUpdatesAsLocked);
    int32_t number = 0;
    int32_t error = 0;
    try {
      number = alfa.db.NextARGiroNumber();
    } catch (const EvqDatabaseError& e) {
      error = e.ErrorNumber();
    }
    SetRecordManagerEntry(nullptr);
    EXPECT_EQ(gUpdatesToRefuse, 0) << "every refused update was tried";
    // Six tries have five waits between them, so five locked posts wait 25 times. A further wait
    // between two posts would break this count.
    EXPECT_EQ(waits, c.lockedPosts * (kUpdatesPerLockedPost - 1))
        << "each locked post waited five times itself";
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(error, c.number == 0 ? engine::kStatusRecordInUse : 0);
    EXPECT_EQ(tables::GeNumbersTable(alfa.db).State(), dsBrowse);
    // After the raised case the series must still hold the 3 of the case before it.
    EXPECT_EQ(alfa.db.GetGeNumbers(13), c.number == 0 ? 3 : c.number);
  }
  gUpdatesToRefuse = 0;
  tables::GeNumbersTable(alfa.db).WriteRetryWait = nullptr;
}

// Each child takes kDraws numbers and writes them to CHILD_OUT + its index, one a line.
TEST(NumberingChild, Draw) {
  bool written = false;
  {
    // The inner block ends the database's life before the registry is shut down below.
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process tests only";
    // The environment is read only after ConnectChild has succeeded, because getenv answers null
    // for a variable that is not set and a string cannot be made from null.
    const bool series = std::string(std::getenv("CHILD_KIND")) == "series";
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(test::ChildIndex()));
    for (int i = 0; i < kDraws; ++i) {
      if (series) {
        out << db.NextARGiroNumber() << "\n";
      } else {
        out << ToUtf8(db.GetNextGLWebServiceVoucher()) << "\n";
      }
    }
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  // _Exit leaves at once, without static destructors or exit handlers, so the registry is shut
  // down by hand first. Code 3 reports that the numbers could not be written.
  std::_Exit(written ? 0 : 3);
}

// What both children draw from and the counters stored before they start. An empty list leaves the
// company without a counter row.
struct TwoProcessCase {
  const char* name;
  const char* kind;
  std::vector<sample::ControlString> counters;
  std::string last;  // the last text or number handed out
};

class TwoProcesses : public ::testing::TestWithParam<TwoProcessCase> {};

TEST_P(TwoProcesses, NeverGetTheSameNumber) {
  const TwoProcessCase& c = GetParam();
  test::NumberingCompany company([&](sample::CompanyPlan& plan) { plan.controlStrings = c.counters; });
  const std::string out = ToUtf8(company.installation.Root()) + "out";
  // Both children run the Draw test against the same company files, each writing to its own output
  // file.
  ASSERT_TRUE(test::RunChildren(company, 2, "NumberingChild.Draw",
                                {{"CHILD_KIND", c.kind}, {"CHILD_OUT", out}}));
  std::set<std::string> numbers;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(out + std::to_string(child));
    // One set holds the numbers of both children, so a number repeated within a child or between
    // the two fails to insert and is named.
    for (std::string n; in >> n;) EXPECT_TRUE(numbers.insert(n).second) << n << " given twice";
  }
  EXPECT_EQ(numbers.size(), 2u * kDraws);
  // With 80 draws in all, the counter must have reached start plus 80. A lost update would leave
  // it short of that.
  EXPECT_EQ(numbers.count(c.last), 1u);
}

// The series starts without a row, so the children may also race to insert it. The text counter
// needs its row from the start, because drawing does not make one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoProcesses,
    ::testing::Values(TwoProcessCase{"SeriesWithoutRow", "series", {}, "80"},
                      TwoProcessCase{"TextCounter", "voucher",
                                     {{u"GLWEBSERVICEVOUCHER", u"W0000"}}, "W0080"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brennic
