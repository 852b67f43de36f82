// Project-journal line types as text, and the links of a job to its phases and tasks.
#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kJournalLineTypes = 61;
constexpr int32_t kOvertimeInJournals = 15;  // "PJ-ENTEROVERTIMEINJOURNAL"

// Inserts and posts (JobNumber, codeField, Description) into the links table.
void InsertLink(TvqTable& links, const String& job, const char16_t* codeField, const String& code,
                const String& description) {
  links.Insert();
  try {
    links.vqFieldByName(u"JobNumber")->SetAsString(job);
    links.vqFieldByName(codeField)->SetAsString(code);
    links.vqFieldByName(u"Description")->SetAsString(description);
    links.Post();
  } catch (...) {
    links.Cancel();
    throw;
  }
}

}  // namespace

String TvqDefaultDatabase::PjJobTypeDescription(int32_t jobTypeInt, bool useShortName) {
  if (jobTypeInt == 0 && GetGeCtrlNumber(kOvertimeInJournals) == 0) {
    return lookups::CatalogueCaption(u"Vinna", 3041079);
  }
  String text;
  EnumValueText(kJournalLineTypes, jobTypeInt, useShortName, text, true);
  return text;
}

String TvqDefaultDatabase::PjJobTypeDescription(TComboBox_PjJournalLineType jobType,
                                                bool useShortName) {
  return PjJobTypeDescription(static_cast<int32_t>(jobType), useShortName);
}

bool TvqDefaultDatabase::CreatePJJobPhaseLink(const String& jobNumber, const String& jobPhaseID) {
  if (!PjJobExists(jobNumber, false) || !PjPhaseExists(jobPhaseID, false)) return false;
  const TvqTable& phases = tables::PjPhaseTable(*this);
  InsertLink(tables::PjJobPhaseLink(*this), lookups::FieldText(tables::PjJobTable(*this), u"Number"),
             u"PhaseId", lookups::FieldText(phases, u"PhaseId"),
             lookups::FieldText(phases, u"Description"));
  return true;
}

bool TvqDefaultDatabase::CreatePJJobTaskLink(const String& jobNumber, const String& jobTaskID) {
  if (!PjJobExists(jobNumber, false) || !PjTaskExists(jobTaskID, false)) return false;
  const TvqTable& tasks = tables::PjTasksTable(*this);
  InsertLink(tables::PjJobTasksLink(*this), lookups::FieldText(tables::PjJobTable(*this), u"Number"),
             u"TaskId", lookups::FieldText(tasks, u"TaskId"),
             lookups::FieldText(tasks, u"Description"));
  return true;
}

}  // namespace brennic
