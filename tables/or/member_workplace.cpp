/*
 * Shows the employer, workplace and job of a member's current career row in look-up fields of a
 * host table. The host has the fields added first and bound by name afterwards. A look-up then
 * asks the company database's cache for a ready text, and only on a miss reads the career,
 * customer and workplace tables to build and store one. Hit or miss, the text is split back into
 * the fields. The order of its values is thus a contract between the code that builds it, the
 * constant used when no career row is taken, and the code that shows it.
 */
#include "tables/or/member_workplace.h"

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ar/workplace_tables.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/career_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int kMemberKeyWidth = 12;
// PERSISTENT: the career indexes by (member, start), (company, member, start) and (workplace,
// company, member, start); the customers by number; the workplaces by number.
constexpr int32_t kWorkplaceCareersByMember = 1, kWorkplaceCareersByCompany = 2,
                  kWorkplaceCareersByWorkplace = 8;
constexpr int32_t kWorkplaceCustomersByNumber = 1, kWorkplacesByNumber = 2;
// Every value empty but the active flag "1" and the hourly flag "0".
constexpr char16_t kNoWorkplaceText[] = u"\t\t1\t\t\t\t0\t\t\t\t\t\t\t\t\t";

// One field to add to the host: the label is the catalog text that FormatCatalogMessage gets
// together with labelId, and size is handed on to AddLookupField unchanged.
struct WorkplaceFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
};

// In the order of the look-up fields the host gets.
constexpr WorkplaceFieldDef kWorkplaceFieldDefs[] = {
    {u"V_Customer", ftString, 13, u"Vst.-Fyrirtæki", 3024134},
    {u"V_CustomerActive", ftBoolean, 1, u"Vst.-Fyrirtæki virkt", 3024135},
    {u"V_CustomerName", ftString, 31, u"Vst.-Fyrirt.Nafn", 3024136},
    {u"V_Number", ftString, 13, u"Vst.-Vinnustaður", 3024137},
    {u"V_Name", ftString, 31, u"Vst.-Heiti", 3024138},
    {u"V_Description", ftString, 31, u"Vst.-Lýsing", 3024139},
    {u"V_Address1", ftString, 31, u"Vst.-Heimilisfang1", 3028658},
    {u"V_Address2", ftString, 31, u"Vst.-Heimilisfang2", 3028659},
    {u"V_Address3", ftString, 31, u"Vst.-Heimilisfang3", 3028660},
    {u"V_Address4", ftString, 31, u"Vst.-Heimilisfang4", 3028661},
    {u"V_ZipCode", ftString, 11, u"Vst.-Póstnúmer", 3028662},
    {u"V_City", ftString, 31, u"Vst.-Staður", 3028663},
    {u"V_HourlyJob", ftBoolean, 1, u"Vst.-Tímavinna", 3024432},
    {u"V_JobTitleCode", ftString, 9, u"Vst.-Starfsheiti", 3024433},
    {u"V_JobTitle", ftString, 31, u"Vst.-Starfslýsing", 3024434},
    {u"V_GroupTag", ftString, 7, u"Kjarasamningur", 3038167},
    {u"V_WorkplaceGroup", ftString, 7, u"Vst.-Flokkur", 3042582},
};

// The field names in the order of Fields().
constexpr const char16_t* kWorkplaceFieldsInOrder[TMemberWorkplace::FieldCount] = {
    u"V_Customer",  u"V_CustomerActive", u"V_CustomerName", u"V_Number",   u"V_Description",
    u"V_Name",      u"V_HourlyJob",      u"V_JobTitleCode", u"V_JobTitle", u"V_Address1",
    u"V_Address2",  u"V_Address3",       u"V_Address4",     u"V_ZipCode",  u"V_City",
    u"V_GroupTag",  u"V_WorkplaceGroup"};

// The values of the cached text in its order, each as a field index of Fields().
constexpr int32_t kTextOrder[TMemberWorkplace::FieldCount] = {0, 2, 1, 3, 5, 4, 6, 7, 8,
                                                              9, 10, 11, 12, 13, 14, 15, 16};

// ShowText reads the flags back by comparing with "1", so the two must keep the same spelling.
String Flag(bool value) { return value ? u"1" : u"0"; }

// The career row a look-up shows.
struct TakenCareer {
  // Held as copies because the walk in LookupText may move the career table on to other rows after
  // one has been taken.
  String company, workplace, description, jobTitleCode;
  bool hourlyJob = false;
};

}  // namespace

TMemberWorkplace::TMemberWorkplace(TvqTable& table) : fTable(table) {}

TMemberWorkplace::~TMemberWorkplace() {
  crm::FreeOwned(fTableORMemCareer, fTable.Database());
  crm::FreeOwned(fTableARCustomer, fTable.Database());
  crm::FreeOwned(fTableARWorkPlace, fTable.Database());
}

String TMemberWorkplace::CacheKey(const String& member, const String& company,
                                  const String& workplace) {
  return FromAnsi(RightAlignShort(ToAnsi(member), kMemberKeyWidth)) + u"\t" + company + u"\t" +
         workplace;
}

void TMemberWorkplace::DoCreateCalcFields() {
  // The fields are added in the order of the definitions, which differs from that of Fields():
  // V_Name precedes V_Description here and follows it there. DoCreateFields therefore binds by
  // name and not by position.
  for (const WorkplaceFieldDef& def : kWorkplaceFieldDefs) {
    fTable.AddLookupField(def.name, FormatCatalogMessage(def.label, {}, def.labelId), def.type,
                          def.size, nullptr, false, 0, 0);
  }
}

void TMemberWorkplace::DoCreateFields() {
  for (int32_t i = 0; i < FieldCount; ++i) {
    fFields[static_cast<size_t>(i)] = fTable.vqFieldByName(kWorkplaceFieldsInOrder[i], true);
  }
  // Only the two number fields, employer and workplace, are set to right-justified text.
  fFields[kCustomer]->StringRJust = true;
  fFields[kNumber]->StringRJust = true;
}

TvqField* TMemberWorkplace::Fields(int32_t index) const {
  // The check comes before the cast to size_t, which would turn -1 into a huge index. With
  // seventeen fields, 16 is the last index accepted and 17 raises.
  if (index < 0 || index >= FieldCount) {
    throw Exception(u"Invalid index TMemberWorkplace.GetFields");
  }
  return fFields[static_cast<size_t>(index)];
}

void TMemberWorkplace::SetActive(bool value) {
  fActive = value;
  for (TvqField* field : fFields) {
    // The pointers are null until DoCreateFields has run. A call before that only records the
    // flag.
    if (field != nullptr) field->SetActive(value);
  }
}

void TMemberWorkplace::DoOnLookupfields(const String& member, const String& company,
                                        const String& workplace) {
  // DoCreateFields binds the whole array in one pass, so the first field being null stands for the
  // fields not having been made yet.
  if (!fActive || member.empty() || fFields[kCustomer] == nullptr) return;
  // Aligned once for both the cache key and the career search, so that "123" and the same number
  // with nine leading spaces share one cached text.
  const String aligned = FromAnsi(RightAlignShort(ToAnsi(member), kMemberKeyWidth));
  TvqDatabaseCache& cache = DefaultDatabase(fTable).DatabaseCache();
  const String key = CacheKey(aligned, company, workplace);
  String text = cache.GetMemberWorkplace(key);
  // An empty text can only mean a miss: even a member without a career row gets a text of tabs and
  // flags. That result is cached too, and the career table is not searched again for it while the
  // entry lasts.
  if (text.empty()) {
    text = LookupText(aligned, company, workplace);
    cache.PutMemberWorkplace(key, text);
  }
  ShowText(text);
}

String TMemberWorkplace::LookupText(const String& member, const String& company,
                                    const String& workplace) {
  TvqDatabase* database = fTable.Database();
  TTableORMemCareerLookup& careers = *OpenTableForDatabase(database, fTableORMemCareer, true);
  // The index follows the most specific argument given. A workplace wins over a company, and its
  // key then includes the company even when that is empty; with neither, the member's rows at all
  // employers are searched.
  int32_t index = kWorkplaceCareersByMember;
  std::vector<Variant> key{Variant::Str(member)};
  if (!workplace.empty()) {
    index = kWorkplaceCareersByWorkplace;
    key = {Variant::Str(workplace), Variant::Str(company), Variant::Str(member)};
  } else if (!company.empty()) {
    index = kWorkplaceCareersByCompany;
    key = {Variant::Str(company), Variant::Str(member)};
  }
  careers.SetIndexNumber(index);
  bool taken = false;
  TakenCareer career;
  // Only a row of the key's member (and employer and workplace) is walked from.
  if (careers.FindNearest(key, false)) {
    const ORMemberCareerHistoryObject& row = *careers.Obj();
    // The start date is the last part of each index, so Prior() goes from later starts to earlier
    // ones. The walk ends at the first open row, at a row outside the key or at the beginning of
    // the table.
    for (;;) {
      // The fields' own comparison: numbers stored right-aligned match however they are given.
      if (row.Member()->Compare(Variant::Str(member)) != 0 ||
          (index != kWorkplaceCareersByMember &&
           row.Company()->Compare(Variant::Str(company)) != 0) ||
          (index == kWorkplaceCareersByWorkplace &&
           row.Workplace()->Compare(Variant::Str(workplace)) != 0)) {
        break;
      }
      // An end date of 0 means open. A row with an end date counts as closed even when that date
      // is still to come.
      const bool open = row.DateTo()->GetAsDate() == 0;
      // With closed rows allowed, the first one met is kept as a fallback while the walk goes on.
      // If the row from 2021 is closed and the one from 2019 is open, 2021 is taken first and then
      // replaced by 2019; if both are closed, 2021 stays.
      if (open || (fIgnoreClosedRecords && !taken)) {
        career = {row.Company()->GetAsString(), row.Workplace()->GetAsString(),
                  row.Description()->GetAsString(), row.JobTitleCode()->GetAsString(),
                  row.HourlyJob()->GetAsBoolean()};
        taken = true;
        if (open) break;
      }
      careers.Prior();
      // Without this test a walk that reaches the table's first row would have nothing to move to
      // and would not end.
      if (careers.Bof()) break;
    }
  }
  if (!taken) return kNoWorkplaceText;

  TvqDefaultDatabase& companyDatabase = DefaultDatabase(fTable);
  TTableARCustomerLookup& customers = *OpenTableForDatabase(database, fTableARCustomer, true);
  customers.SetIndexNumber(kWorkplaceCustomersByNumber);
  // When the number isn't found, the customer row must not be read, as it doesn't belong to this
  // career. Each use below is guarded by customerFound.
  const bool customerFound = customers.Findkey({Variant::Str(career.company)});
  const ARCustomerObject& customer = *customers.Obj();
  const String customerName = customerFound ? customer.Name()->GetAsString() : String();
  TTableARWorkPlaceLookup& workplaces = *OpenTableForDatabase(database, fTableARWorkPlace, true);
  workplaces.SetIndexNumber(kWorkplacesByNumber);
  // A career row without a workplace looks for a workplace numbered like the employer: employer
  // 120 with a blank workplace searches for workplace 120. The number shown stays blank, since the
  // values below use career.workplace itself.
  const String workplaceKey = OnlySpaces(career.workplace) ? career.company : career.workplace;
  const bool workplaceFound =
      !OnlySpaces(workplaceKey) && workplaces.Findkey({Variant::Str(workplaceKey)});
  const ARWorkPlaceObject& place = *workplaces.Obj();
  // Gives an empty text instead of a field of an unrelated row when no workplace was found.
  const auto placeValue = [&](const TvqField* field) {
    return workplaceFound ? field->GetAsString() : String();
  };
  // The order here is that of the text, not of Fields(): the customer's name comes before the
  // active flag, and the workplace's name before the description. A value added or moved needs the
  // same change in kTextOrder and kNoWorkplaceText.
  const String values[FieldCount] = {
      career.company,
      customerName,
      Flag(customerFound && !customer.Blocked()->GetAsBoolean()),
      career.workplace,
      workplaceFound ? place.Name()->GetAsString() : customerName,
      career.description,
      Flag(career.hourlyJob),
      career.jobTitleCode,
      companyDatabase.IStarf95Name(career.jobTitleCode),
      placeValue(place.Address1()),
      placeValue(place.Address2()),
      placeValue(place.Address3()),
      placeValue(place.Address4()),
      placeValue(place.ZipCode()),
      workplaceFound ? companyDatabase.PostCodeName(place.ZipCode()->GetAsString()) : String(),
      customerFound ? customer.GroupTag()->GetAsString() : String(),
      placeValue(place.Group())};
  String text;
  // The last value gets its tab as well, so empty values at the end still count as values.
  for (const String& value : values) text += value + u"\t";
  return text;
}

// Takes its own copy of the text, because each ExtractToken call uses up the front of it.
void TMemberWorkplace::ShowText(String text) {
  // Every path out must undo this lock, hence the unlock both in the handler and after the loop.
  fTable.LockDatachangeEvent();
  try {
    // The position in the text selects the field: the second value goes to index 2, the customer's
    // name, and the third to index 1, the active flag.
    for (const int32_t index : kTextOrder) {
      String value;
      ExtractToken(text, '\t', value);
      TvqField& field = *fFields[static_cast<size_t>(index)];
      if (index == kCustomerActive || index == kHourlyJob) {
        field.SetAsBoolean(value == u"1");
      } else {
        field.SetAsString(value);
      }
    }
  } catch (...) {
    fTable.UnLockDatachangeEvent();
    throw;
  }
  fTable.UnLockDatachangeEvent();
}

}  // namespace brennic
