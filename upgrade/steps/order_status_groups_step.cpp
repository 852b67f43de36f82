// Step 476: the six order-status groups (group type 68), one per status of value list 177;
// groups already there are kept as they are.
#include <memory>

#include "companydb/default_database.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ge/ge_groups_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"

namespace brennic {
namespace {

constexpr int32_t kOrderStatusGroupType = 68;
constexpr int32_t kOrderStatusValueList = 177;
constexpr int32_t kByTypeOwnerAndGroupIndex = 4;
constexpr int32_t kNoColour = -1;

// The position in kLooks is the status itself, so the entries must stay in status order. With red
// in the low byte, 0x0000FF for status 5 is pure red and 0x808000 for status 2 is half green and
// half blue.
struct OrderStatusLook {
  int32_t Colour;  // low byte red
  int32_t Size;
};

// By status: in progress, sent, partly dispatched, dispatched, on hold, cancelled.
constexpr OrderStatusLook kLooks[] = {
    {kNoColour, 60}, {0x008080, 219}, {0x808000, 223},
    {0x008000, 189}, {0x808080, 220}, {0x0000FF, 61},
};

String StatusText(int32_t status, bool shortText) {
  String text;
  EnumValueText(kOrderStatusValueList, status, shortText, text, true);
  return text;
}

}  // namespace

void Step476OrderStatusGroups(TStepContext& context) {
  const std::unique_ptr<TTableGeGroups> groups =
      context.Company.CompanyDatabase().Factory<TTableGeGroups>();
  groups->SetIndexNumber(kByTypeOwnerAndGroupIndex);
  // The length of kLooks sets the range, here statuses 0 to 5; a seventh entry would add status 6.
  for (int32_t status = 0; status < static_cast<int32_t>(std::size(kLooks)); ++status) {
    const String group = IntToStr(status);
    // The status enters the key twice, as the owner number and as the group's text: status 3 looks
    // for (68, 3, "3"). These parts must match the three fields written below, or a repeated run
    // would not find its own rows.
    if (groups->Findkey({Variant::Integer(kOrderStatusGroupType), Variant::Integer(status),
                         Variant::Str(group)})) {
      continue;
    }
    groups->Insert();
    FieldOf(*groups, u"GroupType").SetAsInteger(kOrderStatusGroupType);
    FieldOf(*groups, u"OwnerRecordId").SetAsInteger(status);
    FieldOf(*groups, u"Group").SetAsString(group);
    FieldOf(*groups, u"Description").SetAsString(StatusText(status, false));
    // Despite its name, this field receives the short form of the status text.
    FieldOf(*groups, u"NOTUSED").SetAsString(StatusText(status, true));
    // Only status 0 has no colour; its Color keeps what Insert gave it, so the marker -1 is never
    // stored.
    if (kLooks[status].Colour != kNoColour) {
      FieldOf(*groups, u"Color").SetAsInteger(kLooks[status].Colour);
    }
    FieldOf(*groups, u"SO_Size").SetAsInteger(kLooks[status].Size);
    groups->Post();
  }
}

}  // namespace brennic
