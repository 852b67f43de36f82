/*
 * Opens the tables of workplaces, their divisions, workplace groups and member counts, and fills
 * the calculated fields shown beside the stored ones. The tables that have such fields follow one
 * pattern: DoCreateCalcFields adds them by name, DoCreateFields fetches them by the same names
 * into member pointers, and DoLookupFields fills the active ones for the current row. Names come
 * from the company database, the sums of a count row from the row itself, and a workplace's member
 * count from a map that ActivateMemberCount has to fill beforehand. Deleting a workplace takes its
 * divisions and memo along.
 */
#include "tables/ar/workplace_tables.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the table ids of the lookups the fields show (1030 opens a web page, 1031 an
// e-mail).
constexpr int32_t kViewCustomers = 8448, kViewCustomerGroups = 8449, kViewWorkplaces = 8505,
                  kViewWorkplaceGroups = 8507, kViewPostCodes = 12032, kViewCountries = 12033,
                  kViewUrl = 1030, kViewEmail = 1031;
// The careers' index whose key 0 marks the careers counted.
constexpr int32_t kOpenCareers = 6;
constexpr int32_t kDivisionsByWorkplace = 1;  // Customer, Workplace, Number
constexpr int32_t kNameSize = 31;
constexpr int32_t kGroupNameSize = 30;

// The %s takes the field's display label, so the message names the field as the user sees it.
constexpr char16_t kMustBeFilled[] = u"\"%s\" þarf að fylla út.";
constexpr int32_t kMustBeFilledId = 3022742;

// Null when the table has no database or one of another class. The callers then leave out names
// and counts, and a workplace delete skips only the memo.
TvqDefaultDatabase* WorkplaceCompany(const TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// The label goes through the message catalog under labelId. DoCreateFields fetches the field by
// this same name, so a rename has to be made in both places.
void AddCalculated(TvqTable& table, const char16_t* name, const char16_t* label,
                        int32_t labelId, TFieldType type, int32_t size) {
  table.AddLookupField(name, FormatCatalogMessage(label, {}, labelId), type, size, nullptr, false,
                       0, 0);
}

// The tab keeps the two parts apart: employer 1 with workplace 23 and employer 12 with workplace 3
// would otherwise both give "123". Counting and lookup both build their keys here, so the two
// sides use the same display text.
String CountKey(const TvqField& employer, const TvqField& workplace) {
  return employer.GetText(true) + u"\t" + workplace.GetText(true);
}

// Blanks alone count as not filled. The failure is only added to messages; the caller raises it
// once its checks are done.
void RequireFilled(TValidationMessages& messages, TvqField* field) {
  if (OnlySpaces(field->GetAsString())) {
    messages.Fail(kMustBeFilled, FormatArgs{field->DisplayLabel()}, kMustBeFilledId, field);
  }
}

void SetAddressViews(TvqField* zipCode, TvqField* countryCode, TvqField* url, TvqField* email) {
  zipCode->Viewid = kViewPostCodes;
  countryCode->Viewid = kViewCountries;
  url->Viewid = kViewUrl;
  email->Viewid = kViewEmail;
}

}  // namespace

// --- workplaces ---

TTableARWorkPlaceLookup::TTableARWorkPlaceLookup() : TBoundTable(u"COMPANY", IDTABLEARWORKPLACE) {
  // The constructor of the full workplace class runs after this one and sets both properties the
  // other way, so a change here does not reach it.
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableARWorkPlaceLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARWorkPlaceObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.Number()->StringRJust = true;
  row.Customer()->Viewid = kViewCustomers;
  row.Group()->Viewid = kViewWorkplaceGroups;
  SetAddressViews(row.ZipCode(), row.CountryCode(), row.URL(), row.Email());
}

TTableARWorkPlace::TTableARWorkPlace() {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

void TTableARWorkPlace::DoCreateCalcFields() {
  TTableARWorkPlaceLookup::DoCreateCalcFields();
  AddCalculated(*this, u"CustomerName", u"Nafn fyrirtækis", 3022740, ftString, kNameSize);
  AddCalculated(*this, u"City", u"Staður", 3022741, ftString, kNameSize);
  AddCalculated(*this, u"MemberCount", u"Fjöldi á vinnustað", 3028602, ftInteger, 4);
}

void TTableARWorkPlace::DoCreateFields() {
  TTableARWorkPlaceLookup::DoCreateFields();
  fCustomerName = vqFieldByName(u"CustomerName", true);
  fCity = vqFieldByName(u"City", true);
  fMemberCount = vqFieldByName(u"MemberCount", true);
}

// Has to run before the rows are calculated: until then the map is empty and DoLookupFields finds
// no count to write.
void TTableARWorkPlace::ActivateMemberCount() {
  TvqDefaultDatabase* company = WorkplaceCompany(*this);
  // Without a company database the earlier counts stay, as the map is cleared only after this
  // test.
  if (company == nullptr) return;
  fCountMap.clear();
  TvqTable& careers = tables::ORMemCareerTable(*company);
  // The index is chosen before the range, because the range values are read as keys of the chosen
  // index.
  careers.SetIndexNumber(kOpenCareers);
  careers.SetRange({Variant::Integer(0)}, {Variant::Integer(0)});
  try {
    // Both references are taken once and show the values of whichever career is current, so they
    // need no new lookup inside the loop.
    const TvqField& employer = *careers.vqFieldByName(u"Company");
    const TvqField& workplace = *careers.vqFieldByName(u"Workplace");
    // A key not met before starts at 0 in the map, so three careers with the same employer and
    // workplace end at 3.
    for (careers.First(); !careers.Eof(); careers.Next()) ++fCountMap[CountKey(employer, workplace)];
  } catch (...) {
    // The careers table is only borrowed from the company and outlives this call, so the range has
    // to come off on failure too, or its next user would see the open careers alone.
    careers.CancelRange();
    throw;
  }
  careers.CancelRange();
}

void TTableARWorkPlace::DoLookupFields() {
  TTableARWorkPlaceLookup::DoLookupFields();
  TvqDefaultDatabase* company = WorkplaceCompany(*this);
  // The three field pointers are set together in DoCreateFields, so testing one tells whether all
  // are there.
  if (company == nullptr || fCustomerName == nullptr) return;
  ARWorkPlaceObject& row = *Obj();
  if (fCustomerName->Active()) {
    fCustomerName->SetAsString(company->CustomerName(row.Customer()->GetAsString()));
  }
  if (fCity->Active()) fCity->SetAsString(company->PostCodeName(row.ZipCode()->GetAsString()));
  if (fMemberCount->Active()) {
    const auto found = fCountMap.find(CountKey(*row.Customer(), *row.Number()));
    // A workplace without counted careers gets no value written here, not an explicit 0.
    if (found != fCountMap.end()) fMemberCount->SetAsInteger(found->second);
  }
}

void TTableARWorkPlace::InternalDelete() {
  TvqDefaultDatabase* company = WorkplaceCompany(*this);
  // The record id and key are copied out while the workplace row is still there, since the steps
  // below need them.
  const int32_t recordId = RecordId()->GetAsInteger();
  const std::vector<Variant> key{Variant::Str(Obj()->Customer()->GetAsString()),
                                 Variant::Str(Obj()->Number()->GetAsString())};
  // A division table of its own, so no other reader's position or range is disturbed. It works on
  // this table's database, which puts its deletes inside the transaction below.
  auto divisions = std::make_unique<TTableARWorkPlaceDivision>();
  divisions->SetDatabase(Database());
  divisions->Open();
  RunInTransaction(*Database(), [&] {
    divisions->SetIndexNumber(kDivisionsByWorkplace);
    // The key gives the first two of the index's three parts and leaves the division number open:
    // for customer 5 and workplace 2 it covers divisions (5, 2, 1) and (5, 2, 2) but not (5, 3,
    // 1).
    divisions->SetRange(key, key);
    // The loop has no Next: it counts on each Delete leaving the following row current, and a Next
    // would step over every second division.
    divisions->First();
    while (!divisions->Eof()) divisions->Delete();
    if (company != nullptr) company->DeleteGeMemo(IDTABLEARWORKPLACE, recordId, Database(), -1, -1);
    // The workplace row goes last, after what depends on it.
    TTableARWorkPlaceLookup::InternalDelete();
  });
}

void TTableARWorkPlace::Validate(StringList* warningMessage) {
  TTableARWorkPlaceLookup::Validate(warningMessage);
  TValidationMessages messages(*this);
  RequireFilled(messages, Obj()->Customer());
  messages.RaiseIfAnyOnLastField();
}

// --- divisions ---

TTableARWorkPlaceDivision::TTableARWorkPlaceDivision()
    : TBoundTable(u"COMPANY", IDTABLEARWORKPLACEDIVISION) {}

void TTableARWorkPlaceDivision::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddCalculated(*this, u"CustomerName", u"Nafn fyrirtækis", 3022740, ftString, kNameSize);
  AddCalculated(*this, u"WorkplaceName", u"Nafn vinnust.", 3024196, ftString, kNameSize);
  AddCalculated(*this, u"City", u"Staður", 3022741, ftString, kNameSize);
}

void TTableARWorkPlaceDivision::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARWorkPlaceDivisionObject& row = *Obj();
  for (TvqField* number : {row.Customer(), row.Workplace(), row.Number()}) number->StringRJust = true;
  row.Customer()->Viewid = kViewCustomers;
  row.Workplace()->Viewid = kViewWorkplaces;
  SetAddressViews(row.ZipCode(), row.CountryCode(), row.URL(), row.Email());
  fCustomerName = vqFieldByName(u"CustomerName", true);
  fWorkplaceName = vqFieldByName(u"WorkplaceName", true);
  fCity = vqFieldByName(u"City", true);
}

void TTableARWorkPlaceDivision::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase* company = WorkplaceCompany(*this);
  if (company == nullptr || fCustomerName == nullptr) return;
  ARWorkPlaceDivisionObject& row = *Obj();
  const String customer = row.Customer()->GetAsString();
  if (fCustomerName->Active()) fCustomerName->SetAsString(company->CustomerName(customer));
  if (fWorkplaceName->Active()) {
    // The workplace is looked up together with its customer, as its number belongs to that
    // customer's workplaces.
    fWorkplaceName->SetAsString(company->WorkplaceName(customer, row.Workplace()->GetAsString()));
  }
  if (fCity->Active()) fCity->SetAsString(company->PostCodeName(row.ZipCode()->GetAsString()));
}

void TTableARWorkPlaceDivision::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // Both fields are checked before anything is raised, so a row lacking both reports both at once.
  RequireFilled(messages, Obj()->Customer());
  RequireFilled(messages, Obj()->Workplace());
  messages.RaiseIfAnyOnLastField();
}

// --- workplace groups and member counts ---

TTableARWorkPlaceGroup::TTableARWorkPlaceGroup() : TBoundTable(u"COMPANY", IDTABLEARWORKPLACEGROUP) {}

TTableARCustMemCount::TTableARCustMemCount() : TBoundTable(u"COMPANY", IDTABLEARCUSTMEMCOUNT) {}

void TTableARCustMemCount::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddCalculated(*this, u"PayingMemberCount", u"Greiðandi samtals", 3052154, ftInteger, 4);
  AddCalculated(*this, u"NonPayingMemberCount", u"Gjaldfrjálsir samtals", 3052155, ftInteger, 4);
  AddCalculated(*this, u"TotalMemberCount", u"Heildarfjöldi", 3052156, ftInteger, 4);
  AddCalculated(*this, u"GroupName", u"", 3052832, ftString, kGroupNameSize);
}

void TTableARCustMemCount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ARCustomer()->Viewid = kViewCustomers;
  Obj()->Group()->Viewid = kViewCustomerGroups;
  fPaying = vqFieldByName(u"PayingMemberCount", true);
  fNonPaying = vqFieldByName(u"NonPayingMemberCount", true);
  fTotal = vqFieldByName(u"TotalMemberCount", true);
  fGroupName = vqFieldByName(u"GroupName", true);
}

// The young members' counts and the estimate are in no sum.
void TTableARCustMemCount::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // The four pointers are set together in DoCreateFields, so this one test covers them all.
  if (fPaying == nullptr) return;
  ARCustMemCountObject& row = *Obj();
  // With 10, 12 and 1 paying and 3, 4 and 0 non-paying members the row shows 23, 7 and a total of
  // 30.
  const int32_t paying = row.PayingMaleCount()->GetAsInteger() +
                         row.PayingFemaleCount()->GetAsInteger() +
                         row.PayingOtherCount()->GetAsInteger();
  const int32_t nonPaying = row.NonPayingMaleCount()->GetAsInteger() +
                            row.NonPayingFemaleCount()->GetAsInteger() +
                            row.NonPayingOtherCount()->GetAsInteger();
  if (fPaying->Active()) fPaying->SetAsInteger(paying);
  if (fNonPaying->Active()) fNonPaying->SetAsInteger(nonPaying);
  // Added up from the local sums, not from the two fields, so the total is right even when those
  // fields are inactive.
  if (fTotal->Active()) fTotal->SetAsInteger(paying + nonPaying);
  // Only the group name needs the company database; the sums above are shown without it.
  TvqDefaultDatabase* company = WorkplaceCompany(*this);
  if (fGroupName->Active() && company != nullptr) {
    fGroupName->SetAsString(company->CustomerGroupName(row.Group()->GetAsString()));
  }
}

}  // namespace brennic
