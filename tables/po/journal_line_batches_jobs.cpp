// An item line's batch and job: the batch checks (the batch created on the fly when the company
// creates batches itself) and the batch an entered expiry date picks; the checks of the job with
// its request, phase and task.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers and statuses the job checks read.
constexpr int32_t kCtrlAllowNotStarted = 21;  // "PJ-JOBNOTSTARTED"
constexpr int32_t kCtrlAllowFinished = 22;    // "PJ-JOBFINISHED"
constexpr int32_t kJobNotStarted = 0, kJobFinished = 3;
constexpr int32_t kRequestOpen = 0, kRequestInProgress = 1;

// The request, phase and task of a line are numbers: 0 stands for none.
String CodeOf(const TvqField* field) {
  // Spaces go first, so " 0 " and "0" both come out empty while "10" stays "10". The checks below
  // can then test for a missing number with empty() alone.
  const String text = RemoveChar(field->GetAsString(), u' ');
  return text == u"0" ? String() : text;
}

using po::SameCode;

}  // namespace

// The checks run from the general to the exact and stop at the first failure, so a line gets at
// most one batch message: the date for the item, then whether that batch is usable, then number
// and date together.
void TTablePOrderJournalLine::ValidateBatch(TValidationMessages& messages, InItemObject& item) {
  TvqDefaultDatabase& company = Company();
  if (!company.InUseBatch() || !item.UseBatchStock()->GetAsBoolean()) return;
  POrderJournalLineObject& line = *fObj;
  const String code = line.InputCode()->GetAsString();
  const int32_t expiry = static_cast<int32_t>(line.BatchExpiryDate()->GetAsDate());
  // Creating comes before the checks so that they can find the new batch. Validation can therefore
  // change data as well as report on it.
  if (company.BatchAutoCreate() &&
      !company.BatchExists(line.BatchNumber()->GetAsString(), code, expiry, false)) {
    const String created = company.CreateBatch(code, line.BatchNumber()->GetAsString(), expiry, false);
    AssignValueNoChangeEvent(line.BatchNumber(), Variant::Str(created));
  }
  const String expiryText = line.BatchExpiryDate()->GetAsString();
  String anyBatch;
  if (!company.BatchExists(expiry, code, anyBatch, false)) {
    messages.Fail(u"Ekki er til lota með fyrningardag \"%s\" fyrir vörunúmer \"%s\".", {expiryText, code}, 3018315,
                  line.BatchExpiryDate());
  } else if (!company.BatchValid(expiry, code, false)) {
    messages.Fail(u"Lota með fyrningardag \"%s\" fyrir vörunúmer \"%s\" er útrunnin eða lokuð.", {expiryText, code},
                  3018316, line.BatchExpiryDate());
  } else if (!company.BatchExists(line.BatchNumber()->GetAsString(), code, expiry, false)) {
    // Some usable batch has this date, but not the one named on the line. With batch A1 on the
    // date and A2 on the line, the message falls on the number, not on the date.
    messages.Fail(u"Lota með númer \"%s\" og fyrningardag \"%s\" fyrir vörunúmer \"%s\" er ekki til.",
                  {line.BatchNumber()->GetAsString(), expiryText, code}, 3019484, line.BatchNumber());
  }
}

void TTablePOrderJournalLine::BatchExpiryEntered() {
  TvqDefaultDatabase& company = Company();
  if (!company.InUseBatch() || !Initemsobj()->UseBatchStock()->GetAsBoolean()) return;
  POrderJournalLineObject& line = *fObj;
  const String code = line.InputCode()->GetAsString();
  const int32_t expiry = static_cast<int32_t>(line.BatchExpiryDate()->GetAsDate());
  // Asked without the date: a number the item already has is kept whatever date was entered, and
  // whether the two belong together is left to ValidateBatch.
  const bool ownBatch = company.BatchExists(line.BatchNumber()->GetAsString(), code, false);
  String found;
  // A zero date means none was entered and skips the search. With no batch for the date, a number
  // unknown to the item is cleared rather than left behind.
  if (expiry == 0 || !company.BatchExists(expiry, code, found, false)) {
    if (!ownBatch) line.BatchNumber()->SetAsString(String());
  } else if (!ownBatch) {
    line.BatchNumber()->SetAsString(found);
  }
}

// Each later check leans on the results of the earlier ones, so the order matters. A failure does
// not end the method, and one line can collect several messages.
void TTablePOrderJournalLine::ValidateJob(TValidationMessages& messages) {
  TvqDefaultDatabase& company = Company();
  POrderJournalLineObject& line = *fObj;
  const String job = line.Jobnumber()->GetAsString();
  bool jobKnown = false;
  if (!job.empty()) {
    if (!company.PjJobExists(job, false)) {
      messages.Fail(u"Verknúmer %s finnst ekki í verknúmeraskrá.", {job}, 3029753, line.Jobnumber());
    } else {
      jobKnown = true;
      // The status is read from the row the shared job table stands on, so it relies on the
      // PjJobExists call just before it.
      const int32_t status = tables::PjJobTable(company).vqFieldByName(u"JobStatus")->GetAsInteger();
      // A control number of zero refuses a finished job and any other value lets it pass. The next
      // branch treats a job not started in the same way.
      if (status == kJobFinished && company.GetGeCtrlNumber(kCtrlAllowFinished) == 0) {
        messages.Fail(u"Verkið %s er með stöðuna \"Lokið\"", {job}, 3042869, line.Jobnumber());
      } else if (status == kJobNotStarted && company.GetGeCtrlNumber(kCtrlAllowNotStarted) == 0) {
        messages.Fail(u"Verkið %s er með stöðu \"Ekki hafið\"", {job}, 3042868, line.Jobnumber());
      }
    }
  }
  const String request = CodeOf(line.JobRequestId());
  bool requestKnown = false;
  // Without a known job the request is not looked at, and phase and task are then checked as if
  // the line had no request.
  if (jobKnown && company.PjJobRequestInCompanyVisible()) {
    const bool requestRequired = tables::PjJobTable(company).vqFieldByName(u"JobRequestRequired")->GetAsBoolean();
    if (request.empty()) {
      if (requestRequired) messages.Fail(u"Verður að skrá verkbeiðni á þetta verk.", 3044410, line.JobRequestId());
    } else if (!company.PjJobRequestExists(request, false)) {
      messages.Fail(u"Verkbeiðni %s er ekki til.", {request}, 3044411, line.JobRequestId());
    } else {
      // Set before the status and job tests: a request that fails them still exists, so phase and
      // task are compared with it. Both tests run, so one request can give two messages.
      requestKnown = true;
      TvqTable& requests = tables::GeRequestTable(company);
      const int32_t status = requests.vqFieldByName(u"Status")->GetAsInteger();
      if (status != kRequestOpen && status != kRequestInProgress) {
        messages.Fail(u"Verkbeiðni %s er ekki með stöðuna \"Í vinnslu\".", {request}, 3044412, line.JobRequestId());
      }
      const String requestJob = requests.vqFieldByName(u"JobNumber")->GetAsString();
      if (!SameCode(requestJob, job)) {
        messages.Fail(u"Misræmi: Verknúmer %s í verkbókarlínu er annað en verknúmer %s á verkbeiðni %s.",
                      {job, requestJob, request}, 3044413, line.JobRequestId());
      }
    }
  }
  ValidatePhaseAndTask(messages, job, requestKnown ? request : String());
}

// An empty request skips the comparison with it. Phase and task are judged separately, each giving
// at most one message.
void TTablePOrderJournalLine::ValidatePhaseAndTask(TValidationMessages& messages, const String& job,
                                                   const String& request) {
  TvqDefaultDatabase& company = Company();
  POrderJournalLineObject& line = *fObj;
  const String phase = CodeOf(line.JobPhaseId());
  if (!phase.empty()) {
    if (!company.PjPhaseExists(phase, false)) {
      messages.Fail(u"Verkþáttur %s er ekki til.", {phase}, 3053417, line.JobPhaseId());
    } else if (!request.empty() && !SameCode(company.PjPhaseIdOfJobRequest(request), phase)) {
      messages.Fail(u"Verkþáttur %s er rangt skráður miðað við verkbeiðni %s.", {phase, request}, 3053418,
                    line.JobPhaseId());
    } else if (job.empty()) {
      messages.Fail(u"Verk má ekki vera tómt þegar að verkþáttur er skráður.", 3053420, line.JobPhaseId());
    } else if (company.PjJob_HasPhasesLinked(job) && !company.PjJobPhaseLinkExists(job, phase, false)) {
      // A job with no linked phases takes any existing phase; a link is demanded only once the job
      // has some.
      messages.Fail(u"Verkþáttur %s er ekki tengdur verki %s.", {phase, job}, 3053419, line.JobPhaseId());
    }
  }
  const String task = CodeOf(line.JobTaskId());
  if (task.empty()) return;
  // Same order as for the phase, but no link between task and job is asked for.
  if (!company.PjTaskExists(task, false)) {
    messages.Fail(u"Verkliður %s er ekki til.", {task}, 3053469, line.JobTaskId());
  } else if (!request.empty() && !SameCode(company.PjTaskIdOfJobRequest(request), task)) {
    messages.Fail(u"Verkliður %s er rangt skráður miðað við verkbeiðni %s.", {task, request}, 3053470,
                  line.JobTaskId());
  } else if (job.empty()) {
    messages.Fail(u"Verk má ekki vera tómt þegar að verkliður er skráður.", 3053472, line.JobTaskId());
  }
}

}  // namespace brennic
