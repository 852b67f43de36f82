#include "tables/ge/trans_type_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/ge/time_clock_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewDepartments = 10242;
constexpr int32_t kViewGeneralPayCodes = 9995;
constexpr int32_t kViewCalendarTypes = 10327;

// The time-clock tables and the index of each that leads with the stamp type.
struct StampTable {
  TableClassFactory create;
  int32_t index;
};
const StampTable kStampTables[] = {
    {[]() -> TvqTable* { return new TTableGEOpenTimeClock; }, 3},
    {[]() -> TvqTable* { return new TTableGETimeClockTrans; }, 9},
    {[]() -> TvqTable* { return new TTableGEPTimeClockTrans; }, 9},
};

}  // namespace

TTableGeTransType::TTableGeTransType() : TBoundTable(u"COMPANY", IDTABLEGETRANSTYPE) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGeTransType::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Dim1()->Viewid = kViewDepartments;
  Obj()->GeneralPaymentCode()->Viewid = kViewGeneralPayCodes;
  Obj()->GeCalendarType()->Viewid = kViewCalendarTypes;
  Obj()->Color()->FieldOptions = foColorCombox;
}

bool TTableGeTransType::CanDelete(String& errorText) {
  if (!TBoundTable::CanDelete(errorText)) return false;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const Variant typeId = Variant::Integer(Obj()->TransTypeId()->GetAsInteger());
  for (const StampTable& stamps : kStampTables) {
    // The first table with a stamp of the type is enough.
    if (company.TableHasTransactions(stamps.create, stamps.index, {typeId})) {
      errorText = FormatCatalogMessage(u"Ekki er hægt að eyða færslu þar sem %shún hefur hreyfingar",
                                       {String(u"\n")}, 3041861);
      return false;
    }
  }
  return true;
}

}  // namespace brennic
