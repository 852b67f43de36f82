// The checks of a journal line that depend on its journal's kind: the quantities a time or cost
// journal allows, the dimensions, the date windows, and the rate items of a time line or the
// item and warehouse of a cost line.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/journal_line_checks.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers and codes these checks read.
constexpr int32_t kTimesRequired = 1, kTimesMustMatch = 2;
// When this control number is 1, an item entered on a time line is checked as its rate in place of
// the employee's rates.
constexpr int32_t kEnteredRateItem = 54;
// Items of this class must exist in the line's warehouse, just as stock items must.
constexpr int32_t kKitItemClass = 4;

// The rate messages of one transaction type.
struct RateTexts {
  // The undefined text takes the owner, and the next four take the rate code. The cost text takes
  // owner and rate for day time and overtime, but only the rate for driving and day pay. The
  // journal and line follow in every text.
  const char16_t *undefined, *notFound, *inactive, *stockItem, *noPrice, *noCost;
  int32_t firstId;  // undefined; the others follow in this order, then the cost warning
};

// Indexed by the transaction type, so the entries must stay in the order day time, overtime,
// driving, day pay. Each covers six ids in a row: the overtime entry starts at 3044467, and its
// stock item text is 3044467 + 3 = 3044470.
const RateTexts kRateTexts[] = {
    {u"Dagvinnutaxti óskilgreindur fyrir starfsmann %s.  Dagbók: %s Lína: %s",
     u"Dagvinnutaxti %s er ekki til.  Dagbók: %s Lína: %s",
     u"Dagvinnutaxti %s er óvirkur.  Dagbók: %s Lína: %s",
     u"Dagvinnutaxti %s má ekki vera lagervara.  Dagbók: %s Lína: %s",
     u"Dagvinnutaxti %s hefur 0 í söluverð.  Dagbók: %s Lína: %s",
     u"Kostnaðarverð dagvinnu ekki skráð á starfsmann %s eða taxta %s.  Dagbók: %s Lína: %s",
     3044461},
    {u"Yfirvinnutaxti óskilgreindur fyrir starfsmann %s.  Dagbók: %s Lína: %s",
     u"Yfirvinnutaxti %s er ekki til.  Dagbók: %s Lína: %s",
     u"Yfirvinnutaxti %s er óvirkur.  Dagbók: %s Lína: %s",
     u"Yfirvinnutaxti %s má ekki vera lagervara.  Dagbók: %s Lína: %s",
     u"Yfirvinnutaxti %s hefur 0 í söluverð.  Dagbók: %s Lína: %s",
     u"Kostnaðarverð yfirvinnu ekki skráð á starfsmann %s eða taxta %s.  Dagbók: %s Lína: %s",
     3044467},
    {u"Aksturstaxti óskilgreindur fyrir starfsmann %s.  Dagbók: %s Lína: %s",
     u"Aksturstaxti %s er ekki til.  Dagbók: %s Lína: %s",
     u"Aksturstaxti %s er óvirkur.  Dagbók: %s Lína: %s",
     u"Aksturstaxti %s má ekki vera lagervara.  Dagbók: %s Lína: %s",
     u"Aksturstaxti %s hefur 0 í söluverð.  Dagbók: %s Lína: %s",
     u"Aksturstaxti %s hefur 0 í kostnaðarverð.  Dagbók: %s Lína: %s", 3044473},
    {u"Dagpeningataxti óskilgreindur fyrir starfsmann %s.  Dagbók: %s Lína: %s",
     u"Dagpeningataxti %s er ekki til.  Dagbók: %s Lína: %s",
     u"Dagpeningataxti %s er óvirkur.  Dagbók: %s Lína: %s",
     u"Dagpeningataxti %s má ekki vera lagervara.  Dagbók: %s Lína: %s",
     u"Dagpeningataxti %s hefur 0 í söluverð.  Dagbók: %s Lína: %s",
     u"Dagpeningataxti %s hefur 0 í kostnaðarverð.  Dagbók: %s Lína: %s", 3044479},
};

}  // namespace

// Refuses the quantities that belong to the other kind of journal: item units on a time line,
// hours, driving and day pay on a cost line. A journal of neither kind passes without a check.
void JournalLineChecks::CheckJournalKind() {
  if (timeJournal) {
    if (IsNonZeroAmount(pj::Float(row.QuantityItem()))) {
      FailWithSuffix(u"Óleyfilegt að skrá einingar í tímaskráningardagbók", {}, 3040027, 3044420,
                     row.QuantityItem());
    }
    // A time of 0 counts as not entered.
    const uint32_t from = row.FromTime()->GetAsTime(), to = row.ToTime()->GetAsTime();
    // One control number selects the rule for the times: 1 wants both filled in, 2 wants them to
    // agree with the hours, and other values ask for nothing.
    const int32_t form = company.GetGeCtrlNumber(pj::kTimeEntryForm);
    if (form == kTimesRequired && (from == 0 || to == 0)) {
      Warn(u"Nauðsynlegt er að fylla út bæði frá og til tíma í línunni.  Dagbók: %s Lína: %s", {},
           3051783);
    }
    // Hours equal to two decimals can differ in the last bit.
    if (form == kTimesMustMatch && !(from == 0 && to == 0) &&
        !AmountsEqual(WorkedHours(from, to, row.SubtractTime()->GetAsTime()),
                      pj::Float(row.QuantityDayTime()) + pj::Float(row.QuantityOverTime()))) {
      // Day time and overtime are added before the comparison, so 8 worked hours agree with 7 and
      // 1. A line with neither time entered is not compared.
      Warn(u"Tími frá og til stemmir ekki við dag- og yfirvinnutíma.  Dagbók: %s Lína: %s", {},
           3054659);
    }
    return;
  }
  if (!lines.HeadIsCostJournal()) return;
  // Each quantity has its own text and ids. Driving takes the focus even when an earlier field has
  // already failed.
  const struct {
    TvqField* field;
    const char16_t* text;
    int32_t id, suffixId;
    bool takeFocus;
  } hours[] = {
      {row.QuantityDayTime(), u"Óleyfilegt að skrá dagvinnutíma í kostnaðarskráningardagbók",
       3040028, 3044421, false},
      {row.QuantityOverTime(), u"Óleyfilegt að skrá yfirvinnutíma í kostnaðarskráningardagbók",
       3040029, 3044422, false},
      {row.QuantityDriveTime(), u"Óleyfilegt að skrá akstur í kostnaðarskráningardagbók", 3040030,
       3044423, true},
      {row.QuantityDayPayUnits(), u"Óleyfilegt að skrá dagpeninga í kostnaðarskráningardagbók",
       3040031, 3044424, false},
  };
  for (const auto& check : hours) {
    // The loop does not stop at the first hit, so a line with both day time and overtime gets two
    // messages.
    if (IsNonZeroAmount(pj::Float(check.field))) {
      FailWithSuffix(check.text, {}, check.id, check.suffixId, check.field, check.takeFocus);
    }
  }
  const String item = pj::Text(row.ItemNumber());
  if (item.empty()) {
    FailWithSuffix(u"Vörunúmer má ekki vanta", {}, 3040158, 3044425, row.ItemNumber());
  } else if (!company.ItemExists(item, false)) {
    FailWithSuffix(u"Vörunúmer %s er ekki til.", {item}, 3040159, 3044426, row.ItemNumber());
  } else if (tables::InItemsTable(company).vqFieldByName(u"Inactive")->GetAsBoolean()) {
    // The item table is read without a search, so this check relies on ItemExists in the branch
    // before it having found the item.
    Fail(u"Vörunúmer %s er óvirkt.  Dagbók: %s Lína: %s", {item}, 3044427, row.ItemNumber());
  }
}

void JournalLineChecks::CheckDimensions() {
  // Without a job found for the line there are no job requirements to apply. The flag starts as
  // false, so it has to be set before this check runs.
  PJJobObject* job = jobFound ? lines.PjJobobj() : nullptr;
  const String phase = pj::Text(row.PhaseId());
  // Stays null when phases are hidden or the line's phase is blank or unknown, and the phase then
  // requires nothing.
  TvqTable* phases = nullptr;
  if (company.PjPhasesVisible() && !BlankText(phase) && company.PjPhaseExists(phase, false)) {
    phases = &tables::PjPhaseTable(company);
  }
  const String jobNumber = pj::Text(row.JobNumber());
  // The job's requirement is held as a field, but the phase's as a field name, since the phase is
  // read through the generic table by name.
  const struct {
    bool shown;
    TvqField* line;
    TvqField* jobRequired;
    const char16_t* phaseRequired;
    const char16_t *jobText, *phaseText;
    int32_t jobId, phaseId;
    const char16_t* unknownText;
    int32_t unknownId;
  } dims[] = {
      {company.Dim1Visible(), row.Dim1(), job ? job->Dim1Required() : nullptr, u"Dim1Required",
       u"Vantar að skrá deild á verkdagbókarlínu.  Dagbók: %s Lína: %s",
       u"Vantar að skrá deild á verkdagbókarlínu.  Dagbók: %s Lína: %s", 3044431, 3044432,
       u"Deild %s er ekki til.  Dagbók: %s Lína: %s", 3044433},
      {company.Dim2Visible(), row.Dim2(), job ? job->Dim2Required() : nullptr, u"Dim2Required",
       u"Vantar að skrá verkefni á verkdagbókarlínu.  Dagbók: %s Lína: %s",
       u"Vantar að skrá verkefni á verkdagbókarlínu.  Dagbók: %s Lína: %s", 3044434, 3044435,
       u"Verkefni %s er ekki til.  Dagbók: %s Lína: %s", 3044436},
      {company.Dim3Visible(), row.Dim3(), job ? job->Dim3Required() : nullptr, u"Dim3Required",
       u"Samkvæmt verki %s er nauðsynlegt að skrá viðfangsefni.  Dagbók: %s Lína: %s",
       u"Samkvæmt verkþætti %s er nauðsynlegt að skrá viðfangsefni.  Dagbók: %s Lína: %s",
       3044437, 3044438, u"Viðfangsefni %s er ekki til.  Dagbók: %s Lína: %s", 3044439},
  };
  for (int i = 0; i < 3; ++i) {
    const auto& dim = dims[i];
    // A dimension the company does not show is neither required nor looked up.
    if (!dim.shown) continue;
    const String value = pj::Text(dim.line);
    const bool empty = BlankText(value);
    // Only the third dimension's texts name the job or the phase.
    const FormatArgs jobArgs = i == 2 ? FormatArgs{jobNumber} : FormatArgs{};
    const FormatArgs phaseArgs = i == 2 ? FormatArgs{phase} : FormatArgs{};
    // Job and phase are tested separately, so an empty dimension that both require gives two
    // messages.
    if (empty && dim.jobRequired != nullptr && dim.jobRequired->GetAsBoolean()) {
      Fail(dim.jobText, jobArgs, dim.jobId, dim.line);
    }
    if (empty && phases != nullptr && phases->vqFieldByName(dim.phaseRequired)->GetAsBoolean()) {
      Fail(dim.phaseText, phaseArgs, dim.phaseId, dim.line);
    }
    // Emptiness has been dealt with above, and only a filled-in value is looked up. The third
    // dimension has an exists call of a different name.
    if (empty) continue;
    const bool exists = i == 0   ? company.Dim1Exists(value, false)
                        : i == 1 ? company.Dim2Exists(value, false)
                                 : company.DoFundExists(value, false);
    if (!exists) Fail(dim.unknownText, {value}, dim.unknownId, dim.line);
  }
}

// Holds the journal date within limits kept as control numbers, with a separate set for each kind
// of journal. The limits are inclusive: a date equal to either one passes.
void JournalLineChecks::CheckDateWindows() {
  const bool costJournal = !timeJournal && lines.HeadIsCostJournal();
  if (!timeJournal && !costJournal) return;
  // 70, 71, 79 for time journals; 80, 81, 82 for cost journals.
  const int32_t use = timeJournal ? 70 : 80, from = timeJournal ? 71 : 81,
                to = timeJournal ? 79 : 82;
  const int32_t oldId = timeJournal ? 3044440 : 3044442, newId = timeJournal ? 3044441 : 3044443;
  // The limits count only when the switch is 1.
  if (company.GetGeCtrlNumber(use) != 1) return;
  const uint32_t date = row.JournalDate()->GetAsDate();
  const String text = FromAnsi(DateRecToStr(date));
  // The control numbers are packed dates and are compared as plain numbers. An upper limit of 0
  // therefore refuses any date that is set.
  if (date < static_cast<uint32_t>(company.GetGeCtrlNumber(from))) {
    Fail(u"Ekki leyfilegt að slá inn svo gamla dagsetningu %s.  Dagbók: %s Lína: %s", {text}, oldId,
         row.JournalDate());
  }
  if (date > static_cast<uint32_t>(company.GetGeCtrlNumber(to))) {
    Fail(u"Ekki leyfilegt að slá inn svo nýja dagsetningu %s.  Dagbók: %s Lína: %s", {text}, newId,
         row.JournalDate());
  }
}

void JournalLineChecks::CheckRates() {
  if (timeJournal) {
    CheckTimeRates();
  } else {
    // Any journal that is not a time journal is checked as having item lines.
    CheckCostItem();
  }
}

// Checks the rate items behind the hours. A rate entered on the line is checked once for the whole
// line; otherwise each quantity in use has its own rate, found through RateItemCode.
void JournalLineChecks::CheckTimeRates() {
  // The transaction type is the index into this array as well as into kRateTexts, so the two must
  // keep the same order.
  TvqField* const quantities[] = {row.QuantityDayTime(), row.QuantityOverTime(),
                                  row.QuantityDriveTime(), row.QuantityDayPayUnits()};
  bool anyQuantity = false;
  for (TvqField* quantity : quantities) anyQuantity |= IsNonZeroAmount(pj::Float(quantity));
  // A line still waiting for its end time has no hours yet and is spared the warning.
  if (!anyQuantity && !lines.IsOpenTimeLine()) {
    Warn(u"Vantar að skrá dagv., yfirv., akstur eða dagpeninga í línu.  Dagbók: %s Lína: %s", {},
         3044447);
  }
  // This is the company's shared item table. ItemCodeExists moves it to the item it finds, so a
  // field may be read only after that call has succeeded.
  TvqTable& items = tables::InItemsTable(company);
  const String entered = pj::Text(row.ItemNumber());
  if (company.GetGeCtrlNumber(kEnteredRateItem) == 1 && !BlankText(entered)) {
    if (!company.ItemCodeExists(entered, false)) {
      Fail(u"Innslegin taxti/vörunúmer %s er ekki til.  Dagbók: %s Lína: %s", {entered}, 3044448,
           row.ItemNumber());
      // No item was found, so there is no row whose fields could be checked.
      return;
    }
    if (items.vqFieldByName(u"Inactive")->GetAsBoolean()) {
      Fail(u"Innslegin taxti/vörunúmer %s er óvirkur.  Dagbók: %s Lína: %s", {entered}, 3044449,
           row.ItemNumber());
    }
    if (items.vqFieldByName(u"ItemClass")->GetAsInteger() == pj::kStockItemClass) {
      Fail(u"Dagvinnutaxti %s má ekki vera lagervara.  Dagbók: %s Lína: %s", {entered}, 3044450,
           row.ItemNumber());
    }
    // A price of zero draws a warning only, while an inactive or stock item is a failure.
    if (IsZeroAmount(items.vqFieldByName(u"UnitPrice1")->GetAsFloat())) {
      Warn(u"Dagvinnutaxti %s hefur 0 í söluverð.  Dagbók: %s Lína: %s", {entered}, 3044451);
    }
    // The entered rate stands for the whole line, so the rates of the single quantities are not
    // looked at.
    return;
  }
  for (int32_t type = pjtDayTime; type <= pjtDayPay; ++type) {
    // A quantity that is not used needs no rate, so a missing driving rate does not matter on a
    // line without driving.
    if (!IsNonZeroAmount(pj::Float(quantities[type]))) continue;
    const RateTexts& texts = kRateTexts[type];
    const String rate = lines.RateItemCode(type);
    if (BlankText(rate)) {
      Fail(texts.undefined, {owner}, texts.firstId, row.QuantityDayTime());
    }
    if (!company.ItemCodeExists(rate, false)) {
      Fail(texts.notFound, {rate}, texts.firstId + 1, row.QuantityDayTime());
      // The checks below would read another item's row, so the loop moves on to the next type.
      continue;
    }
    if (items.vqFieldByName(u"Inactive")->GetAsBoolean()) {
      Fail(texts.inactive, {rate}, texts.firstId + 2, row.ItemNumber());
    }
    if (items.vqFieldByName(u"ItemClass")->GetAsInteger() == pj::kStockItemClass) {
      Fail(texts.stockItem, {rate}, texts.firstId + 3, row.ItemNumber());
    }
    if (IsZeroAmount(items.vqFieldByName(u"UnitPrice1")->GetAsFloat())) {
      Warn(texts.noPrice, {rate}, texts.firstId + 4);
    }
    const bool itemHasNoCost = IsZeroAmount(items.vqFieldByName(u"CostPrice")->GetAsFloat());
    // Day time and overtime can take their cost from the employee, so the warning needs both
    // sources to be zero: an item without cost passes if the employee has 2500 in the matching
    // field.
    if (type == pjtDayTime || type == pjtOverTime) {
      const char16_t* cost = type == pjtDayTime ? u"CostForDayTime" : u"CostForOverTime";
      // The exists call comes before the cost is read because it finds the employee's row. For an
      // unknown employee no cost warning is given.
      if (itemHasNoCost && company.GeEmployeeExists(pj::Text(row.EmployeeNumber()), false) &&
          IsZeroAmount(tables::GeEmployeeTable(company).vqFieldByName(cost)->GetAsFloat())) {
        Warn(texts.noCost, {owner, rate}, texts.firstId + 5);
      }
    } else if (itemHasNoCost) {
      // Driving and day pay have no cost on the employee, so the item's cost alone decides.
      Warn(texts.noCost, {rate}, texts.firstId + 5);
    }
  }
}

// Checks the item, the quantity and the warehouse of a line one after the other; a failure in one
// does not keep the others from being checked.
void JournalLineChecks::CheckCostItem() {
  TvqTable& items = tables::InItemsTable(company);
  const String item = pj::Text(row.ItemNumber());
  const bool itemFound = company.ItemCodeExists(item, false);
  if (!itemFound) {
    Fail(u"Innslegin taxti/vörunúmer %s er ekki til.  Dagbók: %s Lína: %s", {item}, 3044452,
         row.ItemNumber());
  } else if (items.vqFieldByName(u"Inactive")->GetAsBoolean()) {
    Fail(u"Innslegin taxti/vörunúmer %s er óvirkt.  Dagbók: %s Lína: %s", {item}, 3044453,
         row.ItemNumber());
  }
  // The class is read only from an item that was found, and -1 marks that there is none.
  const int32_t itemClass = itemFound ? items.vqFieldByName(u"ItemClass")->GetAsInteger() : -1;
  // A line without a quantity is allowed and draws only a warning.
  if (IsZeroAmount(pj::Float(row.QuantityItem()))) {
    Warn(u"Vantar að skrá úttekið magn af lager í verkdagbókarlínu.  Dagbók: %s Lína: %s", {},
         3044454);
  }
  const String warehouse = pj::Text(row.Warehouse());
  // The warehouse gives at most one message, since each later test needs the earlier one to have
  // passed.
  if (BlankText(warehouse)) {
    Fail(u"Birgðageymslu má ekki vanta í línu.  Dagbók: %s Lína: %s", {}, 3044455,
         row.Warehouse());
  } else if (!company.WarehouseExists(warehouse, false)) {
    FailWithSuffix(u"Birgðageymslan %s er ekki til", {warehouse}, 3042520, 3044456,
                   row.Warehouse());
  } else if ((itemClass == pj::kStockItemClass || itemClass == kKitItemClass) &&
             !company.ItemExistsInWarehouse(item, warehouse)) {
    // Only stock and kit items have to exist in the warehouse. An item of another class is
    // accepted with any warehouse that exists.
    Fail(u"Vörunúmer %s er ekki til í birgðageymslu %s.  Dagbók: %s Lína: %s", {item, warehouse},
         3044457, row.ItemNumber());
  }
}

// True for a line that has been started but not ended, such as one with a start at 8:00 and an end
// time of 0, provided the company allows such lines. CheckTimeRates then does not ask for hours.
bool TTablePjJournalLine::IsOpenTimeLine() {
  constexpr int32_t kOpenTimeLinesAllowed = 25001;
  return fObj->FromTime()->GetAsTime() > 0 && fObj->ToTime()->GetAsTime() == 0 &&
         Company().GetGeCtrlNumber(kOpenTimeLinesAllowed) == 1;
}

}  // namespace brennic
