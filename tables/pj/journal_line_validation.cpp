// The checks of a journal line: its job and what the job asks of the line, the job request, date,
// employee, journal period, the fields a time or cost journal allows, dimensions, date windows,
// unit and currency, and the posted flag. Errors are collected (or raised at once, as the
// database asks); warnings go to the caller's list only.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/journal_line_checks.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers and codes the checks read.
constexpr int32_t kAllowNotStarted = 21, kAllowFinished = 22;
// Job statuses that block a line unless control number 21 (not started) or 22 (finished) is set to
// something other than 0.
constexpr int32_t kNotStarted = 0, kFinished = 3;
// One control number per dimension, in the order of Dim1 to Dim3; CheckJobDimensions indexes it by
// position.
constexpr int32_t kDimensionMandatory[] = {25050, 25051, 25052};
// Request statuses: a line is accepted on the first two only.
constexpr int32_t kValidatedRequestOpen = 0, kValidatedRequestInProgress = 1, kValidatedRequestInvoiced = 8;
constexpr int32_t kUnitsByCode = 1;

// Names the journal and the line; FailWithSuffix fills it with owner and line, in that order.
const char16_t kSuffix[] = u".  Dagbók: %s Lína: %s";

String Field(TvqTable& table, const char16_t* name) { return pj::Text(table.vqFieldByName(name)); }
bool Flag(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsBoolean();
}

// The length test must come first: the sizes are unsigned, so for an end longer than the text the
// subtraction would wrap to a huge position.
bool EndsWith(const String& text, const String& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Empty or made of spaces only. Only the space character is removed, so a text holding a tab
// counts as filled. The transaction code uses it too, for currencies and items.
bool BlankText(const String& text) { return RemoveChar(text, u' ').empty(); }

// Reads the journal owner, line number and journal kind once, so all messages of one validation
// name the same journal and line. The warnings list may be null; Warn then does nothing.
JournalLineChecks::JournalLineChecks(TTablePjJournalLine& lines, StringList* warnings)
    : lines(lines),
      row(*lines.Obj()),
      company(lines.Company()),
      warnings(warnings),
      owner(pj::Text(lines.GetJournalHead()->Obj()->EmployeeNumber())),
      line(IntToStr(row.LineIdentifier()->GetAsInteger())),
      timeJournal(lines.HeadIsTimeJournal()) {}

// For a message that names neither journal nor line. The first failing field keeps the focus, so
// later errors do not move the user away from it.
void JournalLineChecks::FailPlain(const String& text, int32_t id, TvqField* field) {
  if (focus == nullptr) focus = field;
  lines.ThrowOrAddValidateMessage(FormatCatalogMessage(text, {}, id), focus, collected);
}

// The text must end in two placeholders for owner and line, as they are appended after the
// caller's arguments. A text with one argument of its own therefore has three placeholders. With
// takeFocus the field gets the focus even when an earlier error already holds it.
void JournalLineChecks::Fail(const String& text, FormatArgs args, int32_t id, TvqField* field,
                             bool takeFocus) {
  args.emplace_back(owner);
  args.emplace_back(line);
  if (focus == nullptr || takeFocus) focus = field;
  lines.ThrowOrAddValidateMessage(FormatCatalogMessage(text, args, id), focus, collected);
}

// For texts that do not name the journal and line themselves. The two parts have separate catalog
// ids.
void JournalLineChecks::FailWithSuffix(const String& text, FormatArgs args, int32_t id,
                                       int32_t suffixId, TvqField* field, bool takeFocus) {
  String message = FormatCatalogMessage(text, args, id);
  const String suffix = FormatCatalogMessage(kSuffix, {owner, line}, suffixId);
  // Avoids naming the journal and line twice when the formatted message already ends with them.
  if (!EndsWith(message, suffix)) message += suffix;
  if (focus == nullptr || takeFocus) focus = field;
  lines.ThrowOrAddValidateMessage(message, focus, collected);
}

// Warnings never reach the collected errors, so they do not stop a save.
void JournalLineChecks::Warn(const String& text, FormatArgs args, int32_t id) {
  if (warnings == nullptr) return;
  args.emplace_back(owner);
  args.emplace_back(line);
  warnings->Add(FormatCatalogMessage(text, args, id));
}

// Has to be the last call of a validation: errors that were collected rather than raised at once
// take effect only here.
void JournalLineChecks::RaiseIfAny() { lines.ThrowValidateMessageIfNeeded(collected, focus); }

// Must run before CheckRequest, which relies on jobFound. Without a number or a job row it stops
// early, since the status, phase, task and dimension rules are all read from the job.
void JournalLineChecks::CheckJob() {
  const String number = pj::Text(row.JobNumber());
  if (number.empty()) {
    Fail(u"Verknúmer má ekki vanta.  Dagbók: %s Lína: %s", {}, 3044392, row.JobNumber());
    return;
  }
  PJJobObject& job = *lines.PjJobobj();
  // PjJobobj answers an empty record for an unknown job, so an empty number in it means not found.
  if (pj::Text(job.Number()).empty()) {
    FailWithSuffix(u"Verk númer %s er ekki til", {number}, 3037618, 3044393, row.JobNumber());
    return;
  }
  jobFound = true;
  const int32_t status = job.JobStatus()->GetAsInteger();
  // No return after a status error: where errors are collected, the user also sees the phase, task
  // and dimension errors in the same round.
  if (status == kFinished && company.GetGeCtrlNumber(kAllowFinished) == 0) {
    FailWithSuffix(u"Ekki hægt að skrá. Verk %s er með stöðuna \"Lokið\"", {number}, 3037621,
                   3044395, row.JobNumber());
  }
  if (status == kNotStarted && company.GetGeCtrlNumber(kAllowNotStarted) == 0) {
    FailWithSuffix(u"Óleyfilegt að skrá á verk með stöðu \"Ekki hafið\"", {}, 3037619, 3044394,
                   row.JobNumber());
  }
  if (company.PjPhasesVisible()) CheckPhase(job);
  if (company.PjTasksVisible()) CheckTask(job);
  CheckJobDimensions(job);
}

void JournalLineChecks::CheckPhase(PJJobObject& job) {
  const String number = pj::Text(job.Number());
  const String phase = pj::Text(row.PhaseId());
  // Only a required phase may not be blank; an empty optional one ends the check just below.
  if (job.PhaseRequired()->GetAsBoolean() && BlankText(phase)) {
    FailWithSuffix(u"Verkþáttur er skilyrtur fyrir verk %s", {number}, 3039842, 3044397,
                   row.PhaseId());
  }
  if (phase.empty()) return;
  if (!company.PjPhaseExists(phase, false)) {
    FailWithSuffix(u"Verkþáttur %s er ekki til", {phase}, 3042513, 3044398, row.PhaseId());
    // The rules below read the phase's own row, which does not exist in this case.
    return;
  }
  TvqTable& phases = tables::PjPhaseTable(company);
  if (Flag(phases, u"Inactive")) {
    FailWithSuffix(u"Ekki leyft að skrá verkþátt \"%s\" sem er óvirkur", {phase}, 3047613, 3044399,
                   row.PhaseId());
  }
  // Indexed by the job's type, 0 to 3, so the order of the rows must not change. Type 2, for
  // instance, reads InputOnQuotationJobProhabited and reports message 3021710.
  const struct {
    const char16_t* prohibited;
    const char16_t* text;
    int32_t id, suffixId;
  } byJobType[] = {
      {u"InputOnTimeJobProhabited", u"Ekki leyft að skrá verkþátt á reikningsverk", 3021708, 3044399},
      {u"InputOnServiceJobProhabited", u"Ekki leyft að skrá verkþátt á þjónustuverk", 3021709,
       3044400},
      {u"InputOnQuotationJobProhabited", u"Ekki leyft að skrá verkþátt á tilboðsverk", 3021710,
       3044401},
      {u"InputOnInHouseJobProhabited", u"Ekki leyft að skrá verkþátt á innanhússverk", 3021711,
       3044402},
  };
  const int32_t jobType = job.JobType()->GetAsInteger();
  // The range test guards the array; a job type outside 0 to 3 has no prohibition.
  if (jobType >= 0 && jobType < 4 && Flag(phases, byJobType[jobType].prohibited)) {
    FailWithSuffix(byJobType[jobType].text, {}, byJobType[jobType].id,
                   byJobType[jobType].suffixId, row.PhaseId());
  }
  // Links restrict only once there are some: a job with no linked phases accepts any existing
  // active phase that its type allows.
  if (company.PjJob_HasPhasesLinked(number) && !company.PjJobPhaseLinkExists(number, phase, false)) {
    FailWithSuffix(
        u"Verkþáttur %s er ekki tengdur verkinu %s og því má ekki skrá hann á dagbókarlínu",
        {phase, number}, 3042514, 3044403, row.PhaseId());
  }
}

// Follows the pattern of CheckPhase, but a task has no inactive flag or job type rule here.
void JournalLineChecks::CheckTask(PJJobObject& job) {
  const String number = pj::Text(job.Number());
  const String task = pj::Text(row.TaskId());
  if (job.TaskRequired()->GetAsBoolean() && BlankText(task)) {
    FailWithSuffix(u"Verkliður er skilyrtur fyrir verk %s", {number}, 3042515, 3044404,
                   row.TaskId());
  }
  if (task.empty()) return;
  if (!company.PjTaskExists(task, false)) {
    FailWithSuffix(u"Verkliður %s er ekki til", {task}, 3042516, 3044405, row.TaskId());
  }
  // As with phases, a job without linked tasks is not restricted to any.
  if (company.PjJob_HasTasksLinked(number) && !company.PjJobTaskLinkExists(number, task, false)) {
    FailWithSuffix(
        u"Verkliður %s er ekki tengdur verkinu %s og því má ekki skrá hann á dagbókarlínu",
        {task, number}, 3042517, 3044406, row.TaskId());
  }
}

void JournalLineChecks::CheckJobDimensions(PJJobObject& job) {
  const String number = pj::Text(job.Number());
  const bool shown[] = {company.Dim1Visible(), company.Dim2Visible(), company.Dim3Visible()};
  TvqField* const lineDims[] = {row.Dim1(), row.Dim2(), row.Dim3()};
  TvqField* const required[] = {job.Dim1Required(), job.Dim2Required(), job.Dim3Required()};
  const struct {
    const char16_t *mustText, *requiredText;
    int32_t mustId, requiredId, requiredSuffixId;
  } texts[] = {
      {u"Verður að skrá deild", u"Deild er skilyrt fyrir verk %s", 3053193, 3039304, 3044407},
      {u"Verður að skrá verkefni", u"Verkefni er skilyrt fyrir verk %s", 3053194, 3039305, 3044408},
      {u"Verður að skrá viðfangsefni", u"Viðfangsefni er skilyrt fyrir verk %s", 3053195, 3039306,
       3044409},
  };
  // First the company-wide demand, then in a second loop the job's own. A dimension that is empty
  // and demanded by both gives two messages, and the company ones come first. Dimensions the
  // company does not show are skipped in both, as the user could not fill them in.
  for (int i = 0; i < 3; ++i) {
    if (!shown[i] || !pj::Text(lineDims[i]).empty()) continue;
    if (company.GetGeCtrlNumber(kDimensionMandatory[i]) != 0) {
      FailWithSuffix(texts[i].mustText, {}, texts[i].mustId, 3044407, lineDims[i]);
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (!shown[i] || !pj::Text(lineDims[i]).empty() || !required[i]->GetAsBoolean()) continue;
    FailWithSuffix(texts[i].requiredText, {number}, texts[i].requiredId, texts[i].requiredSuffixId,
                   lineDims[i]);
  }
}

// Uses jobFound from CheckJob. Companies that do not show job requests skip the whole check, even
// when the line holds a request number.
void JournalLineChecks::CheckRequest() {
  if (!company.PjJobRequestInCompanyVisible()) return;
  const String request = pj::Text(row.JobRequestId());
  if (BlankText(request)) {
    // Without jobFound the demand would be read from an empty job record.
    if (jobFound && lines.PjJobobj()->JobRequestRequired()->GetAsBoolean()) {
      Fail(u"Verður að skrá verkbeiðni á þetta verk.  Dagbók: %s Lína: %s", {}, 3044410,
           row.JobRequestId());
    }
    return;
  }
  if (!company.PjJobRequestExists(request, false)) {
    Fail(u"Verkbeiðni %s er ekki til.  Dagbók: %s Lína: %s", {request}, 3044411,
         row.JobRequestId());
    return;
  }
  // Reads the row of the request whose existence was checked just above, so the two must stay
  // together.
  TvqTable& requests = tables::GeRequestTable(company);
  const int32_t status = requests.vqFieldByName(u"Status")->GetAsInteger();
  if (status != kValidatedRequestOpen && status != kValidatedRequestInProgress) {
    Fail(u"Verkbeiðni %s er ekki með stöðuna \"Í vinnslu\".  Dagbók: %s Lína: %s", {request},
         3044412, row.JobRequestId());
  }
  // Status 8 also fails the test above, so where errors are collected an invoiced request gives
  // both messages, the second naming the exact reason.
  if (status == kValidatedRequestInvoiced) {
    Fail(u"Verkbeiðni %s er með stöðuna \"Reikningsfærð\".  Dagbók: %s Lína: %s", {request},
         3053703, row.JobRequestId());
  }
  const String requestJob = Field(requests, u"JobNumber");
  // The request must belong to the line's job. A request without a job number does not match a
  // line that has one.
  if (CompareTextIcelandic(requestJob, pj::Text(row.JobNumber())) != 0) {
    Fail(
        u"Misræmi: Verknúmer %s í verkbókarlínu er annað en verknúmer %s á verkbeiðni %s.  "
        u"Dagbók: %s Lína: %s",
        {pj::Text(row.JobNumber()), requestJob, request}, 3044413, row.JobRequestId());
  }
}

void JournalLineChecks::CheckEmployee() {
  const String number = pj::Text(row.EmployeeNumber());
  if (number.empty()) {
    Fail(u"Starfsmannsnúmer vantar á verkdagbókarlínu.  Dagbók: %s Lína: %s", {}, 3044416,
         row.EmployeeNumber());
  }
  if (!company.GeEmployeeExists(number, false)) {
    // The status is read only when the employee exists. An employee who is not active gives a
    // warning only, so the line can still be saved.
    FailWithSuffix(u"Starfsmaður er ekki til.", {}, 3011361, 3044417, row.EmployeeNumber());
  } else if (tables::GeEmployeeTable(company).vqFieldByName(u"Status")->GetAsInteger() !=
             pj::kActiveEmployee) {
    Warn(u"Starfsmaður %s er ekki með stöðu \"Virkur\".  Dagbók: %s Lína: %s", {number}, 3047614);
  }
}

// Both ends of the period are allowed: for a journal from 1 to 31 March, 1 and 31 March pass and 1
// April fails. A missing date is 0 and so also fails here whenever the journal has a start date.
void JournalLineChecks::CheckPeriod() {
  PjJournalHeadObject& head = *lines.GetJournalHead()->Obj();
  const uint32_t date = row.JournalDate()->GetAsDate();
  if (date < head.JournalDateFrom()->GetAsDate() || date > head.JournalDateTo()->GetAsDate()) {
    // The last argument moves the focus to the date even when an earlier check has already set it.
    Fail(u"Dagsetning %s er ekki innan gildistíma verkdagbókar.  Dagbók: %s Lína: %s",
         {FromAnsi(DateRecToStr(date))}, 3044418, row.JournalDate(), true);
  }
}

void JournalLineChecks::CheckCodes() {
  const String unit = pj::Text(row.UnitCode());
  // Unit and currency are optional: blank codes pass, filled ones must exist.
  if (!BlankText(unit) && !company.xExists({Variant::Str(unit)},
                                           *FindTableClassByName(u"_TTableInUnits"), kUnitsByCode,
                                           String(), String())) {
    FailWithSuffix(u"Einingin %s er ekki til", {unit}, 3042518, 3044444, row.UnitCode());
  }
  const String currency = pj::Text(row.CurrencyCode());
  if (!BlankText(currency) && !company.CurrencyExists(currency, false)) {
    FailWithSuffix(u"Gjaldmiðillinn %s er ekki til", {currency}, 3042519, 3044445,
                   row.CurrencyCode());
  }
  if (BlankText(pj::Text(row.Text()))) {
    Warn(u"Enginn texti (vinnulýsing) skráð í línu.  Dagbók: %s Lína: %s", {}, 3044446);
  }
  // Only changing an existing line is refused; a new line with the posted flag set passes this
  // check.
  if (lines.State() == dsEdit && row.Posted()->GetAsBoolean()) {
    FailPlain(u"Ekki er hægt að breyta dagbókarfærslu þar sem hún er bókuð.", 3045078, row.Posted());
  }
}

// The inherited checks come first. CheckJob must precede CheckRequest, and RaiseIfAny must stay
// last, or errors collected after it would not stop the save.
void TTablePjJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  JournalLineChecks checks(*this, warningMessage);
  checks.CheckJob();
  checks.CheckRequest();
  // An empty date reads as 0.
  if (fObj->JournalDate()->GetAsDate() == 0) {
    checks.Fail(u"Dagsetningu má ekki vanta.  Dagbók: %s Lína: %s", {}, 3044415,
                fObj->JournalDate());
  }
  checks.CheckEmployee();
  checks.CheckPeriod();
  checks.CheckJournalKind();
  // A head id below 1 means that the line has not been tied to a journal.
  if (fObj->HeadId()->GetAsInteger() < 1) {
    checks.FailWithSuffix(u"Auðkenni dagbókar vantar", {}, 3037622, 3044429, fObj->HeadId());
  }
  checks.CheckDimensions();
  checks.CheckDateWindows();
  checks.CheckCodes();
  checks.CheckRates();
  checks.RaiseIfAny();
}

}  // namespace brennic
