/*
 * Copies the current customer row into the other companies listed in a control string, adding or
 * updating it there as the mode allows. CopyCustomerToOtherCompanies filters the list and hands
 * each remaining company to CopyToCompany, which opens it, finds the customer by number and copies
 * the fields by name. One program-wide state holds a running flag and the markers of the companies
 * in progress. Scope objects set and restore both, so an exception leaves neither behind.
 */
#include "tables/ar/customer_copy.h"

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

// PERSISTENT: the company control strings of the copy.
constexpr int32_t kCtrlCompanies = 20634;   // "SYNCARCUSTCOMPANYS"
constexpr int32_t kCtrlMode = 20635;        // "SYNCARCUSTEXISTS"
constexpr int32_t kCtrlSkipFields = 20636;  // "SYNCARCUSTSKIPFIELDS"
constexpr int32_t kByNumber = 1;

// One thread runs the program: the state needs no lock.
struct CopyState {
  bool running = false;
  String markers;
};

CopyState& State() {
  static CopyState state;
  return state;
}

// The stars keep one name from matching inside another: *AB* is not found in *ABC*. Upper case
// makes the match ignore case.
String Marker(const String& company) { return u"*" + UpperCase(company) + u"*"; }

// Puts a company's marker in front of the marker text and takes it out again.
class MarkerScope {
 public:
  explicit MarkerScope(const String& company) : fMarker(Marker(company)) {
    State().markers = fMarker + State().markers;
  }
  ~MarkerScope() {
    String& markers = State().markers;
    // The marker is searched for and not simply cut from the front, so its removal does not depend
    // on what else the text holds by then.
    const size_t at = markers.find(fMarker);
    if (at != String::npos) markers.erase(at, fMarker.size());
  }
  MarkerScope(const MarkerScope&) = delete;
  MarkerScope& operator=(const MarkerScope&) = delete;

 private:
  String fMarker;
};

// Empty parts are kept: "A;;B" gives three parts, and an empty text gives one empty part. Callers
// have to cope with these.
std::vector<String> SplitList(const String& text) {
  std::vector<String> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(u';', start);
    parts.push_back(text.substr(start, end == String::npos ? String::npos : end - start));
    if (end == String::npos) break;
    start = end + 1;
  }
  return parts;
}

bool InSkipList(const std::vector<String>& skip, const String& name) {
  for (const String& skipped : skip) {
    // Blanks around a listed name and its case do not matter. An empty part matches no field name.
    if (UpperCase(Trim(skipped)) == UpperCase(name)) return true;
  }
  return false;
}

// The fields up to and including RecordModified are left out of the copy: at index 4 the copy
// starts at 5. Without such a field it starts at 0.
int FirstFieldAfterModified(const TvqTable& table) {
  for (int i = 0; i < table.vqFieldCount(); ++i) {
    if (table.vqFields(i)->FieldName() == u"RecordModified") return i + 1;
  }
  return 0;
}

// Each target field takes the source field of its name; a field the other side lacks stays.
void CopyFieldsByName(TvqTable& source, TvqTable& target, const std::vector<String>& skip) {
  for (int i = FirstFieldAfterModified(source); i < source.vqFieldCount(); ++i) {
    TvqField& from = *source.vqFields(i);
    const String name = from.FieldName();
    // The target keeps its own MiscFiller bytes.
    if (name == u"MiscFiller" || InSkipList(skip, name)) continue;
    TvqField* to = target.vqFindField(name);
    // An auto-increment field is skipped, as the target table numbers its own rows.
    if (to == nullptr || to->DataType() == ftAutoInc) continue;
    to->SetAsVariant(from.GetAsVariant());
  }
}

void CopyToCompany(TTableARCustomer& source, TvqDefaultDatabase& company, const String& target) {
  // A marker already present means that company is being handled further up, so the copy does not
  // circle back to it.
  if (State().markers.find(Marker(target)) != String::npos) return;
  MarkerScope marker(target);
  // Mode and skip list come from the company copied from, not from the target.
  const String mode = company.GetGeCtrlString(kCtrlMode);
  const std::vector<String> skip = SplitList(company.GetGeCtrlString(kCtrlSkipFields));
  std::unique_ptr<TvqDefaultDatabase> other = company.Factory(target, true);
  auto customers = other->Factory<TTableARCustomer>();
  ARCustomerObject& row = *source.Obj();
  customers->SetIndexNumber(kByNumber);
  int32_t keptId = 0;
  if (customers->Findkey({Variant::Str(row.Number()->GetAsString())})) {
    // ALL both adds and updates, UPDATE only updates, and a mode with neither word writes nothing.
    if (mode.find(u"ALL") == String::npos && mode.find(u"UPDATE") == String::npos) return;
    // The same number under another record type is left untouched.
    if (customers->Obj()->RecType()->GetAsInteger() != row.RecType()->GetAsInteger()) return;
    keptId = customers->RecordId()->GetAsInteger();
    customers->Edit();
  } else {
    if (mode.find(u"ALL") == String::npos) return;
    customers->Insert();
  }
  CopyFieldsByName(source, *customers, skip);
  // The field copy may have written the source's id into the row, so the target's own id is put
  // back before posting. A new row has keptId 0 and skips this.
  if (keptId != 0) customers->RecordId()->SetAsInteger(keptId);
  customers->Post();
}

}  // namespace

// The earlier value is saved and restored, so the end of an inner guard does not clear the flag
// while an outer one still lives.
CustomerCopyGuard::CustomerCopyGuard() : fWasRunning(State().running) { State().running = true; }
CustomerCopyGuard::~CustomerCopyGuard() { State().running = fWasRunning; }
bool CustomerCopyGuard::Running() { return State().running; }

void CopyCustomerToOtherCompanies(TTableARCustomer& customers) {
  // Must come before the guard below, which sets this same flag. Any code holding a
  // CustomerCopyGuard thereby turns the copying off.
  if (State().running) return;
  TvqDefaultDatabase& company = DefaultDatabase(customers);
  const CustomerCopyGuard running;
  const MarkerScope own(company.Company());
  const String list = company.GetGeCtrlString(kCtrlCompanies);
  if (list.empty()) return;
  for (const String& part : SplitList(list)) {
    const String target = Trim(part);
    // In company AB the list "AB; cd;;" leaves only cd: the own company and the empty parts drop
    // out.
    if (target.empty() || CompareTextIcelandic(UpperCase(target), UpperCase(company.Company())) == 0) continue;
    if (!company.CompanyExists(target, false)) continue;
    // A company the user may not use is not written, as one that does not exist.
    if (!company.UserCanUseCompany(target, String())) continue;
    CopyToCompany(customers, company, target);
  }
}

}  // namespace brennic
