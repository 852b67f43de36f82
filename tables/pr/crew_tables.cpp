#include "tables/pr/crew_tables.h"

#include <iterator>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

// PERSISTENT: value list 480 (crew status), value list 516 and control number
// "PR-CREWDATEFROMLASTFISHINGTRIP".
constexpr int32_t kCrewStatusList = 480;
constexpr int32_t kCatchPartTypeList = 516;
constexpr int32_t kAboard = 0, kAshore = 1, kSick = 2, kAbsent = 3, kStandIn = 4;
constexpr int32_t kCtrlCrewDateFromLastFishingTrip = 24917;
// PERSISTENT: the key of the crew by trip and employee.
constexpr int32_t kCrewByTripAndEmployee = 4;
// PERSISTENT: employee Status values.
constexpr int32_t kEmployeeInactive = 1, kEmployeeLeft = 2;

struct CrewCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  int32_t comboKey;
  const char16_t* label;
  int32_t labelId;
};

constexpr CrewCalcField kCrewCalcFields[] = {
    {u"EmployeeName", ftString, 31, 0, u"Nafn", 3027334},
    {u"FishermenRankDescription", ftString, 41, 0, u"Staða", 3027335},
    // A trip's crew only:
    {u"FishermenRankCatchPartType", ftInteger, 4, kCatchPartTypeList, u"Aflahlutdeild", 3032009},
    {u"FishermenRankExtraPart", ftFloat, 8, 0, u"Aukahlutur", 3032010},
    {u"FishermenRankCatchPercentage", ftFloat, 8, 0, u"Prósenta", 3032011},
};

// The first two calculated fields are every crew's.
constexpr size_t kEveryCrewsCalcFields = 2;

const TCrewKind kTripCrew{IDTABLEPRCREW, u"FishingTripID", u"VacationEndDate", true, true, 3036523};
const TCrewKind kPrepaymentCrew{IDTABLEPRCREWPP, u"FishingPpID", u"DateTo", false, false, 3034402};

uint32_t CrewDate(const TvqField* field) { return static_cast<uint32_t>(field->GetAsInteger()); }

// A day count stored as text may be empty.
int32_t CrewDays(const TvqField* field) {
  return Trim(field->GetAsString()).empty() ? 0 : field->GetAsInteger();
}

bool BlankCrewValue(const TvqField& field) { return RemoveChar(field.GetAsString(), u' ').empty(); }

// Whole days of the dates, both counted.
int32_t CrewSpan(uint32_t from, uint32_t to) { return DaysBetween(from, to) + 1; }

class TCrewRuleWrites {
 public:
  explicit TCrewRuleWrites(bool& applying) : fApplying(applying), fWas(applying) {
    applying = true;
  }
  ~TCrewRuleWrites() { fApplying = fWas; }

 private:
  bool& fApplying;
  bool fWas;
};

}  // namespace

TFishingCrewTable::TFishingCrewTable(const TCrewKind& kind) : fKind(kind) {
  SetUpCompanyTable(*this, kind.tableId);
}

void TFishingCrewTable::SetUpCrewFields() {
  const auto field = [this](const char16_t* name) { return vqFieldByName(name); };
  const auto tripField = [&](const char16_t* name) {
    return fKind.tripRules ? field(name) : nullptr;
  };
  fFields = {field(fKind.periodIdField), field(u"Employee"), field(u"FishermenRank"),
             field(u"DateFrom"), field(u"DateTo"), tripField(u"UnregisterDate"),
             field(u"CrewStatus"), field(u"RegisteredDays"), field(u"VideoDays"),
             field(u"OtherDays"), field(u"FoodDays"), field(u"RefundFoodDays"),
             field(u"SeamenDays"), tripField(u"TripsAreOverlapping")};
  fFields.employee->StringRJust = true;
  fFields.employee->Viewid = IDTABLEGEEMPLOYEES;
  fFields.rank->Viewid = IDTABLEPRFISHERMENRANKS;
  fFields.status->SetComboKey(kCrewStatusList);
  for (TvqField* days : {fFields.registeredDays, fFields.videoDays, fFields.otherDays,
                         fFields.foodDays, fFields.refundFoodDays, fFields.seamenDays}) {
    days->FieldOptions = foSumKindAVG;
    days->Decimals = 0;
  }
  fEmployeeName = vqFieldByName(u"EmployeeName", true);
  fRankDescription = vqFieldByName(u"FishermenRankDescription", true);
  if (fKind.tripRules) {
    fRankCatchPartType = vqFieldByName(u"FishermenRankCatchPartType", true);
    fRankExtraPart = vqFieldByName(u"FishermenRankExtraPart", true);
    fRankCatchPercentage = vqFieldByName(u"FishermenRankCatchPercentage", true);
  }
}

void TFishingCrewTable::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  const size_t count = fKind.tripRules ? std::size(kCrewCalcFields) : kEveryCrewsCalcFields;
  for (size_t i = 0; i < count; ++i) {
    const CrewCalcField& f = kCrewCalcFields[i];
    AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size, nullptr,
                   false, f.comboKey, f.type == ftString ? 0 : 2);
  }
}

void TFishingCrewTable::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fEmployeeName->Active()) {
    fEmployeeName->SetAsString(company.EmployeeName(fFields.employee->GetAsString()));
  }
  const auto active = [](const TvqField* f) { return f != nullptr && f->Active(); };
  const bool anyRankField = active(fRankDescription) || active(fRankCatchPartType) ||
                            active(fRankExtraPart) || active(fRankCatchPercentage);
  if (!anyRankField || !company.PrFishermanRankExists(fFields.rank->GetAsString(), false)) {
    return;
  }
  TvqTable& ranks = tables::PrFishermenRanksTable(company);
  if (active(fRankDescription)) {
    fRankDescription->SetAsString(ranks.vqFieldByName(u"Description")->GetAsString());
  }
  if (active(fRankCatchPartType)) {
    fRankCatchPartType->SetAsInteger(ranks.vqFieldByName(u"CatchPartType")->GetAsInteger());
  }
  if (active(fRankExtraPart)) {
    fRankExtraPart->SetAsFloat(ranks.vqFieldByName(u"ExtraPart")->GetAsFloat());
  }
  if (active(fRankCatchPercentage)) {
    fRankCatchPercentage->SetAsFloat(ranks.vqFieldByName(u"CatchPercentage")->GetAsFloat());
  }
}

void TFishingCrewTable::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // A new row starts no date change: a flag left by the row edited before must not hold its
  // defaults back.
  fChanging = {};
  if (TvqTable* period = PeriodMaster()) {
    TCrewRuleWrites writes(fApplyingRules);
    fFields.periodId->SetAsInteger(period->vqFieldByName(u"RecordId")->GetAsInteger());
  }
  SetDayCountForCrewMember();
}

void TFishingCrewTable::ApplyCrewDateDefaults(TCrewDateChanging changing) {
  TCrewRuleWrites writes(fApplyingRules);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const TCrewFields& crew = fFields;
  TvqTable* master = PeriodMaster();
  const auto datesFrom = [&](TvqTable& period, const char16_t* dateToField) {
    if (CrewDate(crew.dateFrom) == 0 && !changing.dateFrom) {
      crew.dateFrom->SetAsInteger(period.vqFieldByName(u"DateFrom")->GetAsInteger());
    }
    if (CrewDate(crew.dateTo) == 0 && !changing.dateTo) {
      crew.dateTo->SetAsInteger(period.vqFieldByName(dateToField)->GetAsInteger());
    }
  };
  if (master != nullptr) {
    datesFrom(*master, fKind.periodDateToField);
  } else if (fKind.storedPeriodDates &&
             company.PrFishingTripExists(crew.periodId->GetAsInteger(), false)) {
    TvqTable& trip = tables::PrFishingTripsTable(company);
    datesFrom(trip, fKind.periodDateToField);
    if (CrewDate(crew.dateTo) == 0 && !changing.dateTo) {
      crew.dateTo->SetAsInteger(trip.vqFieldByName(u"DateTo")->GetAsInteger());
    }
  }
  const String employee = crew.employee->GetAsString();
  // The services below read the company's crew table: when that is this table, halfway through
  // a change of its own row, they would post the row unfinished, so it takes nothing from them.
  const bool companyCrewTable = fKind.tripRules && &tables::PrCrewTable(company) == this;
  if (!companyCrewTable && company.GeEmployeeExists(employee, false)) {
    if (company.GetGeCtrlNumber(kCtrlCrewDateFromLastFishingTrip) == 1 && master != nullptr &&
        crew.status->GetAsInteger() != kSick) {
      const uint32_t from = CrewDate(crew.dateFrom);
      const uint32_t following = company.PrGetEmployeePreviousFishingTripDate(
          employee, master->vqFieldByName(u"Ship")->GetAsString(), from);
      if (!changing.dateFrom && (from == 0 || (following != 0 && following < from))) {
        crew.dateFrom->SetAsInteger(static_cast<int32_t>(following));
      }
    }
    uint32_t moved = 0;
    if (fKind.tripRules &&
        company.PrDetectOverlappingFishingTripStartDate(
            employee, crew.periodId->GetAsInteger(), CrewDate(crew.dateFrom), moved)) {
      crew.dateFrom->SetAsInteger(static_cast<int32_t>(moved));
      crew.overlapping->SetAsBoolean(true);
    }
  }
  if (crew.status->GetAsInteger() == kAbsent) {
    if (crew.unregisterDate != nullptr) {
      crew.unregisterDate->SetAsInteger(crew.dateFrom->GetAsInteger());
    }
    if (!changing.dateFrom) crew.dateFrom->SetAsInteger(0);
    if (!changing.dateTo) crew.dateTo->SetAsInteger(0);
  }
}

void TFishingCrewTable::SetDays(TvqField* field, int32_t days) {
  TCrewRuleWrites writes(fApplyingRules);
  field->SetAsInteger(days);
}

void TFishingCrewTable::SetDayCountForCrewMember(TCrewDateChanging changing) {
  ApplyCrewDateDefaults(changing);
  const TCrewFields& crew = fFields;
  const uint32_t from = CrewDate(crew.dateFrom);
  const uint32_t to = CrewDate(crew.dateTo);
  if (from == 0 || to == 0 || to < from) return;
  const int32_t span = CrewSpan(from, to);
  for (TvqField* days : {crew.videoDays, crew.foodDays, crew.refundFoodDays, crew.seamenDays}) {
    SetDays(days, span);
  }
  const int32_t status = crew.status->GetAsInteger();
  if (status == kSick) {
    SetDays(crew.otherDays, span);
    SetDays(crew.registeredDays, 0);
  } else if (status == kAboard) {
    SetDays(crew.registeredDays, span);
    SetDays(crew.otherDays, 0);
  }
}

void TFishingCrewTable::ApplyStatus() {
  ApplyCrewDateDefaults(fChanging);
  const TCrewFields& crew = fFields;
  const int32_t span = CrewSpan(CrewDate(crew.dateFrom), CrewDate(crew.dateTo));
  const int32_t status = crew.status->GetAsInteger();
  TCrewRuleWrites writes(fApplyingRules);
  const auto clearUnregisterDate = [&crew] {
    if (crew.unregisterDate != nullptr) crew.unregisterDate->SetAsInteger(0);
  };
  if (status == kSick) {
    clearUnregisterDate();
    SetDays(crew.otherDays, span);
    for (TvqField* days : {crew.registeredDays, crew.videoDays, crew.foodDays,
                           crew.refundFoodDays, crew.seamenDays}) {
      SetDays(days, 0);
    }
  } else if (status == kAboard || status == kAshore || status == kStandIn) {
    clearUnregisterDate();
    SetDays(crew.registeredDays, span);
    SetDays(crew.otherDays, 0);
    for (TvqField* days : {crew.videoDays, crew.foodDays, crew.refundFoodDays, crew.seamenDays}) {
      if (CrewDays(days) == 0) SetDays(days, span);
    }
  } else if (status == kAbsent) {
    for (TvqField* days : {crew.registeredDays, crew.videoDays, crew.otherDays, crew.foodDays,
                           crew.refundFoodDays, crew.seamenDays}) {
      SetDays(days, 0);
    }
  }
}

void TFishingCrewTable::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fFields.employee == nullptr || fApplyingRules) return;
  const TCrewFields& crew = fFields;
  fChanging = {&field == crew.dateFrom, &field == crew.dateTo};
  if (&field == crew.status) {
    ApplyStatus();
  } else if (&field == crew.dateFrom || &field == crew.dateTo || &field == crew.employee) {
    SetDayCountForCrewMember();
  }
}

void TFishingCrewTable::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const TCrewFields& crew = fFields;
  TReportedFieldChecks checks(*this);
  const auto fillIn = [](const TvqField* field) {
    return FormatCatalogMessage(u"Nauðsynlegt að fylla út ", {}, 3029580) + field->DisplayLabel();
  };
  const uint32_t from = CrewDate(crew.dateFrom);
  const uint32_t to = CrewDate(crew.dateTo);
  const int32_t span = from != 0 && to != 0 ? CrewSpan(from, to) : 0;
  const int32_t status = crew.status->GetAsInteger();

  const String employee = crew.employee->GetAsString();
  const String shownEmployee = crew.employee->GetText(true);
  if (BlankCrewValue(*crew.employee)) {
    checks.OnUnlessEarlierFormatted(crew.employee, fillIn(crew.employee));
  } else if (!company.GeEmployeeExists(employee, false)) {
    checks.On(crew.employee, u"Sjómaður %s er ekki til", {FormatArg(shownEmployee)}, 3029644);
  } else {
    const int32_t employeeStatus =
        tables::GeEmployeeTable(company).vqFieldByName(u"Status")->GetAsInteger();
    if (employeeStatus == kEmployeeInactive) {
      checks.On(crew.employee, u"Sjómaður %s er óvirkur", {FormatArg(shownEmployee)}, 3029645);
    } else if (employeeStatus == kEmployeeLeft) {
      checks.On(crew.employee, u"Sjómaður %s er hættur", {FormatArg(shownEmployee)}, 3029646);
    } else if (int32_t other = 0;
               FindCrewRow(crew.periodId->GetAsInteger(), employee, other) &&
               other != RecordId()->GetAsInteger()) {
      checks.On(crew.employee,
                u"Sjómaðurinn %s er þegar skráður í áhöfn fyrir þessa veiðiferð",
                {FormatArg(shownEmployee)}, 3029940);
    }
  }

  const String rank = crew.rank->GetAsString();
  if (BlankCrewValue(*crew.rank)) {
    checks.OnUnlessEarlierFormatted(crew.rank, fillIn(crew.rank));
  } else if (!company.PrFishermanRankExists(rank, false)) {
    checks.OnUnlessEarlier(crew.rank, u"Staðan %s er ekki til", {FormatArg(rank)}, 3029941);
  } else {
    TvqTable& ranks = tables::PrFishermenRanksTable(company);
    if (ranks.vqFieldByName(u"RankType")->GetAsInteger() == 0) {
      const String description = ranks.vqFieldByName(u"Description")->GetAsString();
      checks.OnUnlessEarlier(
          crew.rank, u"Staðan %s - %s á sjómanni %s - %s er ekki með neina tegund skráða.",
          {FormatArg(rank), FormatArg(description), FormatArg(employee),
           FormatArg(company.EmployeeName(employee))},
          3029942);
    }
  }

  if (from == 0 && status != kAbsent) {
    checks.OnUnlessEarlierFormatted(crew.dateFrom, fillIn(crew.dateFrom));
  }
  if (to == 0 && status != kAbsent) {
    checks.OnUnlessEarlierFormatted(crew.dateTo, fillIn(crew.dateTo));
  }
  if (to < from) {
    checks.OnUnlessEarlier(crew.dateFrom,
                           u"Dagsetning frá verður að vera á undan dagsetningu til", 3029581);
  }
  TvqTable* master = PeriodMaster();
  if (master != nullptr && warningMessage != nullptr &&
      CrewDate(master->vqFieldByName(u"DateFrom")) < from) {
    warningMessage->Add(FormatCatalogMessage(
        u"Dagsetning frá hjá áhafnarmeðlim %s er síðar en byrjun veiðiferðar",
        {FormatArg(employee)}, fKind.lateStartWarningId));
  }
  if (CrewDays(crew.registeredDays) + CrewDays(crew.otherDays) != span) {
    checks.OnUnlessEarlier(crew.dateTo,
                           u"Fjöldi skráningardaga er ekki réttur miðað við dagsetningar",
                           3029849);
  }
  if (CrewDays(crew.videoDays) > span) {
    checks.On(crew.videoDays, u"Fjöldi áskriftardaga er ekki réttur miðað við dagsetningar",
              3029850);
  } else if (CrewDays(crew.foodDays) > span) {
    checks.OnUnlessEarlier(crew.foodDays,
                           u"Fjöldi fæðisdaga er ekki réttur miðað við dagsetningar", 3029851);
  } else if (CrewDays(crew.refundFoodDays) > span) {
    checks.OnUnlessEarlier(crew.refundFoodDays,
                           u"Fjöldi endurgr. fæðisdaga er ekki réttur miðað við dagsetningar",
                           3029852);
  } else if (CrewDays(crew.seamenDays) > span) {
    checks.OnUnlessEarlier(crew.seamenDays,
                           u"Fjöldi sjómannadaga er ekki réttur miðað við dagsetningar", 3029853);
  }
  checks.RaiseIfAny();
}

void TFishingCrewTable::InternalPost() {
  if (State() != dsInsert) {
    TvqTable::InternalPost();
    return;
  }
  const String employee = fFields.employee->GetAsString();
  if (int32_t other = 0; FindCrewRow(fFields.periodId->GetAsInteger(), employee, other)) {
    throw Exception(FormatCatalogMessage(
        u"Sjómaðurinn %s - %s er þegar skráður í áhöfn fyrir þessa veiðiferð",
        {FormatArg(fFields.employee->GetText(true)),
         FormatArg(DefaultDatabase(*this).EmployeeName(employee))},
        3029586));
  }
  RunInTransaction(*Database(), [&] {
    SetDayCountForCrewMember();
    TvqTable::InternalPost();
  });
}

TTablePrCrew::TTablePrCrew() : TFishingCrewTable(kTripCrew) {}

TTablePrCrew::~TTablePrCrew() {
  TvqDatabase* database = Database();
  if (fCrewLookUp != nullptr && !(database != nullptr && database->Destroying())) {
    delete fCrewLookUp;
  }
  fCrewLookUp = nullptr;
}

bool TTablePrCrew::FindCrewRow(int32_t tripId, const String& employee, int32_t& recordId) {
  if (fCrewLookUp == nullptr) {
    OpenTableForDatabase(Database(), fCrewLookUp, false);
    fCrewLookUp->SetIndexNumber(kCrewByTripAndEmployee);
  }
  if (!fCrewLookUp->Findkey({Variant::Integer(tripId), Variant::Str(employee)})) return false;
  recordId = fCrewLookUp->Obj()->RecordId()->GetAsInteger();
  return true;
}

void TTablePrCrew::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetUpCrewFields();
  TvqField* unused = fObj->NotUsed_GetPart();
  unused->SetSystemState(unused->SystemState() | SystemStateBit(sfsNOTVisible));
}

void TTablePrCrew::AfterMasterScroll(TvqTable&) {
  if (TTablePrFishingTrips* trip = Master()) {
    RangeOnFishingTrip(*this, trip->Obj()->RecordId()->GetAsInteger());
  }
}

TTablePrCrewPp::TTablePrCrewPp() : TFishingCrewTable(kPrepaymentCrew) {}

void TTablePrCrewPp::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetUpCrewFields();
}

void TTablePrCrewPp::AfterMasterScroll(TvqTable&) {
  if (TTablePrFishingTrPp* prepayment = Master()) {
    RangeOnFishingTrip(*this, prepayment->Obj()->RecordId()->GetAsInteger());
  }
}

TTablePrCrewData::TTablePrCrewData() { SetUpCompanyTable(*this, IDTABLEPRCREWDAT); }

void TTablePrCrewData::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Employee()->StringRJust = true;
  fObj->Employee()->Viewid = IDTABLEGEEMPLOYEES;
  fObj->FishermenRank()->Viewid = IDTABLEPRFISHERMENRANKS;
}

}  // namespace brennic
