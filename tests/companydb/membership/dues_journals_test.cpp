// Dues journals over real table files: members made from journals and the registry, the booking
// date and voucher checks, the journal date's open period, the latest journals of a member and a
// customer, and the member organisation's special voucher numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/ar/customer_table.h"
#include "tables/ar/generated/least_tables.h"
#include "tables/ar/workplace_tables.h"
#include "tables/ge/account_period_table.h"
#include "tables/gl/gl_transactions.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
String DateText(int32_t date) { return FromAnsi(DateRecToStr(static_cast<uint32_t>(date))); }

constexpr int32_t kCreateInactive = 24733;

class DuesJournals : public PlannedCompanyTest {
 protected:
  DuesJournals()
      : PlannedCompanyTest({u"ARCUST", u"ARWORKPL", u"NATION", u"GEPERIOD", u"GLTRANS", u"ORJHEAD",
                            u"ORPJHEAD", u"ORJLINE", u"DOFUNDS", u"ORPJLINE", u"CURHEADS", u"GLABAL",
                            u"IDBXMLH", u"GEMEMO", u"GEMD5HAS", u"ORJKLOG", u"GENUMBER"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {}

  void Customer(const char16_t* number, int32_t recType) {
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", S(number)}, {u"Name", S(number)}, {u"RecType", I(recType)}});
  }
  // The customer row of the number; false when there is none.
  bool FindCustomer(const String& number) {
    TvqTable& customers = tables::ARCustomerTable(*database);
    customers.SetIndexNumber(1);
    return customers.Findkey({Variant::Str(number)});
  }
  String CustomerText(const char16_t* field) {
    return tables::ARCustomerTable(*database).vqFieldByName(field)->GetAsString();
  }
  int32_t CustomerCount() {
    TvqTable& customers = tables::ARCustomerTable(*database);
    customers.ResetRecordCount();
    return customers.GetRealRecordCount();
  }
  void RegistryPerson() {
    InsertRowInto(tables::NationTable(*database), {{u"PersIdNumber", S(u"1212701299")},
                                                   {u"Name", S(u"Jóna Jónsdóttir")},
                                                   {u"Address", S(u"Aðalgata 1")},
                                                   {u"Zipcode", S(u"600")},
                                                   {u"Gender", S(u"2")},
                                                   {u"Citizenship", S(u"IS")},
                                                   {u"VATNumber", S(u"V123")}});
  }
  void Period(const char16_t* id, int32_t from, int32_t to,
              std::initializer_list<const char16_t*> flags = {}) {
    auto periods = database->Factory<TTableGeAccountPeriod>();
    periods->Insert();
    periods->vqFieldByName(u"FromDate")->SetAsDate(static_cast<uint32_t>(from));
    periods->vqFieldByName(u"ToDate")->SetAsDate(static_cast<uint32_t>(to));
    periods->vqFieldByName(u"PeriodId")->SetAsString(id);
    for (const char16_t* flag : flags) periods->vqFieldByName(flag)->SetAsBoolean(true);
    periods->Post();
  }

  test_support::PinnedClock clock;
};

TEST_F(DuesJournals, AJournalMemberIsUpgradedOrMadeFromTheRegistryOrAsUnknown) {
  Customer(u"G3", 3);
  Customer(u"M2", 2);
  Customer(u"K0", 0);
  RegistryPerson();
  struct Case {
    const char* name;
    const char16_t* number;
    bool createInactive;
    int32_t recType;
    const char16_t* storedNumber;
    const char16_t* name_;
    int32_t gender;
    bool blocked;
  };
  for (const Case& c :
       {Case{"grant beneficiary becomes a member", u"G3", false, 1, u"G3", u"G3", 0, false},
        Case{"a member is left alone", u"M2", true, 2, u"M2", u"M2", 0, false},
        Case{"a customer becomes a member", u"K0", false, 1, u"K0", u"K0", 0, false},
        Case{"from the registry", u"1212701299", true, 2, u"1212701299", u"Jóna Jónsdóttir", 2,
             true},
        Case{"unknown, not blocked", u"0101302989", false, 2, u"0101302989",
             u"Finnst ekki í þjóðskrá", 3, false},
        Case{"unknown, blocked", u"2401503019", true, 2, u"2401503019",
             u"Finnst ekki í þjóðskrá", 3, true}}) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kCreateInactive, c.createInactive ? 1 : 0);
    database->ORCreateMemberFromJournal(c.number);
    ASSERT_TRUE(FindCustomer(c.storedNumber));
    EXPECT_EQ(CustomerText(u"RecType"), IntToStr(c.recType));
    EXPECT_EQ(CustomerText(u"Name"), c.name_);
    EXPECT_EQ(CustomerText(u"Gender"), IntToStr(c.gender));
    EXPECT_EQ(tables::ARCustomerTable(*database).vqFieldByName(u"Blocked")->GetAsBoolean(),
              c.blocked);
  }
  ASSERT_TRUE(FindCustomer(u"1212701299"));
  EXPECT_EQ(CustomerText(u"Address1"), u"Aðalgata 1");
  EXPECT_EQ(CustomerText(u"ZipCode"), u"600");
  EXPECT_EQ(CustomerText(u"CountryCode"), u"IS");
  EXPECT_EQ(CustomerText(u"VATNumber"), u"V123");
  EXPECT_EQ(CustomerCount(), 6);
}

int16_t RefuseInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return engine::kStatusDuplicateKey;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST_F(DuesJournals, AFailedPostOfANewMemberLeavesNoRow) {
  RegistryPerson();
  Customer(u"G3", 3);
  SetRecordManagerEntry(&RefuseInserts);
  const String raised =
      RaisedMessage([&] { database->ORCreateMemberFromJournal(u"1212701299"); });
  SetRecordManagerEntry(nullptr);
  EXPECT_NE(raised, kNothingRaised);
  EXPECT_FALSE(database->TransactionActive());
  EXPECT_EQ(CustomerCount(), 1);
  EXPECT_FALSE(FindCustomer(u"1212701299"));
  database->ORCreateMemberFromJournal(u"1212701299");
  EXPECT_EQ(CustomerCount(), 2);
}

TEST_F(DuesJournals, AJournalCustomerAndItsWorkplaceAreAddedWhenNew) {
  auto customers = database->Factory<TTableARCustomer>();
  customers->Insert();
  customers->vqFieldByName(u"Number")->SetAsString(u"K5");
  customers->vqFieldByName(u"Name")->SetAsString(u"Verktak ehf.");
  auto workplaces = database->Factory<TTableARWorkPlace>();
  workplaces->Insert();
  workplaces->vqFieldByName(u"Customer")->SetAsString(u"K5");
  workplaces->vqFieldByName(u"Number")->SetAsString(u"W1");
  for (int round = 0; round < 2; ++round) {
    database->ORCreateCustomerForJournal(*customers->Obj(), workplaces->Obj());
  }
  EXPECT_EQ(CustomerCount(), 1);
  ASSERT_TRUE(FindCustomer(u"K5"));
  EXPECT_EQ(CustomerText(u"Name"), u"Verktak ehf.");
  EXPECT_TRUE(database->ARWorkplaceExists(u"K5", u"W1", false));
  // A workplace numbered as its customer is the customer itself.
  workplaces->vqFieldByName(u"Number")->SetAsString(u" K5");
  database->ORCreateCustomerForJournal(*customers->Obj(), workplaces->Obj());
  EXPECT_FALSE(database->ARWorkplaceExists(u"K5", u" K5", false));
  database->ORCreateCustomerForJournal(*customers->Obj(), nullptr);
  EXPECT_EQ(CustomerCount(), 1);
  customers->Cancel();
  workplaces->Cancel();
}

TEST_F(DuesJournals, AJournalMemberIsOnFileOrForOpenJournalsInTheRegistryOrAValidId) {
  Customer(u"M1", 1);
  RegistryPerson();
  struct Case {
    const char16_t* member;
    bool open, posted;
  };
  for (const Case& c : {Case{u"M1", true, true}, Case{u" 1212701299 ", true, false},
                        Case{u"0101302989", true, false}, Case{u"0101302979", false, false}}) {
    SCOPED_TRACE(ToUtf8(c.member));
    EXPECT_EQ(database->ORMemberValidInOrJournal(c.member, false), c.open);
    EXPECT_EQ(database->ORMemberValidInOrJournal(c.member, true), c.posted);
  }
}

// Period 2025 with March closed; voucher V1 posted in it. Control number 15 asks for a digit.
TEST_F(DuesJournals, TheBookingDateAndVoucherGiveTheFirstFailingCheck) {
  Period(u"2025", P(2025, 1, 1), P(2025, 12, 31), {u"MarchClosed"});
  InsertRow<TTableGlTGrans>(*database, {{u"PeriodId", S(u"2025")},
                                        {u"Voucher", S(u"V1")},
                                        {u"Account", S(u"1000")},
                                        {u"JournalDate", I(P(2025, 5, 5))}});
  constexpr int32_t kDigitKey = 15;
  database->SetGeCtrlNumber(kDigitKey, 1);
  const int32_t may = P(2025, 5, 5);
  struct Case {
    const char* name;
    int32_t date;
    const char16_t* voucher;
    int32_t key;
    String expected;
  };
  for (const Case& c : {
           Case{"no date", 0, u"V2", kDigitKey, u"Gefa þarf upp bókunardagsetningu."},
           Case{"no voucher", may, u"", kDigitKey, u"Fylla þarf út fylgiskjal"},
           Case{"ends in a letter", may, u"VA", kDigitKey,
                u"Fylgiskjal þarf að enda á a.m.k. einum tölustaf."},
           Case{"a letter without the digit rule", may, u"VA", kDigitKey + 1, u""},
           Case{"no period", P(2024, 5, 5), u"V2", kDigitKey,
                u"Bókhaldtímabil fyrir uppgefna dagsetningu " + DateText(P(2024, 5, 5)) +
                    u" er ekki."},
           Case{"closed month", P(2025, 3, 5), u"V2", kDigitKey,
                u"Bókhaldtímabil fyrir uppgefna dagsetningu " + DateText(P(2025, 3, 5)) +
                    u" er lokað."},
           Case{"voucher used", may, u"V1", kDigitKey,
                u"Þegar er til sama fylgiskjal á bókhaldtímabili 2025."},
           Case{"valid", may, u"V2", kDigitKey, u""}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(database->ORCheckBookingDateAndVoucher(c.date, c.voucher, c.key, 99), c.expected);
  }
}

TEST_F(DuesJournals, AJournalDateMovesToTheNextOpenPeriod) {
  Period(u"2501", P(2025, 1, 1), P(2025, 1, 31));
  Period(u"2502", P(2025, 2, 1), P(2025, 2, 28), {u"PeriodClosed"});
  Period(u"2503", P(2025, 3, 1), P(2025, 3, 31), {u"ORJournalPeriodClosed"});
  Period(u"2504", P(2025, 4, 1), P(2025, 4, 30));
  Period(u"2505", P(2025, 5, 1), P(2025, 5, 31), {u"PeriodClosed"});
  EXPECT_EQ(database->ORJournalDateForJournalBooking(P(2025, 1, 20)), P(2025, 1, 20));
  EXPECT_EQ(database->ORJournalDateForJournalBooking(P(2025, 2, 10)), P(2025, 4, 1));
  EXPECT_EQ(database->ORJournalDateForJournalBooking(P(2025, 3, 31)), P(2025, 4, 1));
  const String company = database->Company();
  EXPECT_EQ(RaisedMessage([&] { database->ORJournalDateForJournalBooking(P(2025, 5, 2)); }),
            u"Bókhaldstímabil fyrir dagsetningu " + DateText(P(2025, 5, 2)) + u" - fyrirtæki " +
                company + u" er ekki til eða lokað!");
  EXPECT_EQ(RaisedMessage([&] { database->ORJournalDateForJournalBooking(P(2025, 6, 2)); }),
            u"Finn ekki bókhaldstímabil fyrir dagsetningu " + DateText(P(2025, 6, 2)) +
                u" - fyrirtæki " + company);
}

// Heads: open O1 (K1, 1 May, workplace 1, F1), O2 (K1, 1 July: after today), O3 (K3, January);
// posted Q1 (K1, April, workplace 1, F1), Q2 (K2, March, F2), Q3 (K3, February). Lines: M1 open
// and posted from 1 May; M2 open from January, posted from February; M3 posted with its own
// membership company.
class DuesJournalHistory : public DuesJournals {
 protected:
  DuesJournalHistory() {
    o1 = Head(tables::ORJournalHeadTable(*database), u"K1", P(2024, 5, 1), 1, u"F1");
    Head(tables::ORJournalHeadTable(*database), u"K1", P(2024, 7, 1), 1, u"F1");
    o3 = Head(tables::ORJournalHeadTable(*database), u"K3", P(2024, 1, 1), 0, u"");
    q1 = Head(tables::ORPostedJournalHeadTable(*database), u"K1", P(2024, 4, 1), 1, u"F1");
    q2 = Head(tables::ORPostedJournalHeadTable(*database), u"K2", P(2024, 3, 1), 2, u"F2");
    q3 = Head(tables::ORPostedJournalHeadTable(*database), u"K3", P(2024, 2, 1), 0, u"");
    Line(tables::ORJournalLineTable(*database), o1, u"M1", P(2024, 5, 1), u"");
    Line(tables::ORPostedJournalLineTable(*database), q1, u"M1", P(2024, 5, 1), u"");
    Line(tables::ORJournalLineTable(*database), o3, u"M2", P(2024, 1, 1), u"");
    Line(tables::ORPostedJournalLineTable(*database), q2, u"M2", P(2024, 2, 1), u"");
    Line(tables::ORPostedJournalLineTable(*database), q3, u"M3", P(2024, 2, 1), u"F9");
  }
  static int32_t Head(TvqTable& heads, const char16_t* customer, int32_t date, int32_t workplace,
                      const char16_t* company) {
    return InsertRowInto(heads, {{u"Customer", S(customer)},
                                 {u"JournalDate", I(date)},
                                 {u"WorkplaceId", I(workplace)},
                                 {u"MembershipCompany", S(company)}});
  }
  void Line(TvqTable& lines, int32_t head, const char16_t* member, int32_t from,
            const char16_t* company) {
    InsertRowInto(lines, {{u"HeadId", I(head)},
                          {u"SequenceNumber", I(++fSequence)},
                          {u"Supporter", S(member)},
                          {u"DateFrom", I(from)},
                          {u"DateTo", I(from + 30)},
                          {u"MervikMembershipCompany", S(company)}});
  }
  static int32_t IdOf(const ORJournalHeadObject* head) {
    return head == nullptr ? 0 : head->RecordId()->GetAsInteger();
  }

  int32_t o1 = 0, o3 = 0, q1 = 0, q2 = 0, q3 = 0;

 private:
  int32_t fSequence = 0;
};

TEST_F(DuesJournalHistory, AMembersLatestLineAndItsHeadAreOpenUnlessThePostedIsLater) {
  ORJournalLineObject* line = database->ORLastJournalLine(u"M1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->HeadId()->GetAsInteger(), o1);  // same date: the open line
  line = database->ORLastJournalLine(u"M2");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->HeadId()->GetAsInteger(), q2);
  EXPECT_EQ(line->LineType()->GetAsInteger(), 1);
  EXPECT_EQ(database->ORLastJournalLine(u"M0"), nullptr);

  EXPECT_EQ(IdOf(database->ORLastJournalForMember(u"M1")), o1);
  EXPECT_EQ(IdOf(database->ORLastJournalForMember(u"M2")), q2);
  EXPECT_EQ(IdOf(database->ORLastJournalForMember(u"M3")), q3);
  EXPECT_EQ(database->ORLastJournalForMember(u"M0"), nullptr);
}

// The member scans of the dues lines: a nearest search on the member (index 7: Supporter,
// DateFrom) stands on the member's earliest line whatever form the number is given in, and Next
// walks its lines in date order; the number is stored right-justified.
TEST_F(DuesJournalHistory, ANearestSearchOnAMemberThenNextWalksItsLinesFromTheFirst) {
  TvqTable& lines = tables::ORJournalLineTable(*database);
  Line(lines, o3, u"M2", P(2024, 3, 1), u"");
  Line(lines, o1, u"M2", P(2023, 12, 1), u"");  // the earliest, written last
  TvqField& supporter = *lines.vqFieldByName(u"Supporter");
  const String stored = RightJustified(u"M2", RightJustWidth(supporter));
  lines.SetIndexNumber(7);
  for (const String& number : {String(u"M2"), String(u" M2"), stored}) {
    SCOPED_TRACE(ToUtf8(u"\"" + number + u"\""));
    ASSERT_TRUE(lines.FindNearest({Variant::Str(number)}, true));
    EXPECT_EQ(supporter.GetAsString(), stored);
    std::vector<int32_t> dates;
    for (; !lines.Eof() && supporter.Compare(Variant::Str(number)) == 0; lines.Next()) {
      dates.push_back(lines.vqFieldByName(u"DateFrom")->GetAsInteger());
    }
    EXPECT_EQ(dates, (std::vector<int32_t>{P(2023, 12, 1), P(2024, 1, 1), P(2024, 3, 1)}));
  }
}

TEST_F(DuesJournalHistory, ACustomersLatestJournalIsDatedUpToToday) {
  struct Case {
    const char16_t* customer;
    int32_t expected;
  };
  // K1: O2 is after today, O1 not older than Q1; K2 posted only; K3 posted later than open.
  for (const Case& c : {Case{u"K1", o1}, Case{u"K2", q2}, Case{u"K3", q3}, Case{u"K9", 0}}) {
    SCOPED_TRACE(ToUtf8(c.customer));
    EXPECT_EQ(IdOf(database->ORLastJournalForCustomer(c.customer)), c.expected);
  }
}

TEST_F(DuesJournalHistory, PostedLinesAndHeadsAnswerPeriodsOlderJournalsAndCompanies) {
  TvqDefaultDatabase& db = *database;
  EXPECT_TRUE(db.ORJournalLineForPeriod(u"M2", P(2024, 1, 1), P(2024, 2, 1)));
  EXPECT_FALSE(db.ORJournalLineForPeriod(u"M2", P(2024, 2, 2), P(2024, 12, 31)));
  EXPECT_FALSE(db.ORJournalLineForPeriod(u"M0", P(2024, 1, 1), P(2024, 12, 31)));
  EXPECT_FALSE(tables::ORPostedJournalLineTable(db).RangeStartActive());

  EXPECT_EQ(db.OrHasOlderJournalALike(u"K1", u"1", u"F1", P(2024, 6, 1)), q1);
  EXPECT_EQ(db.OrHasOlderJournalALike(u"K1", u"1", u"F1", P(2024, 4, 1)), q1);
  EXPECT_EQ(db.OrHasOlderJournalALike(u"K1", u"1", u"F1", P(2024, 3, 31)), 0);
  EXPECT_EQ(db.OrHasOlderJournalALike(u"K1", u"1", u"F2", P(2024, 6, 1)), 0);
  EXPECT_EQ(db.OrHasOlderJournalALike(u"K1", u"2", u"F1", P(2024, 6, 1)), 0);

  EXPECT_EQ(db.GetORMembershipCompanyFromJournal(u"M3", P(2024, 6, 1)), u"F9");  // the line's
  EXPECT_EQ(db.GetORMembershipCompanyFromJournal(u"M2", P(2024, 6, 1)), u"F2");  // the head's
  EXPECT_EQ(db.GetORMembershipCompanyFromJournal(u"M2", P(2024, 1, 15)), u"");
}

TEST_F(DuesJournalHistory, TheLastCreatedJournalIsTheLastOpenHeadElseTheLastPosted) {
  EXPECT_EQ(IdOf(database->ORLastCreatedJournal()), o3);
  TvqTable& open = tables::ORJournalHeadTable(*database);
  open.SetIndexNumber(0);
  for (open.First(); !open.IsEmpty();) open.Delete();
  EXPECT_EQ(IdOf(database->ORLastCreatedJournal()), q3);
}

// Each child takes kDraws numbers and writes them to CHILD_OUT + its index, one a line.
constexpr int kDraws = 30;

TEST(DuesVoucherChild, Draw) {
  bool written = false;
  {
    TvqDefaultDatabase db;
    if (!ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(ChildIndex()));
    for (int i = 0; i < kDraws; ++i) out << ToUtf8(db.ORNextSpecialVoucherNumber()) << "\n";
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  std::_Exit(written ? 0 : 3);
}

TEST(DuesVouchers, TwoProcessesNeverGetTheSameNumber) {
  NumberingCompany company([](sample::CompanyPlan& plan) {
    plan.controlStrings = {{u"QUENTARSPECIALVOUCHERNUMBER", u"FS000"}};
  });
  const std::string out = ToUtf8(company.installation.Root()) + "out";
  ASSERT_TRUE(RunChildren(company, 2, "DuesVoucherChild.Draw", {{"CHILD_OUT", out}}));
  std::set<std::string> numbers;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(out + std::to_string(child));
    for (std::string n; in >> n;) EXPECT_TRUE(numbers.insert(n).second) << n << " given twice";
  }
  EXPECT_EQ(numbers.size(), 2u * kDraws);
  EXPECT_EQ(numbers.count("FS060"), 1u);
}

TEST(DuesVouchers, AFullCounterRaisesAndAMissingOneIsEmpty) {
  RegistryShutdown shutdown;
  {
    NumberingCompany company([](sample::CompanyPlan& plan) {
      plan.controlStrings = {{u"QUENTARSPECIALVOUCHERNUMBER", u"9999999999"}};
    });
    TvqDefaultDatabase db;
    company.Connect(db);
    EXPECT_NE(RaisedMessage([&] { db.ORNextSpecialVoucherNumber(); }), kNothingRaised);
    EXPECT_EQ(db.GetGeCtrlStringEx(u"QUENTARSPECIALVOUCHERNUMBER"), u"9999999999");
  }
  NumberingCompany company;
  TvqDefaultDatabase db;
  company.Connect(db);
  EXPECT_EQ(db.ORNextSpecialVoucherNumber(), u"");
}

}  // namespace
}  // namespace brennic::test
