// The sale line's write: a new line whose item names an attachment item, or a hotel-stay item
// with a hotel-stay fee item, brings a line of that item along.
//
// The line and every line it brings along are written in one transaction, so that a failure on
// any of them stores none. Each extra line is written through a fresh object of the class that
// knows the items of the lines above it; an attachment that comes back to one of them (a loop of
// attachments) adds no further line.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "platform/datetime.h"
#include "tables/em/booking_sale_lines_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: hotel-stay fees are charged on lines added from this date on.
const TDateTime kHotelStayFeeStart = EncodeDate(2012, 1, 1);

int32_t ItemClassValue(TComboBox_ItemClass itemClass) { return static_cast<int32_t>(itemClass); }

}  // namespace

void TTableEMBookingSaleLines::InternalPost() {
  EMBookingSaleslinesObject& row = *Obj();
  if (ParticipantName()->Modified() && ParticipantName()->GetAsString().empty() &&
      row.ParticipantRecordID()->GetAsInteger() != 0) {
    row.ParticipantRecordID()->SetAsInteger(0);
  }
  AttachmentRecordWasPosted = false;
  const bool inserting = State() == dsInsert;
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    if (inserting) PostExtraLines();
  });
}

void TTableEMBookingSaleLines::PostExtraLines() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  const String itemCode = row.ItemCode()->GetAsString();
  if (itemCode.empty() || !company.ItemCodeExists(itemCode, false)) return;
  TvqTable& items = tables::InItemsTable(company);
  const String attachment = items.vqFieldByName(u"AttachmentItemCode", true)->GetAsString();
  const int32_t itemClass = items.vqFieldByName(u"ItemClass", true)->GetAsInteger();
  const String feeItem = items.vqFieldByName(u"ExtraFeeItemCode", true)->GetAsString();
  if (!attachment.empty() && !SkipAttachmentItems && attachment != itemCode &&
      !fAttachmentChain.contains(attachment)) {
    CreateExtraLine(attachment);
  }
  const TDateTime added = row.AddTime()->GetAsDateTime();
  if (itemClass == ItemClassValue(TComboBox_ItemClass::_cbHotelStayItem) && !feeItem.empty() &&
      !SkipHotelStayFeeItems && added != 0 && DateOf(added) >= kHotelStayFeeStart &&
      company.ItemCodeExists(feeItem, false) &&
      items.vqFieldByName(u"ItemClass", true)->GetAsInteger() ==
          ItemClassValue(TComboBox_ItemClass::_cbHotelStayFeeItem)) {
    CreateExtraLine(feeItem);
  }
}

void TTableEMBookingSaleLines::CreateExtraLine(const String& itemCode) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  std::unique_ptr<TvqTable> table =
      company.Factory(FindTableClassById(IDTABLEEMBOOKINGSALELINES)->create);
  auto& lines = dynamic_cast<TTableEMBookingSaleLines&>(*table);
  lines.BookingType = BookingType;
  lines.fAttachmentChain = fAttachmentChain;
  lines.fAttachmentChain.insert(Obj()->ItemCode()->GetAsString());
  company.CreateEMBookingSaleLine(*Obj(), itemCode, Obj()->ResourceCode()->GetAsString(), lines);
  AttachmentRecordWasPosted = true;
}

}  // namespace brennic
