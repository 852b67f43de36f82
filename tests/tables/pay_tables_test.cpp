// Pay tables: dated versions of a number, the closed flag that follows InUse, the lines' pay
// codes and dimensions, and the lines deleted with their head.
#include <gtest/gtest.h>

#include "companydb/database_cache.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/pr_records.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "support/row_count.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/pay_table_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Runs the pay table heads and lines against stored rows and checks their refusals, their closed
// flag and their deletes. The fixture stores one head, number 10 from 1 January 2024, and the pay
// code, department and project that the lines look up. The validation tests feed typed texts to a
// table and compare the collected message, where an empty text means accepted. The delete test
// makes one write after another fail and counts the rows left. Day packs a date as year, month and
// day, so 1 January 2024 is 2024 * 65536 + 256 + 1 = 132645121.
constexpr uint32_t Day(int year, int month, int day) { return year * 65536 + month * 256 + day; }

class PayTables : public PlannedTablesTest {
 protected:
  PayTables()
      : PlannedTablesTest({u"PRPTHEAD", u"PRPTLINE", u"PRGENPC", u"GEDIM1", u"GEDIM2", u"DOFUNDS",
                           u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // Appends the message id to the text, so that an expected refusal pins both wording and id.
    // The hook outlives the fixture unless it is taken away, hence the reset in the destructor.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    januaryHead = AddPlainRow(IDTABLEPRPAYTABLEHEAD,
                              {{u"Number", S(u"10")}, {u"FromDate", Variant::UInt32(Day(2024, 1, 1))}});
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"500")}, {u"Description", S(u"Dagvinna")}});
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
    AddPlainRow(IDTABLEGEDIMENSION2, {{u"Number", S(u"P1")}});
  }
  ~PayTables() override { MessageFormatHook = nullptr; }

  int32_t januaryHead = 0;
};

TEST_F(PayTables, AVersionIsOneNumberAndDateAndALineAKnownPayCode) {
  auto heads = Open<TTablePrPayTableHead>();
  // Editing the head as it is finds itself.
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({I(januaryHead)}));
  heads->Edit();
  // The check for a second version must skip the row being edited, or a head could not be saved
  // again unchanged.
  ExpectRefusal(*heads, u"");
  heads->Cancel();
  // July passes because number and date form the key together: 10 is stored, but with 01.01.2024.
  // The January case repeats both parts and is refused.
  ExpectRefusals(*heads,
                 {{"a version from July", {{u"Number", u"10"}, {u"FromDate", u"01.07.2024"}}, u""},
                  {"a second version from January", {{u"Number", u"10"}, {u"FromDate", u"01.01.2024"}},
                   u"Þegar er til launatafla númer 10 með dagsetninguna 01.01.2024 #3051878"},
                  {"no date", {{u"Number", u"11"}}, u"Slá verður inn gildir frá #3051879"}});
  auto lines = Open<TTablePrPayTableLine>();
  // The blank code counts as no code, and "P 9" is reported as P9, so the space is gone by the
  // time the message is built.
  ExpectRefusals(*lines,
                 {{"a known code", {{u"GeneralPaymentCode", u"500"}, {u"Dim1", u"D1"}}, u""},
                  {"no code", {{u"GeneralPaymentCode", u" "}},
                   u"Slá verður inn númer launaliðar. #3047992"},
                  {"an unknown code", {{u"GeneralPaymentCode", u"501"}},
                   u"Launaliðurinn 501 finnst ekki. #3011449"},
                  {"an unknown department", {{u"GeneralPaymentCode", u"500"}, {u"Dim1", u"D9"}},
                   u"Deild D9 finnst ekki #3043113"},
                  // Checked although the dimension is off.
                  {"an unknown project", {{u"GeneralPaymentCode", u"500"}, {u"Dim2", u"P 9"}},
                   u"Verkefni P9 finnst ekki #3043113"},
                  {"an unknown third dimension", {{u"GeneralPaymentCode", u"500"}, {u"Dim3", u"F9"}},
                   u"Viðhangsefni F9 finnst ekki #3043113"}});
  // A pay code brings its description.
  lines->Insert();
  // Setting the field is enough to fetch the description; no Post is involved, and the Cancel
  // drops the row.
  lines->vqFieldByName(u"GeneralPaymentCode")->SetAsString(u"500");
  EXPECT_EQ(lines->vqFieldByName(u"Description")->GetAsString(), u"Dagvinna");
  lines->Cancel();
}

TEST_F(PayTables, AHeadInUseShowsAsClosed) {
  auto heads = Open<TTablePrPayTableHead>();
  // Filled while a user of the table shows it.
  heads->ClosedRecord()->SetActive(true);
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({I(januaryHead)}));
  EXPECT_FALSE(heads->ClosedRecord()->GetAsBoolean());
  heads->Edit();
  heads->Obj()->InUse()->SetAsBoolean(true);
  heads->Post();
  // The head is found again after the Post, so the flag is judged on the stored InUse.
  ASSERT_TRUE(heads->Findkey({I(januaryHead)}));
  ASSERT_TRUE(heads->Obj()->InUse()->GetAsBoolean());
  EXPECT_TRUE(heads->ClosedRecord()->GetAsBoolean());
  EXPECT_EQ(heads->ClosedRecord()->DisplayLabel(), u"Lokað #3053027");
}

TEST_F(PayTables, AHeadGoesWithAllItsLinesOrNotAtAll) {
  // A second head with a line of its own shows that a delete keeps to the lines of its own head.
  const int32_t otherHead = AddPlainRow(
      IDTABLEPRPAYTABLEHEAD, {{u"Number", S(u"20")}, {u"FromDate", Variant::UInt32(Day(2024, 1, 1))}});
  for (int32_t seq : {1, 2}) {
    AddPlainRow(IDTABLEPRPAYTABLELINE, {{u"HeadId", I(januaryHead)}, {u"SequenceNumber", I(seq)},
                                        {u"GeneralPaymentCode", S(u"500")}});
  }
  AddPlainRow(IDTABLEPRPAYTABLELINE, {{u"HeadId", I(otherHead)}, {u"SequenceNumber", I(1)},
                                      {u"GeneralPaymentCode", S(u"500")}});
  auto heads = Open<TTablePrPayTableHead>();
  auto allLines = database->Factory(IDTABLEPRPAYTABLELINE, u"COMPANY");
  heads->SetIndexNumber(0);
  // The first line's delete, the second's, then the head's own.
  for (int refused : {0, 1, 2}) {
    // The number says how many writes pass before one fails. With 2, both line deletes have gone
    // through when the head's fails, and the count must still be 3.
    SCOPED_TRACE(refused);
    ASSERT_TRUE(heads->Findkey({I(januaryHead)}));
    {
      // The inner block ends the refusal before the checks, and before the next round's writes.
      const RefusedWrite refusal(refused);
      EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
    }
    EXPECT_TRUE(heads->Findkey({I(januaryHead)}));
    EXPECT_EQ(CountRows(*allLines), 3);
  }
  heads->Delete();
  EXPECT_FALSE(heads->Findkey({I(januaryHead)}));
  // Three lines less the two of the January head leave the other head's one.
  EXPECT_EQ(CountRows(*allLines), 1);
}

}  // namespace
}  // namespace brennic::test
