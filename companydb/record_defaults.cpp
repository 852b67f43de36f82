// Small services beside the settings: the national-registry check, a department's VAT
// exemption, the price-visibility rule, the menu and remote-service checks, an item's newest
// barcode, and a table's default record (loaded into a new row, kept by administrators).
#include <algorithm>
#include <cstring>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/file_helpers.h"
#include "foundation/paths_manager.h"

namespace brennic {
namespace {

constexpr int32_t kMsgNationNumber = 3022700;  // "Þjóðskránúmer"
// PERSISTENT: control number 9, "IN-INVENTORYPRICESELECTION".
constexpr int32_t kInventoryPriceSelection = 9;
// PERSISTENT: control strings of the remote service; only tested for emptiness, as they hold
// credentials.
constexpr int32_t kSkarfurSettings[] = {26320, 26321, 26322, 26324};
// PERSISTENT: a table's default record: type 0, no user, item = table id, sequence 0, no head.
constexpr int32_t kTableDefaultType = 0;
// The key searched on this index is type, user, item, sequence and head, in that order.
constexpr int32_t kDefaultRecIndex = 1;

// Also true for an empty text, since all_of holds for an empty range. Only the plain space counts
// as a blank, not a tab.
bool WithoutBlanks(const String& text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' '; });
}

// The table id is the item part of the stored key, so a table with id 0 has nothing to be stored
// under and is left out.
bool TakesPartInDefaults(const TvqTable& table) {
  return table.BoolProp(tbpUseDefaultRec) && table.TableID() != 0;
}

}  // namespace

bool TvqDefaultDatabase::NationNumberExists(const String& number, bool raiseIfNot) {
  TvqTable& nations = tables::NationTable(*this);
  nations.SetIndexNumber(1);
  // A blank number is never searched for, yet it still goes through ExistsAnswer, so raiseIfNot
  // applies to it as to an unknown number.
  const bool found = !WithoutBlanks(number) && nations.Findkey({Variant::Str(number)});
  return ExistsAnswer(found, raiseIfNot, u"Þjóðskránúmer", kMsgNationNumber, number);
}

// The check must run first: its search leaves the nation table on the row from which the name is
// then read.
String TvqDefaultDatabase::NationName(const String& number) {
  if (!NationNumberExists(number, false)) return String();
  return tables::NationTable(*this).vqFieldByName(u"Name")->GetAsString();
}

// An unknown department counts as not exempt. For a known one the lookup has placed the department
// table on its row.
bool TvqDefaultDatabase::SkipTaxInDim(const String& dim1) {
  if (!Dim1Exists(dim1, false)) return false;
  return tables::GEDim1Table(*this).vqFieldByName(u"SkipVAT")->GetAsBoolean();
}

// Price 1 is visible under every setting. With selection 1, prices 1 and 2 are shown; with
// selection 2, all three; any other selection leaves price 1 alone.
bool TvqDefaultDatabase::GetPriceVisible(int32_t priceNumber) {
  switch (priceNumber) {
    case 1:
      return true;
    case 2: {
      const int32_t selection = GetGeCtrlNumber(kInventoryPriceSelection);
      return selection == 1 || selection == 2;
    }
    case 3:
      return GetGeCtrlNumber(kInventoryPriceSelection) == 2;
    default:
      return false;
  }
}

bool TvqDefaultDatabase::OnlyOnevqMenu() {
  return tables::VqMenusTable(*this).GetRealRecordCount() == 1;
}

// A menu is usable when its row exists and its file is found in the menu folder. The lookup comes
// first because the file name is read from the row it finds.
bool TvqDefaultDatabase::vqMenuOk(const String& theMenuId) {
  if (!VqMenuExists(theMenuId, false)) return false;
  const String file = tables::VqMenusTable(*this).vqFieldByName(u"MenuFile")->GetAsString();
  return FileMaskExists(ThePathsManager().MenuPath + file);
}

bool TvqDefaultDatabase::SkarfurApiInitialized() {
  return std::all_of(std::begin(kSkarfurSettings), std::end(kSkarfurSettings),
                     [this](int32_t index) { return !GetGeCtrlString(index).empty(); });
}

// One pass keeps two candidates: the newest barcode of any kind and the newest that is not marked
// extra. An ordinary barcode wins even when it is older: with an extra one from May and an
// ordinary one from March, the March code is returned. The May code would be returned only if no
// ordinary one was picked.
String TvqDefaultDatabase::NewestBarcode(const String& itemCode) {
  TvqTable& barcodes = tables::InBarCodeTable(*this);
  barcodes.SetIndexNumber(1);
  barcodes.SetRange({Variant::Str(itemCode)});
  String answer, fallback;
  double newestAny = 0, newestOrdinary = 0;
  try {
    for (barcodes.First(); !barcodes.Eof(); barcodes.Next()) {
      const double created = barcodes.vqFieldByName(u"RecordCreated")->GetAsDateTime();
      const String code = barcodes.vqFieldByName(u"BarCode")->GetAsString();
      // The comparison is strict, so of two barcodes with the same time the one read first is
      // kept.
      if (created > newestAny) {
        fallback = code;
        newestAny = created;
      }
      if (!barcodes.vqFieldByName(u"IsExtraBarcode")->GetAsBoolean() && created > newestOrdinary) {
        answer = code;
        newestOrdinary = created;
      }
    }
  } catch (...) {
    // The range is lifted on the failure path too, or the next user of this table object would see
    // only this item's barcodes.
    barcodes.CancelRange();
    throw;
  }
  barcodes.CancelRange();
  return answer.empty() ? fallback : answer;
}

// The buffer must have room for tableRecordSize bytes, because the span takes that length on
// trust.
bool TvqDefaultDatabase::InitDefaultRecord(int32_t tableId, int32_t tableRecordSize,
                                           uint8_t* buffer) {
  return GetDefaultRec(kTableDefaultType, tableId, String(),
                       std::span<uint8_t>(buffer, static_cast<size_t>(tableRecordSize)), 0, 0);
}

// The answer in result is 0 unless odr_RecordDefault finds a stored default; then it is 1 when the
// current record equals it and 2 when it differs. Saving and deleting leave it 0.
void TvqDefaultDatabase::DefaultRecordKeeper(TvqTable* table, TDefaultRecordAction action,
                                             int32_t& result) {
  result = 0;
  if (table == nullptr || !TakesPartInDefaults(*table)) return;
  const std::span<const uint8_t> current(table->ActiveBuffer(), table->RecRecordSize());
  TvqTable& defaults = tables::GEDefaultRecTable(*this);
  defaults.SetIndexNumber(kDefaultRecIndex);
  const bool found = defaults.Findkey({Variant::Integer(kTableDefaultType), Variant::Str(String()),
                                       Variant::Integer(table->TableID()), Variant::Integer(0),
                                       Variant::Integer(0)});
  try {
    if (action == odr_SaveRecord) {
      if (found) {
        defaults.Edit();
      } else {
        defaults.Insert();
        defaults.vqFieldByName(u"RecordType")->SetAsInteger(kTableDefaultType);
        defaults.vqFieldByName(u"ItemId")->SetAsInteger(table->TableID());
        defaults.vqFieldByName(u"SequenceNumber")->SetAsInteger(0);
        defaults.vqFieldByName(u"DefHeadID")->SetAsInteger(0);
        defaults.vqFieldByName(u"UserId")->SetAsString(String());
      }
      // The length is kept beside the bytes so that a later comparison can tell a record of
      // another size from an equal one.
      defaults.vqFieldByName(u"RecordSize")->SetAsInteger(static_cast<int32_t>(current.size()));
      defaults.MemoField()->SetBlobData(current.data(), static_cast<int32_t>(current.size()));
      defaults.Post();
    } else if (found && action == odr_DeleteRecord) {
      defaults.Delete();
    } else if (found && action == odr_RecordDefault) {
      // The whole record takes part: a default that differs anywhere is not the default.
      result = 2;
      std::vector<uint8_t> stored(current.size());
      int32_t size = static_cast<int32_t>(stored.size());
      defaults.MemoField()->GetBlobData(stored.data(), size);
      // The sizes are tested before the bytes. A default stored with 120 bytes against a current
      // record of 128 fails at the first test, and result stays 2.
      if (defaults.vqFieldByName(u"RecordSize")->GetAsInteger() == static_cast<int32_t>(current.size()) &&
          size == static_cast<int32_t>(current.size()) &&
          std::equal(stored.begin(), stored.end(), current.begin())) {
        result = 1;
      }
    }
  } catch (...) {
    defaults.Cancel();
    throw;
  }
}

}  // namespace brennic
