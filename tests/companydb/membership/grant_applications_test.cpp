// Grant applications over real table files: whether one may be accepted, with the grant-rule
// manager and the journal utilities as stand-ins, an earlier application for the same grant,
// what an application line was paid, and the credit application that reverses one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/or_journal_utils.h"
#include "companydb/membership/grant_rule_manager.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "records/definitions/generated/or_records.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/fund_info_list.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
Variant D(double value) { return Variant::Double(value); }
Variant B(bool value) { return Variant::Boolean(value); }
// Dates reach the table fields as plain integers holding the packed form. The cast loses nothing
// here, since 2024 in the upper half stays well below the sign bit.
Variant Day(uint32_t packed) { return Variant::Integer(static_cast<int32_t>(packed)); }

// The year sits in the upper 16 bits, the month in the next 8 and the day in the lowest 8, so this
// is 0x07E8030F and packed dates compare in calendar order. Adding 1 gives the next day only
// inside a month: kToday + 1 is 16 March. Steps that may cross a month go through DecDays.
constexpr uint32_t kToday = (2024u << 16) | (3u << 8) | 15u;  // 15 March 2024
// Numbers of control settings that the cases switch from 0 to 1. The table test puts these five
// back to 0 before each case, so a setting added here belongs in that list too, or it leaks from
// one case into the next.
constexpr int32_t kMustBeActive = 24769, kCheckFund = 24770, kRetired = 24771, kDisabled = 24772,
                  kWarnSameGrant = 24776;

struct StandInState {
  TGrantInfoData info;
  bool raise = false, freed = false, membershipValid = true;
  String askedMember;
  int32_t askedExclude = 0;
};

// Answers with the prepared info instead of reading rules. It keeps a reference to the state, so a
// change made to the state after the factory is installed still reaches a manager created later.
class StandInManager : public TORGrantRuleManager {
 public:
  explicit StandInManager(StandInState& state) : fState(state) {}
  ~StandInManager() override { fState.freed = true; }
  TGrantInfoData GetGrantAvailableData(const String& member, const String&, const String&, int32_t,
                                       int32_t exclude) override {
    // Raising comes before the arguments are recorded, so after a raise askedMember and
    // askedExclude still hold their earlier values.
    if (fState.raise) throw Exception(u"rules unreadable");
    fState.askedMember = member;
    fState.askedExclude = exclude;
    return fState.info;
  }
  // The remaining overrides return empty results, which means that whatever a test sees of the
  // grant rules comes from GetGrantAvailableData alone.
  TGrantInfoData GetGrantUsedInfo(const String&, const String&, const String&, int32_t, int32_t,
                                  int32_t) override {
    return {};
  }
  std::vector<TUsedGrantData> GetGrantUsedInfoList(const String&, const String&,
                                                   const String&) override {
    return {};
  }
  int32_t GetDateWhenRuleExpires(const String&, const String&, int32_t, int32_t&,
                                 int32_t&) override {
    return 0;
  }

 private:
  StandInState& fState;
};

// Shares the raise and freed flags with StandInManager. A test that wants to know which of the two
// raised has to tell them apart by the message, and has to reset the state between checking one
// and the other.
class StandInJournalUtils : public TOrJournalUtils {
 public:
  explicit StandInJournalUtils(StandInState& state) : fState(state) {}
  ~StandInJournalUtils() override { fState.freed = true; }
  void Init(TvqDefaultDatabase&) override {}
  bool CheckORMembershipRules(const String&, const String&, int32_t, int32_t) override {
    if (fState.raise) throw Exception(u"journals unreadable");
    return fState.membershipValid;
  }
  // The history is an empty list and not a null pointer, so a caller may walk it without a check.
  std::unique_ptr<TFundInfoList> GetORPostedPaymentHistory(const String&, const String&, int32_t,
                                                           int32_t, const String&) override {
    return std::make_unique<TFundInfoList>();
  }

 private:
  StandInState& fState;
};

// Member M1 with complete bank data, fund F1 with grant G1.
// Public: the cases of a table arrange through it.
class GrantApplications : public PlannedCompanyTest {
 public:
  // The clock is pinned to noon of the day that kToday packs, so dates taken from the clock and
  // dates built from kToday agree. The base is built first, then the clock, and only then are rows
  // inserted, so the inserts already run under the pinned time.
  GrantApplications()
      : PlannedCompanyTest({u"ARCUST", u"DOFUNDS", u"ORGRANT", u"ORAPHEAD", u"ORAPLINE",
                            u"ORGRPALI", u"ORGRPPAL", u"GENUMBER", u"GEMEMO", u"ORAPSUBL", u"GEFILELI",
                            // what a customer's delete takes with it
                            u"ARTRANS", u"GEACTLNK", u"ARITMRCV", u"ARCONTCT", u"CRATLNK",
                            u"ORMEMCAH", u"ORMEMSHP", u"ORMEMEDU", u"ARINCODE", u"ORGRLINK",
                            u"ORGRHEAD", u"GEACTLOG", u"ORGRRUHE", u"ORGRRULI", u"ORGRRUAR"}),
        clock(EncodeDate(2024, 3, 15) + EncodeTime(12, 0, 0, 0)) {
    Member(u"M1", u"Anna");
    InsertRowInto(tables::DoFundTable(*database), {{u"FundCode", S(u"F1")}});
    InsertRowInto(tables::ORGrantTable(*database), {{u"FundCode", S(u"F1")}, {u"Grant", S(u"G1")}});
    // The factories capture the fixture and run whenever the database needs a manager or journal
    // utilities. Each run makes a new object over the same state, which is why resetting the state
    // by assignment is enough and the factories need not be installed again.
    database->SetORGrantRuleManagerFactory(
        [this] { return std::make_unique<StandInManager>(state); });
    database->SetOrJournalUtilsFactory(
        [this] { return std::make_unique<StandInJournalUtils>(state); });
  }

  TvqDefaultDatabase& db() { return *database; }
  // All three bank fields are filled because incomplete bank data refuses an application. Blanking
  // just one of them, as the case without a bank account does, is then enough to be refused.
  void Member(const char16_t* number, const char16_t* name) {
    InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(number)},
                                                       {u"Name", S(name)},
                                                       {u"BankCode", S(u"0101")},
                                                       {u"BankAccGroup", S(u"26")},
                                                       {u"BankAccount", S(u"123456")}});
  }
  // The existence check is used for its side effect: it leaves the database's shared customer
  // table on the record found. Passing true makes it raise for an unknown number, so an edit
  // cannot land on whichever customer was current before.
  TvqTable& Customer(const char16_t* number) {
    database->ORMemberExists(number, true);
    return tables::ARCustomerTable(*database);
  }
  void EditCustomer(const char16_t* number, const std::function<void(TvqTable&)>& change) {
    TvqTable& customer = Customer(number);
    customer.Edit();
    change(customer);
    customer.Post();
  }
  // Works like EditCustomer, by positioning the shared table through the existence check, but only
  // for grant G1 of fund F1, the one grant the fixture inserts.
  void EditGrant(const std::function<void(TvqTable&)>& change) {
    database->ORGrantExists(u"F1", u"G1", true);
    TvqTable& grant = tables::ORGrantTable(*database);
    grant.Edit();
    change(grant);
    grant.Post();
  }
  // Returns the record id of the new application, which the other helpers take. The one total goes
  // into both amount fields, and the row is written as given, so a test can name a member or grant
  // that has no record, such as M9 or G2.
  int32_t Head(const char16_t* member, double total, uint32_t date = kToday,
               const char16_t* grant = u"G1", int32_t status = 0) {
    return InsertRowInto(tables::ORApplicationHeadTable(*database),
                         {{u"Member", S(member)},
                          {u"FundCode", S(u"F1")},
                          {u"Grant", S(grant)},
                          {u"Status", I(status)},
                          {u"ApplicationDate", Day(date)},
                          {u"TotalAmount", D(total)},
                          {u"ApplicationAmount", D(total)}});
  }
  // The application head on its record, bound to a table of its own.
  ORApplicationHeadObject& Application(int32_t recordId) {
    // Every call replaces the table held in heads, so a reference returned earlier ends with the
    // next call to Application, EditApplication or Accept. Read what is needed from one
    // application before asking for another.
    heads = database->Factory<TTableORApplicationHead>();
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({I(recordId)}));
    return *heads->Obj();
  }
  // The edit goes through the table that Application has just placed on the record. After it,
  // heads still stands on the same application, but Accept loads the record again and so judges
  // what was posted.
  void EditApplication(int32_t recordId, const std::function<void(TvqTable&)>& change) {
    Application(recordId);
    heads->Edit();
    change(*heads);
    heads->Post();
  }
  bool Accept(int32_t recordId, String& error, String& warning) {
    return database->ORCanAcceptApplication(Application(recordId), error, warning);
  }

  // Members are built in this order and destroyed in reverse, so heads goes before the state and
  // the clock.
  test_support::PinnedClock clock;
  StandInState state;
  std::unique_ptr<TTableORApplicationHead> heads;
};

void Set(TvqTable& table, const char16_t* field, const Variant& value) {
  table.vqFieldByName(field)->SetAsVariant(value);
}

// All cases run in one test over one set of files, so the loop has to rebuild the starting point
// itself. Each case departs from an acceptable application of 150,000 by M1, and a refused one
// names a single reason.
TEST_F(GrantApplications, EachCheckRefusesWithItsOneReasonOrAcceptsWithItsWarnings) {
  struct Case {
    const char* what;
    // Receives the fixture and the record id of the application to be judged. It may change the
    // customer, the grant, the settings, the state or the application, because the loop restores
    // just these.
    std::function<void(GrantApplications&, int32_t)> arrange;
    bool accepted;
    String error, warning;
  };
  using G = GrantApplications;
  const Case cases[] = {
      {"nothing wrong", [](G&, int32_t) {}, true, u"", u""},
      {"no applicant",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"Member", S(u"")); });
       },
       false, u"Það verður að fylla út umsækjanda", u""},
      {"no bank account",
       [](G& t, int32_t) {
         t.EditCustomer(u"M1", [](TvqTable& c) { Set(c, u"BankAccount", S(u"")); });
       },
       false, u"Bankaupplýsingar fyrir félagann M1 eru ekki fullnægjandi", u""},
      {"dead",
       [](G& t, int32_t) { t.EditCustomer(u"M1", [](TvqTable& c) { Set(c, u"Dead", B(true)); }); },
       true, u"", u"Viðkomandi umsækjandi er látinn."},
      {"cannot apply",
       [](G& t, int32_t) {
         t.EditCustomer(u"M1", [](TvqTable& c) { Set(c, u"CannotApplyForGrants", B(true)); });
       },
       false, u"Viðkomandi umsækjandi er ekki styrkhæfur.", u""},
      {"blocked, activity not required",
       [](G& t, int32_t) {
         // The must-be-active setting is 0 here, so being blocked alone neither refuses nor warns.
         // The next two cases turn the setting on.
         t.EditCustomer(u"M1", [](TvqTable& c) { Set(c, u"Blocked", B(true)); });
       },
       true, u"", u""},
      {"blocked, retired, retired members active",
       [](G& t, int32_t) {
         t.db().SetGeCtrlNumber(kMustBeActive, 1);
         t.db().SetGeCtrlNumber(kRetired, 1);
         t.EditCustomer(u"M1", [](TvqTable& c) {
           Set(c, u"Blocked", B(true));
           Set(c, u"Retierd", B(true));
         });
       },
       true, u"", u""},
      {"blocked, retired, only disabled members active",
       [](G& t, int32_t) {
         // Differs from the case before only in which exemption is on. The member is retired but
         // not disabled, so the exemption for disabled members does not help and the blocked
         // member is refused.
         t.db().SetGeCtrlNumber(kMustBeActive, 1);
         t.db().SetGeCtrlNumber(kDisabled, 1);
         t.EditCustomer(u"M1", [](TvqTable& c) {
           Set(c, u"Blocked", B(true));
           Set(c, u"Retierd", B(true));
         });
       },
       false, u"Viðkomandi umsækjandi er ekki virkur.", u""},
      {"no fund",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"FundCode", S(u"")); });
       },
       false, u"Það verður að fylla út sjóð", u""},
      {"unknown fund",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"FundCode", S(u"F9")); });
       },
       false, u"Viðkomandi sjóður er ekki til.", u""},
      {"no grant",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"Grant", S(u"")); });
       },
       false, u"Það verður að fylla út styrk", u""},
      {"unknown grant",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"Grant", S(u"G9")); });
       },
       false, u"Viðkomandi styrkur er ekki til.", u""},
      {"inactive grant",
       [](G& t, int32_t) { t.EditGrant([](TvqTable& g) { Set(g, u"Inactive", B(true)); }); }, false,
       u"Viðkomandi styrkur er óvirkur.", u""},
      {"a named attachment not delivered",
       [](G& t, int32_t id) {
         // Slot 1 is named and delivered, slot 3 is named without its data flag, and that one gap
         // refuses the application. The following case names only slot 2 and delivers it, which
         // shows that unnamed slots are not waited for.
         t.EditGrant([](TvqTable& g) { Set(g, u"AllAttachmentsRequrited", B(true)); });
         t.EditApplication(id, [](TvqTable& h) {
           Set(h, u"AttachmentText1", S(u"Kvittun"));
           Set(h, u"AttachmentData1", B(true));
           Set(h, u"AttachmentText3", S(u"Vottorð"));
         });
       },
       false, u"Ekki er búið að skila öllum fylgigögnum og því er ekki hægt að samþykkja umsókn",
       u""},
      {"every named attachment delivered",
       [](G& t, int32_t id) {
         t.EditGrant([](TvqTable& g) { Set(g, u"AllAttachmentsRequrited", B(true)); });
         t.EditApplication(id, [](TvqTable& h) {
           Set(h, u"AttachmentText2", S(u"Kvittun"));
           Set(h, u"AttachmentData2", B(true));
         });
       },
       true, u"", u""},
      {"a purpose of dashes only",
       [](G& t, int32_t id) {
         // The grant offers a purpose in its third slot only, so an offer in any slot is enough to
         // demand a choice. A purpose made up of dashes counts as no choice.
         t.EditGrant([](TvqTable& g) {
           Set(g, u"PurposeSelectionRequired", B(true));
           Set(g, u"Purpose3", S(u"Nám"));
         });
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"Purpose", S(u"---")); });
       },
       false, u"Það verður að velja \"vegna\"", u""},
      {"purpose required but the grant offers none",
       [](G& t, int32_t) {
         // No purpose slot is filled, so there is nothing to choose from and the requirement falls
         // away instead of blocking every application for the grant.
         t.EditGrant([](TvqTable& g) { Set(g, u"PurposeSelectionRequired", B(true)); });
       },
       true, u"", u""},
      {"meeting today",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) {
           // The meeting date matters only together with ManagedBy set to 1. On the day itself the
           // application may be accepted, one day earlier it may not, and without ManagedBy a date
           // of tomorrow is ignored.
           Set(h, u"ManagedBy", I(1));
           Set(h, u"DateOfMeeting", Day(kToday));
         });
       },
       true, u"", u""},
      {"meeting tomorrow",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) {
           Set(h, u"ManagedBy", I(1));
           Set(h, u"DateOfMeeting", Day(kToday + 1));
         });
       },
       false, u"Ekki má samþykkja umsókn fyrr en komið er að fundardagsetningunni 16.03.2024", u""},
      {"meeting tomorrow, not decided at a meeting",
       [](G& t, int32_t id) {
         t.EditApplication(id, [](TvqTable& h) { Set(h, u"DateOfMeeting", Day(kToday + 1)); });
       },
       true, u"", u""},
      {"dead, with two rule warnings and the fund warning",
       [](G& t, int32_t) {
         // Four warnings are raised at once to fix their order and separators: the death, the
         // failed condition, the count rule, and after an empty line the fund. None of them
         // refuses. The 3 earlier applications in the text are RuleCount minus AvailableCount, 3 -
         // 0, and the single one that cannot be had is the application itself.
         t.EditCustomer(u"M1", [](TvqTable& c) { Set(c, u"Dead", B(true)); });
         t.state.info.HasRules = t.state.info.ConditionFailed = t.state.info.HasCountRules = true;
         t.state.info.RuleCount = 3;
         t.state.info.AvailableCount = 0;
         t.state.info.RuleDateFrom = static_cast<int32_t>((2024u << 16) | (1u << 8) | 1u);
         t.state.info.RuleDateTo = static_cast<int32_t>((2024u << 16) | (12u << 8) | 31u);
         t.db().SetGeCtrlNumber(kCheckFund, 1);
         t.state.membershipValid = false;
       },
       true, u"",
       u"Viðkomandi umsækjandi er látinn.\n"
       u"Anna uppfyllir ekki þau skilyrði sem að nauðsynleg eru svo að hægt sé að sækja um þennan "
       u"styrk\n"
       u"Anna getur ekki sótt um styrk fyrir 1 skipti.\nEinungis má sækja um styrkinn 3 sinnum á "
       u"tímabilinu 01.01.2024 - 31.12.2024, en áður er búið að sækja um hann 3 sinnum\n\n"
       u"Félagsmaður er ekki virkur í sjóðnum."},
      {"above the amount the rules leave",
       [](G& t, int32_t) {
         // The application asks for 150,000 while 100,000 is left, so it draws the warning. The
         // amount already granted is derived and not supplied: 1,000,000 - 100,000 gives the
         // 900,000 in the text.
         t.state.info.HasRules = t.state.info.HasAmountRules = true;
         t.state.info.RuleAmount = 1000000;
         t.state.info.AvailableAmount = 100000;
         t.state.info.RuleDateFrom = static_cast<int32_t>((2024u << 16) | (1u << 8) | 1u);
         t.state.info.RuleDateTo = static_cast<int32_t>((2024u << 16) | (12u << 8) | 31u);
       },
       true, u"",
       u"Anna getur ekki sótt um styrk að upphæð 150.000.\nHámarks úthlutun á tímabilinu "
       u"01.01.2024 - 31.12.2024 er 1.000.000 kr., en áður er búið að úthluta 900.000 kr"},
      {"a count rule with nothing allowed is no rule",
       [](G& t, int32_t) { t.state.info.HasCountRules = true; }, true, u"", u""},
      {"the fund's rules unmet by a disabled member, disabled members active",
       [](G& t, int32_t) {
         t.db().SetGeCtrlNumber(kCheckFund, 1);
         t.db().SetGeCtrlNumber(kDisabled, 1);
         t.state.membershipValid = false;
         t.EditCustomer(u"M1", [](TvqTable& c) { Set(c, u"Disabled", B(true)); });
       },
       true, u"", u""},
      {"the same grant and amount 30 days ago",
       [](G& t, int32_t) {
         t.db().SetGeCtrlNumber(kWarnSameGrant, 1);
         // Counting 30 days back from 15 March 2024 passes 29 February and lands on 14 February,
         // the last day that still warns. The earlier application is inserted after the one being
         // judged and so comes second in the file; it is found by its date and not by its place.
         // The next case, 31 days back, is the first day outside.
         t.Head(u"M1", 150000, DecDays(kToday, 30));
       },
       true, u"", u"Félagsmaður sótti um sama styrk með sömu upphæð þann 14.02.2024"},
      {"the same grant and amount 31 days ago",
       [](G& t, int32_t) {
         t.db().SetGeCtrlNumber(kWarnSameGrant, 1);
         t.Head(u"M1", 150000, DecDays(kToday, 31));
       },
       true, u"", u""},
      {"another amount or grant 10 days ago",
       [](G& t, int32_t) {
         t.db().SetGeCtrlNumber(kWarnSameGrant, 1);
         // Each row misses on one point only: the first by 1 in the amount, the second by the
         // grant. Both lie well inside the 30 days, so their age cannot be what silences the
         // warning.
         t.Head(u"M1", 150001, DecDays(kToday, 10));
         t.Head(u"M1", 150000, DecDays(kToday, 10), u"G2");
       },
       true, u"", u""},
  };
  // The reset comes in three steps, settings, state and tables, before the case arranges anything.
  // A case that touches some other table needs that table emptied here as well. The fund is left
  // alone because no case changes it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t setting : {kMustBeActive, kCheckFund, kRetired, kDisabled, kWarnSameGrant}) {
      database->SetGeCtrlNumber(setting, 0);
    }
    state = StandInState();
    for (auto& table : {&tables::ARCustomerTable(*database), &tables::ORGrantTable(*database),
                        &tables::ORApplicationHeadTable(*database)}) {
      table->SetIndexNumber(0);
      // Deleting moves on to the following record, so the loop needs no Next and ends when the
      // table is empty.
      table->First();
      while (!table->Eof()) table->Delete();
    }
    Member(u"M1", u"Anna");
    InsertRowInto(tables::ORGrantTable(*database), {{u"FundCode", S(u"F1")}, {u"Grant", S(u"G1")}});
    const int32_t id = Head(u"M1", 150000);
    // The arrangement runs after the application exists, because it needs the id, and before
    // Accept, which reads everything afresh.
    c.arrange(*this, id);
    // Starting from a leftover text proves that the call clears both outputs itself: an accepted
    // case without warnings must bring back two empty strings.
    String error = u"stale", warning = u"stale";
    EXPECT_EQ(Accept(id, error, warning), c.accepted);
    EXPECT_EQ(ToUtf8(error), ToUtf8(c.error));
    // The warning is compared for accepted cases only. What it holds after a refusal is left open
    // here, so callers should not rely on it.
    if (c.accepted) {
      EXPECT_EQ(ToUtf8(warning), ToUtf8(c.warning));
    }
  }
}

TEST_F(GrantApplications, TheManagerIsAskedForTheAlignedMemberLeavingOutTheApplication) {
  const int32_t id = Head(u"M1", 1000);
  String error, warning;
  EXPECT_TRUE(Accept(id, error, warning));
  EXPECT_EQ(ToUtf8(state.askedMember), "          M1");
  // The application's own id is passed as the one to leave out, otherwise it would count against
  // the limits it is being checked for.
  EXPECT_EQ(state.askedExclude, id);
  EXPECT_TRUE(state.freed);
}

TEST_F(GrantApplications, AMissingMemberRaisesItsLookupTextAndRaisingStandInsAreFreed) {
  const int32_t stranger = Head(u"M9", 1000);
  // The application keeps its member right-justified, as the look-up is asked for it.
  const String stored = Application(stranger).Member()->GetAsString();
  // The expected text is taken from the look-up itself, so the test holds whatever the wording is.
  // It shows that a missing member leaves Accept as an exception and not as a text in error.
  const String notFound = RaisedMessage([&] { database->ORMemberExists(stored, true); });
  String error, warning;
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { Accept(stranger, error, warning); })), ToUtf8(notFound));

  const int32_t id = Head(u"M1", 1000);
  state.raise = true;
  EXPECT_EQ(ToUtf8(RaisedMessage([&] { Accept(id, error, warning); })), "rules unreadable");
  EXPECT_TRUE(state.freed);

  // Clears freed, which the first half left true, so that the next check speaks of the journal
  // utilities and not of the manager.
  state = StandInState();
  state.raise = true;
  database->SetGeCtrlNumber(kCheckFund, 1);
  EXPECT_EQ(
      ToUtf8(RaisedMessage([&] { database->ORValidateMembershipRules(Application(id), warning); })),
      "journals unreadable");
  EXPECT_TRUE(state.freed);

  // Without a factory the database's own manager reads the rule files: the grant has no rules.
  state = StandInState();
  database->SetORGrantRuleManagerFactory(nullptr);
  EXPECT_TRUE(Accept(id, error, warning));
  EXPECT_EQ(ToUtf8(warning), "");
}

TEST_F(GrantApplications, AnUnfinishedApplicationIsAnotherOneOfTheStatusWithTheSameContact) {
  const int32_t own = Head(u"M1", 1000, kToday, u"G1", 1);
  const int32_t other = Head(u"M1", 2000, kToday, u"G1", 1);
  EditApplication(other, [](TvqTable& h) { Set(h, u"Contact", S(u"Jón")); });
  EditApplication(own, [](TvqTable& h) { Set(h, u"Contact", S(u"Jón")); });
  // Leaving out either application finds the other one, so the first two rows are true. In the
  // third, id 0 leaves out neither, and only the lower-case contact keeps them from matching, so
  // case counts. In the fourth no application has status 2.
  for (const auto& [status, recId, contact, expected] : {std::tuple{1, own, u"Jón", true},
                                                         {1, other, u"Jón", true},
                                                         {1, 0, u"jón", false},
                                                         {2, own, u"Jón", false}}) {
    EXPECT_EQ(database->ORApplication_MemberHasUnfinishedApplicationForFund(u"M1", status, u"F1",
                                                                            recId, contact),
              expected);
  }
  // This application has no contact but a different status, while the one with status 1 that
  // remains has the contact Jón. An empty contact therefore matches only an empty contact; if it
  // stood for anyone, the call below would be true.
  Head(u"M1", 3000, kToday, u"G1", 3);
  EXPECT_FALSE(
      database->ORApplication_MemberHasUnfinishedApplicationForFund(u"M1", 1, u"F1", own, u""));
}

TEST_F(GrantApplications, PaidAmountsComeFromTheOpenPaymentLineElseThePostedOne) {
  // Each amount is one more than the last, so two outputs swapped by mistake show up as wrong
  // numbers. The base tells which table the values came from.
  const auto line = [](TvqTable& table, int32_t lineId, double base) {
    InsertRowInto(table, {{u"HeadId", I(1)},
                          {u"SequenceNumber", I(lineId)},
                          {u"ApplicationLineId", I(lineId)},
                          {u"GrantAmount", D(base)},
                          {u"PaymentAmount", D(base + 1)},
                          {u"TaxAmount", D(base + 2)},
                          {u"PersonalAllowanceAmount", D(base + 3)},
                          {u"UnusedPersonalAllowance", D(base + 4)},
                          {u"MembershipFee", D(base + 5)}});
  };
  // The post stamps RecordModifier with the user logged on.
  constexpr const char16_t* kPoster = u"Admin";
  line(tables::ORGrantPaymentLineTable(*database), 7, 100);
  line(tables::ORGrantPostedPaymentLineTable(*database), 7, 900);
  line(tables::ORGrantPostedPaymentLineTable(*database), 8, 200);
  for (const auto& [lineId, base, user] :
       {std::tuple{7, 100.0, kPoster}, {8, 200.0, kPoster}, {9, 0.0, u""}}) {
    double grant = -1, payment = -1, tax = -1, allowance = -1, unused = -1, fee = -1;
    String paidBy = u"stale";
    database->ORApplicationLinePaidAmounts(lineId, grant, payment, tax, allowance, unused, fee,
                                           paidBy);
    const double step = lineId == 9 ? 0 : 1;
    EXPECT_EQ(grant, base);
    EXPECT_EQ(payment, base + step);
    EXPECT_EQ(tax, base + 2 * step);
    EXPECT_EQ(allowance, base + 3 * step);
    EXPECT_EQ(unused, base + 4 * step);
    EXPECT_EQ(fee, base + 5 * step);
    EXPECT_EQ(ToUtf8(paidBy), ToUtf8(user));
  }
}

class CreditApplications : public GrantApplications {
 protected:
  // Builds an application whose number, status and payment flags all differ from what a credit
  // should start with. A value merely copied over would then be seen.
  int32_t Credited() {
    const int32_t id = Head(u"M1", 300);
    EditApplication(id, [](TvqTable& h) {
      Set(h, u"ApplicationNumber", I(41));
      Set(h, u"Status", I(1));
      Set(h, u"Purpose", S(u"Nám"));
    });
    for (int32_t n = 1; n <= 3; ++n) {
      InsertRow<TTableORApplicationLine>(*database, {{u"HeadId", I(id)},
                                                     {u"SequenceNumber", I(n)},
                                                     {u"LineId", I(100 + n)},
                                                     {u"PaymentAmount", D(100.0 * n)},
                                                     {u"PaymentApproved", B(true)},
                                                     {u"PaymentPaid", B(true)}});
    }
    return id;
  }
  // Walks the whole table on index 0 and leaves it at the end, so a caller that wants a record
  // afterwards must position it again.
  int32_t Count(TvqTable& table) {
    table.SetIndexNumber(0);
    int32_t n = 0;
    for (table.First(); !table.Eof(); table.Next()) ++n;
    return n;
  }
};

TEST_F(CreditApplications, ACreditHasTheHeadAndEveryLineNegatedNeitherApprovedNorPaid) {
  const int32_t credited = Credited();
  // An id without an application gives 0 and does not raise. The offset of 50 keeps it clear of
  // the single head in the file.
  EXPECT_EQ(database->ORCreateCreditApplication(credited + 50), 0);
  const int32_t credit = database->ORCreateCreditApplication(credited);
  ASSERT_NE(credit, 0);
  ASSERT_NE(credit, credited);
  // The reference lives in heads and stays good to the end of the test, since nothing below loads
  // another application.
  ORApplicationHeadObject& head = Application(credit);
  EXPECT_EQ(head.TotalAmount()->GetAsFloat(), -300);
  EXPECT_EQ(head.ApplicationAmount()->GetAsFloat(), -300);
  EXPECT_EQ(head.Status()->GetAsInteger(), 0);
  EXPECT_NE(head.ApplicationNumber()->GetAsInteger(), 41);
  EXPECT_EQ(ToUtf8(head.Purpose()->GetAsString()), "Nám");
  EXPECT_EQ(ToUtf8(head.Member()->GetAsString()), "          M1");

  const auto lines = database->Factory<TTableORApplicationLine>();
  lines->SetIndexNumber(0);
  // The range fixes only the head id, the first part of the index, so the lines come in sequence
  // order. That is why line n can be compared with -100 times n.
  lines->SetRange({I(credit)}, {I(credit)});
  int32_t n = 0;
  std::set<int32_t> lineIds;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    ++n;
    SCOPED_TRACE(n);
    EXPECT_EQ(lines->vqFieldByName(u"PaymentAmount")->GetAsFloat(), -100.0 * n);
    // A new line without an id of its own is given the next one by the line class.
    const int32_t lineId = lines->vqFieldByName(u"LineId")->GetAsInteger();
    EXPECT_NE(lineId, 0);
    // The second part of the insert result is false for an id already in the set, which catches
    // two lines sharing one id.
    EXPECT_TRUE(lineIds.insert(lineId).second) << lineId;
    EXPECT_FALSE(lines->vqFieldByName(u"PaymentApproved")->GetAsBoolean());
    EXPECT_FALSE(lines->vqFieldByName(u"PaymentPaid")->GetAsBoolean());
  }
  // Without this count the loop would pass just as well over no lines at all.
  EXPECT_EQ(n, 3);
}

TEST_F(CreditApplications, AFailedSecondLineLeavesNoNewHeadOrLine) {
  const int32_t credited = Credited();
  // A line left behind by a removed head holds the place the credit's second line needs.
  InsertRow<TTableORApplicationLine>(
      *database, {{u"HeadId", I(credited + 1)}, {u"SequenceNumber", I(2)}, {u"LineId", I(999)}});
  // Record ids run on, so the credit's head takes credited + 1 and its first line goes in. The
  // second line then meets the leftover row with the same head id and sequence number, and the
  // failure must undo the head and the first line too.
  EXPECT_ANY_THROW(database->ORCreateCreditApplication(credited));
  EXPECT_EQ(Count(*database->Factory<TTableORApplicationHead>()), 1);
  // The 4 lines are the three of the credited application and the leftover one.
  EXPECT_EQ(Count(*database->Factory<TTableORApplicationLine>()), 4);
}

}  // namespace
}  // namespace brennic::test
