#include "tables/ge/person_controller.h"

#include <cstring>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "foundation/cannot_run_errors.h"
#include "tables/ge/person_table.h"

namespace brennic {
namespace {

struct KeptField {
  const char16_t* name;
  size_t width;  // texts are kept at most this long; 0: not a text
};
// The target row's own fields that a copy from another row of the party leaves alone.
constexpr KeptField kKeptFields[] = {
    {u"RecordId", 0},      {u"RecordCreator", 20}, {u"RecordCreated", 0},
    {u"RecordModifier", 20}, {u"RecordModified", 0}, {u"Number", 12},
    {u"AliasNumber", 12},  {u"LinkRecordId", 0},   {u"PersonType", 0},
    {u"Inactive", 0},      {u"Blocked", 0},        {u"Group", 6},
    {u"Tag", 20},          {u"UseARCustContactInfo", 0}, {u"SyncARCustGEPerAddresses", 0},
};

[[noreturn]] void NotBuiltYet(const char16_t* operation) {
  throw ENotBuiltYet(String(u"TPersonController.") + operation +
                     u" is not built yet (the write-back to the module tables)");
}

}  // namespace

void TPersonController::AssignFieldsValues(TTableGePerson& from, TTableGePerson& to) {
  std::vector<std::pair<TvqField*, Variant>> kept;
  for (const KeptField& k : kKeptFields) {
    TvqField* field = to.vqFieldByName(k.name);
    if (k.width == 0) {
      kept.emplace_back(field, field->GetAsVariant());
    } else {
      kept.emplace_back(field, Variant::Str(field->GetAsString().substr(0, k.width)));
    }
  }
  TRecordBuffer source = from.ActiveBuffer();
  TRecordBuffer target = to.ActiveBuffer();
  if (source != nullptr && target != nullptr) {
    std::memcpy(target, source, std::min(from.RecFixedSize(), to.RecFixedSize()));
  }
  for (auto& [field, value] : kept) field->SetAsVariant(value);
}

void TPersonController::UpdateCustomer(TTableGePerson&, TvqTable&) { NotBuiltYet(u"UpdateCustomer"); }

void TPersonController::UpdateCustomerAddress(TTableGePerson&, TvqTable&) {
  NotBuiltYet(u"UpdateCustomerAddress");
}

void TPersonController::UpdateProspect(TTableGePerson&, TvqTable&) { NotBuiltYet(u"UpdateProspect"); }

}  // namespace brennic
