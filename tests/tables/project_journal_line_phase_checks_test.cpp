// The phase and task of a project journal line before a save, while phases and tasks are in use:
// one the job requires, one that is unknown, inactive or barred for the job's type, and one the
// job's own list of phases or tasks does not hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "tables/control_settings.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace project_journal_line_phase_checks {
namespace {

// Set together with kPhasesOn, so phases and tasks are either both in use or both out of use in a
// case.
constexpr int32_t kTasksOn = 20;

std::string Joined(const std::vector<String>& lines) {
  std::string joined;
  for (const String& line : lines) joined += ToUtf8(line) + "|";
  return joined;
}

class PhaseTaskChecks : public JournalLineTest {
 protected:
  void SetUp() override {
    // Each job gets status 1 and a single field of its own, so a message can be traced to that one
    // field.
    const auto job = [this](const String& number, const char16_t* field, const Variant& value) {
      AddRow(
          u"PJJOB",
          {{u"Number", Variant::Str(number)}, {u"JobStatus", Variant::Integer(1)}, {field, value}});
    };
    // J6 and J7 require a phase and a task respectively; a blank one is refused only while phases
    // and tasks are in use.
    job(u"J6", u"PhaseRequired", Variant::Boolean(true));
    job(u"J7", u"TaskRequired", Variant::Boolean(true));
    job(u"JL", u"JobType", Variant::Integer(1));
    // JT0 to JT3 cover the four job types, one job for each of the bars on phase PB.
    for (int32_t type = 0; type < 4; ++type)
      job(u"JT" + IntToStr(type), u"JobType", Variant::Integer(type));
    for (const char16_t* phase : {u"P1", u"P2"})
      AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(phase)}});
    AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"PX")}, {u"Inactive", Variant::Boolean(true)}});
    // PB is barred for all four job types, so the type of the job alone decides which of the four
    // messages appears.
    AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"PB")},
                         {u"InputOnTimeJobProhabited", Variant::Boolean(true)},
                         {u"InputOnServiceJobProhabited", Variant::Boolean(true)},
                         {u"InputOnQuotationJobProhabited", Variant::Boolean(true)},
                         {u"InputOnInHouseJobProhabited", Variant::Boolean(true)}});
    for (const char16_t* task : {u"T1", u"T2"})
      AddRow(u"PJTASKS", {{u"TaskId", Variant::Str(task)}});
    // JL is the only job with lists, and they hold P1 and T1. P2 and T2 are known but not listed
    // for it, while J1 without a list accepts P2.
    AddRow(u"PJJOBPHA", {{u"JobNumber", Variant::Str(u"JL")}, {u"PhaseId", Variant::Str(u"P1")}});
    AddRow(u"PJJOBTAS", {{u"JobNumber", Variant::Str(u"JL")}, {u"TaskId", Variant::Str(u"T1")}});
  }

  Collected Check(const char16_t* job, const char16_t* phase, const char16_t* task) {
    OpenJournal(0);
    // The blank job keeps J1 from bringing values to the line; the case's own job follows below
    // without the change reactions.
    PjJournalLineObject& line = NewLine(u"");
    // Each pair deduces a plain character pointer for its text, so the literal and the arguments
    // give the same pair type, as a braced list in a loop requires.
    for (const auto& [field, value] :
         {std::pair{line.Text(), u"Vinna"}, std::pair{line.JobNumber(), job},
          std::pair{line.PhaseId(), phase}, std::pair{line.TaskId(), task}}) {
      lines->AssignValueNoChangeEvent(field, Variant::Str(value));
    }
    Collected collected = Collect(*lines);
    lines->Cancel();
    // The link is cut before the next call of OpenJournal replaces both tables.
    heads->ActiveDetail(nullptr);
    return collected;
  }
};

// The check for a known code and the check against the job's list are separate: T9 on JL fails
// both and gives two messages, while T9 on J1, which has no list, gives one.
TEST_F(PhaseTaskChecks, APhaseOrTaskMustBeKnownActiveAllowedAndLinkedToTheJob) {
  const std::string suffix = ". Dagbók: E1 Lína: 1|";
  const struct {
    const char* name;
    bool inUse;
    const char16_t *job, *phase, *task;
    std::string collected;
    // Null stands for a case without messages, where the focus is not looked at.
    const char16_t* focus;
  } cases[] = {
      {"a phase the job requires", true, u"J6", u"", u"",
       "Verkþáttur er skilyrtur fyrir verk J6" + suffix, u"PhaseId"},
      {"no phase asked for while phases are not in use", false, u"J6", u"", u"", "", nullptr},
      {"an unknown phase", true, u"J1", u"P9", u"", "Verkþáttur P9 er ekki til" + suffix,
       u"PhaseId"},
      {"an inactive phase", true, u"J1", u"PX", u"",
       "Ekki leyft að skrá verkþátt \"PX\" sem er óvirkur" + suffix, u"PhaseId"},
      {"a phase barred for invoiced jobs", true, u"JT0", u"PB", u"",
       "Ekki leyft að skrá verkþátt á reikningsverk" + suffix, u"PhaseId"},
      {"for service jobs", true, u"JT1", u"PB", u"",
       "Ekki leyft að skrá verkþátt á þjónustuverk" + suffix, u"PhaseId"},
      {"for quotation jobs", true, u"JT2", u"PB", u"",
       "Ekki leyft að skrá verkþátt á tilboðsverk" + suffix, u"PhaseId"},
      {"for in-house jobs", true, u"JT3", u"PB", u"",
       "Ekki leyft að skrá verkþátt á innanhússverk" + suffix, u"PhaseId"},
      {"a phase the job's list does not hold", true, u"JL", u"P2", u"",
       "Verkþáttur P2 er ekki tengdur verkinu JL og því má ekki skrá hann á dagbókarlínu" + suffix,
       u"PhaseId"},
      {"a phase the job's list holds", true, u"JL", u"P1", u"", "", nullptr},
      {"any known phase of a job without a list", true, u"J1", u"P2", u"", "", nullptr},
      {"a task the job requires", true, u"J7", u"", u"",
       "Verkliður er skilyrtur fyrir verk J7" + suffix, u"TaskId"},
      {"no task asked for while tasks are not in use", false, u"J7", u"", u"", "", nullptr},
      {"an unknown task", true, u"J1", u"", u"T9", "Verkliður T9 er ekki til" + suffix, u"TaskId"},
      {"an unknown task is not in the job's list either", true, u"JL", u"", u"T9",
       "Verkliður T9 er ekki til" + suffix +
           "Verkliður T9 er ekki tengdur verkinu JL og því má ekki skrá hann á dagbókarlínu" +
           suffix,
       u"TaskId"},
      {"a task the job's list does not hold", true, u"JL", u"", u"T2",
       "Verkliður T2 er ekki tengdur verkinu JL og því má ekki skrá hann á dagbókarlínu" + suffix,
       u"TaskId"},
      {"a task the job's list holds", true, u"JL", u"", u"T1", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both settings are written in every pass, as the cases switch between in use and not in use
    // and a value would otherwise remain from the case before.
    database->SetGeCtrlNumber(kPhasesOn, c.inUse ? 1 : 0);
    database->SetGeCtrlNumber(kTasksOn, c.inUse ? 1 : 0);
    database->ClearStoreValue();
    const Collected collected = Check(c.job, c.phase, c.task);
    EXPECT_EQ(Joined(collected.lines), c.collected);
    if (c.focus == nullptr) continue;
    // An expectation with a guard, not an assertion, lets the remaining cases run when the focus
    // is missing.
    EXPECT_NE(collected.focus, nullptr);
    if (collected.focus != nullptr) {
      EXPECT_EQ(collected.focus->FieldName(), c.focus);
    }
  }
}

}  // namespace
}  // namespace project_journal_line_phase_checks
}  // namespace brennic::test
