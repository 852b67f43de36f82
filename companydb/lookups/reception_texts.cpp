// The texts of the container-deposit reception: a batch's payment state and counts, and a
// machine's name with its file path.
#include "companydb/default_database.h"
#include "companydb/generated/rec_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "platform/numbers.h"

namespace brennic {

String TvqDefaultDatabase::BatchNumberInfo(const String& number) {
  if (!BatchNumberExists(number, false)) return String();
  const TvqTable& batch = tables::RecMBatchHeadTable(*this);
  auto count = [&](const char16_t* field) { return lookups::FieldInteger(batch, field); };
  auto pair = [&](const char16_t* a, const char16_t* b) { return IntToStr(count(a) + count(b)); };
  String status;
  if (lookups::FieldFloat(batch, u"PayDate") != 0) {
    status = lookups::CatalogueCaption(u" --> GREITT <-- ", 3021639);
  } else if (lookups::FieldFloat(batch, u"PostedToVq") != 0) {
    status = lookups::CatalogueCaption(u" -> FLUTT <- ", 3021640);
  }
  return status +
         lookups::CatalogueCaption(
             u" Plast: %s Ál: %s Gler: %s No deposit: %s     Óþekkt strikamerki: %s     "
             u"Skemmdar umbúðir: %s    Samtals: %s",
             3021641,
             {pair(u"RcDepositCode1", u"RcDepositCode2"), pair(u"RcDepositCode3", u"RcDepositCode4"),
              pair(u"RcDepositCode5", u"RcDepositCode6"), IntToStr(count(u"RcDepositCode0")),
              IntToStr(count(u"RcNotAccepted")), IntToStr(count(u"RcNotReadable")),
              IntToStr(count(u"RcTotal"))});
}

String TvqDefaultDatabase::RcMachineName(const String& number) {
  if (!RcMachineExists(number, false)) return String();
  const TvqTable& machines = tables::RcMachineTable(*this);
  return lookups::FieldText(machines, u"Name") + u"  -  " + lookups::FieldText(machines, u"FilePath");
}

}  // namespace brennic
