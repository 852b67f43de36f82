// The bank-claim setup check in its order, the fund kind of a member fund, the serial number or
// batch that expires first, and the sending statuses of posted grant payments and journals.
#include <gtest/gtest.h>

#include <map>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/me_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "tables/in/batch_stock_table.h"
#include "tables/in/generated/least_tables.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

using test::D;
using test::Day;
using test::I;
using test::RaisedText;
using test::S;

// Id of the control string that names the bank for claims; each case below writes a bank code to
// it.
constexpr int32_t kCollectionBankString = 16641;
constexpr int32_t kClaimNumberSeries = 2;

class SmallServices : public test::PayrollTablesTest {
 protected:
  SmallServices()
      : PayrollTablesTest({u"BANKS", u"GENUMBER", u"MEFUNDAU", u"INSERIAL", u"INSERLTR",
                           // the serial tables show their item's fields
                           u"INITEMS", u"USERS", u"CURHEADS", u"INITBHWH", u"INBATCH",
                           u"ORGRPPAL", u"ORPJHEAD"}) {}
  void TearDown() override { RegisterTableClasses(); }

  void SetCompanyIdNumber(const char16_t* number) {
    // Called for its effect on the company table, since its result is not used: the edit below
    // changes the row that table stands on.
    database->CurrentGeCompanyObject();
    TvqTable& company = tables::GeCompTable(*database);
    company.Edit();
    company.vqFieldByName(u"SSNumber")->SetAsString(number);
    company.Post();
  }
};

TEST_F(SmallServices, TheBankClaimSetupStopsAtItsFirstMissingPiece) {
  // Both rows carry nothing but a code, so the different outcomes for 0111 and 9911 come from the
  // code itself.
  test::InsertRowInto(tables::BankTable(*database), {{u"Code", S(u"0111")}});
  test::InsertRowInto(tables::BankTable(*database), {{u"Code", S(u"9911")}});
  struct Case {
    const char* name;
    const char16_t* idNumber;
    const char16_t* bank;
    int32_t series;
    const char* raised;
  };
  // Each row but the last spoils one piece of the complete setup, so the text raised names that
  // piece. The two id numbers differ only in the ninth digit, the check digit of a kennitala. The
  // weights 3, 2, 7, 6, 5, 4, 3, 2 over the first eight digits sum to 69, 69 mod 11 is 3, and 11 -
  // 3 gives 8; the number with a 9 there is refused.
  const Case cases[] = {
      {"a wrong id number", u"1201741199", u"0111", 1,
       "Kennitala fyrirtækis er röng.  Ekki verður unnt að útbúa innheimtukröfur."},
      {"a missing bank", u"1201741189", u"0222", 1,
       "Banki 0222 ekki til.  Sjá uppsetningu fyrir innheimtukerfi."},
      {"a bank of no ledger kind", u"1201741189", u"9911", 1,
       "Vantar að skilgreina banka.\nSjá uppsetningu fyrir innheimtukerfi."},
      {"no claim-number series", u"1201741189", u"0111", 0,
       "Þú þarft að fara í uppsetningu fyrir\ninnheimtukerfi og stilla af kröfunúmeraseríu."},
      {"a complete setup", u"1201741189", u"0111", 1, "(nothing raised)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database, so each writes all three settings and inherits nothing from
    // the case before.
    SetCompanyIdNumber(c.idNumber);
    database->SetGeCtrlString(kCollectionBankString, c.bank);
    database->SetGeNumbers(kClaimNumberSeries, c.series);
    EXPECT_EQ(ToUtf8(RaisedText([&] { database->CheckBSSControlRecord(); })), c.raised);
  }
}

TEST_F(SmallServices, TheFundKindComesFromTheFundsAutomaticCode) {
  using Kind = TComboBox_PrFundSALTypeType;
  struct Case {
    const char16_t* code;
    Kind kind;
  };
  // Starfshlutfall answers the unknown kind just as a text that is no code at all does; neither
  // raises.
  const Case cases[] = {{u"Starfshlutfall", Kind::_cbPrUnknown}, {u"Felagsgjald", Kind::_cbPrFelagsgjald},
                        {u"Sjukrasjodur", Kind::_cbPrSjukrasjodur},
                        {u"Styrktarsjodur", Kind::_cbPrStyrktarsjodur},
                        {u"Eitthvad annad", Kind::_cbPrUnknown}};
  int32_t fund = 100;
  for (const Case& c : cases) {
    // Every case gets a fund id of its own, from 101 up, so each lookup has one row to find.
    test::InsertRowInto(tables::MEFundAutomaticCodeTable(*database),
                        {{u"FundRecordId", I(++fund)}, {u"AutomaticCode", S(c.code)}});
    EXPECT_EQ(database->GetMeFundComboConstant(fund), c.kind) << ToUtf8(c.code);
  }
  // Fund 7 has no row. That raises, unlike a row with an unrecognised code, which answers the
  // unknown kind.
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->GetMeFundComboConstant(7); })),
            "Finn ekki lykil fyrir rafræna móttöku fyrir sjóð með RecordID 7");
}

TEST_F(SmallServices, TheSerialOrBatchThatEndsSoonestWithoutHavingEndedIsProposed) {
  // Noon on 15 June 2024. The half day matters: a date without a time counts as midnight, so
  // comparing it with the clock's full value would treat something ending today as already ended.
  test_support::PinnedClock clock(EncodeDate(2024, 6, 15) + 0.5);
  const auto serial = [&](const char16_t* item, const char16_t* number, uint32_t ends) {
    test::InsertRowInto(tables::InSerialNumberTable(*database),
                        {{u"ItemCode", S(item)}, {u"SerialNumber", S(number)}, {u"WarrantyEnd", D(ends)}});
  };
  serial(u"V1", u"S-CHOSEN", Day(2024, 9, 1));
  serial(u"V1", u"S-LATER", Day(2024, 12, 1));
  serial(u"V1", u"S-ENDED", Day(2024, 6, 14));  // yesterday: never proposed, however early
  serial(u"V1", u"S-NONE", 0);
  serial(u"V1", u"S-SOON", Day(2024, 8, 1));
  serial(u"V1", u"S-SOONER", Day(2024, 6, 15));  // ends today, so it has not ended yet
  serial(u"V2", u"S-OTHER", Day(2024, 7, 1));
  // A batch takes two rows that share item and batch number: one holds the expiry date, the other
  // the quantity in a warehouse.
  const auto batch = [&](const char16_t* number, double quantity, uint32_t expires) {
    // Stored as it stands: the batch's own rules would want the item.
    test::InsertRowInto(*database->Factory(IDTABLEINBATCHNUMBERS, u"COMPANY"),
                        {{u"ItemCode", S(u"V1")}, {u"BatchNumber", S(number)}, {u"ExpiryDate", D(expires)}});
    test::InsertRowInto(tables::InItemBatchWarehouseTable(*database),
                        {{u"ItemCode", S(u"V1")}, {u"BatchNumber", S(number)},
                         {u"Warehouse", S(u"A")}, {u"Quantity", Variant::Double(quantity)}});
  };
  batch(u"B-CHOSEN", 5, Day(2024, 10, 1));
  // Expires before B-SOON and has not ended, so only its quantity keeps it from being proposed.
  batch(u"B-EMPTY", 0.5, Day(2024, 7, 1));  // less than one unit left
  batch(u"B-ENDED", 9, Day(2024, 6, 1));
  batch(u"B-SOON", 2, Day(2024, 8, 1));
  struct Case {
    int32_t type;
    const char16_t* chosen;
    const char16_t* proposed;
  };
  // Type 1 looks among serial numbers and type 2 among batches; type 3 proposes nothing, even for
  // a serial number that exists. For S-CHOSEN the earliest end from 15 June on is S-SOONER. When
  // the chosen one is itself the earliest, as S-SOONER and B-SOON are, the answer is empty, and so
  // it is for a number that does not exist.
  const Case cases[] = {{1, u"S-CHOSEN", u"S-SOONER"}, {1, u"S-SOONER", u""},
                        {1, u"S-MISSING", u""},       {2, u"B-CHOSEN", u"B-SOON"},
                        {2, u"B-SOON", u""},          {3, u"S-CHOSEN", u""}};
  for (const Case& c : cases) {
    // Starts with a text, so an empty expectation also proves that the call clears the result
    // instead of leaving it alone.
    String result = u"stale";
    database->CheckTheExpiryDateOrWarranty(c.type, u"V1", c.chosen, result);
    EXPECT_EQ(result, c.proposed) << c.type << " " << ToUtf8(c.chosen);
  }
  // The lookup must not leave a range on the database's own serial table, where later readers
  // would see only part of the rows.
  EXPECT_FALSE(tables::InSerialNumberTable(*database).RangeStartActive());
}

TEST_F(SmallServices, SendingStatusesAreWrittenOnTheRowsFound) {
  using Status = TComboBox_StarfsmenntSendingStatus;
  TvqTable& lines = tables::ORGrantPostedPaymentLineTable(*database);
  test::InsertRowInto(lines, {{u"HeadId", I(3)}, {u"SequenceNumber", I(1)}});
  TvqTable& journals = tables::ORPostedJournalHeadTable(*database);
  const int32_t journal = test::InsertRowInto(journals, {{u"BatchId", I(1)}});
  database->UpdateORGrantsPaymentsStarfsmenntSendingStatus(3, 1, Status::_cbStarfsmenntSent);
  database->UpdateORGrantsPaymentsStarfsmenntSendingStatus(3, 2, Status::_cbStarfsmenntNotToBeSent);
  database->UpdateORJournalStarfsmenntSendingStatus(journal, Status::_cbStarfsmenntNotToBeSent);
  database->UpdateORJournalStarfsmenntSendingStatus(journal + 1, Status::_cbStarfsmenntSent);
  lines.SetIndexNumber(0);
  lines.First();
  EXPECT_EQ(lines.vqFieldByName(u"StarfsmenntSendingStatus")->GetAsInteger(), 1);
  lines.Next();
  EXPECT_TRUE(lines.Eof());
  journals.SetIndexNumber(0);
  journals.First();
  // 2 is the stored value of "not to be sent". The later call for journal + 1 carried "sent",
  // stored as 1, and must not have landed on this row.
  EXPECT_EQ(journals.vqFieldByName(u"StarfsmenntSendingStatus")->GetAsInteger(), 2);
}

}  // namespace
}  // namespace brennic
