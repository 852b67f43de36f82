// The register links of serial numbers (the document line that brought each in) and their sale
// links, on the database the caller names. Each service runs in one transaction of that database,
// rolled back and raised again on an error; a table object made here is freed on every way out.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "tables/in/serial_number_tables.h"

namespace brennic {
namespace {

constexpr int32_t kRegisterLinkIndex = 6;
constexpr int32_t kSaleLinkIndex = 7;
const char16_t* const kRegisterLink[] = {u"RegisterOrigin", u"RegisterHeadId",
                                         u"RegisterSequenceNumber"};
const char16_t* const kSaleLink[] = {u"SaleOrigin", u"SaleHeadId", u"SaleLineIdentifier"};

std::vector<Variant> LinkKey(int32_t origin, int32_t headId, int32_t sequence) {
  return {Variant::Integer(origin), Variant::Integer(headId), Variant::Integer(sequence)};
}

// Runs work in one transaction of database: committed when it returns, rolled back and raised
// again when it raises.
template <class Work>
void InTransaction(TvqDatabase& database, Work work) {
  database.StartTransaction();
  try {
    work();
  } catch (...) {
    try {
      database.Rollback();
    } catch (...) {
      // The work's failure is the one the caller must see.
    }
    throw;
  }
  database.Commit();
}

}  // namespace

void TvqDefaultDatabase::WithSerialNumbersOf(TvqDatabase& yourDatabase,
                                             const std::function<void(TvqTable&)>& work) {
  std::unique_ptr<TTableInSerialNumber> own;
  TvqTable* table = nullptr;
  if (&yourDatabase == this) {
    table = &tables::InSerialNumberTable(*this);
  } else {
    own = std::make_unique<TTableInSerialNumber>();
    own->SetDatabase(&yourDatabase);
    own->Open();
    table = own.get();
  }
  const RangeScope range(*table);
  InTransaction(yourDatabase, [&] { work(*table); });
}

void TvqDefaultDatabase::DeleteInSerialNumbers(int32_t registerOrigin, int32_t registerHeadId,
                                               int32_t registerSequenceNumber,
                                               TvqDatabase& yourDatabase) {
  DeleteSerialNumbersOfLink(kRegisterLinkIndex,
                            LinkKey(registerOrigin, registerHeadId, registerSequenceNumber),
                            yourDatabase);
}

void TvqDefaultDatabase::DeleteCreditInSerialNumbers(int32_t saleOrigin, int32_t saleHeadId,
                                                     int32_t saleSequenceNumber,
                                                     TvqDatabase& yourDatabase) {
  DeleteSerialNumbersOfLink(kSaleLinkIndex, LinkKey(saleOrigin, saleHeadId, saleSequenceNumber),
                            yourDatabase);
}

void TvqDefaultDatabase::DeleteSerialNumbersOfLink(int32_t indexNumber,
                                                   const std::vector<Variant>& link,
                                                   TvqDatabase& yourDatabase) {
  WithSerialNumbersOf(yourDatabase, [&](TvqTable& serials) {
    serials.SetIndexNumber(indexNumber);
    serials.SetRange(link);
    for (serials.First(); !serials.Eof();) serials.Delete();
  });
}

void TvqDefaultDatabase::ChangeSerialLink(bool isDebet, double quantity, int32_t originFrom,
                                          int32_t headIdFrom, int32_t numberFrom,
                                          int32_t originTo, int32_t headIdTo,
                                          int32_t sequenceNumberTo, TvqDatabase& yourDatabase) {
  // A move onto the same line would never leave the range.
  if (originFrom == originTo && headIdFrom == headIdTo && numberFrom == sequenceNumberTo) return;
  const bool registerLink = (isDebet && quantity >= 0) || (!isDebet && quantity < 0);
  const char16_t* const* link = registerLink ? kRegisterLink : kSaleLink;
  WithSerialNumbersOf(yourDatabase, [&](TvqTable& serials) {
    serials.SetIndexNumber(registerLink ? kRegisterLinkIndex : kSaleLinkIndex);
    serials.SetRange(LinkKey(originFrom, headIdFrom, numberFrom));
    // Each change takes the row out of the range, so the scan starts again from the first match.
    for (serials.First(); !serials.Eof(); serials.First()) {
      serials.Edit();
      stock::PostOrCancel(serials, [&] {
        serials.vqFieldByName(link[0])->SetAsInteger(originTo);
        serials.vqFieldByName(link[1])->SetAsInteger(headIdTo);
        serials.vqFieldByName(link[2])->SetAsInteger(sequenceNumberTo);
      });
    }
  });
}

}  // namespace brennic
