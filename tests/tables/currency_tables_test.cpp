// The exchange rates: the file chosen at every open, a new head's decimals, a rate line's code,
// head id and sequence number from its date, and the refusal of a missing or future date.
#include "tables/system/currency_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/base/head_line_fillers.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"

namespace brennic {
namespace {

class CurrencyTables : public test::PlannedTablesTest {
 protected:
  CurrencyTables() : PlannedTablesTest({u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI", u"GECTRLN"}) {
    // Local time is already the 15th; in UTC it is still the 14th.
    SetClock(&clock);
  }
  ~CurrencyTables() override {
    SetClock(nullptr);
    lines.reset();
    head.reset();
  }

  // A head for code with its line table attached.
  void OpenHeadWithLines(const String& code) {
    head = database->Factory<TTableCurrencyHead>();
    lines = database->Factory<TTableCurrencyLine>();
    head->Insert();
    head->CurrencyCode()->SetAsString(code);
    head->Post();
    head->ActiveDetail(lines.get());
  }

  void InsertRate(uint32_t date) {
    lines->Insert();
    lines->CurrencyDate()->SetAsDate(date);
    lines->RateSell()->SetAsFloat(140.5);
    lines->Post();
  }

  FixedClock clock{DateRecToDate(PackDateRec(2026, 3, 15)) + 0.5 / 24, 60};
  std::unique_ptr<TTableCurrencyHead> head;
  std::unique_ptr<TTableCurrencyLine> lines;
};

TEST_F(CurrencyTables, EachOpenChoosesTheSharedOrTheCompanysFile) {
  struct Step {
    bool companyTables;
    const char16_t *headFile, *lineFile, *folder;
  };
  const Step steps[] = {
      {false, u"CURHEADS.DAT", u"CURLINES.DAT", u"COMMON/IS/"},
      {true, u"GECURHE.DAT", u"GECURLI.DAT", u"COMPANY/ALFA/"},
      {true, u"GECURHE.DAT", u"GECURLI.DAT", u"COMPANY/ALFA/"},  // opened again: stays
      {false, u"CURHEADS.DAT", u"CURLINES.DAT", u"COMMON/IS/"},
  };
  auto heads = std::make_unique<TTableCurrencyHead>();
  auto rates = std::make_unique<TTableCurrencyLine>();
  heads->SetDatabase(database.get());
  rates->SetDatabase(database.get());
  for (const Step& s : steps) {
    SCOPED_TRACE(ToUtf8(s.headFile));
    // The company's setting "GE-USECOMPANYCURRENCYTABLES".
    database->SetGeCtrlNumber(83, s.companyTables ? 1 : 0);
    heads->Open();
    rates->Open();
    EXPECT_EQ(heads->TableName(), s.headFile);
    EXPECT_EQ(rates->TableName(), s.lineFile);
    // The folder as the disk spells it ("Company" for the area "COMPANY").
    const String folder =
        IncludeTrailingPathDelimiter(ResolvePath(installation.DataFolder() + s.folder));
    EXPECT_EQ(heads->Directory(), folder);
    EXPECT_EQ(rates->Directory(), folder);
    EXPECT_EQ(heads->TableID(), IDTABLECURRENCYHEADS);
    EXPECT_EQ(rates->TableID(), IDTABLECURRENCYLINES);
    heads->Close();
    rates->Close();
  }
  heads->SetDatabase(nullptr);
  rates->SetDatabase(nullptr);
}

TEST_F(CurrencyTables, ARateLineTakesTheHeadsCodeAndItsDateAsSequenceNumber) {
  OpenHeadWithLines(u"USD");
  EXPECT_EQ(head->NumberOfDecimals()->GetAsInteger(), 2);
  const uint32_t date = PackDateRec(2026, 3, 14);
  InsertRate(date);
  EXPECT_EQ(lines->CurrencyCode()->GetAsString(), u"USD");
  EXPECT_EQ(lines->vqFieldByName(u"HeadId")->GetAsInteger(),
            head->vqFieldByName(u"RecordId")->GetAsInteger());
  EXPECT_EQ(lines->vqFieldByName(u"SequenceNumber")->GetAsFloat(), 2026.0 * 65536 + 3 * 256 + 14);
  EXPECT_EQ(lines->vqFieldByName(u"SequenceNumber")->GetAsFloat(), double(date));
  for (TvqField* rate :
       {lines->RateBuy(), lines->RateSell(), lines->RateCust(), lines->RateAverage()}) {
    EXPECT_EQ(rate->Decimals, 8);
    EXPECT_EQ(rate->FieldOptions, foSumKindAVG);
  }
}

// The sort order is the date; the line's own number comes from the head and is not the date.
TEST_F(CurrencyTables, EachRateLineTakesTheHeadsNextFixedNumber) {
  OpenHeadWithLines(u"GBP");
  TvqField& headFiller = *head->vqFieldByName(u"FixedFiller");
  TvqField& lineFiller = *lines->vqFieldByName(u"FixedFiller");
  ASSERT_TRUE(HasHeadLineNumber(headFiller));
  ASSERT_TRUE(HasLineFixedNumber(lineFiller));
  const uint32_t first = HeadLineNextSeqNumber(headFiller);
  InsertRate(PackDateRec(2026, 3, 10));
  EXPECT_EQ(LineFixedSeqNumber(lineFiller), first);
  InsertRate(PackDateRec(2026, 3, 2));  // an earlier date sorts first but is numbered later
  EXPECT_EQ(LineFixedSeqNumber(lineFiller), first + 1);
  // The hidden mirror reads the number at the kernel's place in a line record.
  ASSERT_NE(lines->LineFixedSeqNumber_(), nullptr);
  EXPECT_EQ(lines->LineFixedSeqNumber_()->GetAsInteger(), static_cast<int32_t>(first + 1));
  EXPECT_EQ(lines->vqFieldByName(u"SequenceNumber")->GetAsFloat(),
            double(PackDateRec(2026, 3, 2)));
  EXPECT_EQ(HeadLineNextSeqNumber(headFiller), first + 2);
}

TEST_F(CurrencyTables, ARateDatedAfterTodayInUtcOrUndatedIsRefusedBeforeItIsWritten) {
  struct Case {
    uint32_t date;
    const char16_t* message;  // empty: accepted
  };
  const Case cases[] = {
      {PackDateRec(2026, 3, 14), u""},
      {PackDateRec(2026, 3, 15), u"Ekki hægt að skrá gengi fram í tímann"},  // local date only
      {0, u"Vantar dagsetningu"},
  };
  OpenHeadWithLines(u"EUR");
  int32_t written = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const String raised = test::RaisedMessage([&] { InsertRate(c.date); });
    if (String(c.message).empty()) {
      EXPECT_EQ(raised, test::kNothingRaised);
      ++written;
    } else {
      EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
      lines->Cancel();
    }
    EXPECT_EQ(lines->GetRecordCount(), written);
  }
}

}  // namespace
}  // namespace brennic
