// The field-change reactions of a journal line: one reaction per changed field, run with the
// table's change events locked, so that the reaction's own assignments start none; a reaction
// that needs another calls it by name. The inherited reaction (items and warehouses of the
// variation base) does not run for journal lines.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/gl_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/gl/journal_text_table.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers the reactions read.
constexpr int32_t kSaleTimeFollowsHours = 76;
constexpr int32_t kDescriptionSource = 176;  // 0 job, 1 phase, 2 none from a request, 3 task
constexpr int32_t kTextFromJob = 0, kTextFromPhase = 1, kNoTextFromRequest = 2, kTextFromTask = 3;
// Lines on a job of this type are marked as not to be billed; lines on jobs of other types are
// marked as billable.
constexpr int32_t kInHouseJob = 3;
constexpr int32_t kStandardTextsByCode = 1;  // GLJTEXT (Code)
// Longer entries are taken as free text and are not looked up as codes.
constexpr size_t kLongestTextCode = 4;
constexpr int32_t kTextIsStandard = 1;

}  // namespace

// Lives for one field change only: DoFieldChange builds it, runs it and drops it. It holds
// references to the line table, its row and the changed field, so it must not outlive that call.
struct JournalLineReaction {
  using Reaction = void (JournalLineReaction::*)();

  // The row is dereferenced here, which is why DoFieldChange returns early while the record object
  // is still missing.
  JournalLineReaction(TTablePjJournalLine& lines, TvqField& changed)
      : lines(lines),
        row(*lines.Obj()),
        company(lines.Company()),
        changed(changed),
        description(company.GetGeCtrlNumber(kDescriptionSource)) {}

  void Run() {
    const struct {
      TvqField* field;
      Reaction reaction;
    } reactions[] = {
        {row.JobNumber(), &JournalLineReaction::JobChanged},
        {row.ItemNumber(), &JournalLineReaction::ItemChanged},
        {row.PhaseId(), &JournalLineReaction::PhaseChanged},
        {row.TaskId(), &JournalLineReaction::TaskChanged},
        {row.Text(), &JournalLineReaction::TextChanged},
        {row.QuantityItem(), &JournalLineReaction::QuantityChanged},
        {row.QuantityDayTime(), &JournalLineReaction::DayTimeChanged},
        {row.CostPrice(), &JournalLineReaction::CostPriceChanged},
        {row.Price(), &JournalLineReaction::PriceChanged},
        {row.EmployeeNumber(), &JournalLineReaction::EmployeeChanged},
        {row.JobRequestId(), &JournalLineReaction::RequestChanged},
        {row.CurrencyCode(), &JournalLineReaction::CurrencyChanged},
        {row.FromTime(), &JournalLineReaction::HoursFromTimes},
        {row.ToTime(), &JournalLineReaction::HoursFromTimes},
        {row.SubtractTime(), &JournalLineReaction::HoursFromTimes},
        {row.JournalDate(), &JournalLineReaction::HoursFromTimes},
        {row.ProfitRatio(), &JournalLineReaction::ProfitRatioChanged},
        {row.DiscountPercent(), &JournalLineReaction::QuantityChanged},
    };
    for (const auto& entry : reactions) {
      // Fields are matched by address, not by name, and the first match ends the search. A field
      // without an entry has no reaction. Several fields may share one, as the times and the date
      // do.
      if (entry.field == &changed) {
        (this->*entry.reaction)();
        return;
      }
    }
  }

  bool TimeJournal() { return lines.HeadIsTimeJournal(); }
  bool TextEmpty() { return pj::Text(row.Text()).empty(); }
  // Starts the reaction of another field by hand, since plain assignments do not start it while
  // events are locked. The nested call takes and releases a lock of its own inside the outer one.
  void Rerun(TvqField* field) { lines.DoFieldChange(*field); }

  void JobChanged() {
    // The fee type is cleared first so that a line whose job is not found keeps none from the job
    // before it. The remaining fields are then left as they are.
    row.ToolsFeeType()->SetAsInteger(0);
    PJJobObject& job = *lines.PjJobobj();
    if (pj::Text(job.Number()).empty()) return;
    row.ToolsFeeType()->SetAsInteger(job.ServiceChargeForTools()->GetAsInteger());
    // A default text is put in only where the line has none, and control number 176 names the one
    // source it may come from. The same rule guards the phase and task texts below.
    if (TimeJournal() && TextEmpty() && description == kTextFromJob) {
      row.Text()->SetAsString(pj::Text(job.Name()));
    }
    row.ShouldBeBilled()->SetAsBoolean(job.JobType()->GetAsInteger() != kInHouseJob);
    const String phase = pj::Text(job.PhaseId());
    if (!phase.empty() && company.PjPhasesVisible() && company.PjPhaseExists(phase, false)) {
      // This assignment does not start PhaseChanged, so the phase text has to be filled in here as
      // well.
      row.PhaseId()->SetAsString(phase);
      if (TextEmpty() && description == kTextFromPhase) {
        row.Text()->SetAsString(
            pj::Text(tables::PjPhaseTable(company).vqFieldByName(u"Description")));
      }
    }
    const String task = pj::Text(job.TaskId());
    if (!task.empty() && company.PjTasksVisible() && company.PjTaskExists(task, false)) {
      TvqTable& tasks = tables::PjTasksTable(company);
      // The id is copied from the task row just found, not from the job, so the line carries it as
      // the task table has it.
      row.TaskId()->SetAsString(pj::Text(tasks.vqFieldByName(u"TaskId")));
      if (TextEmpty() && description == kTextFromTask) {
        row.Text()->SetAsString(pj::Text(tasks.vqFieldByName(u"Description")));
      }
    }
    // The job name field is optional: it is filled only when it exists and is active.
    if (lines.fJobName != nullptr && lines.fJobName->Active()) {
      lines.fJobName->SetAsString(company.JobName(pj::Text(row.JobNumber())));
    }
    GeEmployeeObject& employee = *lines.EmployeeObj();
    const struct {
      bool shown;
      TvqField *line, *job, *employee;
    } dimensions[] = {{company.Dim1Visible(), row.Dim1(), job.Dim1(), employee.Dim1()},
                      {company.Dim2Visible(), row.Dim2(), job.Dim2(), employee.Dim2()},
                      {company.Dim3Visible(), row.Dim3(), job.Dim3(), employee.Dim3()}};
    for (const auto& dim : dimensions) {
      if (!dim.shown) continue;
      // The job's dimension wins and the employee's fills the gap: an empty job value with
      // employee value 10 gives 10. What the line held is overwritten, and it becomes empty when
      // both sources are.
      const String value = pj::Text(dim.job);
      dim.line->SetAsString(value.empty() ? pj::Text(dim.employee) : value);
    }
  }

  void ItemChanged() {
    InItemObject& item = *lines.Initemsobj();
    // The entry is replaced by the code of the item that was found. If that is empty the reaction
    // ends and the prices stay as they were.
    row.ItemNumber()->SetAsString(pj::Text(item.ItemCode()));
    if (pj::Text(row.ItemNumber()).empty()) return;
    // A cost journal takes the item's description even over an existing text, unlike the default
    // texts, which only fill an empty one.
    if (lines.HeadIsCostJournal()) row.Text()->SetAsString(pj::Text(item.Description()));
    // The price depends on both job and item, so without a job nothing is priced yet.
    if (pj::Text(lines.PjJobobj()->Number()).empty()) return;
    // Item prices are in local currency, so the currency and the rate are reset together. With a
    // rate of 1 the currency amount comes out equal to the local amount.
    row.CurrencyCode()->SetAsString(company.LocalCurrency());
    row.Exchange()->SetAsFloat(1);
    row.Price()->SetAsFloat(
        company.GetItemPriceForJob(pj::Text(row.JobNumber()), pj::Text(row.ItemNumber())));
    row.CostPrice()->SetAsFloat(pj::Float(item.CostPrice()));
    row.UnitCode()->SetAsString(pj::Text(item.UnitCode()));
    // Recalculation reads the currency, rate, price and cost from the row, so it must come after
    // all of them are set. The margin in turn needs the new amounts.
    RecalcLineAmounts(pj::Float(row.QuantityItem()));
    lines.CalcMargin();
  }

  void PhaseChanged() {
    const String phase = pj::Text(row.PhaseId());
    // The exists call also finds the phase whose description is read below. An unknown phase
    // changes nothing here.
    if (!company.PjPhaseExists(phase, false)) return;
    if (TextEmpty() && description == kTextFromPhase && TimeJournal()) {
      row.Text()->SetAsString(
          pj::Text(tables::PjPhaseTable(company).vqFieldByName(u"Description")));
    }
  }

  void TaskChanged() {
    if (!TextEmpty() || !company.PjTaskExists(pj::Text(row.TaskId()), false)) return;
    if (description == kTextFromTask && TimeJournal()) {
      row.Text()->SetAsString(
          pj::Text(tables::PjTasksTable(company).vqFieldByName(u"Description")));
    }
  }

  void TextChanged() {
    // Both marks are cleared before any early return, so a free text never keeps the marks of a
    // standard text that stood there before.
    lines.StopInText = false;
    row.Text()->Tag = 0;
    if (lines.ControlsDisabled()) return;
    const String entered = pj::Text(row.Text());
    if (entered.size() > kLongestTextCode) return;
    TTableGLJournalText& texts = lines.JournalTexts();
    texts.SetIndexNumber(kStandardTextsByCode);
    if (!texts.Findkey({Variant::Str(entered)})) return;
    row.Text()->Tag = kTextIsStandard;
    // A short code typed by the user is swapped for its full text. Events are locked, so the
    // replacement does not come back here and is not looked up as a code itself.
    row.Text()->SetAsString(pj::Text(texts.Obj()->Text()));
    lines.StopInText = texts.Obj()->StopOnEndOfText()->GetAsBoolean();
  }

  void QuantityChanged() {
    RecalcLineAmounts(pj::Float(row.QuantityItem()));
    lines.CalcMargin();
  }

  // Lets the tool fee quantity follow the hours until someone enters another figure. With 8 hours
  // and a fee quantity of 8, changing the hours to 6 gives a fee of 6; a fee already set to 5 by
  // hand differs from the earlier 8 and stays 5.
  void DayTimeChanged() {
    const double hours = pj::Float(row.QuantityDayTime());
    if (company.GetGeCtrlNumber(kSaleTimeFollowsHours) == 1) row.SaleQuantity()->SetAsFloat(hours);
    if (row.ToolsFeeType()->GetAsInteger() != 0 &&
        pj::Float(row.ToolsFeeQuantity()) == lines.fDayTimeBefore &&
        company.GetGeCtrlNumber(pj::kToolsFeeEntered) != 0) {
      // Zero is the result for an employee who is not charged for tools; the hours replace it for
      // one who is.
      row.ToolsFeeQuantity()->SetAsFloat(0);
      if (lines.EmployeeObj()->UseServiceChargeForTools()->GetAsBoolean()) {
        row.ToolsFeeQuantity()->SetAsFloat(hours);
      }
    }
    // Must be stored last, because the comparison above needs the hours from before this change.
    lines.fDayTimeBefore = hours;
  }

  void CostPriceChanged() {
    if (!AmountsEqual(pj::Float(row.CostPrice()), pj::Float(lines.Initemsobj()->CostPrice()))) {
      // A cost that departs from the item's own marks the line as hand-priced. The mark is only
      // set here, and going back to the item's cost does not clear it.
      row.NoReCalcAllowed()->SetAsBoolean(true);
    }
    // A line without a price is sold at cost until a price is entered. This must precede the
    // recalculation, which reads the price.
    if (IsZeroAmount(pj::Float(row.Price()))) row.Price()->SetAsFloat(pj::Float(row.CostPrice()));
    Rerun(row.QuantityItem());
  }

  void PriceChanged() {
    const double listed = company.GetItemPriceForJob(pj::Text(row.JobNumber()),
                                                     pj::Text(lines.Initemsobj()->ItemCode()));
    // Any departure from the price listed for this job and item sets the same mark as a changed
    // cost does.
    if (pj::Float(row.Price()) != listed) row.NoReCalcAllowed()->SetAsBoolean(true);
    Rerun(row.QuantityItem());
  }

  void EmployeeChanged() {
    if (TimeJournal() && company.GetGeCtrlNumber(pj::kReferenceFromEmployee) == 1 &&
        pj::Text(row.Reference()).empty()) {
      // Only an empty reference is filled, so one entered by hand survives a change of employee.
      row.Reference()->SetAsString(pj::Text(lines.EmployeeObj()->Reference()));
    }
  }

  void RequestChanged() {
    if (!company.PjJobRequestExists(pj::Text(row.JobRequestId()), false)) return;
    TvqTable& requests = tables::GeRequestTable(company);
    auto request = [&requests](const char16_t* name) {
      return pj::Text(requests.vqFieldByName(name));
    };
    row.JobNumber()->SetAsString(request(u"JobNumber"));
    // The job's reaction must run before the request's own values are written, since it sets
    // phase, task, text and dimensions from the job. The phase and task of the request then
    // replace those, even with an empty value.
    Rerun(row.JobNumber());
    row.PhaseId()->SetAsString(request(u"PhaseId"));
    // The job reaction may already have supplied a text, and that one is kept. With control value
    // 0 in a time journal, for example, the job's name comes before the request's description.
    if (TextEmpty() && description != kNoTextFromRequest) {
      row.Text()->SetAsString(request(u"Description"));
    }
    row.TaskId()->SetAsString(request(u"TaskId"));
    if (!company.Dim1Visible()) return;
    // The first dimension is looked for in the request, then the job, then the employee, and the
    // first value that is not empty is used.
    String dim1 = request(u"Dim1");
    if (dim1.empty()) dim1 = pj::Text(lines.PjJobobj()->Dim1());
    if (dim1.empty()) dim1 = pj::Text(lines.EmployeeObj()->Dim1());
    row.Dim1()->SetAsString(dim1);
  }

  void CurrencyChanged() {
    // The rate is the one for the journal date, and it must be in place before the recalculation
    // that divides by it.
    row.Exchange()->SetAsFloat(
        company.CurrencyRateBuy(pj::Text(row.CurrencyCode()), row.JournalDate()->GetAsDate()));
    Rerun(row.QuantityItem());
  }

  // Splits the worked time into day time and overtime by the employee's standard hours for that
  // weekday.
  void HoursFromTimes() {
    const double hours = LineWorkedHours(row.FromTime()->GetAsTime(), row.ToTime()->GetAsTime(),
                                         row.SubtractTime()->GetAsTime());
    const uint32_t date = row.JournalDate()->GetAsDate();
    const bool holiday = lines.IsHoliday(date);
    // Weekday and standard hours stay 0 on a holiday or an invalid date, so no day is looked up
    // then and the split is made without standard hours.
    int weekday = 0;
    double standard = 0;
    if (!holiday && IsValidDateRec(date)) {
      weekday = DayOfWeekRec(date);
      GeEmployeeObject& employee = *lines.EmployeeObj();
      TvqField* const standardHours[] = {
          employee.WorkTimeSunday(),   employee.WorkTimeMonday(), employee.WorkTimeThuesday(),
          employee.WorkTimeWednesday(), employee.WorkTimeThursday(), employee.WorkTimeFriday(),
          employee.WorkTimeSaturday()};
      // Weekdays count from 1 for Sunday while the array starts at 0: Monday is 2 and reads entry
      // 1. The array must therefore stay in Sunday-first order.
      standard = pj::Float(standardHours[weekday - 1]);
    }
    const TDayOvertimeSplit split = SplitWorkedHours(hours, holiday, weekday, standard);
    // The split says which of the two quantities it decides; the other keeps the value it had.
    if (split.setDayTime) row.QuantityDayTime()->SetAsFloat(split.dayTime);
    if (split.setOverTime) row.QuantityOverTime()->SetAsFloat(split.overTime);
  }

  void ProfitRatioChanged() {
    const double cost = pj::Float(row.CostPrice());
    if (IsNonZeroAmount(cost)) {
      // The ratio is a markup on cost: a cost of 200 with 25 percent gives 200 * 1.25 = 250. With
      // no cost there is nothing to mark up and the price stays.
      row.Price()->SetAsFloat(cost * (pj::Float(row.ProfitRatio()) / 100 + 1));
    }
    Rerun(row.QuantityItem());
  }

  int16_t AmountDecimals() {
    const String currency = pj::Text(row.CurrencyCode());
    // The line's currency sets the rounding, and a line without one uses the company's own
    // decimals.
    return static_cast<int16_t>(currency.empty() ? company.CompanyDecimals()
                                                 : company.CurrencyDecimals(currency));
  }

  // Derives the amounts from the row. With price 100, cost 80, quantity 3, discount 10 and rate 2,
  // the ratio is 25, the amount 270, the currency amount 135 and the cost amount 240. Callers set
  // the inputs first and call CalcMargin afterwards.
  void RecalcLineAmounts(double quantity) {
    const int16_t decimals = AmountDecimals();
    const double price = pj::Float(row.Price());
    const double cost = pj::Float(row.CostPrice());
    const double discount = 1 - pj::Float(row.DiscountPercent()) / 100;
    // The ratio compares price with cost before any discount. A zero cost would mean dividing by
    // zero, so the old ratio is left standing.
    if (IsNonZeroAmount(cost)) row.ProfitRatio()->SetAsFloat((price - cost) / cost * 100);
    row.Amount()->SetAsFloat(RoundToDecimals(decimals, price * quantity * discount));
    // Price is the local price and Exchange local units per currency unit: the currency amount
    // divides by it.
    const double exchange = pj::Float(row.Exchange());
    // A missing rate cannot be divided by, so the local amount is used as it is.
    row.CurAmount()->SetAsFloat(
        IsNonZeroAmount(exchange)
            ? RoundToDecimals(decimals, quantity * price * discount / exchange)
            : pj::Float(row.Amount()));
    row.CostAmount()->SetAsFloat(RoundToDecimals(decimals, quantity * cost));
  }

  TTablePjJournalLine& lines;
  PjJournalLineObject& row;
  TvqDefaultDatabase& company;
  TvqField& changed;
  const int32_t description;
};

void TTablePjJournalLine::DoFieldChange(TvqField& field) {
  if (fObj == nullptr) return;
  LockDatachangeEvent();
  // The guard releases the lock on every way out, including an exception from a reaction;
  // otherwise the table would stay deaf to later changes.
  RestoreOnExit unlock([this] { UnLockDatachangeEvent(); });
  JournalLineReaction(*this, field).Run();
}

void TTablePjJournalLine::CalcMargin() {
  const double amount = fObj->Amount()->GetAsFloat();
  const double margin = amount - fObj->CostAmount()->GetAsFloat();
  // This field holds the margin as an amount and the next one as a percentage of the sale: amount
  // 270 and cost 240 give 30 and 11.11. The percentage stays 0 when the amount is zero.
  fObj->MarginRatio()->SetAsFloat(margin);
  fObj->MarginRatioPercent()->SetAsFloat(0);
  if (IsNonZeroAmount(amount)) {
    // Dividing by the absolute amount keeps the sign of the margin on credit lines: amount -200
    // and cost -150 give -50 and -25 percent, where a plain division would give plus 25.
    fObj->MarginRatioPercent()->SetAsFloat(RoundToDecimals(2, margin * 100 / std::abs(amount)));
  }
}

}  // namespace brennic
