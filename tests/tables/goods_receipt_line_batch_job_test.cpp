// The batch and job checks of a goods-receipt item line and the batch an entered expiry date
// picks, over real files.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "foundation/packed_dates.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// PERSISTENT: the control numbers the checks read.
constexpr int32_t kCtrlUseBatch = 24805;
constexpr int32_t kCtrlBatchAutoCreate = 24595;
constexpr int32_t kCtrlAllowFinishedJob = 22;
constexpr int32_t kCtrlJobRequests = 148;
// Not a control number but the RequestType stored on the request rows, which marks them as job
// requests.
constexpr int32_t kRequestTypeJob = 1;

// Both dates lie far ahead, so neither batch is refused for its age: L1 is open at kLater, and L0
// at kEarlier is refused because it is closed.
const uint32_t kLater = PackDateRec(2099, 1, 1);
const uint32_t kEarlier = PackDateRec(2098, 1, 1);

// Holds one small set of items, batches, jobs, phases, tasks and requests in which a case can
// break a single rule at a time. Settings are left to the tests, since the same rows are judged
// under different ones.
class GoodsReceiptLineBatchJob : public GoodsReceiptTest {
 protected:
  GoodsReceiptLineBatchJob() {
    // A check can report through this event instead of raising. The texts are appended, so that
    // several messages of one Validate are all kept.
    database->OnShowValidateErrorEvent = [this](TvqTable*, const String& text) { shown += text; };
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"B")}, {u"UseBatchStock", Variant::Boolean(true)}});
    // Uses batches like B but is inactive, so it fails the item checks before its batch is looked
    // at.
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"OFF")},
                            {u"UseBatchStock", Variant::Boolean(true)},
                            {u"Inactive", Variant::Boolean(true)}});
    EnsureStockRow(u"B", u"BG1");
    EnsureStockRow(u"OFF", u"BG1");
    AddBatch(u"L1", kLater, false);
    AddBatch(u"L0", kEarlier, true);
    // Status 1 passes the job checks, 3 is finished and 0 not started. Only JREQ demands a
    // request; the String around number makes that comparison go by the text and not by the
    // pointer.
    for (const auto& [number, status] : {std::pair{u"J1", 1}, {u"JDONE", 3}, {u"JNEW", 0}, {u"JREQ", 1}}) {
      AddRow(IDTABLEPJJOB, {{u"Number", Variant::Str(number)},
                            {u"JobStatus", Variant::Integer(status)},
                            {u"JobRequestRequired", Variant::Boolean(String(number) == u"JREQ")}});
    }
    AddRow(IDTABLEPJPHASES, {{u"PhaseId", Variant::Str(u"7")}});
    AddRow(IDTABLEPJPHASES, {{u"PhaseId", Variant::Str(u"8")}});
    for (const char16_t* id : {u"6", u"9"}) AddRow(IDTABLEPJTASKS, {{u"TaskId", Variant::Str(id)}});
    // JREQ is linked to phase 8 alone, so phase 7 is refused there. J1 has no links at all and
    // takes phase 7.
    AddRow(IDTABLEPJJOBPHASELINKS, {{u"JobNumber", Variant::Str(u"JREQ")}, {u"PhaseId", Variant::Str(u"8")}});
    // 55 is the request that fits J1. 56 differs from it in status only and 57 in job only, so
    // each of them fails for one reason. All three name phase 7 and task 9; phase 8 and task 6
    // exist but belong to no request.
    for (const auto& [id, status, job] : {std::tuple{u"55", 1, u"J1"}, {u"56", 2, u"J1"}, {u"57", 1, u"JREQ"}}) {
      AddRow(IDTABLEGEREQUEST, {{u"RequestType", Variant::Integer(kRequestTypeJob)},
                                {u"RequestId", Variant::Str(id)},
                                {u"Status", Variant::Integer(status)},
                                {u"JobNumber", Variant::Str(job)},
                                {u"PhaseId", Variant::Str(u"7")},
                                {u"TaskId", Variant::Str(u"9")}});
    }
    NewHead({});
  }
  // The batch is always one of item B; OFF has none.
  void AddBatch(const char16_t* number, uint32_t expiry, bool closed) {
    AddRow(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(u"B")},
                            {u"BatchNumber", Variant::Str(number)},
                            {u"ExpiryDate", Variant::UInt32(expiry)},
                            {u"Closed", Variant::Boolean(closed)}});
  }
  // ClearStoreValue follows each write, so that a setting changed in the middle of a test, as
  // kCtrlAllowFinishedJob is, counts in the checks after it.
  void Setting(int32_t number, int32_t value) {
    database->SetGeCtrlNumber(number, value);
    database->ClearStoreValue();
  }
  // Everything the item line's checks report, the line left in insert state.
  String Checked(const String& item, const std::vector<std::pair<const char16_t*, Variant>>& values) {
    // The caller has to cancel the line before the next Insert, but first reads from it whatever
    // Validate changed.
    lines->Insert();
    SetRaw(*lines, u"LineInputType", Variant::Integer(kItemLine));
    SetRaw(*lines, u"InputCode", Variant::Str(item));
    SetRaw(*lines, u"Warehouse", Variant::Str(u"BG1"));
    SetRaw(*lines, u"Quantity", Variant::Double(1));
    // The case's values come after the common ones, so a case may also replace one of those.
    for (const auto& [field, value] : values) SetRaw(*lines, field, value);
    // Drops what earlier cases, or setting the fields just now, have reported, so that only
    // Validate's own messages are returned.
    shown.clear();
    // Raised and shown messages are joined, so a test need not know which way a check reports.
    return RaisedMessage([&] { lines->Validate(nullptr); }) + shown;
  }
  String shown;
};

// The fixed parts of the three batch messages, without item, number or date. A case that expects
// no batch message searches for each of them.
constexpr const char16_t* kBatchTexts[] = {u"Ekki er til lota með fyrningardag", u"er útrunnin eða lokuð",
                                          u"Lota með númer"};

TEST_F(GoodsReceiptLineBatchJob, BatchChecksFollowTheExpiryDateThenTheNumber) {
  Setting(kCtrlUseBatch, 1);
  // The date is looked up first: L1 exists, yet with a date in 2097 the message is about the date.
  // L9 at kLater gets past that, because L1 has the date, and fails on the number. OFF is given an
  // unknown batch on purpose, which would be reported if its batch were checked.
  const struct {
    const char* name;
    const char16_t* item;
    const char16_t* batch;
    uint32_t expiry;
    const char16_t* expected;  // null: no batch message
  } cases[] = {
      {"no batch of that expiry date", u"B", u"L1", PackDateRec(2097, 5, 5),
       u"Ekki er til lota með fyrningardag \"05.05.2097\" fyrir vörunúmer \"B\"."},
      {"a closed batch", u"B", u"L0", kEarlier, u"er útrunnin eða lokuð."},
      {"another number at a usable date", u"B", u"L9", kLater,
       u"Lota með númer \"L9\" og fyrningardag \"01.01.2099\" fyrir vörunúmer \"B\" er ekki til."},
      {"the batch of the number and date", u"B", u"L1", kLater, nullptr},
      {"an item that fails the item checks gets no batch check", u"OFF", u"L9", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const String seen = Checked(c.item, {{u"BatchNumber", Variant::Str(c.batch)},
                                         {u"BatchExpiryDate", Variant::UInt32(c.expiry)}});
    // Cancelled before the expectations, so that the next case starts with no line under entry.
    lines->Cancel();
    if (c.expected != nullptr) {
      // Searched for and not compared whole, because other checks of the line may report beside
      // the batch check.
      EXPECT_NE(seen.find(c.expected), String::npos) << ToUtf8(seen);
    } else {
      for (const char16_t* text : kBatchTexts) EXPECT_EQ(seen.find(text), String::npos) << ToUtf8(seen);
    }
  }
}

TEST_F(GoodsReceiptLineBatchJob, AMissingBatchIsCreatedWhenTheCompanyCreatesBatches) {
  Setting(kCtrlUseBatch, 1);
  Setting(kCtrlBatchAutoCreate, 1);
  // The date no batch has, refused in the test above, is accepted here because Validate adds the
  // batch.
  const String seen = Checked(u"B", {{u"BatchNumber", Variant::Str(u"NY1")},
                                     {u"BatchExpiryDate", Variant::UInt32(PackDateRec(2097, 5, 5))}});
  // Read before Cancel, which drops the line and its number.
  const String number = lines->Obj()->BatchNumber()->GetAsString();
  lines->Cancel();
  for (const char16_t* text : kBatchTexts) EXPECT_EQ(seen.find(text), String::npos) << ToUtf8(seen);
  EXPECT_EQ(number, u"NY1");
  // The line was never stored, so the batch row stems from the check itself and outlives the
  // cancelled line.
  EXPECT_TRUE(database->BatchExists(u"NY1", u"B", static_cast<int32_t>(PackDateRec(2097, 5, 5)), false));
}

TEST_F(GoodsReceiptLineBatchJob, TheExpiryDateEnteredPicksTheItemsBatch) {
  Setting(kCtrlUseBatch, 1);
  // A number the item already has wins over the date: L0 stays at kLater although that is L1's
  // date and L0 is closed. Only a number that is none of the item's batches gives way.
  const struct {
    const char* name;
    const char16_t* batch;
    uint32_t expiry;
    const char16_t* expected;
  } cases[] = {
      {"a date of a batch takes its number", u"", kLater, u"L1"},
      {"a number of the item's batches stays", u"L0", kLater, u"L0"},
      {"a date without a batch clears a number that is no batch", u"XX", PackDateRec(2097, 5, 5), u""},
      {"no date keeps a number of the item's batches", u"L1", 0, u"L1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    SetRaw(*lines, u"LineInputType", Variant::Integer(kItemLine));
    SetRaw(*lines, u"InputCode", Variant::Str(u"B"));
    SetRaw(*lines, u"BatchNumber", Variant::Str(c.batch));
    // Setting the date is the step that picks the batch, with no Validate or Post needed. Item and
    // batch number are entered before it because the choice depends on both.
    lines->Obj()->BatchExpiryDate()->SetAsDate(c.expiry);
    EXPECT_EQ(lines->Obj()->BatchNumber()->GetAsString(), c.expected);
    lines->Cancel();
  }
}

TEST_F(GoodsReceiptLineBatchJob, JobRequestPhaseAndTaskChecks) {
  Setting(kCtrlJobRequests, 1);
  using Values = std::vector<std::pair<const char16_t*, Variant>>;
  const auto job = [](const char16_t* number) { return std::pair{u"Jobnumber", Variant::Str(number)}; };
  // The line holds request, phase and task as integers while their files hold text: 55 here has to
  // find the row stored as "55".
  const auto request = [](int32_t id) { return std::pair{u"JobRequestId", Variant::Integer(id)}; };
  const auto phase = [](int32_t id) { return std::pair{u"JobPhaseId", Variant::Integer(id)}; };
  const auto task = [](int32_t id) { return std::pair{u"JobTaskId", Variant::Integer(id)}; };
  // Each refused case is built to meet one rule. JREQ with phase 8 lacks just the request, since
  // that phase is linked; JREQ with request 57 and phase 7 agrees with its request and fails on
  // the link; task 6 exists but request 55 names task 9.
  const struct {
    const char* name;
    Values values;
    const char16_t* expected;
  } cases[] = {
      {"an unknown job", {job(u"NOPE")}, u"Verknúmer NOPE finnst ekki í verknúmeraskrá."},
      {"a finished job", {job(u"JDONE")}, u"Verkið JDONE er með stöðuna \"Lokið\""},
      {"a job not started", {job(u"JNEW")}, u"Verkið JNEW er með stöðu \"Ekki hafið\""},
      {"a job that needs a request", {job(u"JREQ"), phase(8)}, u"Verður að skrá verkbeiðni á þetta verk."},
      {"an unknown request", {job(u"J1"), request(99)}, u"Verkbeiðni 99 er ekki til."},
      {"a request no longer in progress", {job(u"J1"), request(56)},
       u"Verkbeiðni 56 er ekki með stöðuna \"Í vinnslu\"."},
      {"a request of another job", {job(u"J1"), request(57)},
       u"Misræmi: Verknúmer J1 í verkbókarlínu er annað en verknúmer JREQ á verkbeiðni 57."},
      {"an unknown phase", {job(u"J1"), phase(3)}, u"Verkþáttur 3 er ekki til."},
      {"a phase other than the request's", {job(u"J1"), request(55), phase(8)},
       u"Verkþáttur 8 er rangt skráður miðað við verkbeiðni 55."},
      {"a phase without a job", {phase(7)}, u"Verk má ekki vera tómt þegar að verkþáttur er skráður."},
      {"a phase not linked to a job with links", {job(u"JREQ"), request(57), phase(7)},
       u"Verkþáttur 7 er ekki tengdur verki JREQ."},
      {"an unknown task", {job(u"J1"), task(4)}, u"Verkliður 4 er ekki til."},
      {"a task other than the request's", {job(u"J1"), request(55), phase(7), task(6)},
       u"Verkliður 6 er rangt skráður miðað við verkbeiðni 55."},
      {"a task without a job", {task(9)}, u"Verk má ekki vera tómt þegar að verkliður er skráður."},
      {"request, phase and task that agree", {job(u"J1"), request(55), phase(7), task(9)}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const String seen = Checked(u"B", c.values);
    lines->Cancel();
    if (c.expected != nullptr) {
      EXPECT_NE(seen.find(c.expected), String::npos) << ToUtf8(seen);
    } else {
      // Two beginnings times three endings cover the words for phase, request and task, with a
      // capital at the start of a message or a small letter inside one. Other messages about the
      // line may still appear.
      for (const char16_t* text : {u"Verk", u"verk"}) {
        EXPECT_EQ(seen.find(String(text) + u"þáttur"), String::npos) << ToUtf8(seen);
        EXPECT_EQ(seen.find(String(text) + u"beiðni"), String::npos) << ToUtf8(seen);
        EXPECT_EQ(seen.find(String(text) + u"liður"), String::npos) << ToUtf8(seen);
      }
    }
  }
  // Switched on only after the table, whose JDONE case needs finished jobs to be refused.
  Setting(kCtrlAllowFinishedJob, 1);
  const String allowed = Checked(u"B", {job(u"JDONE")});
  lines->Cancel();
  // The status word is part of the finished-job message, so its absence shows that JDONE is now
  // accepted.
  EXPECT_EQ(allowed.find(u"Lokið"), String::npos) << ToUtf8(allowed);
}

}  // namespace
}  // namespace brennic::test
