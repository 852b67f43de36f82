// The jobs: the company's next job number, the sub-job suffix, the contact of the paying
// customer, the memos written with the row, the checks of Validate and the delete guard.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/pj_records.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/pj/job_table.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// Drives job rows through insert, field assignment, validation, saving and the delete check, and
// looks at what each step leaves in the row, the control settings and the memos. SetUp writes the
// codes, customers and contacts that the look-ups hit, so the literals in the cases, such as C4 or
// IN, get their meaning there. Behaviour is switched by writing a control setting before the table
// is opened or the row inserted. Rows inserted only for a check are cancelled again, so a table
// can serve a whole list of cases.
constexpr int32_t kNumberJobs = 14;
// A string setting. The same id 2 goes to SetGeCtrlNumber in the validation test, where it
// switches dimension 1 on, so an id means something only together with the call that writes it.
constexpr int32_t kLastJobNumber = 2;
constexpr int32_t kSubJobNumbers = 24951;
constexpr int32_t kSubJobTemplate = 96;

class Jobs : public ProjectTablesTest {
 protected:
  void SetUp() override {
    // The two rows under 100 make 003 the next free suffix. J1 has no suffix; it serves as the
    // known master job and as the job that gets a transaction.
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"100-001")}});
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"100-002")}});
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")}});
    AddRow(u"PJGROUPS", {{u"GroupId", Variant::Str(u"G1")}});
    AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")}});
    AddRow(u"PJTASKS", {{u"TaskId", Variant::Str(u"T1")}});
    AddRow(u"PJLCODES", {{u"PjJobLedgerCode", Variant::Str(u"L1")}});
    // Differs from L1 only by the in-house flag, which is what the municipal test turns on and off
    // by choosing between the two codes.
    AddRow(u"PJLCODES", {{u"PjJobLedgerCode", Variant::Str(u"IN")},
                         {u"InhouseInvoiceCosting", Variant::Boolean(true)}});
    AddRow(u"GEDIM1", {{u"Number", Variant::Str(u"D1")}});
    // The tools fee cases use 5 as a known fee and 6 as an unknown one. The group is text here,
    // while the job field takes an integer.
    AddRow(u"GEGROUPS", {{u"GroupType", Variant::Integer(30)}, {u"Group", Variant::Str(u"5")}});
    // Carries the same national id as customer C4 below, and that match is what makes C4 pass as
    // an institution.
    AddRow(u"GLSTOFNU", {{u"Number", Variant::Str(u"S1")},
                         {u"SSNumber", Variant::Str(u"5501012220")}});
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E1")}});
    // The columns are the number, blocked, blocked for sales invoices, and national id. C1 and C4
    // are both open and differ in the id alone, so the in-house test can tell them apart by
    // nothing else.
    for (const auto& [number, blocked, forSales, idNumber] :
         {std::tuple{u"C1", false, false, u"4101012340"}, std::tuple{u"C2", true, false, u""},
          std::tuple{u"C3", false, true, u""}, std::tuple{u"C4", false, false, u"5501012220"}}) {
      AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(number)},
                                       {u"Name", Variant::Str(String(u"Greiðandi ") + number)},
                                       {u"Blocked", Variant::Boolean(blocked)},
                                       {u"BlockedForSalesInvoice", Variant::Boolean(forSales)},
                                       {u"SSNumber", Variant::Str(idNumber)}});
    }
    // The contacts stand under the customer number as the job keeps it (right-justified).
    const String payer = KeptCustomerNumber(u"C1");
    // K1 has neither mobile nor e-mail, so choosing it shows the fallbacks; K2 has both, and its
    // mobile has to win over its landline.
    AddRow(u"ARCONTCT", {{u"Customer", Variant::Str(payer)}, {u"Number", Variant::Str(u"K1")},
                         {u"Name", Variant::Str(u"Anna")}, {u"Phone", Variant::Str(u"5551234")}});
    AddRow(u"ARCONTCT", {{u"Customer", Variant::Str(payer)}, {u"Number", Variant::Str(u"K2")},
                         {u"Name", Variant::Str(u"Bjarni")}, {u"Phone", Variant::Str(u"5551235")},
                         {u"PhoneMobile", Variant::Str(u"6601234")},
                         {u"Email", Variant::Str(u"bjarni@daemi.is")}});
  }

  // Lets the job's own field put the number into its kept form and reads it back, so the padding
  // width is not repeated here. A contact stored under the bare C1 would not carry the customer
  // key that the job holds. The row is cancelled, so no job is left behind.
  String KeptCustomerNumber(const char16_t* number) {
    auto jobs = Open<TTablePJJob>();
    jobs->Insert();
    jobs->Obj()->CustomerToBill()->SetAsString(number);
    const String kept = jobs->Obj()->CustomerToBill()->GetAsString();
    jobs->Cancel();
    return kept;
  }

  // The company's own national id, in its company row.
  void SetCompanyIdNumber(const String& idNumber) {
    // Edit works on whichever row the company table stands on, so the current company is fetched
    // first for that effect alone; the returned object is not used.
    database->CurrentGeCompanyObject();
    TvqTable& companies = tables::GeCompTable(*database);
    companies.Edit();
    companies.vqFieldByName(u"SSNumber")->SetAsString(idNumber);
    companies.Post();
  }

  // Open hands back a table that is already open, so it is closed while the two memo fields are
  // switched on, then opened again with them in the row. The switch belongs to the one table
  // object, so a second table that is to show the memos must come through here too.
  std::unique_ptr<TTablePJJob> OpenJobs() {
    auto jobs = Open<TTablePJJob>();
    jobs->Close();
    jobs->JobDescription()->SetActive(true);
    jobs->PJJobEmail()->SetActive(true);
    jobs->Open();
    return jobs;
  }
};

TEST_F(Jobs, ANumberTakesTheNextSubJobSuffix) {
  // The template gives the separator and the digit count: 100 with 001 and 002 on file becomes
  // 100-003, and 200 with nothing on file starts at 200-001.
  database->SetGeCtrlString(kSubJobTemplate, u"-000");
  const struct {
    const char* name;
    int32_t subJobs;
    const char16_t* typed;
    const char16_t* number;
  } cases[] = {
      {"two sub-jobs on file", 1, u"100", u"100-003"},
      {"none on file", 1, u"200", u"200-001"},
      {"a number that has a suffix gets one more", 1, u"100-001", u"100-001-001"},
      {"sub-job numbers off", 0, u"100", u"100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew in each case and ahead of the assignment, because the last case relies on the
    // switch being off while the others need it on.
    database->SetGeCtrlNumber(kSubJobNumbers, c.subJobs);
    auto jobs = Open<TTablePJJob>();
    jobs->Insert();
    // The assignment itself appends the suffix; the number is read back with no Validate or Post
    // in between. Since the row is then cancelled, no case adds a sub-job that would move the
    // count for the next.
    jobs->Obj()->Number()->SetAsString(c.typed);
    EXPECT_EQ(jobs->Obj()->Number()->GetAsString(), c.number);
    jobs->Cancel();
  }
}

TEST_F(Jobs, ANewJobTakesTheCompanysNextNumberEvenWhenItIsCancelled) {
  database->SetGeCtrlNumber(kNumberJobs, 1);
  // The stored value is the last number given out, not the next one. Counting up keeps the prefix
  // and the zeros: V0099 becomes V0100.
  database->SetGeCtrlString(kLastJobNumber, u"V0099");
  auto jobs = Open<TTablePJJob>();
  jobs->Insert();
  EXPECT_EQ(jobs->Obj()->Number()->GetAsString(), u"V0100");
  // The clock is not pinned here, so the test asks only that a founding date is set and that the
  // estimated beginning equals it.
  EXPECT_NE(jobs->Obj()->FoundingDate()->GetAsDate(), 0u);
  EXPECT_EQ(jobs->Obj()->EstimatedBeginingDate()->GetAsDate(),
            jobs->Obj()->FoundingDate()->GetAsDate());
  jobs->Cancel();
  // The setting moves on at Insert, not at Post. Cancelling does not give V0100 back, so the next
  // insert takes V0101 and a gap in the numbers is normal.
  EXPECT_EQ(database->GetGeCtrlString(kLastJobNumber), u"V0100");
  jobs->Insert();
  EXPECT_EQ(jobs->Obj()->Number()->GetAsString(), u"V0101");
  jobs->Cancel();
  // A number that cannot grow within twelve characters stays as it is.
  database->SetGeCtrlString(kLastJobNumber, u"ABCDEFGHIJK9");
  jobs->Insert();
  EXPECT_EQ(jobs->Obj()->Number()->GetAsString(), u"ABCDEFGHIJK9");
  jobs->Cancel();
}

TEST_F(Jobs, TheContactOfThePayingCustomerFillsTheJob) {
  auto jobs = OpenJobs();
  PJJobObject& job = *jobs->Obj();
  jobs->Insert();
  // The payer has to be set before the contact, since contacts are filed under the customer and K1
  // is looked up among those of C1.
  job.CustomerToBill()->SetAsString(u"C1");
  // Put in ahead of the contact so that the next step can show it surviving: K1 has no e-mail to
  // replace it with.
  jobs->PJJobEmail()->SetAsString(u"fyrra@daemi.is");
  job.JobContactNumber()->SetAsString(u"K1");
  // No mobile: the landline; no e-mail: the one the job had.
  EXPECT_EQ(job.JobContactName()->GetAsString(), u"Anna");
  EXPECT_EQ(job.Phone()->GetAsString(), u"5551234");
  EXPECT_EQ(jobs->PJJobEmail()->GetAsString(), u"fyrra@daemi.is");
  job.JobContactNumber()->SetAsString(u"K2");
  EXPECT_EQ(job.Phone()->GetAsString(), u"6601234");
  EXPECT_EQ(jobs->PJJobEmail()->GetAsString(), u"bjarni@daemi.is");
  // Another paying customer clears the contact.
  job.CustomerToBill()->SetAsString(u"C4");
  EXPECT_EQ(job.JobContactNumber()->GetAsString(), u"");
  EXPECT_EQ(job.JobContactName()->GetAsString(), u"");
  EXPECT_EQ(job.Phone()->GetAsString(), u"");
  EXPECT_EQ(jobs->PJJobEmail()->GetAsString(), u"");
  // Without a contact number nothing is cleared.
  job.JobContactName()->SetAsString(u"Handskráð");
  job.CustomerToBill()->SetAsString(u"C1");
  EXPECT_EQ(job.JobContactName()->GetAsString(), u"Handskráð");
  jobs->Cancel();
}

TEST_F(Jobs, TheMemosAreWrittenWithTheRowAndOnlyWhenChanged) {
  auto jobs = OpenJobs();
  jobs->Insert();
  jobs->Obj()->Number()->SetAsString(u"M1");
  jobs->Obj()->CustomerToBill()->SetAsString(u"C1");
  jobs->JobDescription()->SetAsString(u"Nýbygging");
  jobs->PJJobEmail()->SetAsString(u"verk@daemi.is");
  jobs->Post();
  // Taken after Post, as the memos are filed under the table id and the record id of the saved
  // row, with 200 for the description and 300 for the e-mail.
  const int32_t recordId = jobs->RecordId()->GetAsInteger();
  EXPECT_EQ(jobs->Obj()->CustomerNameToBill()->GetAsString(), u"Greiðandi C1");
  String name;
  // The stored memo ends with a line break that was not typed, while the field further down reads
  // back without it. A comparison that ignored this would see a change in every untouched memo.
  // The last argument receives the memo's title.
  EXPECT_EQ(database->GetGeMemo(IDTABLEPJJOB, recordId, 200, 0, name), u"Nýbygging\r\n");
  EXPECT_EQ(name, u"Verklýsing - 1");
  EXPECT_EQ(database->GetGeMemo(IDTABLEPJJOB, recordId, 300, 0, name), u"verk@daemi.is\r\n");
  EXPECT_EQ(name, u"Netfang");
  // Read back, the memos are not changes; a save without changes writes none.
  TvqTable& memos = tables::GeMemoTable(*database);
  int writes = 0;
  // Counts every save on the company's memo table. The hook refers to a local variable, so it must
  // be replaced or cleared before the test returns.
  memos.BeforePost = [&writes](DataSetCore&) { ++writes; };
  auto again = OpenJobs();
  again->SetIndexNumber(1);
  ASSERT_TRUE(again->Findkey({Variant::Str(u"M1")}));
  EXPECT_EQ(again->JobDescription()->GetAsString(), u"Nýbygging");
  again->Edit();
  again->Obj()->Name()->SetAsString(u"Nýtt heiti");
  again->Post();
  // The row itself was saved with a new name, so zero writes means that both memos were recognised
  // as unchanged.
  EXPECT_EQ(writes, 0);
  // A failing e-mail memo takes the row and the description back with it.
  memos.BeforePost = [](DataSetCore& memo) {
    // Only the e-mail memo is refused. The description with id 200 passes the hook, so finding its
    // old text afterwards shows that it was undone and not just blocked.
    if (static_cast<TvqTable&>(memo).vqFieldByName(u"MiscId")->GetAsInteger() == 300) {
      throw Exception(u"injected");
    }
  };
  again->Edit();
  again->Obj()->Name()->SetAsString(u"Þriðja heiti");
  again->JobDescription()->SetAsString(u"Breytt lýsing");
  again->PJJobEmail()->SetAsString(u"annad@daemi.is");
  EXPECT_NE(RaisedMessage([&] { again->Post(); }).find(u"injected"), String::npos);
  memos.BeforePost = nullptr;
  // The failed Post leaves the edit unfinished, and it is dropped here so that none of the third
  // set of values lingers in this table.
  again->Cancel();
  // A new table reads the row from the file; the one used above could still answer from its own
  // buffer.
  auto check = OpenJobs();
  check->SetIndexNumber(1);
  ASSERT_TRUE(check->Findkey({Variant::Str(u"M1")}));
  EXPECT_EQ(check->Obj()->Name()->GetAsString(), u"Nýtt heiti");
  EXPECT_EQ(database->GetGeMemo(IDTABLEPJJOB, recordId, 200, 0), u"Nýbygging\r\n");
  EXPECT_EQ(database->GetGeMemo(IDTABLEPJJOB, recordId, 300, 0), u"verk@daemi.is\r\n");
}

// One field assignment of a case. The value is a Variant so that a single list can mix strings,
// numbers and flags; the list is applied from left to right.
struct JobFieldValue {
  const char16_t* field;
  Variant value;
};

TEST_F(Jobs, ValidateChecksTheJobsRecordsInOrder) {
  database->SetGeCtrlNumber(2, 1);  // dimension 1 on
  // Each refusal is paired with the field that should get the focus. The discount cases pin the
  // limit as inclusive: 100 passes and 100.01 does not. Date order is refused with a time sum-up
  // of 2 alone and accepted once the cost sum-up is 1 as well.
  const struct {
    const char* name;
    // The values behind these lists live as long as the array, because it is brace-initialised in
    // place. A case copied out of this function would keep a list that points at dead storage.
    std::initializer_list<JobFieldValue> values;
    const char16_t* message;  // empty: passes
    const char16_t* focus;
  } cases[] = {
      {"a plain job", {}, u"", u""},
      {"a number of blanks", {{u"Number", Variant::Str(u"   ")}}, u"Slá verður inn númer verks.",
       u"Number"},
      {"its own master", {{u"MasterJobNumber", Variant::Str(u"J2")}},
       u"Yfirverk getur ekki verið sama og númer og verk.", u"MasterJobNumber"},
      {"an unknown master", {{u"MasterJobNumber", Variant::Str(u"J9")}},
       u"Yfirverk J9 er ekki til í verkaskrá.", u"MasterJobNumber"},
      {"an unknown payer", {{u"CustomerToBill", Variant::Str(u"C9")}},
       u"Greiðandi C9 finnst ekki í skuldunautaskrá.", u"CustomerToBill"},
      {"a blocked payer", {{u"CustomerToBill", Variant::Str(u"C2")}},
       u"Ekki hægt að stofna verk þar sem valinn greiðandi C2 er lokaður.", u"CustomerToBill"},
      {"a payer blocked for sales", {{u"CustomerToBill", Variant::Str(u"C3")}},
       u"Ekki hægt að stofna verk þar sem valinn greiðandi C3 er lokaður fyrir sölu.",
       u"CustomerToBill"},
      {"an unknown group", {{u"Group", Variant::Str(u"G9")}},
       u"Verkflokkur G9 ekki til í verkflokkaskrá.", u"Group"},
      {"an unknown supervisor", {{u"Supervisor", Variant::Str(u"E9")}},
       u"Umsjónarmaður E9 finnst ekki í starfsmannaskrá.", u"Supervisor"},
      {"an unknown tools fee", {{u"ServiceChargeForTools", Variant::Integer(6)}},
       u"Verkfæragjald 6 finnst ekki í verkfæraskrá.", u"ServiceChargeForTools"},
      {"an unknown department", {{u"Dim1", Variant::Str(u"D9")}}, u"Deild D9 er ekki til.",
       u"Dim1"},
      {"an unknown phase", {{u"PhaseId", Variant::Str(u"P9")}},
       u"Verkþáttur P9 ekki til í verkþáttaskrá.", u"PhaseId"},
      {"an unknown task", {{u"TaskId", Variant::Str(u"T9")}},
       u"Verkliður T9 ekki til í verkliðaskrá.", u"TaskId"},
      {"a discount of 100", {{u"JobDiscountPercent", Variant::Double(100)}}, u"", u""},
      {"a discount of 100.01", {{u"JobDiscountPercent", Variant::Double(100.01)}},
       u"Afsláttarprósenta verks má ekki fara yfir 100%.", u"JobDiscountPercent"},
      {"a discount of -0.01", {{u"JobDiscountPercent", Variant::Double(-0.01)}},
       u"Afsláttarprósenta verks má ekki vera negatíf.", u"JobDiscountPercent"},
      {"date order without summing by transaction",
       {{u"SortOnInvoiceAfterDate", Variant::Boolean(true)}, {u"TimeSumUpType", Variant::Integer(2)}},
       u"Dagsetningaröðun er bara virk ef tímum og kostnaði er safnað upp eftir færslum",
       u"SortOnInvoiceAfterDate"},
      {"date order summing by transaction",
       {{u"SortOnInvoiceAfterDate", Variant::Boolean(true)}, {u"TimeSumUpType", Variant::Integer(2)},
        {u"CostSumUpType", Variant::Integer(1)}},
       u"", u""},
      {"an unknown ledger code", {{u"LedgerCode", Variant::Str(u"L9")}},
       u"Bókunarflokkurinn L9 er ekki til.", u"LedgerCode"},
      {"known codes", {{u"Group", Variant::Str(u"G1")}, {u"Supervisor", Variant::Str(u"E1")},
                       {u"ServiceChargeForTools", Variant::Integer(5)},
                       {u"Dim1", Variant::Str(u"D1")}, {u"PhaseId", Variant::Str(u"P1")},
                       {u"TaskId", Variant::Str(u"T1")}, {u"LedgerCode", Variant::Str(u"L1")},
                       {u"MasterJobNumber", Variant::Str(u"J1")},
                       {u"CustomerToBill", Variant::Str(u"C1")}},
       u"", u""},
  };
  auto jobs = Open<TTablePJJob>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    jobs->Insert();
    // J2 is not on file, so it is a free number for a new job. It goes in before the case's own
    // values, which lets the case with a blank number overwrite it.
    jobs->Obj()->Number()->SetAsString(u"J2");
    for (const JobFieldValue& v : c.values) jobs->vqFieldByName(v.field)->SetAsVariant(v.value);
    const Collected collected = Collect(*jobs);
    if (*c.message == 0) {
      // The streamed text is evaluated only when the check fails, and then there is a first line
      // to show.
      EXPECT_TRUE(collected.lines.empty()) << ToUtf8(collected.lines.front());
    } else {
      // Exactly one line: a wrong field must not bring up complaints about others. The assertion
      // also stops the test before an empty list is indexed.
      ASSERT_EQ(collected.lines.size(), 1u);
      EXPECT_EQ(collected.lines[0], c.message);
      ASSERT_NE(collected.focus, nullptr);
      EXPECT_EQ(collected.focus->FieldName(), c.focus);
    }
    jobs->Cancel();
  }
  // Several at once: collected in order, the refusal on the last failing field; raised at once,
  // only the first.
  jobs->Insert();
  jobs->Obj()->Number()->SetAsString(u"J2");
  jobs->Obj()->Group()->SetAsString(u"G9");
  jobs->Obj()->TaskId()->SetAsString(u"T9");
  jobs->Obj()->LedgerCode()->SetAsString(u"L9");
  const Collected collected = Collect(*jobs);
  ASSERT_EQ(collected.lines.size(), 3u);
  EXPECT_EQ(collected.lines[0], u"Verkflokkur G9 ekki til í verkflokkaskrá.");
  EXPECT_EQ(collected.lines[2], u"Bókunarflokkurinn L9 er ekki til.");
  EXPECT_EQ(collected.focus, jobs->Obj()->LedgerCode());
  // Without a collector, Validate throws at the first failure. The group is checked before the
  // task, so the text names G9 and must not mention the task.
  const String raised = RaisedMessage([&] { jobs->Validate(nullptr); });
  EXPECT_NE(raised.find(u"Verkflokkur G9"), String::npos) << ToUtf8(raised);
  EXPECT_EQ(raised.find(u"Verkliður"), String::npos) << ToUtf8(raised);
  jobs->Cancel();
}

TEST_F(Jobs, InHouseWorkIsBilledToTheMunicipalityOrItsInstitutions) {
  database->SetGeCtrlNumber(kMunicipalAccounting, 1);
  const String message =
      u"Villa: Bókunarflokkur verksins tilgreinir innanhússviðskipti, en kt verkkaupa passar samt "
      u"ekki við kt sveitarfélagsins eða stofnana þess.";
  // C1 and C4 carry the same in-house code and differ by national id; the last case keeps C1 and
  // changes the code, so both conditions are shown to be needed for a refusal.
  const struct {
    const char* name;
    const char16_t* customer;
    const char16_t* ledgerCode;
    bool refused;
  } cases[] = {
      {"an outside customer", u"C1", u"IN", true},
      {"an institution", u"C4", u"IN", false},
      {"an outside customer, not in-house", u"C1", u"L1", false},
  };
  auto jobs = Open<TTablePJJob>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    jobs->Insert();
    jobs->Obj()->Number()->SetAsString(u"J2");
    jobs->Obj()->CustomerToBill()->SetAsString(c.customer);
    jobs->Obj()->LedgerCode()->SetAsString(c.ledgerCode);
    const Collected collected = Collect(*jobs);
    EXPECT_EQ(collected.lines.size(), c.refused ? 1u : 0u);
    // The size check above does not stop the test, so an empty list is ruled out before the first
    // line is read.
    if (c.refused && !collected.lines.empty()) {
      EXPECT_EQ(collected.lines[0], message);
    }
    jobs->Cancel();
  }
  // The company's own national id passes without the institutions.
  SetCompanyIdNumber(u"6101012340");
  // Read back through the company object to prove that the change took effect; otherwise C5 could
  // be given an id that the company does not have.
  const String own = database->CurrentGeCompanyObject().SSNumber()->GetAsString();
  ASSERT_EQ(own, u"6101012340");
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C5")}, {u"SSNumber", Variant::Str(own)}});
  jobs->Insert();
  jobs->Obj()->Number()->SetAsString(u"J2");
  jobs->Obj()->CustomerToBill()->SetAsString(u"C5");
  jobs->Obj()->LedgerCode()->SetAsString(u"IN");
  EXPECT_TRUE(Collect(*jobs).lines.empty());
  jobs->Cancel();
}

TEST_F(Jobs, TheFieldSetupFollowsTheSwitchesAndAJobWithTransactionsStays) {
  // Written before Open, because the labels and visibility are read straight after it, with no
  // further call to refresh them.
  database->SetGeCtrlNumber(17504, 1);
  database->SetGeCtrlNumber(17506, 1);
  database->SetGeCtrlString(18002, u"Landnúmer");
  auto jobs = Open<TTablePJJob>();
  PJJobObject& job = *jobs->Obj();
  EXPECT_EQ(jobs->PJJobEmail()->DisplayLabel(), u"Netfang");
  EXPECT_EQ(job.ExtraInfo2()->DisplayLabel(), u"Landnúmer");
  // The extra field that was given a label is shown under it, and the one without a label stays
  // hidden.
  EXPECT_TRUE(job.ExtraInfo2()->VisibleSystemState());
  EXPECT_FALSE(job.ExtraInfo1()->VisibleSystemState());
  EXPECT_FALSE(job.ShipNumber()->VisibleSystemState());
  EXPECT_TRUE(job.Serialnumber()->VisibleSystemState());
  EXPECT_TRUE(job.CustomerToBill()->StringRJust);
  EXPECT_EQ(job.JobContactNumber()->LinkToField, job.CustomerToBill());
  // Added while the job table is already open: CanDelete has to look at the transactions when it
  // is asked.
  AddRow(u"PJTRANS", {{u"JobNumber", Variant::Str(u"J1")}});
  jobs->SetIndexNumber(1);
  ASSERT_TRUE(jobs->Findkey({Variant::Str(u"J1")}));
  String why;
  EXPECT_FALSE(jobs->CanDelete(why));
  EXPECT_EQ(why, u"Verk J1 á sér hreyfingar og því má ekki fella það!");
  // The same table is moved to a job without transactions, so the answer depends on the current
  // row. The reason text is not read this time, as it belongs to a refusal.
  ASSERT_TRUE(jobs->Findkey({Variant::Str(u"100-001")}));
  EXPECT_TRUE(jobs->CanDelete(why));
}

}  // namespace
}  // namespace brennic::test
