// The checks of a job line (job, phase, task, employee, item and amount) and of a fixed-asset
// line.
#include <cmath>

#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "tables/gl/journal_line_type_rules.h"

namespace brennic::journal_line_rules {
namespace {

// --- job ---

bool JobFound(TypeContext& c) { return c.found; }

// Order matters here: the second rule looks the job up and stores the answer in c.found, and the
// status, phase and task rules read it through JobFound. They must stay behind it. For an unknown
// job they then all answer false, so the job's columns are not read from a row that is not the
// job's.
constexpr Rule kJobRules[] = {
    {[](TypeContext& c) { return c.S.empty(); }, u"Verknúmer má ekki vanta", 3000936, OnSubaccount,
     NoArgs},
    {[](TypeContext& c) { return !c.S.empty() && !(c.found = c.company.PjJobExists(c.S, false)); },
     u"Verknúmerið %s ekki til", 0, OnSubaccount, ArgS},
    {[](TypeContext& c) { return JobFound(c) && c.Job(u"JobKeyStatus")->GetAsInteger() == 1; },
     u"Búið er að loka verkinu %s", 0, OnSubaccount, ArgS, OnFail::kGoOn, Kind::kWarn},
    {[](TypeContext& c) {
       // Control number 21 switches this rule on; at 0 a job with JobStatus 0 may be booked on.
       // The lookup result comes first in the condition, since JobStatus means something only on a
       // found row.
       return JobFound(c) && c.company.GetGeCtrlNumber(21) != 0 &&
              c.Job(u"JobStatus")->GetAsInteger() == 0;
     },
     u"Óleyfilegt að skrá á verkið %s með stöðuna \"Ekki hafið\"", 0,
     [](TypeContext& c) { return c.line.PjProjectNumber(); }, ArgS},
    {[](TypeContext& c) {
       // Same pattern with its own switch: control number 22 must be nonzero before JobStatus 3 is
       // refused, so the two statuses can be blocked independently.
       return JobFound(c) && c.company.GetGeCtrlNumber(22) != 0 &&
              c.Job(u"JobStatus")->GetAsInteger() == 3;
     },
     u"Óleyfilegt að skrá á verkið %s með stöðu \"Lokið\"", 0,
     [](TypeContext& c) { return c.line.PjProjectNumber(); }, ArgS},
    {[](TypeContext& c) {
       // A missing phase counts only when phases are visible and the job itself asks for one. A
       // job without PhaseRequired passes with the field empty.
       return JobFound(c) && c.company.PjPhasesVisible() &&
              c.Job(u"PhaseRequired")->GetAsBoolean() && c.Text(c.line.PjPhaseId()).empty();
     },
     u"Nauðsynlegt að skrá verkþátt á verkdagbókarlínu", 3000943,
     [](TypeContext& c) { return c.line.PjPhaseId(); }, NoArgs},
    {[](TypeContext& c) {
       // An empty phase is left to the rule before, so one line never gets both phase messages. An
       // optional phase that was filled in must still exist.
       const String phase = c.Text(c.line.PjPhaseId());
       return JobFound(c) && c.company.PjPhasesVisible() && !phase.empty() &&
              !c.company.PjPhaseExists(phase, false);
     },
     u"Verkþátturinn %s er ekki til", 0, [](TypeContext& c) { return c.line.PjPhaseId(); },
     [](TypeContext& c) -> FormatArgs { return {c.Text(c.line.PjPhaseId())}; }},
    {[](TypeContext& c) {
       // The phase lookup moved no job row: the job table still stands on the job.
       return JobFound(c) && c.company.PjTasksVisible() && c.Job(u"TaskRequired")->GetAsBoolean() &&
              c.Text(c.line.PjTaskId()).empty();
     },
     u"Nauðsynlegt að skrá verklið á verkdagbókarlínu", 3000945,
     [](TypeContext& c) { return c.line.PjTaskId(); }, NoArgs},
    {[](TypeContext& c) {
       // Mirrors the phase lookup: a task that was entered is checked even when the job does not
       // require one.
       const String task = c.Text(c.line.PjTaskId());
       return JobFound(c) && c.company.PjTasksVisible() && !task.empty() &&
              !c.company.PjTaskExists(task, false);
     },
     u"Verkliður %s er ekki til", 0, [](TypeContext& c) { return c.line.PjTaskId(); },
     [](TypeContext& c) -> FormatArgs { return {c.Text(c.line.PjTaskId())}; }},
    // One catalogue id would give the job's text here: the employee text stands as written.
    {[](TypeContext& c) { return c.Text(c.line.PjEmployer()).empty(); },
     u"Starfsmann má ekki vanta", 0, [](TypeContext& c) { return c.line.PjEmployer(); }, NoArgs},
    {[](TypeContext& c) {
       // Unlike the phase and task rules, the two employee rules do not ask JobFound, so they also
       // report on a line whose job is unknown. An empty employee belongs to the rule above.
       const String employee = c.Text(c.line.PjEmployer());
       return !employee.empty() && !c.company.GeEmployeeExists(employee, false);
     },
     u"Starfsmaður %s er ekki til", 0, [](TypeContext& c) { return c.line.PjEmployer(); },
     [](TypeContext& c) -> FormatArgs { return {c.Text(c.line.PjEmployer())}; }},
};

TvqField* OnItem(TypeContext& c) { return c.line.PjItemCode(); }
FormatArgs ArgItem(TypeContext& c) { return {c.Text(c.line.PjItemCode())}; }
// No item code is passed: the column comes from the row the items table stands on. Use it only
// after ItemCodeExists has found the line's item.
TvqField* Item(TypeContext& c, const char16_t* name) {
  return c.Row(tables::InItemsTable(c.company), name);
}

// Each rule relies on the ones before it, hence kStop throughout. With an unknown code the second
// rule fails, and Inactive and ItemClass are not read from some other item's row. An active item
// whose ItemClass is 0 is refused by the last rule.
constexpr Rule kJobItemRules[] = {
    {[](TypeContext& c) { return c.Text(c.line.PjItemCode()).empty(); }, u"Vörunúmer má ekki vanta",
     3000963, OnItem, NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !c.company.ItemCodeExists(c.Text(c.line.PjItemCode()), false); },
     u"Vörunúmer %s er ekki til", 0, OnItem, ArgItem, OnFail::kStop},
    {[](TypeContext& c) { return Item(c, u"Inactive")->GetAsBoolean(); }, u"Vörunúmer %s er óvirkt",
     0, OnItem, ArgItem, OnFail::kStop},
    {[](TypeContext& c) { return Item(c, u"ItemClass")->GetAsInteger() == 0; },
     u"Tegund vöru má ekki vera lagervara, vörunúmer %s", 0, OnItem, ArgItem, OnFail::kStop},
};

// The absolute value is compared, so a credit of -500 passes while 0 and a rounding residue on
// either side of it fail.
constexpr Rule kJobAmountRules[] = {
    {[](TypeContext& c) { return std::fabs(c.line.PjAmount()->GetAsFloat()) < kZeroAmount; },
     u"Söluupphæð án VSK er 0", 3007131, [](TypeContext& c) { return c.line.PjAmount(); }, NoArgs},
};

// --- fixed asset ---

TvqField* AssetLedgerCode(TypeContext& c) {
  // Reads the current row of the assets table, so the existence rule in kAssetRules has to run
  // before anything that calls this.
  return c.Row(tables::FAAssetsTable(c.company), u"AssetsLedgerCode");
}

// The chain goes from the asset number to the asset row, to its ledger code, to that code's own
// row. Every link needs the one before it, so the rules stop at the first failure and must keep
// this order.
constexpr Rule kAssetRules[] = {
    {[](TypeContext& c) { return c.S.empty(); }, u"Eignanúmer vantar", 3000978, OnSubaccount,
     NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !c.company.FAAssetsExists(c.S, false); }, u"Eignin %s er ekki til",
     0, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) { return c.Text(AssetLedgerCode(c)).empty(); },
     u"Vantar að tilgreina bókunarflokk fyrir eignina %s", 0, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) {
       return !c.company.FAAssetsLedgerCodeExists(c.Text(AssetLedgerCode(c)), false);
     },
     u"Bókunarflokkur (%s) eignar %s er ekki til", 0, OnSubaccount,
     [](TypeContext& c) -> FormatArgs {
       // The arguments follow the two %s of the message: the ledger code first, then the asset
       // number.
       return {c.Text(AssetLedgerCode(c)), c.S};
     }},
};

}  // namespace

// The three tables are run one after the other with no test in between here. The item rules look
// at c.line rather than at the job row.
void RunJobChecks(TypeContext& c) {
  RunRules(c, kJobRules);
  RunRules(c, kJobItemRules);
  RunRules(c, kJobAmountRules);
}

void RunAssetChecks(TypeContext& c) { RunRules(c, kAssetRules); }

}  // namespace brennic::journal_line_rules
