// The membership companies of a member organisation (unions and their member companies) in the
// installation's membership-company table, and their main companies. Everything here reads.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Index 4 is searched with an integer key, the labour union number; 1 and 3 are searched with
// text, the Number and the main company's id.
constexpr int32_t kByNumber = 1, kByMainCompany = 3, kByLabourUnion = 4;

String Text(const TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetAsString();
}

int32_t Integer(const TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetAsInteger();
}

// Leaves the shared table on the row found and on the index chosen. The callers read their fields
// straight from that row, so nothing may move the table between the search and the read.
bool Find(TvqTable& table, int32_t index, const Variant& key) {
  table.SetIndexNumber(index);
  return table.Findkey({key});
}

}  // namespace

// The argument type picks the overload and so the key: a String is looked up as Number, an integer
// as labour union number. Each passes its own message number to ExistsAnswer.
bool TvqDefaultDatabase::MembershipCompanyExists(const String& number, bool raiseIfNot) {
  return ExistsAnswer(Find(tables::MembershipCompanyTable(*this), kByNumber, Variant::Str(number)),
                      raiseIfNot, u"Aðildarfélag", 3022701, number);
}

bool TvqDefaultDatabase::MembershipCompanyExists(int32_t labourUnionNumber, bool raiseIfNot) {
  return ExistsAnswer(Find(tables::MembershipCompanyTable(*this), kByLabourUnion,
                           Variant::Integer(labourUnionNumber)),
                      raiseIfNot, u"Aðildarfélag", 3022702, IntToStr(labourUnionNumber));
}

// The same search as MembershipCompanyExists by Number; only the message number differs.
bool TvqDefaultDatabase::MembershipExists(const String& number, bool raiseIfNot) {
  return ExistsAnswer(Find(tables::MembershipCompanyTable(*this), kByNumber, Variant::Str(number)),
                      raiseIfNot, u"Aðildarfélag", 3022703, number);
}

// Answers the row's RecordId instead of a yes or no, and 0 when the number is not found and
// raiseIfNot is false.
int32_t TvqDefaultDatabase::MembershipLaborUnionNumberExists(int32_t labourUnionNumber,
                                                             bool raiseIfNot) {
  TvqTable& table = tables::MembershipCompanyTable(*this);
  const bool found = ExistsAnswer(Find(table, kByLabourUnion, Variant::Integer(labourUnionNumber)),
                                  raiseIfNot, u"Númer aðildarfélag", 3022704,
                                  IntToStr(labourUnionNumber));
  return found ? Integer(table, u"RecordId") : 0;
}

String TvqDefaultDatabase::MembershipCompanyName(const String& number) {
  // The field is read only once the table is known to be active. When the row already matches,
  // neither the index nor the cursor is touched.
  TvqTable& table = tables::MembershipCompanyTable(*this);
  // A lookup just made for the same number has left the table on its row.
  const bool onRow = table.Active() && CompareTextIcelandic(Text(table, u"Number"), number) == 0;
  if (!onRow && !Find(table, kByNumber, Variant::Str(number))) return String();
  return Text(table, u"Description");
}

String TvqDefaultDatabase::MembershipCompanyName(int32_t labourUnionNumber) {
  TvqTable& table = tables::MembershipCompanyTable(*this);
  if (!Find(table, kByLabourUnion, Variant::Integer(labourUnionNumber))) return String();
  return Text(table, u"Description");
}

// Searches on each call, where MembershipCompanyName by Number may reuse the current row.
String TvqDefaultDatabase::MembershipName(const String& number) {
  if (!MembershipExists(number, false)) return String();
  return Text(tables::MembershipCompanyTable(*this), u"Description");
}

String TvqDefaultDatabase::MembershipCompanyCompanyID(const String& number) {
  TvqTable& table = tables::MembershipCompanyTable(*this);
  if (!Find(table, kByNumber, Variant::Str(number))) return String();
  return Text(table, u"MainCompanyId");
}

// Two conditions must hold: the number is on file, and its main company passes CompanyExists.
// raiseIfNot goes to both checks; when it is false, either failure answers an empty string.
String TvqDefaultDatabase::MembershipCompanyCompanyExists(const String& number, bool raiseIfNot) {
  if (!MembershipCompanyExists(number, raiseIfNot)) return String();
  // Taken as a copy before CompanyExists runs, so the answer does not depend on where the table
  // stands afterwards.
  const String company = Text(tables::MembershipCompanyTable(*this), u"MainCompanyId");
  return CompanyExists(company, raiseIfNot) ? company : String();
}

// number is written only when a row is found; on a miss it keeps what the caller had in it.
bool TvqDefaultDatabase::MembershipCompanyExistsForCompany(const String& companyId,
                                                           String& number) {
  TvqTable& table = tables::MembershipCompanyTable(*this);
  if (!Find(table, kByMainCompany, Variant::Str(companyId))) return false;
  number = Text(table, u"Number");
  return true;
}

String TvqDefaultDatabase::GetMembershipCompanyForCompany(const String& companyId) {
  String number;
  // The result can be ignored: number starts empty and stays so on a miss, which makes empty the
  // answer for not found.
  MembershipCompanyExistsForCompany(companyId, number);
  return number;
}

// The key here is the main company's id, not the membership company's own Number;
// MembershipCompanyLabourUnionNumberByNumber takes that one. 0 stands for a missing row as well as
// for a stored 0.
int32_t TvqDefaultDatabase::MembershipCompanyLabourUnionNumber(const String& companyId) {
  TvqTable& table = tables::MembershipCompanyTable(*this);
  return Find(table, kByMainCompany, Variant::Str(companyId)) ? Integer(table, u"LaborUnionNumber")
                                                              : 0;
}

int32_t TvqDefaultDatabase::MembershipCompanyLabourUnionNumberByNumber(const String& number) {
  TvqTable& table = tables::MembershipCompanyTable(*this);
  return Find(table, kByNumber, Variant::Str(number)) ? Integer(table, u"LaborUnionNumber") : 0;
}

// Asks without raising, so an unknown number or main company gives null, which the caller must
// test. A database that is answered belongs to the caller.
std::unique_ptr<TvqDefaultDatabase> TvqDefaultDatabase::GetDatabaseForMembershipCompany(
    const String& number) {
  const String company = MembershipCompanyCompanyExists(number, false);
  if (company.empty()) return nullptr;
  return Factory(company, true);
}

}  // namespace brennic
