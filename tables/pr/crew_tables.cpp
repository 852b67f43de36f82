#include "tables/pr/crew_tables.h"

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
    {u"FishermenRankCatchPartType", ftInteger, 4, kCatchPartTypeList, u"Aflahlutdeild", 3032009},
    {u"FishermenRankExtraPart", ftFloat, 8, 0, u"Aukahlutur", 3032010},
    {u"FishermenRankCatchPercentage", ftFloat, 8, 0, u"Prósenta", 3032011},
};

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

TTablePrCrew::TTablePrCrew() { SetUpCompanyTable(*this, IDTABLEPRCREW); }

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
  PRCrewObject& crew = *fObj;
  crew.Employee()->StringRJust = true;
  crew.Employee()->Viewid = IDTABLEGEEMPLOYEES;
  crew.FishermenRank()->Viewid = IDTABLEPRFISHERMENRANKS;
  crew.CrewStatus()->SetComboKey(kCrewStatusList);
  for (TvqField* days : {crew.RegisteredDays(), crew.VideoDays(), crew.OtherDays(), crew.FoodDays(),
                         crew.RefundFoodDays(), crew.SeamenDays()}) {
    days->FieldOptions = foSumKindAVG;
    days->Decimals = 0;
  }
  TvqField* unused = crew.NotUsed_GetPart();
  unused->SetSystemState(unused->SystemState() | SystemStateBit(sfsNOTVisible));
  fEmployeeName = vqFieldByName(u"EmployeeName", true);
  fRankDescription = vqFieldByName(u"FishermenRankDescription", true);
  fRankCatchPartType = vqFieldByName(u"FishermenRankCatchPartType", true);
  fRankExtraPart = vqFieldByName(u"FishermenRankExtraPart", true);
  fRankCatchPercentage = vqFieldByName(u"FishermenRankCatchPercentage", true);
}

void TTablePrCrew::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const CrewCalcField& f : kCrewCalcFields) {
    AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size, nullptr,
                   false, f.comboKey, f.type == ftString ? 0 : 2);
  }
}

void TTablePrCrew::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fEmployeeName->Active()) {
    fEmployeeName->SetAsString(company.EmployeeName(fObj->Employee()->GetAsString()));
  }
  const bool anyRankField = fRankDescription->Active() || fRankCatchPartType->Active() ||
                            fRankExtraPart->Active() || fRankCatchPercentage->Active();
  if (!anyRankField || !company.PrFishermanRankExists(fObj->FishermenRank()->GetAsString(), false)) {
    return;
  }
  TvqTable& ranks = tables::PrFishermenRanksTable(company);
  if (fRankDescription->Active()) {
    fRankDescription->SetAsString(ranks.vqFieldByName(u"Description")->GetAsString());
  }
  if (fRankCatchPartType->Active()) {
    fRankCatchPartType->SetAsInteger(ranks.vqFieldByName(u"CatchPartType")->GetAsInteger());
  }
  if (fRankExtraPart->Active()) {
    fRankExtraPart->SetAsFloat(ranks.vqFieldByName(u"ExtraPart")->GetAsFloat());
  }
  if (fRankCatchPercentage->Active()) {
    fRankCatchPercentage->SetAsFloat(ranks.vqFieldByName(u"CatchPercentage")->GetAsFloat());
  }
}

void TTablePrCrew::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // A new row starts no date change: a flag left by the row edited before must not hold its
  // defaults back.
  fChanging = {};
  if (TTablePrFishingTrips* trip = Master()) {
    TCrewRuleWrites writes(fApplyingRules);
    fObj->FishingTripID()->SetAsInteger(trip->Obj()->RecordId()->GetAsInteger());
  }
  SetDayCountForCrewMember();
}

void TTablePrCrew::AfterMasterScroll(TvqTable&) {
  if (TTablePrFishingTrips* trip = Master()) {
    RangeOnFishingTrip(*this, trip->Obj()->RecordId()->GetAsInteger());
  }
}

void TTablePrCrew::ApplyCrewDateDefaults(TCrewDateChanging changing) {
  TCrewRuleWrites writes(fApplyingRules);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRCrewObject& crew = *fObj;
  TTablePrFishingTrips* master = Master();
  const auto datesFrom = [&](TvqTable& trip) {
    if (CrewDate(crew.DateFrom()) == 0 && !changing.dateFrom) {
      crew.DateFrom()->SetAsInteger(trip.vqFieldByName(u"DateFrom")->GetAsInteger());
    }
    if (CrewDate(crew.DateTo()) == 0 && !changing.dateTo) {
      crew.DateTo()->SetAsInteger(trip.vqFieldByName(u"VacationEndDate")->GetAsInteger());
    }
  };
  if (master != nullptr) {
    datesFrom(*master);
  } else if (company.PrFishingTripExists(crew.FishingTripID()->GetAsInteger(), false)) {
    TvqTable& trip = tables::PrFishingTripsTable(company);
    datesFrom(trip);
    if (CrewDate(crew.DateTo()) == 0 && !changing.dateTo) {
      crew.DateTo()->SetAsInteger(trip.vqFieldByName(u"DateTo")->GetAsInteger());
    }
  }
  const String employee = crew.Employee()->GetAsString();
  // The services below read the company's crew table: when that is this table, halfway through
  // a change of its own row, they would post the row unfinished, so it takes nothing from them.
  const bool companyCrewTable = &tables::PrCrewTable(company) == this;
  if (!companyCrewTable && company.GeEmployeeExists(employee, false)) {
    if (company.GetGeCtrlNumber(kCtrlCrewDateFromLastFishingTrip) == 1 && master != nullptr &&
        crew.CrewStatus()->GetAsInteger() != kSick) {
      const uint32_t from = CrewDate(crew.DateFrom());
      const uint32_t following = company.PrGetEmployeePreviousFishingTripDate(
          employee, master->Obj()->Ship()->GetAsString(), from);
      if (!changing.dateFrom && (from == 0 || (following != 0 && following < from))) {
        crew.DateFrom()->SetAsInteger(static_cast<int32_t>(following));
      }
    }
    uint32_t moved = 0;
    if (company.PrDetectOverlappingFishingTripStartDate(
            employee, crew.FishingTripID()->GetAsInteger(), CrewDate(crew.DateFrom()), moved)) {
      crew.DateFrom()->SetAsInteger(static_cast<int32_t>(moved));
      crew.TripsAreOverlapping()->SetAsBoolean(true);
    }
  }
  if (crew.CrewStatus()->GetAsInteger() == kAbsent) {
    crew.UnregisterDate()->SetAsInteger(crew.DateFrom()->GetAsInteger());
    if (!changing.dateFrom) crew.DateFrom()->SetAsInteger(0);
    if (!changing.dateTo) crew.DateTo()->SetAsInteger(0);
  }
}

void TTablePrCrew::SetDays(TvqField* field, int32_t days) {
  TCrewRuleWrites writes(fApplyingRules);
  field->SetAsInteger(days);
}

void TTablePrCrew::SetDayCountForCrewMember(TCrewDateChanging changing) {
  ApplyCrewDateDefaults(changing);
  PRCrewObject& crew = *fObj;
  const uint32_t from = CrewDate(crew.DateFrom());
  const uint32_t to = CrewDate(crew.DateTo());
  if (from == 0 || to == 0 || to < from) return;
  const int32_t span = CrewSpan(from, to);
  for (TvqField* days : {crew.VideoDays(), crew.FoodDays(), crew.RefundFoodDays(),
                         crew.SeamenDays()}) {
    SetDays(days, span);
  }
  const int32_t status = crew.CrewStatus()->GetAsInteger();
  if (status == kSick) {
    SetDays(crew.OtherDays(), span);
    SetDays(crew.RegisteredDays(), 0);
  } else if (status == kAboard) {
    SetDays(crew.RegisteredDays(), span);
    SetDays(crew.OtherDays(), 0);
  }
}

void TTablePrCrew::ApplyStatus() {
  ApplyCrewDateDefaults(fChanging);
  PRCrewObject& crew = *fObj;
  const int32_t span = CrewSpan(CrewDate(crew.DateFrom()), CrewDate(crew.DateTo()));
  const int32_t status = crew.CrewStatus()->GetAsInteger();
  TCrewRuleWrites writes(fApplyingRules);
  if (status == kSick) {
    crew.UnregisterDate()->SetAsInteger(0);
    SetDays(crew.OtherDays(), span);
    for (TvqField* days : {crew.RegisteredDays(), crew.VideoDays(), crew.FoodDays(),
                           crew.RefundFoodDays(), crew.SeamenDays()}) {
      SetDays(days, 0);
    }
  } else if (status == kAboard || status == kAshore || status == kStandIn) {
    crew.UnregisterDate()->SetAsInteger(0);
    SetDays(crew.RegisteredDays(), span);
    SetDays(crew.OtherDays(), 0);
    for (TvqField* days : {crew.VideoDays(), crew.FoodDays(), crew.RefundFoodDays(),
                           crew.SeamenDays()}) {
      if (CrewDays(days) == 0) SetDays(days, span);
    }
  } else if (status == kAbsent) {
    for (TvqField* days : {crew.RegisteredDays(), crew.VideoDays(), crew.OtherDays(),
                           crew.FoodDays(), crew.RefundFoodDays(), crew.SeamenDays()}) {
      SetDays(days, 0);
    }
  }
}

void TTablePrCrew::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr || fApplyingRules) return;
  PRCrewObject& crew = *fObj;
  fChanging = {&field == crew.DateFrom(), &field == crew.DateTo()};
  if (&field == crew.CrewStatus()) {
    ApplyStatus();
  } else if (&field == crew.DateFrom() || &field == crew.DateTo() || &field == crew.Employee()) {
    SetDayCountForCrewMember();
  }
}

void TTablePrCrew::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRCrewObject& crew = *fObj;
  TReportedFieldChecks checks(*this);
  const auto fillIn = [](const TvqField* field) {
    return FormatCatalogMessage(u"Nauðsynlegt að fylla út ", {}, 3029580) + field->DisplayLabel();
  };
  const uint32_t from = CrewDate(crew.DateFrom());
  const uint32_t to = CrewDate(crew.DateTo());
  const int32_t span = from != 0 && to != 0 ? CrewSpan(from, to) : 0;
  const int32_t status = crew.CrewStatus()->GetAsInteger();

  const String employee = crew.Employee()->GetAsString();
  const String shownEmployee = crew.Employee()->GetText(true);
  if (BlankCrewValue(*crew.Employee())) {
    checks.OnUnlessEarlierFormatted(crew.Employee(), fillIn(crew.Employee()));
  } else if (!company.GeEmployeeExists(employee, false)) {
    checks.On(crew.Employee(), u"Sjómaður %s er ekki til", {FormatArg(shownEmployee)}, 3029644);
  } else {
    const int32_t employeeStatus =
        tables::GeEmployeeTable(company).vqFieldByName(u"Status")->GetAsInteger();
    if (employeeStatus == kEmployeeInactive) {
      checks.On(crew.Employee(), u"Sjómaður %s er óvirkur", {FormatArg(shownEmployee)}, 3029645);
    } else if (employeeStatus == kEmployeeLeft) {
      checks.On(crew.Employee(), u"Sjómaður %s er hættur", {FormatArg(shownEmployee)}, 3029646);
    } else if (int32_t other = 0;
               FindCrewRow(crew.FishingTripID()->GetAsInteger(), employee, other) &&
               other != crew.RecordId()->GetAsInteger()) {
      checks.On(crew.Employee(),
                u"Sjómaðurinn %s er þegar skráður í áhöfn fyrir þessa veiðiferð",
                {FormatArg(shownEmployee)}, 3029940);
    }
  }

  const String rank = crew.FishermenRank()->GetAsString();
  if (BlankCrewValue(*crew.FishermenRank())) {
    checks.OnUnlessEarlierFormatted(crew.FishermenRank(), fillIn(crew.FishermenRank()));
  } else if (!company.PrFishermanRankExists(rank, false)) {
    checks.OnUnlessEarlier(crew.FishermenRank(), u"Staðan %s er ekki til", {FormatArg(rank)},
                           3029941);
  } else {
    TvqTable& ranks = tables::PrFishermenRanksTable(company);
    if (ranks.vqFieldByName(u"RankType")->GetAsInteger() == 0) {
      const String description = ranks.vqFieldByName(u"Description")->GetAsString();
      checks.OnUnlessEarlier(
          crew.FishermenRank(),
          u"Staðan %s - %s á sjómanni %s - %s er ekki með neina tegund skráða.",
          {FormatArg(rank), FormatArg(description), FormatArg(employee),
           FormatArg(company.EmployeeName(employee))},
          3029942);
    }
  }

  if (from == 0 && status != kAbsent) {
    checks.OnUnlessEarlierFormatted(crew.DateFrom(), fillIn(crew.DateFrom()));
  }
  if (to == 0 && status != kAbsent) {
    checks.OnUnlessEarlierFormatted(crew.DateTo(), fillIn(crew.DateTo()));
  }
  if (to < from) {
    checks.OnUnlessEarlier(crew.DateFrom(),
                           u"Dagsetning frá verður að vera á undan dagsetningu til", 3029581);
  }
  TTablePrFishingTrips* master = Master();
  if (master != nullptr && warningMessage != nullptr &&
      CrewDate(master->Obj()->DateFrom()) < from) {
    warningMessage->Add(FormatCatalogMessage(
        u"Dagsetning frá hjá áhafnarmeðlim %s er síðar en byrjun veiðiferðar",
        {FormatArg(employee)}, 3036523));
  }
  if (CrewDays(crew.RegisteredDays()) + CrewDays(crew.OtherDays()) != span) {
    checks.OnUnlessEarlier(crew.DateTo(),
                           u"Fjöldi skráningardaga er ekki réttur miðað við dagsetningar",
                           3029849);
  }
  if (CrewDays(crew.VideoDays()) > span) {
    checks.On(crew.VideoDays(), u"Fjöldi áskriftardaga er ekki réttur miðað við dagsetningar",
              3029850);
  } else if (CrewDays(crew.FoodDays()) > span) {
    checks.OnUnlessEarlier(crew.FoodDays(),
                           u"Fjöldi fæðisdaga er ekki réttur miðað við dagsetningar", 3029851);
  } else if (CrewDays(crew.RefundFoodDays()) > span) {
    checks.OnUnlessEarlier(crew.RefundFoodDays(),
                           u"Fjöldi endurgr. fæðisdaga er ekki réttur miðað við dagsetningar",
                           3029852);
  } else if (CrewDays(crew.SeamenDays()) > span) {
    checks.OnUnlessEarlier(crew.SeamenDays(),
                           u"Fjöldi sjómannadaga er ekki réttur miðað við dagsetningar", 3029853);
  }
  checks.RaiseIfAny();
}

void TTablePrCrew::InternalPost() {
  if (State() != dsInsert) {
    TvqTable::InternalPost();
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String employee = fObj->Employee()->GetAsString();
  if (int32_t other = 0; FindCrewRow(fObj->FishingTripID()->GetAsInteger(), employee, other)) {
    throw Exception(FormatCatalogMessage(
        u"Sjómaðurinn %s - %s er þegar skráður í áhöfn fyrir þessa veiðiferð",
        {FormatArg(fObj->Employee()->GetText(true)), FormatArg(company.EmployeeName(employee))},
        3029586));
  }
  RunInTransaction(*Database(), [&] {
    SetDayCountForCrewMember();
    TvqTable::InternalPost();
  });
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
