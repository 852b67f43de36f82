// Queries that answer one question each from one or two company tables. Each selects its index,
// searches by key and reads the record it found; the table stays on that index and record (no
// earlier index, range or position comes back). Absent records give the fallback; table errors
// pass to the caller.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "records/values/generated/value_objects.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// PERSISTENT: the record type of the memo string sizes among the default records.
constexpr int32_t kMemStringRecordType = 13;
// PERSISTENT: control number "INQUANTITYDECIMALS".
constexpr int32_t kQuantityDecimals = 24912;
// The colour returned when a resource group does not exist.
constexpr int32_t kWhite = 0xFFFFFF;

String Text(TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetAsString();
}

}  // namespace

// Answers for one record type only; any other gives 0 without a search, though index 1 has been
// selected by then. The search key puts the user before the item, unlike the parameter list.
int32_t TvqDefaultDatabase::GetMemStringSize(int32_t recordType, int32_t theItemId,
                                             const String& theUserId, int32_t sequenceNumber,
                                             int32_t defHeadId) {
  TvqTable& records = tables::GEDefaultRecTable(*this);
  records.SetIndexNumber(1);
  if (recordType != kMemStringRecordType) return 0;
  if (!records.Findkey({Variant::Integer(recordType), Variant::Str(theUserId),
                        Variant::Integer(theItemId), Variant::Integer(sequenceNumber),
                        Variant::Integer(defHeadId)})) {
    return 0;
  }
  return records.vqFieldByName(u"RecordSize")->GetAsInteger();
}

// An empty result can mean either an unknown country or a country whose EASID is blank; the caller
// cannot tell them apart.
String TvqDefaultDatabase::GetCountryEASId(const String& countryCode) {
  TvqTable& countries = tables::CountryTable(*this);
  countries.SetIndexNumber(1);
  if (!countries.Findkey({Variant::Str(countryCode)})) return String();
  return Text(countries, u"EASID");
}

String TvqDefaultDatabase::GetGEConsolidationCompanyReference(const String& listNumber,
                                                              const String& companyNumber) {
  TvqTable& companies = tables::GeConsolidationCompaniesTable(*this);
  // Callers ask for the same pair row after row: the current record answers without a search.
  if (!companies.Bof() && !companies.Eof() && !companies.IsEmpty() &&
      Text(companies, u"ConsolidationCompanyListNumber") == listNumber &&
      Text(companies, u"CompanyNumber") == companyNumber) {
    // This way out leaves the table's index as it was, since index 1 is selected only for the
    // search below.
    return Text(companies, u"ImportReference");
  }
  companies.SetIndexNumber(1);
  if (!companies.Findkey({Variant::Str(listNumber), Variant::Str(companyNumber)})) return String();
  return Text(companies, u"ImportReference");
}

// Returns 0 for an unknown application, the same answer as for one whose amount is 0.
double TvqDefaultDatabase::GetORApplicationAmount(int32_t applicationNumber) {
  TvqTable& applications = tables::ORApplicationHeadTable(*this);
  applications.SetIndexNumber(1);
  if (!applications.Findkey({Variant::Integer(applicationNumber)})) return 0;
  return applications.vqFieldByName(u"ApplicationAmount")->GetAsFloat();
}

// The caller owns the returned object, a copy of the record's fields, and must expect null for an
// unknown number.
std::unique_ptr<GeEmployeeValueObject> TvqDefaultDatabase::GetEmployee(const String& number) {
  if (!GeEmployeeExists(number, false)) return nullptr;
  auto employee = std::make_unique<GeEmployeeValueObject>();
  // Copies from the table's current record, so it relies on the existence check above having moved
  // the table to this employee.
  tables::GeEmployeeTable(*this).AssignFields(*employee);
  return employee;
}

// The existence check doubles as the search: the colour is read from the record it leaves current,
// so no other use of the group table may come between the two.
int32_t TvqDefaultDatabase::GetEMResourceGroupColor(const String& resourceGroupId,
                                                    int32_t ownerRecordId) {
  if (!EMResourceGroupExists(resourceGroupId, ownerRecordId, false)) return kWhite;
  return tables::EMResourceGroupTable(*this).vqFieldByName(u"Color")->GetAsInteger();
}

int32_t TvqDefaultDatabase::GetEMResourceGroupColor(int32_t recordId) {
  if (!EMResourceGroupExists(recordId, false)) return kWhite;
  return tables::EMResourceGroupTable(*this).vqFieldByName(u"Color")->GetAsInteger();
}

// With 10 on hand at fromDate and 30 at toDate the answer is 20, whatever happened in between.
// Equal dates give that day's stock, and a reversed period gives 0.
double TvqDefaultDatabase::GetAverageInventory(const String& itemCode, int32_t fromDate,
                                               int32_t toDate, const String& warehouse) {
  if (fromDate > toDate) return 0;
  // The two end points only, not the days between.
  return (InVentOnHandForItem(itemCode, fromDate, warehouse) +
          InVentOnHandForItem(itemCode, toDate, warehouse)) /
         2;
}

// Treats a quantity as zero when its size is below one unit of the last decimal the company uses.
// With 2 decimals the bound is 0.01, so 0.004 and -0.004 count as zero and 0.02 does not; with 0
// decimals the bound is 1, so 0.9 counts as zero.
bool TvqDefaultDatabase::InItemQuantityZero(double q) {
  return std::fabs(q) < std::pow(10.0, -GetGeCtrlNumber(kQuantityDecimals));
}

bool TvqDefaultDatabase::InItemQuantityGreaterThanOrEquealZero(double q) {
  return q > 0.0001 || InItemQuantityZero(q);
}

// True when the sale leaves at least the item's minimum in stock. With 15 on hand and a minimum of
// 10, selling 5 gives true and selling 6 gives false. An item with a minimum of 0 passes whatever
// the quantity, and an unknown item gives false.
bool TvqDefaultDatabase::InItemMinInventOnHandLessThanQuantity(const String& itemCode,
                                                               double quantitySold) {
  // The cast is to a reference, so a table object of another class raises std::bad_cast here
  // instead of giving a null.
  auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(*this));
  TvqField& onHand = items.InventOnHand();
  // The on-hand field costs a computation per record read: it goes back to its state on every
  // path, a failing search included.
  struct RestoreActive {
    TvqField& field;
    bool active;
    // Nothing may escape from a destructor: an exception leaving it would end the program, even
    // where no other error is under way.
    ~RestoreActive() {
      try {
        field.SetActive(active);
      } catch (...) {
        // The caller sees the first failure.
      }
    }
  } restore{onHand, onHand.Active()};
  // Comes after restore has recorded the earlier state, and before the search, so that the field
  // is on when the item's record is read.
  onHand.SetActive(true);
  items.SetIndexNumber(1);
  if (!items.Findkey({Variant::Str(itemCode)})) return false;
  const double minimum = items.vqFieldByName(u"MinInventOnHand")->GetAsFloat();
  if (minimum == 0) return true;
  return onHand.GetAsFloat() - quantitySold >= minimum;
}

String TvqDefaultDatabase::GetGECardTypeName(const String& cardTypeShortName) {
  TvqTable& cardTypes = tables::GeCardTypesTable(*this);
  cardTypes.SetIndexNumber(1);
  if (!cardTypes.Findkey({Variant::Str(cardTypeShortName)})) return String();
  return Text(cardTypes, u"CardTypeName");
}

String TvqDefaultDatabase::GetGeCalendarPaymentCode(const String& number) {
  TvqTable& calendarTypes = tables::GeCalendarTypeTable(*this);
  calendarTypes.SetIndexNumber(1);
  if (!calendarTypes.Findkey({Variant::Str(number)})) return String();
  return Text(calendarTypes, u"PaymentCode");
}

// When it returns true, the table stands on the head of that type.
bool TvqDefaultDatabase::GeSaldoHeadExists(TComboBox_GeSaldoType geSaldoType) {
  TvqTable& heads = tables::GeSaldoHeadTable(*this);
  heads.SetIndexNumber(1);
  return heads.Findkey({Variant::Integer(static_cast<int32_t>(geSaldoType))});
}

// Counts by stepping through the records, so the time grows with the number of customers, and the
// table ends up past its last record.
int32_t TvqDefaultDatabase::GetCustomerCount() {
  TvqTable& customers = tables::ARCustomerTable(*this);
  customers.SetIndexNumber(0);
  int32_t count = 0;
  for (customers.First(); !customers.Eof(); customers.Next()) ++count;
  return count;
}

// Writes master and company only when a row qualifies; on false both keep what the caller had in
// them. An empty member or graduation returns before any table is touched.
bool TvqDefaultDatabase::GetMasterAndCompanyFromMemEduWorkContract(const String& member,
                                                                   const String& graduation,
                                                                   String& master,
                                                                   String& company) {
  if (member.empty() || graduation.empty()) return false;
  TvqTable& education = tables::ORMemEducationTable(*this);
  education.SetIndexNumber(1);
  education.SetRange({Variant::Str(member)});
  // Starting from 0 means that a row without a start date can never be chosen.
  int32_t bestStart = 0;
  bool found = false;
  // The most recently started row of a work-contract course; of equal starts the first wins.
  for (education.First(); !education.Eof(); education.Next()) {
    if (CompareTextIcelandic(Text(education, u"Graduation"), graduation) != 0) continue;
    const int32_t start = education.vqFieldByName(u"DateFrom")->GetAsInteger();
    // This comparison needs no other table, so it comes before the course lookup and spares that
    // search for rows that could not win.
    if (start <= bestStart) continue;
    const String course = Text(education, u"Course");
    if (!ORCourseExists(course, false)) continue;
    // Reads the course that the check above has just made current, so the two lines must stay in
    // this order.
    if (!tables::ORCourseTable(*this).vqFieldByName(u"WorkContract")->GetAsBoolean()) continue;
    // Raised only after the row has passed every test. Otherwise a later course without a work
    // contract would shut out an earlier one that has it.
    bestStart = start;
    master = Text(education, u"MasterSSNumber");
    company = Text(education, u"CompanySSNumber");
    found = true;
  }
  return found;
}

}  // namespace brennic
