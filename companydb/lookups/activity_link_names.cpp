// The display name of the record an activity is linked to, and report numbers by name.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"

namespace brennic {

// Types 3 and 4 both name employees. A type outside 1 to 8, such as 0 or 9, gives an empty name
// without any lookup.
String TvqDefaultDatabase::GeActivityLinkName(int32_t linkType, const String& linkNumber) {
  switch (linkType) {
    case 1: return CustomerName(linkNumber);
    case 2: return VendorName(linkNumber);
    case 3:
    case 4: return EmployeeName(linkNumber);
    case 5: return EMBookingName(linkNumber);
    case 6: return CRProspectName(linkNumber);
    case 7: return DoSupporterName(linkNumber);
    case 8: return CRCampaignName(linkNumber);
    default: return String();
  }
}

int32_t TvqDefaultDatabase::GeReportNumber(const String& name, int32_t formType) {
  constexpr int32_t kAnyFormType = -1, kByName = 3, kByFormTypeAndName = 6;
  TvqTable& reports = tables::GeReportsTable(*this);
  // Form type -1 searches by name alone on index 3; any other value has to match together with the
  // name on index 6.
  const bool found =
      formType == kAnyFormType
          ? lookups::FindExact(reports, kByName, {Variant::Str(name)})
          : lookups::FindExact(reports, kByFormTypeAndName,
                               {Variant::Integer(formType), Variant::Str(name)});
  // Reads the row the search stopped on; 0 stands for no such report.
  return found ? lookups::FieldInteger(reports, u"Number") : 0;
}

}  // namespace brennic
