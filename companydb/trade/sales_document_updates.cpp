// Small updates of open sales heads and lines and of delivered backorders: the head's status and
// customer order number, the lines' delivered quantity.
#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"

namespace brennic {
namespace {

// Each setter here changes one stored field on sales rows that already exist: it picks the open or
// the posted table by its flag, finds the row, then edits it and assigns the value inside
// stock::PostOrCancel. The search leaves the table on the found row, and the edit works on that
// current row, so the search has to come first. A row that is not found is passed over without an
// error or a return value. The value below stands in the sequence number's place to mean all lines
// of the head.
constexpr int32_t kEveryLine = -1;

void EditHeadField(TvqTable& heads, int32_t recordId, const char16_t* field, const Variant& value) {
  if (!lookups::FindExact(heads, sales::kHeadsById, {Variant::Integer(recordId)})) return;
  heads.Edit();
  stock::PostOrCancel(heads, [&] { heads.vqFieldByName(field)->SetAsVariant(value); });
}

void SetDelivered(TvqTable& lines, double quantityDelivered, bool setAllQuantityDelivered) {
  lines.Edit();
  stock::PostOrCancel(lines, [&] {
    // Quantity is read from the line being edited, so a walk over lines of 5 and 2 delivers 5 and
    // 2; quantityDelivered is then ignored.
    const double delivered =
        setAllQuantityDelivered ? lookups::FieldFloat(lines, u"Quantity") : quantityDelivered;
    lines.vqFieldByName(u"QuantityDelivered")->SetAsFloat(delivered);
  });
}

}  // namespace

void TvqDefaultDatabase::SetSOSalesOrderStatus(int32_t sOHeadRecordID,
                                               TComboBox_SOHeadStatus newStatus,
                                               bool postedHeadBQ) {
  EditHeadField(postedHeadBQ ? tables::SOPostedHeadBQTable(*this) : tables::SoHeadTable(*this),
                sOHeadRecordID, u"HStatus", Variant::Integer(static_cast<int32_t>(newStatus)));
}

void TvqDefaultDatabase::SetSOHeadCustomerOrderNo(int32_t sOHeadRecordID,
                                                  const String& customerOrderNo, bool postedBQ) {
  EditHeadField(postedBQ ? tables::SOPostedHeadBQTable(*this) : tables::SoHeadTable(*this),
                sOHeadRecordID, u"CustomerOrderNo", Variant::Str(customerOrderNo));
}

void TvqDefaultDatabase::SetSOLineQuantityDelivered(int32_t sOHeadRecordID,
                                                    int32_t sOLineSequenceNumber, bool postedBQ,
                                                    double quantityDelivered,
                                                    bool setAllQuantityDelivered) {
  TvqTable& lines = postedBQ ? tables::SOPostedLineBQTable(*this) : tables::SoLineTable(*this);
  if (sOLineSequenceNumber != kEveryLine) {
    if (lookups::FindExact(
            lines, sales::kLinesByHead,
            {Variant::Integer(sOHeadRecordID), Variant::Integer(sOLineSequenceNumber)})) {
      SetDelivered(lines, quantityDelivered, setAllQuantityDelivered);
    }
    // A given sequence number ends here even when no such line was found, so it can never fall
    // through to the walk over the whole head.
    return;
  }
  lines.SetIndexNumber(sales::kLinesByHead);
  // Only the head's id is given, the same at both ends, so the range spans all its sequence
  // numbers; the index is chosen first because the bounds are values of its leading field.
  lines.SetRange({Variant::Integer(sOHeadRecordID)}, {Variant::Integer(sOHeadRecordID)});
  // Declared outside the transaction, so it is destroyed only after RunInTransaction has returned
  // or thrown.
  const RangeWalk cancel(lines);
  RunInTransaction(*this, [&] {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      SetDelivered(lines, quantityDelivered, setAllQuantityDelivered);
    }
  });
}

}  // namespace brennic
