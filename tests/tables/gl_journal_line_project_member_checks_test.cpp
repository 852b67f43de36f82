// The refusals of a job line (job, phase, task, employee, item), of a fixed-asset line and of a
// donation line (supporter, gift type, payment mode, event, appeal): one table of cases each,
// every case a line that breaks one rule of a company that has the rows the others need.
#include <gtest/gtest.h>

#include "foundation/messages.h"
#include "platform/text.h"
#include "tables/gl_journal_line_validation_fixture.h"
#include "tables/variant_short_forms.h"

namespace brennic::test {
namespace {

using RefusalTexts = std::vector<String>;
using SwitchValues = std::vector<std::pair<int32_t, bool>>;

// PERSISTENT: the control numbers of the switches these checks read.
constexpr int32_t kPhasesSwitch = 19, kTasksSwitch = 20, kNotStartedSwitch = 21,
                  kFinishedSwitch = 22, kAppealsSwitch = 17184, kEventsSwitch = 17185;

// One row of a case table. RunCases lays the row over a line that passes all the checks, so a row
// states just what differs from that line.
struct TypeCheckCase {
  const char* name;
  // Fields set after the valid line's own, replacing their values. An empty list leaves the valid
  // line as it is, and an empty string blanks a field, as the cases without a phase, task, asset
  // or supporter do.
  Values line;
  // Switches for this case. One left out is off, provided it is in the allSwitches list given to
  // RunCases.
  SwitchValues switches;
  // The exact refusal texts in the order the check reports them. An empty list states that the
  // line passes, so an extra refusal fails the case too.
  RefusalTexts refusals;
  // Compared apart from the refusals: a warning listed here with no refusals means the line is
  // questioned but still accepted.
  RefusalTexts warnings;
};

class GLJournalLineProjectMemberChecks : public GLJournalLineValidationTest {
 protected:
  // validLine must pass the check for journalType by itself, otherwise its own refusals would
  // appear in cases that expect one particular text. allSwitches must name every switch that a
  // case turns on, because it is also the list of what gets reset between cases; its bool values
  // are not read.
  void RunCases(int32_t journalType, const Values& validLine, const SwitchValues& allSwitches,
                const std::vector<TypeCheckCase>& cases) {
    for (const TypeCheckCase& c : cases) {
      SCOPED_TRACE(c.name);
      // Switch values outlast a case, so they are cleared first. "A job not started" turns on
      // switch 21 and the next case expects job J3 to pass without it; with no reset, that case
      // would still be refused.
      for (const auto& [number, on] : allSwitches) Switch(number, false);
      for (const auto& [number, on] : c.switches) Switch(number, on);
      OpenHead(journalType);
      // The value lists passed in carry no journal type, so the line gets it here, equal to the
      // head's.
      Set({{u"JournalType", I(journalType)}});
      Set(validLine);
      // Must come after the valid line, since the later value wins. For "a job not started"
      // SubAccount goes from J1 to J3, while the employee, item, phase and task stay valid, which
      // leaves the job's status as the sole ground for refusal.
      Set(c.line);
      const Outcome outcome = CheckJournalType();
      // EXPECT rather than ASSERT, so a mismatch is reported under the case's name and the loop
      // still reaches Cancel and the remaining cases.
      EXPECT_EQ(outcome.refusals, c.refusals);
      EXPECT_EQ(outcome.warnings, c.warnings);
      // Nothing here posts the line; cancelling drops it before the next case opens a head.
      lines->Cancel();
    }
  }
};

// The job rows differ from J1 in one respect apiece, or in the phase and task pair for J5, so that
// a refusal can be traced to a single property. Numbers ending in 9 (P9, T9, E9, I9) are never
// added and stand for unknown rows.
TEST_F(GLJournalLineProjectMemberChecks, AJobLineIsRefusedForEachJobPhaseTaskEmployeeAndItemRule) {
  AddThroughClass(IDTABLEPJJOB, {{u"Number", S(u"J1")}, {u"JobStatus", I(1)}});
  // JobStatus is 1 as for J1, so the warning comes from JobKeyStatus alone.
  AddThroughClass(IDTABLEPJJOB,
                  {{u"Number", S(u"J2")}, {u"JobStatus", I(1)}, {u"JobKeyStatus", I(1)}});
  // Status 0 is refused as not started, and status 3 on J4 as finished, but just while the
  // matching switch is on.
  AddThroughClass(IDTABLEPJJOB, {{u"Number", S(u"J3")}, {u"JobStatus", I(0)}});
  AddThroughClass(IDTABLEPJJOB, {{u"Number", S(u"J4")}, {u"JobStatus", I(3)}});
  // A missing phase or task is refused when the job requires it and the company's switch is on. J5
  // with both blank gives two refusals with the switches on and none with them off; J1 with both
  // blank passes even with them on.
  AddThroughClass(IDTABLEPJJOB, {{u"Number", S(u"J5")},
                                 {u"JobStatus", I(1)},
                                 {u"PhaseRequired", B(true)},
                                 {u"TaskRequired", B(true)}});
  AddThroughClass(IDTABLEPJPHASES, {{u"PhaseId", S(u"P7")}});
  AddThroughClass(IDTABLEPJTASKS, {{u"TaskId", S(u"T8")}});
  AddThroughClass(IDTABLEGEEMPLOYEES, {{u"Number", S(u"E1")}});
  Add(IDTABLEINITEMS, {{u"ItemCode", S(u"I1")}, {u"ItemClass", I(1)}});
  // ItemClass 1 keeps I2 clear of the stock item rule, so being inactive is all that is wrong with
  // it.
  Add(IDTABLEINITEMS,
                  {{u"ItemCode", S(u"I2")}, {u"ItemClass", I(1)}, {u"Inactive", B(true)}});
  // ItemClass 0 is what the check refuses as a stock item; I3 is not marked inactive.
  Add(IDTABLEINITEMS, {{u"ItemCode", S(u"I3")}, {u"ItemClass", I(0)}});
  // SubAccount holds the job number on a line of this journal type.
  const Values valid = {{u"SubAccount", S(u"J1")},
                        {u"PjEmployer", S(u"E1")},
                        {u"PjItemCode", S(u"I1")},
                        {u"PjPhaseId", S(u"P7")},
                        {u"PjTaskId", S(u"T8")},
                        {u"PjAmount", D(5)}};
  const SwitchValues on = {{kPhasesSwitch, true},
                           {kTasksSwitch, true},
                           {kNotStartedSwitch, true},
                           {kFinishedSwitch, true}};
  // The closed job, employee and item cases run with all four switches off, which shows that those
  // rules do not depend on them. The unknown phase and task are refused with the switches on and
  // ignored with them off.
  RunCases(3, valid, on,
           {
               {"a valid job line", {}, on, {}, {}},
               {"a closed job is only a warning",
                {{u"SubAccount", S(u"J2")}},
                {},
                {},
                {u"Búið er að loka verkinu J2"}},
               {"a job not started",
                {{u"SubAccount", S(u"J3")}},
                {{kNotStartedSwitch, true}},
                {u"Óleyfilegt að skrá á verkið J3 með stöðuna \"Ekki hafið\""},
                {}},
               {"a job not started without the switch", {{u"SubAccount", S(u"J3")}}, {}, {}, {}},
               {"a finished job",
                {{u"SubAccount", S(u"J4")}},
                {{kFinishedSwitch, true}},
                {u"Óleyfilegt að skrá á verkið J4 með stöðu \"Lokið\""},
                {}},
               {"a finished job without the switch", {{u"SubAccount", S(u"J4")}}, {}, {}, {}},
               {"the job asks for a phase and a task: both are given", {{u"SubAccount", S(u"J5")}}, on, {}, {}},
               {"the job asks for a phase and a task: neither is given",
                {{u"SubAccount", S(u"J5")}, {u"PjPhaseId", S(u"")}, {u"PjTaskId", S(u"")}},
                on,
                {u"Nauðsynlegt að skrá verkþátt á verkdagbókarlínu",
                 u"Nauðsynlegt að skrá verklið á verkdagbókarlínu"},
                {}},
               {"the job asks for a phase and a task the company does not show",
                {{u"SubAccount", S(u"J5")}, {u"PjPhaseId", S(u"")}, {u"PjTaskId", S(u"")}},
                {},
                {},
                {}},
               {"a job that asks for neither, without phase and task",
                {{u"PjPhaseId", S(u"")}, {u"PjTaskId", S(u"")}},
                on,
                {},
                {}},
               {"an unknown phase and task",
                {{u"PjPhaseId", S(u"P9")}, {u"PjTaskId", S(u"T9")}},
                on,
                {u"Verkþátturinn P9 er ekki til", u"Verkliður T9 er ekki til"},
                {}},
               {"an unknown phase and task the company does not show",
                {{u"PjPhaseId", S(u"P9")}, {u"PjTaskId", S(u"T9")}},
                {},
                {},
                {}},
               {"an unknown employee",
                {{u"PjEmployer", S(u"E9")}},
                {},
                {u"Starfsmaður E9 er ekki til"},
                {}},
               {"an unknown item", {{u"PjItemCode", S(u"I9")}}, {}, {u"Vörunúmer I9 er ekki til"}, {}},
               {"an inactive item", {{u"PjItemCode", S(u"I2")}}, {}, {u"Vörunúmer I2 er óvirkt"}, {}},
               {"a stock item",
                {{u"PjItemCode", S(u"I3")}},
                {},
                {u"Tegund vöru má ekki vera lagervara, vörunúmer I3"},
                {}},
           });
}

// The check follows a chain: the line's SubAccount names the asset, the asset names a ledger code,
// and that code must have a row. A break at any link gives one refusal; a blank asset number is
// not also reported as lacking a ledger code.
TEST_F(GLJournalLineProjectMemberChecks, AnAssetLineIsRefusedWithoutTheAssetsKnownLedgerCode) {
  Add(IDTABLEGLFALEDGERCODES, {{u"AssetsLedgerCode", S(u"FL1")}});
  AddThroughClass(IDTABLEGLFAASSETS, {{u"Number", S(u"A1")}, {u"AssetsLedgerCode", S(u"FL1")}});
  // A blank code has its own text, distinct from that of a code without a row.
  AddThroughClass(IDTABLEGLFAASSETS, {{u"Number", S(u"A2")}, {u"AssetsLedgerCode", S(u"")}});
  // FL9 is never added, so the asset is found but its code is not; the refusal names both.
  AddThroughClass(IDTABLEGLFAASSETS, {{u"Number", S(u"A3")}, {u"AssetsLedgerCode", S(u"FL9")}});
  // No switches are listed, so RunCases changes none for these cases.
  RunCases(5, {{u"SubAccount", S(u"A1")}}, {},
           {
               {"a valid asset line", {}, {}, {}, {}},
               {"no asset", {{u"SubAccount", S(u"")}}, {}, {u"Eignanúmer vantar"}, {}},
               {"an asset without ledger code",
                {{u"SubAccount", S(u"A2")}},
                {},
                {u"Vantar að tilgreina bókunarflokk fyrir eignina A2"},
                {}},
               {"an asset with an unknown ledger code",
                {{u"SubAccount", S(u"A3")}},
                {},
                {u"Bókunarflokkur (FL9) eignar A3 er ekki til"},
                {}},
           });
}

// Letter is set just in the two cases that need it, because the supporter's exclusions matter only
// when a letter is asked for: S3 without one passes.
TEST_F(GLJournalLineProjectMemberChecks,
       ADonationLineIsRefusedForEachSupporterGiftPaymentEventAndAppealRule) {
  AddThroughClass(IDTABLEDOSUPPORTERS, {{u"IdNumber", S(u"S1")}, {u"IsActive", B(true)}});
  AddThroughClass(IDTABLEDOSUPPORTERS, {{u"IdNumber", S(u"S2")}, {u"IsActive", B(false)}});
  AddThroughClass(IDTABLEDOSUPPORTERS,
                  {{u"IdNumber", S(u"S3")}, {u"IsActive", B(true)}, {u"ExcludeLetters", B(true)}});
  // Excluding e-mails blocks a letter as well: S4 gets the same refusal as S3, though
  // ExcludeLetters is not set on it.
  AddThroughClass(IDTABLEDOSUPPORTERS,
                  {{u"IdNumber", S(u"S4")}, {u"IsActive", B(true)}, {u"ExcludeEmails", B(true)}});
  AddThroughClass(IDTABLEDOGIFTTYPE, {{u"GiftType", S(u"G1")}});
  AddThroughClass(IDTABLEARPAYMENTMODES, {{u"Code", S(u"PM1")}});
  AddThroughClass(IDTABLEDOEVENTTYPE, {{u"EventType", S(u"EV1")}});
  AddThroughClass(IDTABLEDOAPPEALS, {{u"AppealCode", S(u"AP1")}, {u"IsActive", B(true)}});
  AddThroughClass(IDTABLEDOAPPEALS, {{u"AppealCode", S(u"AP2")}, {u"IsActive", B(false)}});
  // The sole link between an appeal and a fund. The line's Dim3 holds the fund, so changing it to
  // F2 leaves AP1 valid but unlinked. AP9 and AP2 have no link to F1 either, yet their cases
  // expect one refusal: an unknown or inactive appeal is not reported as unlinked too.
  AddThroughClass(IDTABLEDOAPPEALFUNDLINKS, {{u"AppealCode", S(u"AP1")}, {u"FundCode", S(u"F1")}});
  const Values valid = {{u"SubAccount", S(u"S1")},
                        {u"GiftType", S(u"G1")},
                        {u"PaymentMode", S(u"PM1")},
                        {u"Event", S(u"EV1")},
                        {u"Appeal", S(u"AP1")},
                        {u"Dim3", S(u"F1")}};
  const SwitchValues on = {{kAppealsSwitch, true}, {kEventsSwitch, true}};
  // The two switches act separately. With appeals alone on, the unknown event EV9 passes; with
  // events alone on, the unknown appeal AP9 does.
  RunCases(8, valid, on,
           {
               {"a valid donation line", {}, on, {}, {}},
               {"no supporter", {{u"SubAccount", S(u"")}}, on, {u"Supporter is missing"}, {}},
               {"an inactive supporter",
                {{u"SubAccount", S(u"S2")}},
                on,
                {u"Supporter S2 is not active"},
                {}},
               {"a letter to a supporter who takes no letters",
                {{u"SubAccount", S(u"S3")}, {u"Letter", B(true)}},
                on,
                {u"Supporter S3 can not have letter"},
                {}},
               {"a letter to a supporter who takes no e-mails",
                {{u"SubAccount", S(u"S4")}, {u"Letter", B(true)}},
                on,
                {u"Supporter S4 can not have letter"},
                {}},
               {"no letter to a supporter who takes none", {{u"SubAccount", S(u"S3")}}, on, {}, {}},
               {"an unknown gift type",
                {{u"GiftType", S(u"G9")}},
                on,
                {u"Gift type G9 does not exist"},
                {}},
               {"an unknown payment mode",
                {{u"PaymentMode", S(u"PM9")}},
                on,
                {u"Payment mode \"PM9\" does not exist"},
                {}},
               {"an unknown event",
                {{u"Event", S(u"EV9")}},
                on,
                {u"Event type \"EV9\" does not exist"},
                {}},
               {"an unknown event the company does not use",
                {{u"Event", S(u"EV9")}},
                {{kAppealsSwitch, true}},
                {},
                {}},
               {"an unknown appeal",
                {{u"Appeal", S(u"AP9")}},
                on,
                {u"Appeal \"AP9\" does not exist"},
                {}},
               {"an unknown appeal the company does not use",
                {{u"Appeal", S(u"AP9")}},
                {{kEventsSwitch, true}},
                {},
                {}},
               {"an inactive appeal",
                {{u"Appeal", S(u"AP2")}},
                on,
                {u"Appeal \"AP2\" is inactive"},
                {}},
               {"an appeal the fund is not linked to",
                {{u"Dim3", S(u"F2")}},
                on,
                {u"Appeal \"AP1\" and fund \"F2\" are not linked"},
                {}},
           });
}

}  // namespace
}  // namespace brennic::test
